#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The two locator windows: each opens centred across the screen, its client
// area at a fixed height, so that the pair stands one above the other.
class LocatorWindow : public CalculatorWindow
{
protected:
    LocatorWindow(const QString &caption, int clientTopTwips);
    void showEvent(QShowEvent *event) override;
    // Once, when the window first opens, after it is placed.
    virtual void opened() {}

private:
    int m_clientTopTwips;
    bool m_opened = false;
};

} // namespace zf
