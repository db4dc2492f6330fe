/*
 * Sweeps one numeric input of a calculator and plots the chosen results against it through a
 * PlotView. The constructor lists the calculator's numeric fields. chooseInput fills From and To
 * around that field's value. replot copies the calculator's inputs into a private Evaluator,
 * sweeps, rebuilds the results list and calls redraw, which turns the kept SweepTable into
 * PlotData without sweeping again. Changes in the calculator restart a 150 ms single-shot timer
 * whose timeout calls replot. m_choosing is raised around changes the code makes itself, so that
 * their signals do not start another replot.
 */
#include "plotmodule/plotwindow.h"

#include "calc/calculatorwindow.h"
#include "calc/drawing.h"
#include "calc/help.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/plotting.h"
#include "plotmodule/plotview.h"

#include <QAbstractButton>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

// The object name that PlotWindow::of looks for among the calculator's direct children. It is also
// the help page name used by the Guide button, F1 and closesOrHelps.
const char *const kFormName = "frmgrafico";

// Translates under the "plotwindow" context, the same context the QT_TRANSLATE_NOOP markers in
// this file name.
QString said(const char *source) { return QCoreApplication::translate("plotwindow", source); }

// A number as the user types it in a field of this window: the point, or
// the regional decimal comma.
std::optional<double> typedNumber(const QString &text)
{
    // Spaces are dropped, so grouped digits read as one number. Where the regional separator is
    // the comma, it becomes a point before the C-locale parse, so "1 234,5" reads 1234.5. With the
    // regional point, a typed comma is left as it is and the parse fails. Infinite or NaN results
    // give no value.
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(' '));
    if (regional().decimalSeparator == QLatin1String(","))
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = QLocale::c().toDouble(plain, &ok);
    return ok && std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

// Writes a number the way typedNumber reads it back: asTypedNumber's point becomes the regional
// separator, so a value put in From or To parses again.
QString asShownInField(double x)
{
    return asTypedNumber(x).replace(QLatin1Char('.'), regional().decimalSeparator);
}

// The text of an input in the combo. The prompt has its runs of spaces collapsed and trailing
// colons and spaces chopped; the input's name is used when nothing is left; the unit symbol
// follows in brackets when there is one. A prompt "Frequenza:" in MHz becomes "Frequenza [MHz]".
QString inputEntry(const InputDescription &input)
{
    QString prompt = input.prompt.simplified();
    while (prompt.endsWith(QLatin1Char(':')) || prompt.endsWith(QLatin1Char(' ')))
        prompt.chop(1);
    if (prompt.isEmpty())
        prompt = input.name;
    return input.unit.symbol().isEmpty() ? prompt : prompt + QStringLiteral(" [") + input.unit.symbol() + QLatin1Char(']');
}

} // namespace

