#pragma once

// The plot window of a calculator: the user chooses the input to vary (by
// its prompt), from, to, the number of points and a linear or logarithmic
// scale, and the results to plot; the other inputs, options and list choices
// stay as the calculator has them, and a change there draws the plot again.
// Modeless, owned by the calculator, beside it.

#include "calc/sweep.h"
#include "plotmodule/plotview.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace zf {

class CalculatorWindow;

class PlotWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlotWindow(CalculatorWindow *calculator);
    ~PlotWindow() override;

    // The window of `calculator`, if one is open.
    static PlotWindow *of(const CalculatorWindow *calculator);

    PlotView *view() const { return m_view; }
    // Sweeps again with the calculator's inputs as they are now, and draws.
    void replot();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseInput(int index);
    void proposeScale();
    void redraw();  // the sweep kept, the results chosen now
    void saveCsv();
    void savePicture();
    QString fileToSave(const QString &caption, const QString &filters, QString *chosenFilter = nullptr);
    void followCalculator();
    std::optional<double> calculatorValue() const;

    QPointer<CalculatorWindow> m_calculator;
    std::unique_ptr<Evaluator> m_evaluator;
    std::vector<InputDescription> m_inputs;  // the number fields, as the input list offers them
    SweepTable m_sweep;
    PlotMark m_mark;
    bool m_hasMark = false;

    QComboBox *cmbingresso = nullptr;
    QLineEdit *txtda = nullptr;
    QLineEdit *txta = nullptr;
    QLineEdit *txtpunti = nullptr;
    QCheckBox *chklog = nullptr;
    QListWidget *lstrisultati = nullptr;
    QPushButton *cmdtraccia = nullptr;
    QLabel *lblerrore = nullptr;
    QComboBox *cmbdecimali = nullptr;
    QPushButton *cmdcopia = nullptr;
    QPushButton *cmdcsv = nullptr;
    QPushButton *cmdimmagine = nullptr;
    QPushButton *cmdstampa = nullptr;
    QPushButton *cmdguida = nullptr;
    QPushButton *cmdchiudi = nullptr;
    PlotView *m_view = nullptr;
    QTimer *m_follow = nullptr;
    bool m_choosing = false;
};

} // namespace zf
