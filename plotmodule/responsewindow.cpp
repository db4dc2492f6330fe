/*
 * Shows the frequency response of the circuit a calculator designs. circuitsOf gives the circuits.
 * circuitsShown puts in coils designed in their coil windows, optionally the nearest standard
 * values, and the coil Q. circuitResponse computes each circuit over a logarithmic sweep of
 * kPoints frequencies. recompute gathers the circuits and responses, then showParts fills the
 * parts table, showReading fills the design-frequency, −3 dB and coil-loss read-outs, and redraw
 * turns the cached responses into PlotData. The calculator and its coil windows are followed
 * through a 150 ms single-shot timer whose timeout calls recompute.
 */
#include "plotmodule/responsewindow.h"

#include "calc/calculatorwindow.h"
#include "calc/help.h"
#include "calc/messages.h"
#include "calc/netlist.h"
#include "calc/numbers.h"
#include "calc/plotting.h"
#include "calc/standardparts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

// The object name by which ResponseWindow::of finds the window, and the name of its help page.
const char *const kFormName = "frmrisposta";
// The number of frequencies recompute asks logarithmicSweep for.
constexpr int kPoints = 401;
// Half the power: 10·log10(2) dB.
constexpr double kHalfPowerDB = 3.0102999566398120;
// Starts both the Q field and m_coilQuality.
constexpr double kDefaultCoilQuality = 200;

QString said(const char *source) { return QCoreApplication::translate("responsewindow", source); }

// The curves the user can draw, each in its unit.
enum Curve { Transmission, ReturnLoss, Swr, Phase };
// A curve's label, its unit and whether it starts ticked. kCurves is in the order of Curve, and
// the list rows are made in the same order, so a row number is also a Curve and an index of
// kCurves.
struct CurveKind {
    const char *name;
    const char *unit;
    bool drawnAtFirst;
};
const CurveKind kCurves[] = {
    {QT_TRANSLATE_NOOP("responsewindow", "|S21|"), "dB", true},
    {QT_TRANSLATE_NOOP("responsewindow", "Perdita di ritorno"), "dB", true},
    {QT_TRANSLATE_NOOP("responsewindow", "ROS d'ingresso"), "", false},
    {QT_TRANSLATE_NOOP("responsewindow", "Fase di S21"), "°", true},
};

double curveValue(const ResponsePoint &p, int curve)
{
    // Phase falls under default, as does any value past Swr.
    switch (curve) {
    case Transmission: return p.s21dB();
    case ReturnLoss: return p.returnLossDB();
    case Swr: return p.swr();
    default: return p.phaseDegrees();
    }
}

// A number as this window shows it: `digits` significant, in the regional format.
QString shownNumber(double x, int digits = 4)
{
    // Falls back to fixed notation when 'g' would write an exponent, with enough decimals to keep
    // `digits` significant ones. For example, 1234567 at 4 digits is "1.235e+06" in 'g'; 4−1−6 is
    // below zero, so it is written as "1234567". For 0.00001234, 4−1−(−5) gives 8 decimals,
    // "0.00001234". The point then becomes the regional separator and a leading hyphen becomes the
    // Unicode minus sign.
    QString text = QString::number(x, 'g', digits);
    if (text.contains(QLatin1Char('e')))
        text = QString::number(x, 'f', std::max(0, digits - 1 - int(std::floor(std::log10(std::fabs(x))))));
    text.replace(QLatin1Char('.'), regional().decimalSeparator);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QStringLiteral("\u2212"));
    return text;
}

// A perfect match's return loss, a total reflection's SWR: "∞".
QString shownOrInfinite(double x) { return std::isinf(x) && x > 0 ? QStringLiteral("\u221e") : shownNumber(x); }

// A value of `siSymbol` with the SI prefix that reads best: "2,274 µH".
QString withPrefix(double value, const QString &siSymbol, int digits = 4)
{
    // scaledUnit picks the divisor from the value itself, so each value gets its own prefix.
    const ScaledUnit scaled = scaledUnit(Unit(siSymbol), value);
    return shownNumber(value / scaled.divisor, digits) + QLatin1Char(' ') + scaled.symbol;
}

// A circuit's name as its drawing calls it: "Rete a T", "Rete a π".
QString circuitName(const QString &name)
{
    // An empty name gives a generic phrase; "T" and "PI" give the network wording, with π for PI.
    // These texts are also the circuit combo's items, which recompute compares to keep the user's
    // choice.
    if (name.isEmpty())
        return said(QT_TRANSLATE_NOOP("responsewindow", "il circuito della finestra"));
    if (name == QLatin1String("T") || name == QLatin1String("PI"))
        return said(QT_TRANSLATE_NOOP("responsewindow", "Rete a %1"))
            .arg(name == QLatin1String("PI") ? QStringLiteral("\u03c0") : name);
    return name;  // as the netlist names it ("LP", "A1")
}

QString unitOf(CircuitPart::Kind kind)
{
    // Inductors are in henries, capacitors in farads, and any other kind in ohms.
    switch (kind) {
    case CircuitPart::Kind::Inductor: return QStringLiteral("H");
    case CircuitPart::Kind::Capacitor: return QStringLiteral("F");
    default: return QStringLiteral("\u03a9");
    }
}