// A child of the calculator with the Qt::Window flag: a window of its own that the calculator
// owns, deleted on close by WA_DeleteOnClose. Sweeps run on a separate evaluator for the
// calculator's form rather than on the calculator window.
PlotWindow::PlotWindow(CalculatorWindow *calculator) : QWidget(calculator, Qt::Window), m_calculator(calculator)
{
    setObjectName(QLatin1String(kFormName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(said(QT_TRANSLATE_NOOP("plotwindow", "Grafico - %1")).arg(calculator->windowTitle().simplified()));
    m_evaluator = std::make_unique<Evaluator>(calculator->formName());
    // Only numeric text fields can be swept. m_inputs keeps them in the order the combo adds them,
    // so a combo index is also an index of m_inputs in chooseInput.
    for (const InputDescription &input : m_evaluator->inputs())
        if (input.kind == InputDescription::Kind::Field && input.numeric)
            m_inputs.push_back(input);

    auto *lblingresso = new QLabel(said(QT_TRANSLATE_NOOP("plotwindow", "Ingresso da variare")), this);
    cmbingresso = new QComboBox(this);
    cmbingresso->setObjectName(QStringLiteral("cmbingresso"));
    for (const InputDescription &input : m_inputs)
        cmbingresso->addItem(inputEntry(input), input.name);
    lblingresso->setBuddy(cmbingresso);

    auto *lblda = new QLabel(said(QT_TRANSLATE_NOOP("plotwindow", "Da")), this);
    txtda = new QLineEdit(this);
    txtda->setObjectName(QStringLiteral("txtda"));
    lblda->setBuddy(txtda);
    auto *lbla = new QLabel(said(QT_TRANSLATE_NOOP("plotwindow", "A")), this);
    txta = new QLineEdit(this);
    txta->setObjectName(QStringLiteral("txta"));
    lbla->setBuddy(txta);
    auto *lblpunti = new QLabel(said(QT_TRANSLATE_NOOP("plotwindow", "Punti")), this);
    txtpunti = new QLineEdit(QStringLiteral("101"), this);
    txtpunti->setObjectName(QStringLiteral("txtpunti"));
    lblpunti->setBuddy(txtpunti);
    chklog = new QCheckBox(said(QT_TRANSLATE_NOOP("plotwindow", "Scala &logaritmica")), this);
    chklog->setObjectName(QStringLiteral("chklog"));
    cmdtraccia = new QPushButton(said(QT_TRANSLATE_NOOP("plotwindow", "&Traccia")), this);
    cmdtraccia->setObjectName(QStringLiteral("cmdtraccia"));
    // Enter in a field of the window presses Traccia. The other buttons are kept from becoming
    // default below, so Enter does not go to them when they get focus.
    cmdtraccia->setDefault(true);

    auto *lblrisultati = new QLabel(said(QT_TRANSLATE_NOOP("plotwindow", "Risultati")), this);
    lstrisultati = new QListWidget(this);
    lstrisultati->setObjectName(QStringLiteral("lstrisultati"));
    lstrisultati->setAccessibleName(said(QT_TRANSLATE_NOOP("plotwindow", "Risultati")));
    lblrisultati->setBuddy(lstrisultati);
    // At most six text lines high, so the list does not push the plot down.
    lstrisultati->setMaximumHeight(fontMetrics().height() * 6);

    lblerrore = new QLabel(this);
    lblerrore->setObjectName(QStringLiteral("lblerrore"));
    lblerrore->setWordWrap(true);

    m_view = new PlotView(this);

    auto *lbldecimali = new QLabel(said(QT_TRANSLATE_NOOP("plotwindow", "Decimali nel CSV")), this);
    cmbdecimali = new QComboBox(this);
    cmbdecimali->setObjectName(QStringLiteral("cmbdecimali"));
    cmbdecimali->addItem(said(QT_TRANSLATE_NOOP("plotwindow", "virgola (,)")), QStringLiteral(","));
    cmbdecimali->addItem(said(QT_TRANSLATE_NOOP("plotwindow", "punto (.)")), QStringLiteral("."));
    // The CSV decimal separator starts as the regional one. Each item's data is the separator
    // character that saveCsv passes on.
    cmbdecimali->setCurrentIndex(regional().decimalSeparator == QLatin1String(",") ? 0 : 1);
    lbldecimali->setBuddy(cmbdecimali);
    cmdcopia = new QPushButton(said(QT_TRANSLATE_NOOP("plotwindow", "&Copia la tabella")), this);
    cmdcopia->setObjectName(QStringLiteral("cmdcopia"));
    cmdcsv = new QPushButton(said(QT_TRANSLATE_NOOP("plotwindow", "&Salva CSV…")), this);
    cmdcsv->setObjectName(QStringLiteral("cmdcsv"));
    cmdimmagine = new QPushButton(said(QT_TRANSLATE_NOOP("plotwindow", "Salva &immagine…")), this);
    cmdimmagine->setObjectName(QStringLiteral("cmdimmagine"));
    cmdstampa = new QPushButton(said(QT_TRANSLATE_NOOP("plotwindow", "Stam&pa…")), this);
    cmdstampa->setObjectName(QStringLiteral("cmdstampa"));
    cmdguida = new QPushButton(said(QT_TRANSLATE_NOOP("plotwindow", "&Guida (F1)")), this);
    cmdguida->setObjectName(QStringLiteral("cmdguida"));
    cmdchiudi = new QPushButton(said(QT_TRANSLATE_NOOP("plotwindow", "C&hiudi")), this);
    cmdchiudi->setObjectName(QStringLiteral("cmdchiudi"));
    for (QPushButton *b : {cmdcopia, cmdcsv, cmdimmagine, cmdstampa, cmdguida, cmdchiudi})
        b->setAutoDefault(false);

    // Column 6 holds the results list beside the range fields. The stretches share extra width
    // between From, To and the list in the proportion 1:1:2.
    auto *grid = new QGridLayout;
    grid->addWidget(lblingresso, 0, 0);
    grid->addWidget(cmbingresso, 0, 1, 1, 5);
    grid->addWidget(lblda, 1, 0);
    grid->addWidget(txtda, 1, 1);
    grid->addWidget(lbla, 1, 2);
    grid->addWidget(txta, 1, 3);
    grid->addWidget(lblpunti, 1, 4);
    grid->addWidget(txtpunti, 1, 5);
    grid->addWidget(chklog, 2, 1, 1, 3);
    grid->addWidget(cmdtraccia, 2, 5);
    grid->addWidget(lblrisultati, 0, 6);
    grid->addWidget(lstrisultati, 1, 6, 3, 1);
    grid->addWidget(lblerrore, 3, 0, 1, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(6, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdcopia);
    buttons->addWidget(cmdcsv);
    buttons->addWidget(lbldecimali);
    buttons->addWidget(cmbdecimali);
    buttons->addWidget(cmdimmagine);
    buttons->addWidget(cmdstampa);
    buttons->addStretch();
    buttons->addWidget(cmdguida);
    buttons->addWidget(cmdchiudi);

    auto *body = new QVBoxLayout(this);
    body->addLayout(grid);
    body->addWidget(m_view, 1);
    body->addLayout(buttons);

    // Tab runs through the range fields, the results, the chart and its table, then into the
    // buttons.
    setTabOrder(cmbingresso, txtda);
    setTabOrder(txtda, txta);
    setTabOrder(txta, txtpunti);
    setTabOrder(txtpunti, chklog);
    setTabOrder(chklog, cmdtraccia);
    setTabOrder(cmdtraccia, lstrisultati);
    setTabOrder(lstrisultati, m_view->chartView());
    setTabOrder(m_view->chartView(), m_view->table());
    setTabOrder(m_view->table(), cmdcopia);

    // A change in the calculator draws again once the typing pauses.
    m_follow = new QTimer(this);
    m_follow->setObjectName(QStringLiteral("tmrgrafico"));
    // Single-shot and restarted by every change, so a burst of edits less than 150 ms apart ends
    // in one replot. replot stops it, so a plot drawn by hand cancels a pending one.
    m_follow->setSingleShot(true);
    m_follow->setInterval(150);
    connect(m_follow, &QTimer::timeout, this, &PlotWindow::replot);
    // Hooks the calculator's widgets to the timer; see followCalculator for what is followed.
    followCalculator();

    // Only a choice made by the user calls chooseInput here. The constructor's own setCurrentIndex
    // is made under m_choosing and is followed by an explicit chooseInput.
    connect(cmbingresso, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_choosing)
            chooseInput(index);
    });
    for (QLineEdit *field : {txtda, txta, txtpunti}) {
        connect(field, &QLineEdit::returnPressed, this, &PlotWindow::replot);
        // textEdited comes only from typing, not from setText, so the From and To that chooseInput
        // writes do not reach here; chooseInput calls proposeScale itself. Typing in Points also
        // proposes a scale, though only From and To are read.
        connect(field, &QLineEdit::textEdited, this, [this] { proposeScale(); });
    }
    // Under m_choosing, the box that proposeScale ticks does not replot by itself; a click by the
    // user does.
    connect(chklog, &QCheckBox::toggled, this, [this] {
        if (!m_choosing)
            replot();
    });
    connect(cmdtraccia, &QPushButton::clicked, this, &PlotWindow::replot);
    // Ticking a result redraws the kept sweep. The rebuild of the list in replot happens under
    // m_choosing, so it does not redraw here.
    connect(lstrisultati, &QListWidget::itemChanged, this, [this] {
        if (!m_choosing)
            redraw();
    });
    connect(cmdcopia, &QPushButton::clicked, this, [this] { m_view->copyTable(); });
    connect(cmdcsv, &QPushButton::clicked, this, &PlotWindow::saveCsv);
    connect(cmdimmagine, &QPushButton::clicked, this, &PlotWindow::savePicture);
    connect(cmdstampa, &QPushButton::clicked, this, [this] { m_view->print(); });
    connect(cmdguida, &QPushButton::clicked, this, [this] { help::showPage(this, QLatin1String(kFormName)); });
    connect(cmdchiudi, &QPushButton::clicked, this, &QWidget::close);
    // Ctrl+C where the plot or the table has the keyboard copies the table.
    auto *copy = new QShortcut(QKeySequence::Copy, m_view, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { m_view->copyTable(); });
    // Save and Print work wherever the focus is in the window.
    auto *save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &PlotWindow::saveCsv);
    auto *print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] { m_view->print(); });

    // The input the focus was in, else the first.
    int initial = 0;
    // The calculator field that has the focus is matched by object name to an input's name. With
    // no match, or no focus, the first input is chosen.
    if (const QWidget *focus = calculator->focusWidget())
        for (int i = 0; i < int(m_inputs.size()); ++i)
            if (m_inputs[std::size_t(i)].name == focus->objectName())
                initial = i;
    // Set under m_choosing, so the combo's signal does not run chooseInput before the window is
    // placed; chooseInput then runs once at the end.
    m_choosing = true;
    cmbingresso->setCurrentIndex(initial);
    m_choosing = false;
    {
        const QFontMetrics metrics(font());
        // At least 760 pixels wide, or 110 average characters where that is wider. At least as
        // tall as the calculator, or 52 text lines where that is taller.
        placeBeside(this, calculator, QSize(std::max(metrics.averageCharWidth() * 110, 760),
                                            std::max(calculator->height(), metrics.height() * 52)));
    }
    chooseInput(initial);
}

