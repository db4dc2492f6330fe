#pragma once

#include "calc/calculatorwindow.h"

#include <array>
#include <functional>

namespace zf {

// A live converter between two units, either way: two options choose the
// direction (the chosen one in red), one field, one result shown while the
// typed value is above zero.
class TwoWayConverter : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(TwoWayConverter)

public:
    struct Direction {
        QString option;  // the option's caption
        QString prompt;  // what the option puts before the field
        Unit input, result;  // of the value typed and of the one found
    };
    // The value found, in its direction's unit, and the text that shows it.
    struct Converted {
        double value;
        QString text;
    };
    // The result of the direction chosen (0 or 1) for a value above zero.
    using Convert = std::function<Converted(int direction, double x)>;

protected:
    // `note` is a fixed line above the hint (none when empty); `longest`
    // holds result texts as long as any the window shows.
    TwoWayConverter(const QString &caption, QSize clientTwips, const std::array<Direction, 2> &directions,
                    const QString &note, const QStringList &longest, Convert convert);

private:
    void optionClick(int index);
    void recompute();

    std::array<Direction, 2> m_directions;
    Convert m_convert;
    OptionGroup *Option1;
    QLabel *lblinput, *lblout;
    QLineEdit *txtinput;
    QPushButton *cmdesci;
};

} // namespace zf
