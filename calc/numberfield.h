#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace zf {

// The input field of the calculator windows. Numbers go in with the point
// whatever the regional settings, so that a user who writes the regional
// decimal comma is never cut short without a sign, the field
// - enters a typed regional decimal separator as the point;
// - enters a pasted number written in the regional format ("3.360,07") as its
//   plain value ("3360.07");
// - is marked, with a tool tip naming the value used, while the reading rule
//   takes only part of its text ("12abc" is read as 12).
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberField(const QString &text = {}, QWidget *parent = nullptr);

    // A field for a free text (a locator): nothing converted, nothing marked.
    void holdFreeText();
    bool isMarked() const { return m_marked; }
    bool holdsNumbers() const { return m_numeric; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    void tagCopiedText(QClipboard::Mode mode);
    void tagSelectedText();
    void updateMark();
    void showTip(const QString &tip);

    bool m_numeric = true;
    bool m_marked = false;
    bool m_settingTip = false;
    QString m_ownTip;
};

// A pasted text as a numeric field enters it: a number in the regional format,
// grouped or not, becomes its plain value with the point ("3.360,07" gives
// "3360.07", "1.234" gives "1234" under Italian settings); any other text is
// entered as it is. (A text copied out of a field is pasted as it is.)
QString pastedNumber(const QString &pasted);

// The tool tip of a field whose text is read only in part: "letto come 12".
QString partialReadingTip(const QString &text);

} // namespace zf