PlotWindow::~PlotWindow() = default;

// Found by the object name the constructor sets, among direct children only. A null calculator
// gives null.
PlotWindow *PlotWindow::of(const CalculatorWindow *calculator)
{
    return calculator ? calculator->findChild<PlotWindow *>(QLatin1String(kFormName), Qt::FindDirectChildrenOnly) : nullptr;
}

// Every text field's textChanged, every checkable button's toggle and every combo's index change
// restarts the follow timer, so the plot tracks whatever the user edits in the calculator.
// Clickable pictures and the calculator itself get event filters instead, read in eventFilter.
void PlotWindow::followCalculator()
{
    const auto changed = [this] { m_follow->start(); };
    for (QLineEdit *field : m_calculator->findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textChanged, this, changed);
    for (QAbstractButton *option : m_calculator->findChildren<QAbstractButton *>())
        if (option->isCheckable())
            connect(option, &QAbstractButton::toggled, this, changed);
    for (QComboBox *list : m_calculator->findChildren<QComboBox *>())
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    // A picture the user clicks to choose (a filter's shape) is followed too.
    for (QWidget *w : m_calculator->findChildren<QWidget *>())
        if (const auto *picture = dynamic_cast<const Drawing *>(w); picture && picture->isClickable())
            w->installEventFilter(this);
    // Closed with the calculator, which may only hide.
    m_calculator->installEventFilter(this);
}