std::optional<double> typedNumber(const QString &text)
{
    // As in the plot window, a regional comma is read as a point and non-finite values are
    // refused. Spaces inside the text are not removed here.
    QString plain = text.trimmed();
    if (regional().decimalSeparator == QLatin1String(","))
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = QLocale::c().toDouble(plain, &ok);
    return ok && std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

// The band the response is drawn over: a decade each side of the design
// frequency, or a band-pass's band with as much again on each side, for its skirts.
std::pair<double, double> bandShown(const Circuit &circuit)
{
    // A band-pass band is widened by its own ratio at each end, so 1 to 2 MHz has ratio 2 and is
    // drawn from 0.5 to 4 MHz. Other circuits, or a band whose ends are not positive and ordered,
    // use responseBand as it is.
    const auto band = responseBand(circuit);
    if (circuit.isBandPass && band.first > 0 && band.second > band.first) {
        const double width = band.second / band.first;
        return {band.first / width, band.second * width};
    }
    return band;
}

// A coil's Q at `designFrequency`, marked where it is a coil designed in its
// coil window; infinite for a lossless coil.
QString coilQualityShown(const CircuitPart &coil, double designFrequency)
{
    // A Q that is zero, negative or NaN means a lossless coil. A coil whose loss does not follow
    // the skin effect shows its own Q. For one that does, the Q is scaled by √(fd/fq): Q 100 given
    // at 1 MHz shows 200 at a 4 MHz design frequency. The scaling is skipped when either frequency
    // is not positive.
    if (!(coil.quality > 0))
        return QStringLiteral("\u221e");
    if (!coil.lossGrowsWithSkinEffect)
        return shownNumber(coil.quality, 3);
    // The loss resistance grows as √f, ωL/R then as √f too.
    const double atDesign = designFrequency > 0 && coil.qualityFrequency > 0
                                ? coil.quality * std::sqrt(designFrequency / coil.qualityFrequency) : coil.quality;
    return said(QT_TRANSLATE_NOOP("responsewindow", "%1 (progettata)")).arg(shownNumber(atDesign, 3));
}

// The names of the coils of `circuit` designed in their coil window, for the read-out.
QString designedCoilsNamed(const Circuit &circuit)
{
    // Empty when no coil follows the skin effect. Otherwise it is a clause led by "; " with the
    // names separated by commas, ready to append to the loss read-out.
    QStringList names;
    for (const CircuitPart &part : circuit.parts)
        if (part.kind == CircuitPart::Kind::Inductor && part.lossGrowsWithSkinEffect)
            names << part.name;
    return names.isEmpty() ? QString()
                           : QStringLiteral("; ") + said(QT_TRANSLATE_NOOP("responsewindow", "bobine progettate: %1"))
                                                         .arg(names.join(QStringLiteral(", ")));
}

} // namespace

ResponseReading readResponse(const Circuit &circuit, const std::vector<ResponsePoint> &points)
{
    ResponseReading reading;
    // The design-frequency point is computed apart from the sweep and kept only when its S21 is
    // finite.
    if (circuit.designFrequency > 0) {
        const std::vector<ResponsePoint> at = circuitResponse(circuit, {circuit.designFrequency});
        if (!at.empty() && std::isfinite(std::abs(at.front().s21)))
            reading.atDesign = at.front();
    }
    // The reference is the highest finite |S21| in dB over `points`; without one, the reading has
    // no half-power points.
    double highest = -INFINITY;
    for (const ResponsePoint &p : points)
        if (std::isfinite(p.s21dB()))
            highest = std::max(highest, p.s21dB());
    if (!std::isfinite(highest))
        return reading;
    reading.reference = highest;
    // Each pair of neighbours where |S21| crosses the level 3.0103 dB below the reference gives
    // one half-power frequency, in the order of `points`. Pairs with a non-finite value, or with
    // both on one side, are skipped. A sample exactly on the level counts only from the pair it
    // ends, and only when the sample before it is above the level.
    const double level = highest - kHalfPowerDB;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double a = points[k - 1].s21dB() - level, b = points[k].s21dB() - level;
        if (!std::isfinite(a) || !std::isfinite(b) || (a > 0) == (b > 0) || a == 0)
            continue;
        // Bisection on a logarithmic scale, on the circuit itself, to a part in a million.
        double low = points[k - 1].frequency, high = points[k].frequency;
        // risingAtHigh records which side of the level the upper end lies on, so the end moved is
        // the one on the midpoint's side and the crossing stays between low and high. The loop
        // stops after 40 steps or once high/low is within 1 + 1e-9, and the crossing is taken as
        // the bracket's geometric mean.
        const bool risingAtHigh = b > 0;
        for (int i = 0; i < 40 && high / low > 1 + 1e-9; ++i) {
            const double middle = std::sqrt(low * high);
            const double m = circuitResponse(circuit, {middle}).front().s21dB() - level;
            if ((m > 0) == risingAtHigh)
                high = middle;
            else
                low = middle;
        }
        reading.halfPower.push_back(std::sqrt(low * high));
    }
    return reading;
}

