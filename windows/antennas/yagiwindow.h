#pragma once

#include "calc/calculatorwindow.h"

#include <vector>

class QGroupBox;

namespace zf {

// A Yagi whose element lengths and spacings follow the frequency while the
// user types it: the lengths in a frame, the spacings on a drawing of the
// beam seen from above, and a button that opens the gamma-match designer.
class YagiWindow : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(YagiWindow)

public:
    // An element, from the reflector on: its length in cm is `constant` / f.
    struct Element {
        const char *label;    // the result that shows its length
        const char *prompt;   // the text before the length
        const char *caption;  // its name on the drawing
        double constant;
        bool whole;           // held as a 16-bit whole number: hidden beyond it
    };
    // The spacing from the element before: `wavelengths` · 30000 / f cm.
    struct Spacing {
        const char *label;
        double wavelengths;
        bool whole;
    };

protected:
    // `bands`: the frequencies in MHz the design is meant for.
    YagiWindow(const QString &caption, QSize clientTwips, Range bands, std::vector<Element> elements,
               std::vector<Spacing> spacings, const QString &remarks, QPoint placeForGamma);

private:
    void recompute();
    void showCentimetres(QLabel *label, const QString &before, double cm, bool whole);
    void paintBeam(QPainter &p) const;
    // Where element i crosses the boom, in the drawing's twips.
    double elementX(std::size_t i) const;
    double elementLength(std::size_t i) const;

    std::vector<Element> m_elements;
    std::vector<Spacing> m_spacings;
    QLineEdit *txtfrequenza = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::vector<QLabel *> m_lengths, m_spacingLabels;
    QPushButton *cmdgamma = nullptr, *cmdesci = nullptr;
};

} // namespace zf