// The swept input's value as the calculator shows it now, found by using the input's name as the
// field's object name. A missing field, a blank field or text that typedNumber cannot read gives
// no value.
std::optional<double> PlotWindow::calculatorValue() const
{
    if (!m_calculator || cmbingresso->currentIndex() < 0)
        return std::nullopt;
    const auto *field = m_calculator->findChild<QLineEdit *>(cmbingresso->currentData().toString());
    if (!field || field->text().trimmed().isEmpty())
        return std::nullopt;
    return typedNumber(field->text());
}

void PlotWindow::chooseInput(int index)
{
    // An index outside m_inputs, such as -1 from an empty combo, does nothing.
    if (index < 0 || index >= int(m_inputs.size()))
        return;
    const InputDescription &input = m_inputs[std::size_t(index)];
    double from = 0, to = 1;
    // The range goes from half to twice the calculator's value; min and max order the ends for
    // negative values. For example, 10 gives 5 to 20 and -4 gives -8 to -2. Zero or no value falls
    // back to the input's declared range when both ends are finite, else to 0 to 1.
    if (const std::optional<double> value = calculatorValue(); value && *value != 0) {
        from = std::min(*value / 2, *value * 2);
        to = std::max(*value / 2, *value * 2);
    } else if (std::isfinite(input.range.from) && std::isfinite(input.range.to)) {
        from = input.range.from;
        to = input.range.to;
    }
    m_choosing = true;
    txtda->setText(asShownInField(from));
    txta->setText(asShownInField(to));
    m_choosing = false;
    // The new ends are already written when proposeScale reads them back to tick or clear the
    // logarithmic box.
    proposeScale();
    // Clearing the list makes replot treat it as its first build, so a new input starts with the
    // results of the first unit ticked.
    lstrisultati->clear();
    replot();
}

void PlotWindow::proposeScale()
{
    const std::optional<double> from = typedNumber(txtda->text()), to = typedNumber(txta->text());
    if (!from || !to)
        return;
    m_choosing = true;
    chklog->setChecked(spansMoreThanADecade(*from, *to));
    m_choosing = false;
}