ResponseWindow::ResponseWindow(CalculatorWindow *calculator) : QWidget(calculator, Qt::Window), m_calculator(calculator)
{
    // Owned by the calculator as a window of its own and deleted on close. The object name lets
    // `of` find it.
    setObjectName(QLatin1String(kFormName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(said(QT_TRANSLATE_NOOP("responsewindow", "Risposta - %1")).arg(calculator->windowTitle().simplified()));

    auto *lblcircuito = new QLabel(said(QT_TRANSLATE_NOOP("responsewindow", "&Circuito")), this);
    cmbcircuito = new QComboBox(this);
    cmbcircuito->setObjectName(QStringLiteral("cmbcircuito"));
    lblcircuito->setBuddy(cmbcircuito);
    auto *lblserie = new QLabel(said(QT_TRANSLATE_NOOP("responsewindow", "&Valori delle parti")), this);
    cmbserie = new QComboBox(this);
    cmbserie->setObjectName(QStringLiteral("cmbserie"));
    // The first item has no series name as data and shows the parts as calculated. The others
    // carry the series name that parseSeries reads in the handler below.
    cmbserie->addItem(said(QT_TRANSLATE_NOOP("responsewindow", "come calcolati")), QString());
    for (ESeries s : {ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96})
        cmbserie->addItem(said(QT_TRANSLATE_NOOP("responsewindow", "i più vicini della serie %1")).arg(seriesName(s)),
                          seriesName(s));
    lblserie->setBuddy(cmbserie);
    auto *lblq = new QLabel(said(QT_TRANSLATE_NOOP("responsewindow", "&Q delle bobine")), this);
    // The field shows the default Q in this window's number format, and m_coilQuality starts equal
    // to it.
    txtq = new QLineEdit(shownNumber(kDefaultCoilQuality), this);
    txtq->setObjectName(QStringLiteral("txtq"));
    txtq->setToolTip(said(QT_TRANSLATE_NOOP("responsewindow",
                                            "Il Q delle bobine che non ne hanno uno proprio; vuoto, bobine senza perdite")));
    lblq->setBuddy(txtq);
    m_coilQuality = kDefaultCoilQuality;

    auto *lblcurve = new QLabel(said(QT_TRANSLATE_NOOP("responsewindow", "C&urve")), this);
    lstcurve = new QListWidget(this);
    lstcurve->setObjectName(QStringLiteral("lstcurve"));
    lstcurve->setAccessibleName(said(QT_TRANSLATE_NOOP("responsewindow", "Curve")));
    lblcurve->setBuddy(lstcurve);
    for (const CurveKind &c : kCurves) {
        const QString unit = QString::fromUtf8(c.unit);
        // Each curve's label carries its unit in brackets, except the SWR, which has none.
        auto *item = new QListWidgetItem(unit.isEmpty() ? said(c.name) : said(c.name) + QStringLiteral(" [") + unit + QLatin1Char(']'),
                                         lstcurve);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(c.drawnAtFirst ? Qt::Checked : Qt::Unchecked);
    }
    // Wide enough for the longest label plus four average characters.
    lstcurve->setMinimumWidth(lstcurve->sizeHintForColumn(0) + fontMetrics().averageCharWidth() * 4);

    lblerrore = new QLabel(this);
    lblerrore->setObjectName(QStringLiteral("lblerrore"));
    lblerrore->setWordWrap(true);

    // Makes a prompt and a value label for a read-out. The value is selectable, takes keyboard
    // focus and is named after its prompt, so Tab reaches it and assistive tools can name it. The
    // value label is returned through the reference and the prompt is returned for the layout.
    const auto reading = [this](const char *caption, QLabel *&value, const char *name) {
        auto *prompt = new QLabel(said(caption), this);
        value = new QLabel(this);
        value->setObjectName(QLatin1String(name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        value->setFocusPolicy(Qt::StrongFocus);
        value->setWordWrap(true);
        value->setAccessibleName(prompt->text());
        prompt->setBuddy(value);
        return prompt;
    };
    QLabel *promptProgetto = reading(QT_TRANSLATE_NOOP("responsewindow", "Alla frequenza di progetto"), lblprogetto, "lblprogetto");
    QLabel *promptMeta = reading(QT_TRANSLATE_NOOP("responsewindow", "Punti a −3 dB"), lblmetapotenza, "lblmetapotenza");
    QLabel *promptPerdita = reading(QT_TRANSLATE_NOOP("responsewindow", "Perdita dovuta al Q delle bobine"), lblperditaq, "lblperditaq");

    tblparti = new QTableWidget(this);
    tblparti->setObjectName(QStringLiteral("tblparti"));
    tblparti->setAccessibleName(said(QT_TRANSLATE_NOOP("responsewindow", "Parti")));
    // Read-only and selected by whole rows; Tab leaves the table instead of moving between cells.
    tblparti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblparti->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblparti->setTabKeyNavigation(false);
    tblparti->verticalHeader()->hide();
    tblparti->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each column as wide as its cells: a table wider than its room scrolls
    // rather than cut a value (a stretched last column would be squeezed).
    tblparti->setWordWrap(false);
    tblparti->setTextElideMode(Qt::ElideNone);

    m_view = new PlotView(this);

    auto *cmdcopianetlist = new QPushButton(said(QT_TRANSLATE_NOOP("responsewindow", "Copia &netlist")), this);
    cmdcopianetlist->setObjectName(QStringLiteral("cmdcopianetlist"));
    auto *cmdsalvanetlist = new QPushButton(said(QT_TRANSLATE_NOOP("responsewindow", "Salva ne&tlist…")), this);
    cmdsalvanetlist->setObjectName(QStringLiteral("cmdsalvanetlist"));
    auto *cmdcopia = new QPushButton(said(QT_TRANSLATE_NOOP("responsewindow", "Copia la &tabella")), this);
    cmdcopia->setObjectName(QStringLiteral("cmdcopia"));
    auto *cmdimmagine = new QPushButton(said(QT_TRANSLATE_NOOP("responsewindow", "Salva &immagine…")), this);
    cmdimmagine->setObjectName(QStringLiteral("cmdimmagine"));
    auto *cmdguida = new QPushButton(said(QT_TRANSLATE_NOOP("responsewindow", "&Guida (F1)")), this);
    cmdguida->setObjectName(QStringLiteral("cmdguida"));
    auto *cmdchiudi = new QPushButton(said(QT_TRANSLATE_NOOP("responsewindow", "C&hiudi")), this);
    cmdchiudi->setObjectName(QStringLiteral("cmdchiudi"));
    for (QPushButton *b : {cmdcopianetlist, cmdsalvanetlist, cmdcopia, cmdimmagine, cmdguida, cmdchiudi})
        b->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(lblcircuito, 0, 0);
    grid->addWidget(cmbcircuito, 0, 1);
    grid->addWidget(lblserie, 1, 0);
    grid->addWidget(cmbserie, 1, 1);
    grid->addWidget(lblq, 2, 0);
    grid->addWidget(txtq, 2, 1);
    grid->addWidget(lblcurve, 0, 2);
    grid->addWidget(lstcurve, 1, 2, 2, 1);
    grid->addWidget(tblparti, 0, 3, 3, 1);
    grid->addWidget(promptProgetto, 3, 0);
    grid->addWidget(lblprogetto, 3, 1, 1, 3);
    grid->addWidget(promptMeta, 4, 0);
    grid->addWidget(lblmetapotenza, 4, 1, 1, 3);
    grid->addWidget(promptPerdita, 5, 0);
    grid->addWidget(lblperditaq, 5, 1, 1, 3);
    grid->addWidget(lblerrore, 6, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    // Nine text lines high, so several parts show without scrolling.
    tblparti->setMinimumHeight(fontMetrics().height() * 9);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdcopianetlist, cmdsalvanetlist, cmdcopia, cmdimmagine})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdguida);
    buttons->addWidget(cmdchiudi);

    auto *body = new QVBoxLayout(this);
    body->addLayout(grid);
    body->addWidget(m_view, 1);
    body->addLayout(buttons);

    // Tab runs through the settings, the parts, the three read-outs, the chart and its table, then
    // to the buttons.
    setTabOrder(cmbcircuito, cmbserie);
    setTabOrder(cmbserie, txtq);
    setTabOrder(txtq, lstcurve);
    setTabOrder(lstcurve, tblparti);
    setTabOrder(tblparti, lblprogetto);
    setTabOrder(lblprogetto, lblmetapotenza);
    setTabOrder(lblmetapotenza, lblperditaq);
    setTabOrder(lblperditaq, m_view->chartView());
    setTabOrder(m_view->chartView(), m_view->table());
    setTabOrder(m_view->table(), cmdcopianetlist);

    m_follow = new QTimer(this);
    m_follow->setObjectName(QStringLiteral("tmrrisposta"));
    // Restarted by each followed change, so recompute runs once, 150 ms after the last change.
    // recompute stops the timer when it is called directly.
    m_follow->setSingleShot(true);
    m_follow->setInterval(150);
    connect(m_follow, &QTimer::timeout, this, &ResponseWindow::recompute);
    // The calculator is followed from the start; coil windows are added as recompute finds them.
    follow(calculator);

    connect(cmbcircuito, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_choosing)
            recompute();
    });
    connect(cmbserie, &QComboBox::currentIndexChanged, this, [this] {
        // m_series follows the list before recompute reads it, and it is updated even under
        // m_choosing.
        m_series = parseSeries(cmbserie->currentData().toString());
        if (!m_choosing)
            recompute();
    });
    // Typing a Q waits for the pause, like a change in the calculator; Enter recomputes at once.
    connect(txtq, &QLineEdit::textEdited, this, [this] { m_follow->start(); });
    connect(txtq, &QLineEdit::returnPressed, this, &ResponseWindow::recompute);
    connect(lstcurve, &QListWidget::itemChanged, this, [this] {
        if (!m_choosing)
            redraw();
    });
    // Copies the same netlist that saveNetlist writes, with standard values when a series is
    // chosen.
    connect(cmdcopianetlist, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(netlistText()); });
    connect(cmdsalvanetlist, &QPushButton::clicked, this, &ResponseWindow::saveNetlist);
    connect(cmdcopia, &QPushButton::clicked, this, [this] { m_view->copyTable(); });
    connect(cmdimmagine, &QPushButton::clicked, this, &ResponseWindow::savePicture);
    connect(cmdguida, &QPushButton::clicked, this, [this] { help::showPage(this, QLatin1String(kFormName)); });
    connect(cmdchiudi, &QPushButton::clicked, this, &QWidget::close);
    // Ctrl+C copies the plotted table only where the view or its children have focus, so the
    // read-outs and fields keep their own copying.
    auto *copy = new QShortcut(QKeySequence::Copy, m_view, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { m_view->copyTable(); });

    {
        const QFontMetrics metrics(font());
        // At least 960 pixels or 140 average characters wide, and at least the calculator's height
        // or 60 text lines tall.
        placeBeside(this, calculator, QSize(std::max(metrics.averageCharWidth() * 140, 960),
                                            std::max(calculator->height(), metrics.height() * 60)));
    }
    // The first response is drawn at once, without waiting for the timer.
    recompute();
}

