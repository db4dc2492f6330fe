#pragma once

#include "calc/calculatorwindow.h"

class QComboBox;

namespace zf {

// A reference sheet whose table is a drop-down list: each entry a material
// with its value, one complete text; choosing an entry only shows it.
class ListSheet : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(ListSheet)

protected:
    // `heading` is a text above the list (none when empty); the box shows
    // `shownAtOpening` until an entry is chosen. The entries' values are
    // written with `writtenDecimal` and shown in the regional format.
    ListSheet(const QString &caption, QSize clientTwips, const QString &heading, Id listName,
              const QString &shownAtOpening, const QStringList &entries, QChar writtenDecimal);

    QComboBox *m_box;
};

} // namespace zf