void PlotWindow::replot()
{
    // When replot is called directly, the pending follow timeout is dropped, since it would only
    // sweep again.
    m_follow->stop();
    if (!m_calculator || cmbingresso->currentIndex() < 0)
        return;
    SweepRange range;
    range.input = cmbingresso->currentData().toString();
    const std::optional<double> from = typedNumber(txtda->text()), to = typedNumber(txta->text());
    bool pointsOk = false;
    range.points = txtpunti->text().trimmed().toInt(&pointsOk);
    range.logarithmic = chklog->isChecked();
    QString problem;
    // Unreadable From, To or Points stop here. Readable ones go through sweepProblem, and any
    // message it returns is shown the same way.
    if (!from || !to || !pointsOk)
        problem = said(QT_TRANSLATE_NOOP("plotwindow", "Da, A e Punti vogliono un numero"));
    else {
        range.from = *from;
        range.to = *to;
        problem = sweepProblem(range);
    }
    // On a problem, the sweep and the plot are emptied, so nothing stale stays beside the message.
    if (!problem.isEmpty()) {
        lblerrore->setText(problem);
        m_sweep = {};
        m_view->setData({});
        return;
    }
    lblerrore->clear();

    // The calculator's current inputs and choices are copied into the evaluator before the sweep;
    // this is how a change in the calculator reaches the plot.
    m_evaluator->takeInputsFrom(*m_calculator);
    m_sweep = sweep(*m_evaluator, range);
    // The fields as the calculator's options name them now.
    for (const InputDescription &input : m_evaluator->inputs())
        for (int i = 0; i < cmbingresso->count(); ++i)
            if (cmbingresso->itemData(i).toString() == input.name && cmbingresso->itemText(i) != inputEntry(input))
                cmbingresso->setItemText(i, inputEntry(input));
    // Results with no value anywhere in the range are not offered.
    std::vector<bool> present(m_sweep.results.size(), false);
    // One flag per column of m_sweep.results, set when any row has a value for that column.
    for (const SweepRow &row : m_sweep.rows)
        for (std::size_t i = 0; i < row.values.size(); ++i)
            present[i] = present[i] || row.values[i].has_value();

    // The calculator's own point, where it lies in the range.
    m_hasMark = false;
    // Only a value within the range, with From and To in either order, gets a mark. The evaluator
    // is set to that value and evaluated once. Each result column takes the finite value of the
    // result with the same name and unit, so m_mark.values is indexed like m_sweep.results.
    if (const std::optional<double> value = calculatorValue();
        value && *value >= std::min(range.from, range.to) && *value <= std::max(range.from, range.to)) {
        m_evaluator->set(range.input, asTypedNumber(*value));
        const Evaluation e = m_evaluator->evaluate();
        m_mark = {said(QT_TRANSLATE_NOOP("plotwindow", "Punto della calcolatrice")), *value, {}};
        for (const SweepColumn &column : m_sweep.results) {
            std::optional<double> v;
            for (const EvaluatedResult &r : e.results)
                if (r.name == column.name && r.value && std::isfinite(*r.value) && r.unit == column.unit)
                    v = *r.value;
            m_mark.values.push_back(v);
        }
        m_hasMark = true;
    }

    // The list of results, the choices kept by name; at first every result
    // of the same unit as the first.
    QStringList chosen, listed;
    // Collects the names kept in each item's UserRole and which of them are ticked.
    for (int i = 0; i < lstrisultati->count(); ++i) {
        listed << lstrisultati->item(i)->data(Qt::UserRole).toString();
        if (lstrisultati->item(i)->checkState() == Qt::Checked)
            chosen << listed.back();
    }
    QStringList offered;
    for (std::size_t i = 0; i < m_sweep.results.size(); ++i)
        if (present[i])
            offered << m_sweep.results[i].name;
    // The list is rebuilt only when the offered names differ, so the user's ticks survive a replot
    // that offers the same results.
    if (offered != listed) {
        const bool firstTime = lstrisultati->count() == 0;
        m_choosing = true;
        lstrisultati->clear();
        QString firstUnit;
        for (std::size_t i = 0; i < m_sweep.results.size(); ++i) {
            if (!present[i])
                continue;
            const SweepColumn &c = m_sweep.results[i];
            auto *item = new QListWidgetItem(columnHeading(c), lstrisultati);
            item->setData(Qt::UserRole, c.name);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // firstUnit is set from the first offered result. A null symbol is stored as an empty
            // string so that the first result still counts as seen. On the first build, or when
            // nothing was ticked, every result with that unit symbol is ticked; otherwise the
            // earlier ticks are kept by name.
            if (firstUnit.isNull())
                firstUnit = c.unit.symbol().isNull() ? QStringLiteral("") : c.unit.symbol();
            const bool on = firstTime || chosen.isEmpty() ? c.unit.symbol() == firstUnit : chosen.contains(c.name);
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
        m_choosing = false;
    }
    redraw();
}

void PlotWindow::redraw()
{
    PlotData data;
    data.title = m_calculator ? m_calculator->windowTitle().simplified() : QString();
    data.xName = m_sweep.input.prompt;
    data.xUnit = m_sweep.input.unit;
    data.logarithmicX = chklog->isChecked();
    std::vector<std::size_t> columns;
    // The chosen columns come in list order, each matched by name to its column of
    // m_sweep.results. Series take the results' prompts and units.
    for (int i = 0; i < lstrisultati->count(); ++i)
        if (lstrisultati->item(i)->checkState() == Qt::Checked)
            for (std::size_t c = 0; c < m_sweep.results.size(); ++c)
                if (m_sweep.results[c].name == lstrisultati->item(i)->data(Qt::UserRole).toString())
                    columns.push_back(c);
    for (std::size_t c : columns)
        data.series.push_back({m_sweep.results[c].prompt, m_sweep.results[c].unit, {}});
    for (const SweepRow &row : m_sweep.rows) {
        data.x.push_back(row.x);
        bool gap = false;
        for (std::size_t s = 0; s < columns.size(); ++s) {
            data.series[s].values.push_back(row.values[columns[s]]);
            gap = gap || !row.values[columns[s]];
        }
        // A row's reason is shown only where a chosen series has a gap, or on every row when no
        // series is chosen, so a gap in an unplotted result adds no reason.
        data.reasons.push_back(gap || columns.empty() ? row.reason : QString());
    }
    // The mark's values are picked by the same column indices, so they line up with data.series.
    if (m_hasMark) {
        PlotMark mark{m_mark.name, m_mark.x, {}};
        for (std::size_t c : columns)
            mark.values.push_back(m_mark.values[c]);
        data.marks.push_back(mark);
    }
    m_view->setData(std::move(data));
}

QString PlotWindow::fileToSave(const QString &caption, const QString &filters, QString *chosenFilter)
{
    // A file name from saveToFile is used without asking. Otherwise the dialog starts at the
    // calculator's form name, or at a generic name when there is no calculator.
    if (!saveToFile().isEmpty())
        return saveToFile();
    QString base = m_calculator ? m_calculator->formName() : QStringLiteral("grafico");
    return QFileDialog::getSaveFileName(this, caption, base, filters, chosenFilter);
}

void PlotWindow::saveCsv()
{
    const QString path = fileToSave(said(QT_TRANSLATE_NOOP("plotwindow", "Salva la tabella")), said(QT_TRANSLATE_NOOP("plotwindow", "CSV (*.csv)")));
    if (path.isEmpty())
        return;
    // A name without a suffix gets ".csv". The separator passed is the first character of the
    // chosen item's data.
    const QString file = QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".csv") : path;
    if (!m_view->saveCsv(file, cmbdecimali->currentData().toString().front()))
        present(this, {said(QT_TRANSLATE_NOOP("plotwindow", "IL FILE NON SI SALVA: %1")).arg(file), errorTitle()});
}

void PlotWindow::savePicture()
{
    m_view->askAndSavePicture(this, said(QT_TRANSLATE_NOOP("plotwindow", "Salva il grafico")),
                              m_calculator ? m_calculator->formName() : QStringLiteral("grafico"), saveToFile());
}

void PlotWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape and F1 are handled by closesOrHelps; other keys go on to QWidget.
    if (!closesOrHelps(this, event, kFormName))
        QWidget::keyPressEvent(event);
}

bool PlotWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The calculator hiding closes this window, which WA_DeleteOnClose then deletes. Mouse
    // releases and key presses on the watched clickable pictures restart the follow timer, so a
    // choice made on a picture also replots. The event always goes on to QWidget.
    if (watched == m_calculator && event->type() == QEvent::Hide)
        close();
    else if (watched != m_calculator && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress))
        m_follow->start();
    return QWidget::eventFilter(watched, event);
}

void PlotWindow::changeEvent(QEvent *event)
{
    // A palette change redraws the plot so that it takes the new colours. m_view is checked
    // because such an event can arrive before the constructor has made the view.
    if (event->type() == QEvent::PaletteChange && m_view)
        redraw();
    QWidget::changeEvent(event);
}

} // namespace zf