ResponseWindow::~ResponseWindow() = default;

ResponseWindow *ResponseWindow::of(const CalculatorWindow *calculator)
{
    // Looked up by object name among direct children only; a null calculator gives null.
    return calculator ? calculator->findChild<ResponseWindow *>(QLatin1String(kFormName), Qt::FindDirectChildrenOnly)
                      : nullptr;
}

void ResponseWindow::follow(QWidget *window)
{
    // Used for the calculator and for each coil window. Connections are added on every call, so
    // recompute follows each coil window once by keeping them in m_coilWindows.
    const auto changed = [this] { m_follow->start(); };
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textChanged, this, changed);
    // A calculation shows its results when a button is pressed, an option chosen or a list changed.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        connect(button, &QAbstractButton::clicked, this, changed);
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, changed);
    }
    for (QComboBox *list : window->findChildren<QComboBox *>())
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    // A picture the user clicks (a filter's shape), and the window's keys (Enter calculates).
    for (QWidget *w : window->findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(w) || w->inherits("QFrame"))
            w->installEventFilter(this);
    window->installEventFilter(this);
}

std::vector<NamedCircuit> ResponseWindow::circuitsShown(bool standard) const
{
    std::vector<NamedCircuit> shown;
    // With one circuit, it is used whatever the combo says; with several, only the chosen one.
    // Each copy first gets the coils designed in their windows, then the nearest standard values
    // when `standard` is true and a series is chosen, and then the coil Q, so standard values
    // carry the same coil Q as the calculated ones.
    const int chosen = cmbcircuito->currentIndex();
    for (int i = 0; i < int(m_circuits.size()); ++i) {
        if (m_circuits.size() > 1 && i != chosen)
            continue;
        NamedCircuit c = m_circuits[std::size_t(i)];
        c.circuit = withDesignedCoils(c.circuit, m_designedCoils);
        if (standard && m_series)
            c.circuit = withStandardValues(c.circuit, *m_series);
        c.circuit = withCoilQuality(c.circuit, m_coilQuality);
        shown.push_back(c);
    }
    return shown;
}

