/*
 * Builds a live converter between two units. A framed pair of options picks the direction, one
 * field takes the value, and one label shows the result. Each edit of the field recomputes.
 * Choosing an option empties the field, swaps the prompt and the field's unit to that direction,
 * and recolours the options. `recompute` passes the chosen index and the value to the `Convert`
 * function, and labels the result with that direction's unit.
 */
#include "windows/misc/twowayconverter.h"

#include "calc/layout.h"
#include "calc/optioncolour.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QColor>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

TwoWayConverter::TwoWayConverter(const QString &caption, QSize clientTwips, const std::array<Direction, 2> &directions,
                                 const QString &noteText, const QStringList &longest, Convert convert)
    : CalculatorWindow(Kind::Live, caption, clientTwips), m_directions(directions), m_convert(std::move(convert))
{
    QGroupBox *Frame1 = frame("Frame1", tr(" Opzioni "));
    Option1 = &options("Option1", {directions[0].option, directions[1].option}, Frame1,
                       [this](int i) { optionClick(i); });
    const Tip decimals(tr("USA IL PUNTO PER SEPARARE I DECIMALI"));
    lblinput = label("lblinput", {}, decimals);
    // The prompt label is sized for both directions' prompts, since choosing an option swaps
    // between them.
    reserve(lblinput, {directions[0].prompt, directions[1].prompt});
    txtinput = field("txtinput", {}, decimals);
    // Its unit follows the option chosen.
    input(txtinput, lblinput, directions[0].input, {0, HUGE_VAL});
    lblout = result("lblout", directions[0].result);
    reserve(lblout, longest);
    QLabel *Label1 = noteText.isEmpty() ? nullptr : note("Label1", noteText);
    QLabel *Label3 = hint("Label3", tr("PER SEPARARE I DECIMALI USARE IL PUNTO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    setBody(column({Frame1, row({lblinput, txtinput, nullptr}), lblout, Label1, nullptr}), {Label3, {cmdesci}});

    results({lblout}, {txtinput}, OnEdit::Recompute);
    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
}

void TwoWayConverter::optionClick(int index)
{
    hide({lblout});
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    lblinput->setText(m_directions[std::size_t(index)].prompt);
    setUnit(txtinput, m_directions[std::size_t(index)].input);
    // The chosen option is drawn in red and the other in black.
    colourChosenOption(*Option1, index, QColor(255, 0, 0), QColor(0, 0, 0));
}

void TwoWayConverter::recompute()
{
    const double x = read(txtinput);
    const int direction = Option1->selected();
    // A value of zero or below, or no option chosen yet (`selected()` below 0), shows no result
    // and returns focus to the field. `m_convert` is therefore only called with direction 0 or 1
    // and a value above zero.
    if (x <= 0 || direction < 0) {
        focusControl(txtinput);
        hide({lblout});
        return;
    }
    const Converted converted = m_convert(direction, x);
    // The value is stored in the chosen direction's result unit, and the text returned by
    // `m_convert` is what is shown.
    put(lblout, {converted.value, m_directions[std::size_t(direction)].result}, converted.text);
    show({lblout});
}

} // namespace zf
