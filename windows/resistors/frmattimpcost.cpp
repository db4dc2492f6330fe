/*
 * Designs a constant-impedance attenuator of four cells in chain, each with its own loss in dB, as
 * both a T and a π network. The constructor builds the fields, two drawings of the chain with a
 * legend label for each of a network's twelve resistors, and a power table for each network.
 * calculate turns the impedance and the losses into resistor values, stores the impedance and then
 * calls showPower. namedCircuits rebuilds both chains as node lists from the legend labels and
 * m_impedance, and circuit returns firstCircuit().
 */
#include "windows/resistors/frmattimpcost.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// Cells wide enough for six-digit resistors beside each arm.
constexpr double kCell = 3300, kStart = 300, kTop = 400;

// Four cells end to end, with the ends of the chain and the cell numbers.
PadNetwork chain(bool pi)
{
    // Cells sit 3300 twips apart starting at x 300, so cell 4 starts at 10200 and the chain ends
    // at 13500; each cell's number is centred under it.
    PadNetwork n;
    for (int cell = 0; cell < 4; ++cell) {
        const QPointF at(kStart + cell * kCell, kTop);
        n.append(pi ? pad::piSection(at, kCell, false, false) : pad::tSection(at, kCell, false, false));
        n.texts.push_back({at + QPointF(kCell / 2 - 80, pad::kHeight), QString::number(cell + 1)});
    }
    // Terminals at both ends of the chain, at y 900 and 2100.
    for (double x : {kStart, kStart + 4 * kCell})
        for (double y : {kTop + 500, kTop + 1700})
            n.terminals.push_back({x, y});
    return n;
}

} // namespace