void ResponseWindow::recompute()
{
    // The caches are emptied first, so any early return leaves showReading and redraw with nothing
    // to show.
    m_follow->stop();
    m_frequencies.clear();
    m_computed.clear();
    m_standard.clear();
    m_lossless.clear();
    // Without a live calculator there are no circuits, and the error below is shown.
    m_circuits = m_calculator ? circuitsOf(m_calculator) : std::vector<NamedCircuit>{};
    // A coil window the calculator opened since is followed from now on: the
    // calculator's link button that opened it started this recomputation.
    for (QWidget *coilWindow : coilWindowsOf(m_calculator))
        if (std::find(m_coilWindows.begin(), m_coilWindows.end(), coilWindow) == m_coilWindows.end()) {
            m_coilWindows.push_back(coilWindow);
            follow(coilWindow);
        }
    m_designedCoils = coilsDesignedFor(m_calculator);

    // The circuits the calculator designs now, its choice kept by name.
    QStringList names;
    for (const NamedCircuit &c : m_circuits)
        names << circuitName(c.name);
    QStringList listed;
    for (int i = 0; i < cmbcircuito->count(); ++i)
        listed << cmbcircuito->itemText(i);
    // The combo is rebuilt only when the circuit names change. The earlier choice is found again
    // by its text; when it is gone, indexOf gives −1 and the first circuit is chosen. The rebuild
    // runs under m_choosing, so it does not start recompute in the middle of recompute.
    if (!m_circuits.empty() && names != listed) {
        const QString kept = cmbcircuito->currentText();
        m_choosing = true;
        cmbcircuito->clear();
        cmbcircuito->addItems(names);
        cmbcircuito->setCurrentIndex(std::max(0, int(names.indexOf(kept))));
        m_choosing = false;
    }
    // A single circuit needs no choice.
    cmbcircuito->setEnabled(m_circuits.size() > 1);

    const std::optional<double> q = typedNumber(txtq->text());
    QString problem;
    // An empty field means lossless coils, with Q 0. A field that is not a positive number is an
    // error and leaves m_coilQuality as it was. Having no circuits replaces either message.
    if (txtq->text().trimmed().isEmpty())
        m_coilQuality = 0;
    else if (!q || !(*q > 0))
        problem = said(QT_TRANSLATE_NOOP("responsewindow", "Il Q delle bobine vuole un numero positivo, o niente per bobine senza perdite"));
    else
        m_coilQuality = *q;
    if (m_circuits.empty())
        problem = said(QT_TRANSLATE_NOOP("responsewindow",
                                         "La calcolatrice non mostra un circuito: calcolalo, e la risposta si disegna."));
    lblerrore->setText(problem);
    lblerrore->setVisible(!problem.isEmpty());
    if (!problem.isEmpty()) {
        // The parts table is still filled from m_circuits, while the read-outs are cleared because
        // m_computed is empty.
        showParts();
        showReading();
        m_view->setData({});
        return;
    }

    // Every read-out and curve is for the first circuit circuitsShown returns, which is the chosen
    // one.
    const std::vector<NamedCircuit> computed = circuitsShown(false);
    const Circuit &circuit = computed.front().circuit;
    const auto band = bandShown(circuit);
    m_frequencies = logarithmicSweep(band.first, band.second, kPoints);
    // The unit that reads best in the middle of the band, on a logarithmic scale.
    const double top = std::sqrt(band.first * band.second);
    // top is the band's geometric middle: 0.5 to 4 MHz gives about 1.41 MHz, so the unit is MHz
    // with divisor 1e6. The same unit serves every frequency of the sweep.
    m_frequencyUnit = top >= 1e9 ? QStringLiteral("GHz") : top >= 1e6 ? QStringLiteral("MHz") : top >= 1e3 ? QStringLiteral("kHz") : QStringLiteral("Hz");
    m_frequencyDivisor = top >= 1e9 ? 1e9 : top >= 1e6 ? 1e6 : top >= 1e3 ? 1e3 : 1;
    // With a missing circuit module, the exception's text takes the error line and the caches are
    // emptied again, so the parts still show but there is no reading or plot.
    try {
        m_computed = circuitResponse(circuit, m_frequencies);
        if (m_series)
            m_standard = circuitResponse(circuitsShown(true).front().circuit, m_frequencies);
    } catch (const CircuitModuleMissing &missing) {
        lblerrore->setText(QString::fromStdString(missing.what()));
        lblerrore->show();
        m_frequencies.clear();
        m_computed.clear();
    }
    showParts();
    showReading();
    redraw();
}

