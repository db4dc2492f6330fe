#pragma once

// Option groups. An indexed group of option buttons (`Option1(0)`,
// `Option1(1)` ...): at most one selected, one Click handler with the index,
// one tab stop (the selected option, or the first while none is).
//
// A group's Click runs whenever an option becomes selected, the constructor's
// `select` included: a window that selects its first option while it is being
// built runs that Click before the layout is settled, so the captions that
// Click writes count for the sizes; later captions must be reserved.

#include "calc/declarations.h"

#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace zf {

class FocusPolicy;

class OptionGroup
{
public:
    QRadioButton *operator[](int index) const { return m_buttons.at(std::size_t(index - m_first)); }
    int size() const { return int(m_buttons.size()); }
    int first() const { return m_first; }
    int selected() const;                 // -1 when none is selected
    bool isSelected(int index) const { return selected() == index; }
    void select(int index);               // as a click would: runs Click if it was not selected
    void preselect(int index);            // a design-time selection: runs nothing

    // Makes the options in `in` (a child of `window`), numbered from
    // `firstIndex`; `run` runs the Click with the index of the option selected.
    void build(QWidget *window, FocusPolicy &focus, const Id &baseName, const QStringList &captions, QWidget *in,
               const QStringList &tips, int firstIndex, std::function<void(int)> click,
               std::function<void(std::function<void()>)> run);

private:
    void updateTabStop();
    std::vector<QRadioButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::function<void(int)> m_click;
    bool m_silent = false;
    int m_first = 0;
};

} // namespace zf