frmattimpcost::frmattimpcost()
    : PadWindow(Kind::OnDemand,
                tr("  ATTENUATORE AD IMPEDENZA COSTANTE            L'ENTRATA E L'USCITA PRESENTANO IL "
                               "MEDESIMO VALORE D'IMPEDENZA"),
                {12000, 8000})
{
    QLabel *Label1 = label("Label1", tr("IMPEDENZA in Ohm"));
    txtimpedenza = field("txtimpedenza", Text(QStringLiteral("50")), Tip(tr("inserire il valore richiesto")));
    input(txtimpedenza, Label1, Unit("Ω"), {0, HUGE_VAL});
    std::array<QLabel *, 4> unit;
    for (int i = 0; i < 4; ++i) {
        txtdb[std::size_t(i)] = field(Id(QStringLiteral("txtdb%1").arg(i + 1)));
        unit[std::size_t(i)] = label(Id(QStringLiteral("lbldbcella%1").arg(i + 1)), QStringLiteral("dB"));
        // The cells' fields have no prompt of their own: the label beside each shows its unit only.
        input(txtdb[std::size_t(i)], tr("attenuazione della cella %1").arg(i + 1), Unit("dB"), {0, HUGE_VAL});
    }

    // 13800 twips wide: the chain plus a kStart margin at each end.
    const QSize size(int(2 * kStart + 4 * kCell), int(kTop + pad::kHeight + 100));
    const PadNetwork t = chain(false), pi = chain(true);
    // Each painter captures its network and title by value, so the drawings keep them after the
    // constructor's locals are gone.
    auto paintTitled = [](const PadNetwork &n, const QString &title) {
        return [n, title](QPainter &p) {
            schematic::text(p, {kStart, 260}, title, 200);
            n.paint(p);
        };
    };
    Drawing *Picture1 = drawing("Picture1", size, paintTitled(t, tr("RETE a T")));
    Drawing *Picture2 = drawing("Picture2", size, paintTitled(pi, tr("RETE a P GRECO")));
    Picture1->setShows(tr("Quattro celle a T in catena"));
    Picture2->setShows(tr("Quattro celle a π in catena"));
    for (int cell = 0; cell < 4; ++cell) {
        const QString n = QString::number(cell + 1);
        // Legend labels are named by resistor, cell and network, as lblr23t for R2 of cell 3 in
        // the T chain.
        const auto name = [&](int r, char kind) { return Id(QStringLiteral("lblr%1%2%3").arg(r).arg(n).arg(QChar(kind))); };
        const std::vector<QLabel *> tl = legends(Picture1, [&] {
            PadNetwork one;
            // Relies on each section appending three resistors, so cell c's resistors are at
            // indices 3c to 3c + 2 of the chain.
            one.resistors.assign(t.resistors.begin() + 3 * cell, t.resistors.begin() + 3 * cell + 3);
            return one;
        }(), {{name(1, 't'), QStringLiteral("R1")}, {name(2, 't'), QStringLiteral("R2")}, {name(3, 't'), QStringLiteral("R3")}});
        const std::vector<QLabel *> pl = legends(Picture2, [&] {
            PadNetwork one;
            one.resistors.assign(pi.resistors.begin() + 3 * cell, pi.resistors.begin() + 3 * cell + 3);
            return one;
        }(), {{name(1, 'p'), QStringLiteral("R1  ")}, {name(2, 'p'), QStringLiteral("R2  ")}, {name(3, 'p'), QStringLiteral("R3")}});
        for (int r = 0; r < 3; ++r) {
            // m_t and m_pi are indexed by cell and then by R1, R2, R3, in the order the legends
            // were given.
            m_t[std::size_t(cell)][std::size_t(r)] = tl[std::size_t(r)];
            m_pi[std::size_t(cell)][std::size_t(r)] = pl[std::size_t(r)];
        }
    }

    QLabel *Label2 = note("Label2", tr("L'INGRESSO E L'USCITA POSSONO ESSERE INVERTITI"));
    QLabel *Label3 = note("Label3", tr("APPLICANDO COMMUTATORI DOPPI OGNI CELLA PUO'  ESSERE INSERITA O ESCLUSA"));
    QLabel *Label4 = note("Label4", tr(
        "LE PRESTAZIONI DELLE DUE RETI SONO IDENTICHE, TUTTAVIA UNO DEI DUE TIPI PUO' RICHIEDERE VALORI DI RESISTENZE "
        "CHE PIU' SI AVVICINANO AI VALORI COMMERCIALI STANDARD"));
    lbldb = result("lbldb", Unit("dB"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = exitPicture("cmdesci");

    // The power offered under the cells and the notes, the notes keeping the
    // width the cells leave them.
    setBody(column({row({grid({{Label1, txtimpedenza, nullptr},
                               {txtdb[0], unit[0], nullptr},
                               {txtdb[1], unit[1], nullptr},
                               {txtdb[2], unit[2], nullptr},
                               {txtdb[3], unit[3], nullptr}}),
                         column({Label2, Label3, Label4, lbldb})}),
                    powerInputs(), Picture1, powerGrid(0, QStringLiteral("T")), Picture2, powerGrid(1, QStringLiteral("π"))}),
            {nullptr, {cmdcalcola, cmdesci}});

    // Every legend, like the total, is tied to all five fields, since any of them changes the
    // results.
    for (int cell = 0; cell < 4; ++cell)
        for (int r = 0; r < 3; ++r)
            results({m_t[std::size_t(cell)][std::size_t(r)], m_pi[std::size_t(cell)][std::size_t(r)]},
                    {txtimpedenza, txtdb[0], txtdb[1], txtdb[2], txtdb[3]}, OnEdit::Restore);
    results({lbldb}, {txtimpedenza, txtdb[0], txtdb[1], txtdb[2], txtdb[3]}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

QLayout *frmattimpcost::powerGrid(int network, const QString &networkName)
{
    // Each cell's resistors in two columns of their own, a row per resistor:
    // the chain's twelve dissipations and ratings in five lines under its drawing.
    auto *table = new QGridLayout;
    // T or P keys the widget names, while the network index 0 or 1 tells powerRow which network it
    // is.
    const QString key = network == 0 ? QStringLiteral("T") : QStringLiteral("P");
    table->addWidget(label(Id(QStringLiteral("lbltitolo%1").arg(key)), tr("POTENZA")), 0, 0);
    for (int cell = 0; cell < 4; ++cell) {
        const QString n = QString::number(cell + 1);
        // Column 0 holds the resistor names. Cell c takes columns 1 + 2c for the dissipation and 2
        // + 2c for the rating, with its header spanning both; rows 2 to 4 are R1 to R3.
        table->addWidget(label(Id(QStringLiteral("lblcella%1%2").arg(key, n)), tr("CELLA %1").arg(n)), 0, 1 + 2 * cell, 1, 2);
        table->addWidget(label(Id(QStringLiteral("lbldissipata%1%2").arg(key, n)), tr("DISSIPATA")), 1, 1 + 2 * cell);
        table->addWidget(label(Id(QStringLiteral("lblnominale%1%2").arg(key, n)), tr("NOMINALE")), 1, 2 + 2 * cell);
        for (int r = 1; r <= 3; ++r) {
            const QString resistor = QStringLiteral("R%1").arg(r);
            if (cell == 0)
                table->addWidget(label(Id(QStringLiteral("lblparte%1%2").arg(key, resistor)), resistor), 1 + r, 0);
            // The row's identifier, as R2_3, matches the arm names that namedCircuits gives, and
            // its description reads as R2 T cella 3.
            const auto [dissipated, rating] =
                powerRow(network, resistor + QLatin1Char('_') + n,
                         resistor + QLatin1Char(' ') + networkName + QLatin1Char(' ') + tr("cella %1").arg(n));
            table->addWidget(dissipated, 1 + r, 1 + 2 * cell);
            table->addWidget(rating, 1 + r, 2 + 2 * cell);
        }
    }
    // Columns 1 to 8 keep room for their values while column 9 takes the spare width.
    keepRoomForValues(table, {1, 2, 3, 4, 5, 6, 7, 8});
    table->setColumnStretch(9, 1);
    table->setHorizontalSpacing(12);
    return table;
}

void frmattimpcost::calculate()
{
    std::array<double, 4> a;
    for (std::size_t i = 0; i < 4; ++i)
        a[i] = read(txtdb[i]);
    const double Z = read(txtimpedenza);
    // The cells are listed last first; if the check fails it shows the given message, refers to
    // the impedance field and returns before anything is computed.
    if (!dataPresent({a[3], a[2], a[1], a[0], Z}, MissingRule::NonPositive, txtimpedenza,
                     {tr("MANCANO DATI"), tr("messaggio di errore")}))
        return;
    // Per cell: T R1 (= R2), T R3, π R1 (= R2), π R3.
    std::array<std::array<double, 4>, 4> r;
    for (std::size_t n = 0; n < 4; ++n) {
        // K is the cell's voltage ratio: 6 dB gives K ≈ 1.995, and at 50 Ohm the T arms come to
        // 16.6 and 66.9 Ohm and the π arms to 150.5 and 37.3 Ohm.
        const double K = std::pow(10, a[n] / 20);
        r[n] = {Z * (K - 1) / (K + 1), 2 * K * Z / (K * K - 1), Z * (K + 1) / (K - 1), Z * (K * K - 1) / (2 * K)};
        // An even number of negative inputs passes the check: a negative
        // impedance or loss gives negative resistors, and a loss whose ratio
        // is 1 (or infinite) in double precision no finite one.
        if (impossible({r[n][0], r[n][1], r[n][2], r[n][3]})) {
            // All four cells are checked before any label is written, so a rejected cell leaves
            // every result as it was.
            rejectImpossible(txtimpedenza);
            return;
        }
    }
    // Stored only after every cell passes, for namedCircuits to terminate the chains with.
    m_impedance = Z;
    for (std::size_t n = 0; n < 4; ++n) {
        put(m_t[n][0], r[n][0], ohms(formatFixedDigits(r[n][0], 1)));
        put(m_t[n][1], r[n][0], ohms(formatFixedDigits(r[n][0], 1)));
        put(m_t[n][2], r[n][1], ohms(formatFixedDigits(r[n][1], 1)));
        put(m_pi[n][0], r[n][2], ohms(formatFixedDigits(r[n][2], 1)));
        put(m_pi[n][1], r[n][2], ohms(formatFixedDigits(r[n][2], 1)));
        put(m_pi[n][2], r[n][3], ohms(formatFixedDigits(r[n][3], 1)));
    }
    // Losses of cells in chain add in dB: cells of 6, 6, 10 and 20 dB give 42 dB in total.
    const double total = a[0] + a[1] + a[2] + a[3];
    put(lbldb, total, tr("L'ATTENUAZIONE TOTALE E' ") + formatGeneral(total) + tr(" dB"));
    // Called last, once the labels and m_impedance hold the new values.
    showPower();
}

std::vector<NamedCircuit> frmattimpcost::namedCircuits() const
{
    // The cells' R1, R2 and R3, named with their cell's number after them.
    static const char *const names[4][3] = {
        {"R1_1", "R2_1", "R3_1"}, {"R1_2", "R2_2", "R3_2"}, {"R1_3", "R2_3", "R3_3"}, {"R1_4", "R2_4", "R3_4"}};
    // The chain's nodes from the input 1 through 3, 4 and 5 to the output 2;
    // the T cells' junctions are 6 to 9.
    const int chain[5] = {1, 3, 4, 5, 2};
    std::vector<Arm> t, pi;
    for (std::size_t n = 0; n < 4; ++n) {
        // Cell n runs from chain[n] to chain[n + 1]: cell 1 from input node 1 to node 3, and cell
        // 4 from node 5 to output node 2.
        const int from = chain[n], to = chain[n + 1], junction = int(6 + n);
        // In the T, R1 and R2 are in series through the junction and R3 runs from it to node 0. In
        // the π, R1 and R2 run from the two ends to node 0 and R3 is in series between them.
        t.push_back({names[n][0], m_t[n][0], from, junction});
        t.push_back({names[n][1], m_t[n][1], junction, to});
        t.push_back({names[n][2], m_t[n][2], junction, 0});
        pi.push_back({names[n][0], m_pi[n][0], from, 0});
        pi.push_back({names[n][2], m_pi[n][2], from, to});
        pi.push_back({names[n][1], m_pi[n][1], to, 0});
    }
    // Both chains use m_impedance at both ends; if either chain cannot be built, the list comes
    // back empty.
    const std::optional<Circuit> tChain = padCircuit(t, terminals(m_impedance, m_impedance, false, 0, 0));
    const std::optional<Circuit> piChain = padCircuit(pi, terminals(m_impedance, m_impedance, false, 0, 0));
    if (!tChain || !piChain)
        return {};
    return {{QStringLiteral("T"), *tChain}, {QStringLiteral("PI"), *piChain}};
}

std::optional<Circuit> frmattimpcost::circuit() const
{
    return firstCircuit();
}

} // namespace zf

ZF_REGISTER_WINDOW(frmattimpcost)
