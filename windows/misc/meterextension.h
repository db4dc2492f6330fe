#pragma once

#include "calc/calculatorwindow.h"

#include <functional>

namespace zf {

// A moving-coil meter whose range is extended n times by a resistor: the
// explanation, the meter's resistance and n, the resistor found, and the
// circuit drawn (the resistor across the meter, or in series with it).
class MeterExtension : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(MeterExtension)

public:
    enum class Circuit { Shunt, Series };
    struct Names {
        Id meterField, calculateButton, result;
    };
    // The resistance found, in ohms, and the text that shows it.
    struct Found {
        double ohms;
        QString text;
    };
    // The result from the meter's resistance and n (both read, their product positive).
    using Calculate = std::function<Found(double rm, double n)>;

protected:
    MeterExtension(const QString &caption, QSize clientTwips, Circuit circuit, const Names &names,
                   const QString &explanation, const QStringList &longest, Calculate calculate);

private:
    void calculate();

    Calculate m_calculate;
    QLineEdit *m_rm, *txtnr;
    QLabel *m_result;
};

} // namespace zf
