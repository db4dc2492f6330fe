#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QValidator>

namespace zf {

// What every way of entering text into a number field goes through: typing,
// pasting, dropping and an input method's commit. Numbers go in with the
// point whatever the regional settings: a regional decimal separator entered
// on its own (a key, a one-character commit or paste) becomes the point; a
// text entered at once is converted as a whole before it comes here
// (`pastedNumber`), and one typed over a selection at once is taken as it
// is. Every text is accepted; one that the reading rule takes only in part is
// marked by the field (`readingMark`).
class NumberValidator : public QValidator {
    Q_OBJECT

public:
    explicit NumberValidator(QObject *parent = nullptr) : QValidator(parent) {}

    State validate(QString &input, int &position) const override;
    // The text a number field keeps as it is while the program writes it.
    void setWriting(bool writing) { m_writing = writing; }
    // The field's text before the change being validated.
    void setPrevious(const QString &text) { m_previous = text; }
    // The tool tip that marks a text read only in part ("letto come 12"), or
    // nothing for a text read whole.
    static QString readingMark(const QString &text);

private:
    bool m_writing = false;
    QString m_previous;
};

// The input field of the calculator windows. Numbers go in with the point
// whatever the regional settings, so that a user who writes the regional
// decimal comma is never cut short without a sign, the field
// - enters a regional decimal separator as the point, however it comes in;
// - enters a pasted or dropped number written in the regional format
//   ("3.360,07") as its plain value ("3360.07");
// - is marked, with a tool tip naming the value used, while the reading rule
//   takes only part of its text ("12abc" is read as 12), and after a paste
//   or drop that gave a whole number another value ("1.250" from outside
//   under Italian settings enters as 1250), until the next change;
// - tells a screen reader when it becomes marked: the mark is its
//   accessible description.
// Only the user's edits are edits (`textEdited`): the program writes a field
// with `write`, which the results that depend on the field do not follow.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberField(const QString &text = {}, QWidget *parent = nullptr);

    // A field for a free text (a locator): nothing converted, nothing marked.
    void holdFreeText();
    bool isMarked() const { return m_marked; }
    bool holdsNumbers() const { return m_numeric; }
    // The program's write: the text as given, no edit.
    void write(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    // The text that a paste or drop enters, and the mark when it reads otherwise than it looks.
    QString entered(const QString &pasted, bool fromAField);
    void tagCopiedText(QClipboard::Mode mode);
    void tagSelectedText();
    void updateMark();
    void showTip(const QString &tip);
    void describe(const QString &mark);

    NumberValidator *m_validator;
    bool m_numeric = true;
    bool m_marked = false;
    bool m_settingTip = false;
    QString m_ownTip;
    QString m_ownDescription;
    QString m_readAs;          // the mark of a paste read otherwise than it looks
    QString m_readAsText;      // the text it holds while that mark stands
};

// A pasted text as a numeric field enters it: a number in the regional format,
// grouped or not, becomes its plain value with the point ("3.360,07" gives
// "3360.07", "1.234" gives "1234" under Italian settings); any other text is
// entered as it is. (A text copied out of a field is pasted as it is.)
QString pastedNumber(const QString &pasted);

// The tool tip of a field whose text is read only in part: "letto come 12".
QString partialReadingTip(const QString &text);

// Replaces a field's whole text as a user's typing over a selection does:
// an edit, through the field's validator.
void replaceAsTyped(QLineEdit *field, const QString &text);

} // namespace zf
