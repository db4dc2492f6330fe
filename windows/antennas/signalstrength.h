#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// What a receiving antenna gets from a transmitter in free space; the gains
// are power ratios over isotropic (1.64 for a half-wave dipole).
struct ReceivedSignal {
    double densityMicroWPerM2;
    double powerMicroW;
    double fieldMilliVPerM;
    float magneticMicroAPerM;
    double voltageMilliV;  // across 75 Ohm
};
ReceivedSignal receivedSignal(double watts, double km, double mhz, double txGain, double rxGain);

// The received-signal windows: transmitter power, distance and frequency
// (and in one of them the two gains) give five results.
class SignalWindow : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(SignalWindow)

protected:
    SignalWindow(const QString &caption, bool withGains, const QString &exitCaption);
    void layOut(std::initializer_list<QWidget *> notes);
    void showSignal(const ReceivedSignal &signal, bool asPattern, const QString &powerPrefix,
                    const QString &voltagePrefix);
    // Missing or impossible inputs end the calculation after their message.
    bool inputsUsable(std::initializer_list<double> inputs);

    QLineEdit *txtwatt, *txtdistanza, *txtfrequenza, *txtgt = nullptr, *txtgr = nullptr;
    QLabel *lblpr, *lblpa, *lblcampoe, *lblcampoh, *lbltensione;
    QPushButton *cmdcalcola, *cmdesci;

private:
    std::vector<std::pair<QLabel *, QLineEdit *>> m_inputs;
};

} // namespace zf