void ResponseWindow::redraw()
{
    PlotData data;
    // Nothing computed gives an empty plot.
    if (m_computed.empty()) {
        m_view->setData(std::move(data));
        return;
    }
    data.title = m_calculator ? m_calculator->windowTitle().simplified() : QString();
    // With several circuits, the title names the chosen one.
    if (m_circuits.size() > 1)
        data.title += QStringLiteral(" \u2013 ") + cmbcircuito->currentText();
    data.xName = said(QT_TRANSLATE_NOOP("responsewindow", "Frequenza"));
    data.xUnit = Unit(m_frequencyUnit);
    data.logarithmicX = true;
    // Frequencies are plotted in m_frequencyUnit, so the x values and the marks are both divided
    // by m_frequencyDivisor.
    for (double f : m_frequencies)
        data.x.push_back(f / m_frequencyDivisor);
    const QString seriesTag = m_series ? seriesName(*m_series) : QString();
    for (int c = 0; c < lstcurve->count(); ++c) {
        if (lstcurve->item(c)->checkState() != Qt::Checked)
            continue;
        const CurveKind &kind = kCurves[c];
        // Each ticked curve yields one series from the calculated values and, when a series is
        // chosen, one from the standard values. Both take the row number as their colour, so they
        // share it; the standard one is dotted and tagged with the series name.
        for (const std::vector<ResponsePoint> *points : {&m_computed, &m_standard}) {
            if (points->empty())
                continue;
            PlotSeries s;
            s.name = said(kind.name);
            if (points == &m_standard)
                s.name += QLatin1Char(' ') + seriesTag;
            s.unit = Unit(kind.unit);
            s.colour = c;
            s.variant = points == &m_standard;
            double previous = NAN;
            for (const ResponsePoint &p : *points) {
                // Each phase value is moved by whole turns toward the previous finite one: 170°
                // followed by −175° gives round(345/360) = 1 turn, so 185°. previous skips
                // non-finite values, so the unwrapping carries across gaps.
                double v = curveValue(p, c);
                // The phase runs on past ±180° rather than jump back across the plot.
                if (c == Phase && std::isfinite(previous) && std::isfinite(v))
                    v += 360 * std::round((previous - v) / 360);
                s.values.push_back(std::isfinite(v) ? std::optional<double>(v) : std::nullopt);
                if (std::isfinite(v))
                    previous = v;
            }
            data.series.push_back(std::move(s));
        }
    }
    // One empty reason per frequency, filled below where one applies. Both responses use the same
    // frequency index.
    data.reasons.assign(data.x.size(), QString());
    // A perfect match has no return loss to draw: its rows say why.
    if (lstcurve->item(ReturnLoss)->checkState() == Qt::Checked)
        for (const std::vector<ResponsePoint> *points : {&m_computed, &m_standard})
            for (std::size_t k = 0; k < points->size(); ++k)
                if (std::isinf((*points)[k].returnLossDB()))
                    data.reasons[k] = said(QT_TRANSLATE_NOOP("responsewindow", "adattamento perfetto: perdita di ritorno infinita"));
    // The marks come from the calculated circuit: the design frequency when it is positive, and
    // each half-power frequency readResponse finds. Marks with no values are drawn as vertical
    // lines.
    const Circuit circuit = circuitsShown(false).front().circuit;
    if (circuit.designFrequency > 0)
        data.marks.push_back({said(QT_TRANSLATE_NOOP("responsewindow", "Frequenza di progetto")),
                              circuit.designFrequency / m_frequencyDivisor, {}});
    for (double f : readResponse(circuit, m_computed).halfPower)
        data.marks.push_back({said(QT_TRANSLATE_NOOP("responsewindow", "−3 dB")), f / m_frequencyDivisor, {}});
    m_view->setData(std::move(data));
}

