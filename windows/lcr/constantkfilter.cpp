#include "windows/lcr/constantkfilter.h"

#include "calc/checked.h"
#include "calc/circuitdesign.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/twips.h"
#include "windows/lcr/coilwindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

const char *const kClickMe = QT_TRANSLATE_NOOP("constantkfilter", "clicca su di me");
// The pictures are drawn smaller than the sections with values on them.
const QSize kPictureTwips = ladder::kSize * 2 / 3;

} // namespace

ConstantKFilterWindow::ConstantKFilterWindow(const Design &design)
    : CalculatorWindow(Kind::OnDemand, design.caption, {8500, 5000}), m_design(design)
{
    const ladder::Section pi{ladder::Form::Pi, design.series, design.shunt};
    const ladder::Section t{ladder::Form::T, design.series, design.shunt};
    auto picture = [this](Id name, ladder::Section section) {
        Drawing *d = drawing(std::move(name), ladder::kSize, [section](QPainter &p) {
            ladder::paint(p, section);
            ladder::paintLetters(p, section);
        });
        d->setToolTip(QCoreApplication::translate("constantkfilter", kClickMe));
        d->setFixedSize(twipsToPixels(kPictureTwips));
        onClick(d, [this, section] { choose(section.form); });
        return d;
    };
    lblpigreco = label("lblpigreco", design.piTitle);
    Image1 = picture("Image1", pi);
    lblT = label("lblT", design.tTitle);
    Image2 = picture("Image2", t);
    // Each picture is named by the title above it: its tip only asks for a click.
    Image1->setAccessibleName(lblpigreco->text().simplified());
    Image2->setAccessibleName(lblT->text().simplified());
    lblistruzione = label("lblistruzione", QCoreApplication::translate(
                                               "constantkfilter", "PER I CALCOLI CLICCA SUL TIPO DI FILTRO PRESCELTO"));
    lblfrequenza = label("lblfrequenza", design.promptF);
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    lblimpedenza = label("lblimpedenza", design.promptZ);
    txtimpedenza = field("txtimpedenza", Text(QStringLiteral("50")));
    input(txtimpedenza, lblimpedenza, Unit("Ω"), {0, HUGE_VAL});
    lblinduttanza = result("lblinduttanza", Unit("µH"));
    lblcapacita = result(Id(QStringLiteral("lblcapacità")), Unit("pF"));
    lblnota = note("lblnota", design.note);
    cmdcalcola = calculateCommand("cmdcalcola", QCoreApplication::translate("constantkfilter", "CALCOLA"));
    cmdbobine = button("cmdbobine", QCoreApplication::translate("constantkfilter", "DATI COSTRUZIONE BOBINE"));
    // The picture tells its role by the low-pass window's caption for it.
    cmdesci = design.exitCaption.isEmpty()
                  ? exitPicture("cmdesci", Tip(QCoreApplication::translate("constantkfilter", "E S C I")))
                  : button("cmdesci", design.exitCaption);
    // Room for a long value in either result.
    reserve(lblinduttanza,
            {QCoreApplication::translate("constantkfilter", "INDUTTANZA in microHENRY di L : 999.999,99")});
    reserve(lblcapacita, {QCoreApplication::translate("constantkfilter", "CAPACITA' in picoFARAD di C : 9999999")});

    // Two places side by side: at opening the pi and the T picture; once a
    // section is chosen, its picture in the first place and the inputs, then
    // the results, in the second. The note takes the instruction's place.
    piColumn = column({lblpigreco, Image1, nullptr});
    tColumn = column({lblT, Image2, nullptr});
    piColumn->setAlignment(lblpigreco, Qt::AlignHCenter);
    tColumn->setAlignment(lblT, Qt::AlignHCenter);
    QGridLayout *inputs = grid({{lblfrequenza, txtfrequenza}, {lblimpedenza, txtimpedenza}});
    QBoxLayout *entry = column({inputs, hiddenResultRows({lblinduttanza, lblcapacita}), nullptr});
    entry->setContentsMargins(0, lblpigreco->sizeHint().height(), 0, 0);
    places = new QGridLayout;
    places->addLayout(piColumn, 0, 0);
    places->addLayout(tColumn, 0, 1);
    places->addLayout(entry, 0, 1);
    places->addWidget(lblistruzione, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    places->addWidget(lblnota, 1, 0, 1, 2, Qt::AlignTop);
    places->setHorizontalSpacing(24);
    setBody(column({row({places, nullptr}), nullptr}), {nullptr, {cmdcalcola, cmdbobine, cmdesci}});
    hide({lblfrequenza, lblimpedenza, txtfrequenza, txtimpedenza, lblinduttanza, lblcapacita, cmdcalcola, cmdbobine,
          lblnota});

    results({lblinduttanza, lblcapacita, lblnota}, {txtfrequenza, txtimpedenza}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdbobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 2800));
    });
    exitButton(cmdesci);
}

