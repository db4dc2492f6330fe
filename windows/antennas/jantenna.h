#pragma once

#include "calc/calculatorwindow.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zf {

class Legends;

// What the J and Slim Jim windows share: the frequency that shows 0 in every
// length or is refused, the lengths that a frequency far too low would make
// too long to hold, and the advice on the elements' diameter.
class JAntennaWindow : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(JAntennaWindow)

protected:
    using CalculatorWindow::CalculatorWindow;

    // True for a positive frequency. No frequency shows 0 in every length and
    // leaves the advice as it is; a negative one clears lengths and advice,
    // quietly: it may be the sign of a number still being typed.
    bool frequencyGiven(double f, std::initializer_list<QLabel *> lengths, QLabel *advice);
    // A frequency that cannot be read empties the lengths and the advice and
    // shows the lengths' places, as a fresh window given it does: a length an
    // earlier frequency hid comes back, empty.
    void emptyOnFault(std::vector<QLabel *> lengths, QLabel *advice);
    // Writes a length (its value in the unit the label is declared with, and
    // the text that shows it) and shows it, or hides it when its value cannot
    // be held or is too long for its place on the drawing.
    void putLength(QLabel *label, double value, const std::function<QString()> &text);
    // The same for a label that shows a text only.
    void putLength(QLabel *label, const std::function<QString()> &text);
    // Elements 25 mm thick from `lowest` MHz up, thinner higher up, and a
    // warning outside the range of the antenna.
    static QString diameterAdvice(double f, double lowest);
    static QStringList diameterAdvices();
    // The legends of the radiator's and the line's lengths, results that
    // `values` declares beside their dimensions, centred at the heights given
    // (twips): the radiator's on the left, the line's on the right.
    static void declareLengthLegends(const Legends &values, QLabel *&radiator, QLabel *&line, double radiatorY,
                                     double lineY);

private:
    void putLength(QLabel *label, std::optional<double> value, const std::function<QString()> &text);
};

// The J antenna, its matching line open or shorted at the base: one layout,
// one calculation.
class JPoleWindow : public JAntennaWindow
{
    Q_DECLARE_TR_FUNCTIONS(JPoleWindow)

protected:
    enum class Base { Open, Shorted };
    JPoleWindow(const QString &caption, Base base);

private:
    void recompute();

    Base m_base;
    QLineEdit *txtfrequenza;
    QLabel *lblaltezza, *lbllinea, *lbldist, *lbld1 = nullptr, *lbldiametro;
    QPushButton *cmdesci;
};

} // namespace zf