void ResponseWindow::showParts()
{
    // clear() empties both the items and the headings. The columns are set again each time, with
    // the series and difference columns only when a series is chosen.
    tblparti->clear();
    // With no circuits, circuitsShown is not called and the table ends with headings and no rows.
    const std::vector<NamedCircuit> computed = m_circuits.empty() ? std::vector<NamedCircuit>{} : circuitsShown(false);
    QStringList headings{said(QT_TRANSLATE_NOOP("responsewindow", "Parte")),
                         said(QT_TRANSLATE_NOOP("responsewindow", "Calcolato"))};
    if (m_series)
        headings << seriesName(*m_series) << said(QT_TRANSLATE_NOOP("responsewindow", "Differenza [%]"));
    headings << QStringLiteral("Q");
    tblparti->setColumnCount(int(headings.size()));
    tblparti->setHorizontalHeaderLabels(headings);
    // The last heading, Q, gets a tooltip saying which Q it shows.
    tblparti->horizontalHeaderItem(int(headings.size()) - 1)
        ->setToolTip(said(QT_TRANSLATE_NOOP("responsewindow", "Il Q delle bobine alla frequenza di progetto: quello della "
                                                              "bobina progettata nella sua finestra, o il Q delle bobine")));
    if (computed.empty()) {
        tblparti->setRowCount(0);
        return;
    }
    const Circuit &circuit = computed.front().circuit;
    const Circuit standard = m_series ? withStandardValues(circuit, *m_series) : circuit;
    tblparti->setRowCount(int(circuit.parts.size()));
    for (std::size_t p = 0; p < circuit.parts.size(); ++p) {
        const CircuitPart &part = circuit.parts[p];
        QStringList cells{part.name};
        // A line gets its value in ohms and no standard value, so its row has fewer cells when a
        // series is chosen.
        if (part.kind == CircuitPart::Kind::Line) {
            cells << withPrefix(part.value, QStringLiteral("\u03a9"));
        } else {
            cells << withPrefix(part.value, unitOf(part.kind));
            if (m_series) {
                // The standard circuit's parts match the calculated one's part by part. The
                // difference is in percent of the calculated value: 2.274 µH rounded to 2.2 µH
                // gives −3.25.
                const double s = standard.parts[p].value;
                cells << withPrefix(s, unitOf(part.kind), 3)
                      << shownNumber(100 * (s - part.value) / part.value, 3);
            }
        }
        // Only coils get a Q cell. coilQualityShown reads the Q the coil carries after
        // circuitsShown has applied it.
        if (part.kind == CircuitPart::Kind::Inductor)
            cells << coilQualityShown(part, circuit.designFrequency);
        for (int c = 0; c < int(cells.size()); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Part names are left-aligned and numbers right-aligned.
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            tblparti->setItem(int(p), c, item);
        }
    }
}

