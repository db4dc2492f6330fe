#pragma once

// The response window of a calculator that designs a circuit: |S21|, the
// input's return loss or SWR and the phase, from a small-signal AC analysis
// of the circuit the calculator shows, over a decade each side of the design
// frequency (a band-pass's band, widened), the design frequency and the
// half-power points marked and read out. The user chooses the values of the
// parts, as computed or the nearest of a standard series (both responses
// drawn, and a table of the parts with their difference), and a Q for the
// coils that have none of their own. It follows the calculator: a change
// there draws it again; while the calculator shows no results it is empty
// and says so. Modeless, owned by the calculator, beside it.

#include "calc/circuitanalysis.h"
#include "calc/circuitdesign.h"
#include "calc/standardparts.h"
#include "plotmodule/plotview.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

namespace zf {

class CalculatorWindow;

// What a response reads at the design frequency and where it falls to half
// power, for the read-out and the tests.
struct ResponseReading {
    std::optional<ResponsePoint> atDesign;  // none for a circuit of resistors alone
    double reference = 0;                   // the highest |S21| in the band, dB
    std::vector<double> halfPower;          // Hz: where |S21| crosses the highest less 3.0103 dB
};

// Where the response `points` (of the circuit, by frequency) crosses half
// the power of its highest point, each crossing refined on the circuit itself.
ResponseReading readResponse(const Circuit &circuit, const std::vector<ResponsePoint> &points);

class ResponseWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ResponseWindow(CalculatorWindow *calculator);
    ~ResponseWindow() override;

    // The window of `calculator`, if one is open.
    static ResponseWindow *of(const CalculatorWindow *calculator);

    PlotView *view() const { return m_view; }
    // Analyses again the circuit the calculator shows now, and draws.
    void recompute();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Draws again after an edit in `window`: the calculator or a coil window it opened.
    void follow(QWidget *window);
    void redraw();  // the analysis kept, the curves chosen now
    void showParts();
    void showReading();
    std::vector<NamedCircuit> circuitsShown(bool standard) const;
    QString netlistText() const;
    void saveNetlist();
    void savePicture();

    QPointer<CalculatorWindow> m_calculator;
    std::vector<NamedCircuit> m_circuits;  // as the calculator designed them
    std::vector<DesignedCoil> m_designedCoils;  // in the coil windows the calculator opened
    std::vector<QPointer<QWidget>> m_coilWindows;  // followed
    std::optional<ESeries> m_series;
    double m_coilQuality = 0;
    std::vector<double> m_frequencies;
    std::vector<ResponsePoint> m_computed, m_standard, m_lossless;
    QString m_frequencyUnit;
    double m_frequencyDivisor = 1;

    QComboBox *cmbcircuito = nullptr;
    QComboBox *cmbserie = nullptr;
    QLineEdit *txtq = nullptr;
    QListWidget *lstcurve = nullptr;
    QLabel *lblerrore = nullptr;
    QLabel *lblprogetto = nullptr;
    QLabel *lblmetapotenza = nullptr;
    QLabel *lblperditaq = nullptr;
    QTableWidget *tblparti = nullptr;
    PlotView *m_view = nullptr;
    QTimer *m_follow = nullptr;
    bool m_choosing = false;
};

} // namespace zf
