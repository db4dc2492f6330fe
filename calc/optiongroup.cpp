/*
 * Builds a group of radio buttons numbered from a first index, keeps one of them as the tab stop
 * and turns each new selection into a call of the Click handler through the caller's run function.
 * The buttons hold the selection themselves; selected reads it back, and preselect silences Click
 * through a flag set around the same path that select takes.
 */
#include "calc/optiongroup.h"

#include "calc/focuspolicy.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <algorithm>

namespace zf {

int OptionGroup::selected() const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return m_first + int(i);
    return -1;
}

void OptionGroup::select(int index) { (*this)[index]->setChecked(true); }

void OptionGroup::preselect(int index)
{
    // The flag works because setChecked emits the toggle, and so runs the handler in build, before
    // it returns.
    m_silent = true;
    select(index);
    m_silent = false;
}

// Only the selected option (or the first, while none is) is a tab stop.
void OptionGroup::updateTabStop()
{
    // With none selected, selected() - m_first is negative and max makes the first button the tab
    // stop.
    const int current = std::max(selected() - m_first, 0);
    for (int i = 0; i < size(); ++i)
        m_buttons[std::size_t(i)]->setFocusPolicy(i == current ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionGroup::build(QWidget *window, FocusPolicy &focus, const Id &baseName, const QStringList &captions,
                        QWidget *in, const QStringList &tips, int firstIndex, std::function<void(int)> click,
                        std::function<void(std::function<void()>)> run)
{
    m_group = new QButtonGroup(window);
    m_click = std::move(click);
    m_first = firstIndex;
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = declareControl(new QRadioButton(captions[i], in),
                                      Id(QStringLiteral("%1(%2)").arg(baseName.name).arg(firstIndex + i)),
                                      Tip(i < tips.size() ? tips[i] : QString()));
        m_group->addButton(option, firstIndex + i);
        m_buttons.push_back(option);
    }
    focus.watchOptions(m_buttons);
    updateTabStop();
    // The handler captures this, so the group must live as long as `window`, the connection's
    // context. A change of selection toggles the old button off and the new one on; only the 'on'
    // toggle goes further.
    QObject::connect(m_group, &QButtonGroup::idToggled, window, [this, run = std::move(run)](int id, bool checked) {
        if (!checked)
            return;
        updateTabStop();
        if (!m_silent && m_click)
            run([this, id] { m_click(id); });
    });
}

} // namespace zf