void ResponseWindow::showReading()
{
    lblprogetto->clear();
    lblmetapotenza->clear();
    lblperditaq->clear();
    // With nothing computed, the read-outs stay empty.
    if (m_computed.empty())
        return;
    const std::vector<NamedCircuit> computed = circuitsShown(false);
    const Circuit &circuit = computed.front().circuit;
    const ResponseReading reading = readResponse(circuit, m_computed);
    const auto atPoint = [](const ResponsePoint &p) {
        return said(QT_TRANSLATE_NOOP("responsewindow", "|S21| %1 dB, perdita di ritorno %2 dB, ROS %3, fase %4°"))
            .arg(shownNumber(p.s21dB()), shownOrInfinite(p.returnLossDB()), shownOrInfinite(p.swr()),
                 shownNumber(p.phaseDegrees()));
    };
    if (reading.atDesign) {
        // The design frequency with 7 significant digits, then the calculated point, and with a
        // series chosen the standard circuit's point at the same frequency. Without a design
        // reading, the first computed point is shown as holding at every frequency.
        QString text = withPrefix(circuit.designFrequency, QStringLiteral("Hz"), 7) + QStringLiteral(": ") + atPoint(*reading.atDesign);
        if (m_series) {
            const Circuit standard = circuitsShown(true).front().circuit;
            const std::vector<ResponsePoint> at = circuitResponse(standard, {circuit.designFrequency});
            text += QStringLiteral("; ") + said(QT_TRANSLATE_NOOP("responsewindow", "con la serie %1: %2"))
                                               .arg(seriesName(*m_series), atPoint(at.front()));
        }
        lblprogetto->setText(text);
    } else {
        lblprogetto->setText(said(QT_TRANSLATE_NOOP("responsewindow", "a ogni frequenza: %1")).arg(atPoint(m_computed.front())));
    }
    QStringList points;
    for (double f : reading.halfPower)
        points << withPrefix(f, QStringLiteral("Hz"), 7);
    // The half-power frequencies, joined, with the level and the reference they were found
    // against, or a note that none lies in the band shown.
    lblmetapotenza->setText(points.isEmpty()
                                ? said(QT_TRANSLATE_NOOP("responsewindow", "nessuno nella banda mostrata"))
                                : points.join(QStringLiteral("; ")) + QStringLiteral(" (")
                                      + said(QT_TRANSLATE_NOOP("responsewindow", "%1 dB sotto il massimo, %2 dB"))
                                            .arg(shownNumber(kHalfPowerDB, 3), shownNumber(reading.reference))
                                      + QLatin1Char(')'));
    // The coils' loss: the transmission with their Q and without, at the design
    // frequency where it passes there, else (a notch's) where the lossless circuit passes most.
    const bool coils = std::any_of(circuit.parts.begin(), circuit.parts.end(),
                                   [](const CircuitPart &p) { return p.kind == CircuitPart::Kind::Inductor; });
    // Without coils there is no Q loss to show.
    if (!coils) {
        lblperditaq->setText(said(QT_TRANSLATE_NOOP("responsewindow", "nessuna bobina nel circuito")));
        return;
    }
    // The circuit as the calculator gave it, before designed coils, standard values or coil Q are
    // applied. best is its sweep index of highest |S21|.
    const Circuit lossless = m_circuits[std::size_t(m_circuits.size() > 1 ? cmbcircuito->currentIndex() : 0)].circuit;
    const std::vector<ResponsePoint> ideal = circuitResponse(lossless, m_frequencies);
    std::size_t best = 0;
    for (std::size_t k = 1; k < ideal.size(); ++k)
        if (ideal[k].s21dB() > ideal[best].s21dB())
            best = k;
    if (ideal.empty())
        return;
    // When that circuit's design point is within 3.0103 dB of its highest, the loss is read at the
    // design frequency; otherwise it is read at best, comparing both responses at the same sweep
    // index. The loss is the value without Q minus the value with Q, so a positive number is a
    // loss.
    if (reading.atDesign) {
        const double atDesign = circuitResponse(lossless, {circuit.designFrequency}).front().s21dB();
        if (atDesign >= ideal[best].s21dB() - kHalfPowerDB) {
            lblperditaq->setText(said(QT_TRANSLATE_NOOP("responsewindow", "%1 dB alla frequenza di progetto"))
                                     .arg(shownNumber(atDesign - reading.atDesign->s21dB(), 3))
                                 + designedCoilsNamed(circuit));
            return;
        }
    }
    lblperditaq->setText(said(QT_TRANSLATE_NOOP("responsewindow", "%1 dB a %2, dove il circuito passa di più"))
                             .arg(shownNumber(ideal[best].s21dB() - m_computed[best].s21dB(), 3),
                                  withPrefix(m_frequencies[best], QStringLiteral("Hz"), 4))
                         + designedCoilsNamed(circuit));
}

QString ResponseWindow::netlistText() const
{
    // Empty without a calculator or circuits, which makes saveNetlist do nothing.
    if (!m_calculator || m_circuits.empty())
        return {};
    QString title = circuitTitle(m_calculator);
    if (m_series)
        title += QStringLiteral(" (") + seriesName(*m_series) + QLatin1Char(')');
    // Standard values go into the netlist when a series is chosen, and the title then names the
    // series.
    return spiceNetlist(title, circuitsShown(true));
}

void ResponseWindow::saveNetlist()
{
    const QString text = netlistText();
    if (text.isEmpty())
        return;
    // A name from saveToFile is used without asking; the dialog proposes the form name with
    // ".cir". A name typed without a suffix is kept as it is.
    QString path = saveToFile();
    if (path.isEmpty())
        path = QFileDialog::getSaveFileName(this, said(QT_TRANSLATE_NOOP("responsewindow", "Salva netlist SPICE")),
                                            m_calculator->formName() + QStringLiteral(".cir"),
                                            said(QT_TRANSLATE_NOOP("responsewindow", "Netlist SPICE (*.cir)")));
    if (path.isEmpty())
        return;
    QFile file(path);
    // A failure to open, write or flush each shows the same message with the path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) || file.write(text.toUtf8()) < 0
        || !file.flush())
        present(this, {said(QT_TRANSLATE_NOOP("responsewindow", "IL FILE NON SI SALVA: %1")).arg(path), errorTitle()});
}

void ResponseWindow::savePicture()
{
    // Without a calculator, the suggested base name is empty.
    m_view->askAndSavePicture(this, said(QT_TRANSLATE_NOOP("responsewindow", "Salva il grafico")),
                              m_calculator ? m_calculator->formName() : QString(), saveToFile());
}

void ResponseWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape and F1 are handled first; other keys go on to QWidget.
    if (!closesOrHelps(this, event, kFormName))
        QWidget::keyPressEvent(event);
}

bool ResponseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The calculator hiding closes this window. Mouse and key releases on any watched object, the
    // calculator included, restart the timer, so pressing Enter or clicking a picture recomputes
    // after the pause. The event always goes on to QWidget.
    if (watched == m_calculator && event->type() == QEvent::Hide)
        close();
    else if (event->type() == QEvent::Hide
             && std::find(m_coilWindows.begin(), m_coilWindows.end(), watched) != m_coilWindows.end())
        m_follow->start();  // a closed coil window's coil takes the default Q again
    else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
        m_follow->start();
    return QWidget::eventFilter(watched, event);
}

void ResponseWindow::changeEvent(QEvent *event)
{
    // A palette change redraws the plot so that it takes the new colours. m_view may not exist yet
    // if such an event arrives during construction.
    if (event->type() == QEvent::PaletteChange && m_view)
        redraw();
    QWidget::changeEvent(event);
}

} // namespace zf