// The chosen section stays, in the first place: the other picture is gone
// until the window opens again.
void ConstantKFilterWindow::choose(ladder::Form form)
{
    const bool pi = form == ladder::Form::Pi;
    show({pi ? Image1 : Image2, pi ? lblpigreco : lblT});
    hide({pi ? Image2 : Image1, pi ? lblT : lblpigreco, lblistruzione});
    if (!pi) {
        // Both places keep their widths, so that the inputs beside stay put.
        for (int place : {0, 1})
            places->setColumnMinimumWidth(place, places->cellRect(0, place).width());
        places->removeItem(tColumn);
        places->addLayout(tColumn, 0, 0);
    }
    (pi ? Image1 : Image2)->setToolTip(QString());
    show({lblfrequenza, lblimpedenza, txtfrequenza, txtimpedenza, cmdcalcola, cmdbobine});
    focusControl(txtfrequenza);
}

void ConstantKFilterWindow::calculate()
{
    const double f = read(txtfrequenza), Z = read(txtimpedenza);
    if (!dataPresent({Z, f}, MissingRule::Zero, txtfrequenza))
        return;
    // Both negative pass the check and give the same positive values as their
    // opposites: nothing impossible is shown.
    show({lblinduttanza, lblcapacita});
    const bool pi = Image1->isVisibleTo(this);
    m_pi = pi;
    m_frequency = f;
    m_impedance = Z;
    const double L = (pi ? m_design.piL : m_design.tL) * Z / f;
    const Single C = m_design.roundedCapacitance((pi ? m_design.piC : m_design.tC) / (Z * f));
    put(lblinduttanza, L, QCoreApplication::translate("constantkfilter", "INDUTTANZA in microHENRY di L : ")
                           + m_design.inductanceText(L));
    put(lblcapacita, C.value(),
        QCoreApplication::translate("constantkfilter", "CAPACITA' in picoFARAD di C : ") + formatGeneral(C.value()));
    show({lblnota});
}

std::optional<Circuit> ConstantKFilterWindow::circuit() const
{
    const std::optional<double> L = quantities().valueShown(lblinduttanza), C = quantities().valueShown(lblcapacita);
    // An edit hides the values without emptying them: hidden, they are no circuit.
    // Both negative give the values of their opposites, for a source of no impedance.
    if (!L || !C || !lblinduttanza->isVisibleTo(this) || !(m_impedance > 0) || !(m_frequency > 0))
        return std::nullopt;
    // Each arm is the coil or the capacitor shown: the pi form's two shunt
    // arms and the T form's two series arms are alike.
    const auto element = [&](ladder::Arm arm, const char *name, int from, int to) {
        CircuitPart part;
        const bool coil = arm == ladder::Arm::Coil;
        part.kind = coil ? CircuitPart::Kind::Inductor : CircuitPart::Kind::Capacitor;
        part.name = QString::fromLatin1(coil ? "L" : "C") + QString::fromLatin1(name);
        part.value = coil ? *L * 1e-6 : *C * 1e-12;
        part.from = from;
        part.to = to;
        part.result = (coil ? lblinduttanza : lblcapacita)->objectName();
        return part;
    };
    Circuit c;
    c.sourceImpedance = c.loadImpedance = m_impedance;
    c.designFrequency = m_frequency * 1e6;
    if (m_pi)  // the input 1, the output 2
        c.parts = {element(m_design.shunt, "1", 1, 0), element(m_design.series, "2", 1, 2),
                   element(m_design.shunt, "3", 2, 0)};
    else  // the series arms meet at 3
        c.parts = {element(m_design.series, "1", 1, 3), element(m_design.shunt, "2", 3, 0),
                   element(m_design.series, "3", 3, 2)};
    return c;
}

} // namespace zf
