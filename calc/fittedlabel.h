#pragma once

// A label that never cuts its text silently. When the text does not fit the
// room the label has on screen (its own rectangle, as far as the controls that
// hold it leave it visible), the label shows the part that fits followed by
// "…", and its tool tip gives the whole text (then the label's own tip, if it
// has one). text() stays whole, so whatever copies the label copies the whole
// value. A wrapped text too long for its height ends its last line with "…".

#include <QLabel>

#include <optional>

namespace zf {

class FittedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FittedLabel(const QString &text, QWidget *parent = nullptr);

    // What the label shows now: text() where it fits, else the part that fits
    // with the mark (the lines of a wrapped text joined by '\n').
    QString shownText() const;
    // False while the text is shown shortened.
    bool showsWholeText() const { return shownText() == text(); }
    // The tool tip the window gave the label, without the whole text.
    QString ownToolTip() const { return m_ownTip; }

    static const QChar kMark;  // "…"

    // As QLabel measures them, remembered for every label of the same text,
    // font and geometry: a window's layout asks each label several times, and
    // every window opened again asks the same.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect room() const;
    bool fitsInPlace(const QRect &room) const;
    QStringList shownLines(const QRect &room) const;
    void updateToolTip();

    QString m_ownTip;
    bool m_settingTip = false;
    // fitsInPlace's last answer and what it was asked for: a paint asks it
    // for the tool tip and again for the drawing, and measuring is most of it.
    struct Fit {
        QString text;
        QFont font;
        QRect room, own;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool wordWrap = false;
        bool fits = false;
    };
    mutable std::optional<Fit> m_lastFit;
};

// The width of the widest line of `text` as it is drawn, and its height.
QSize textSize(const QFontMetrics &metrics, const QString &text);

// The part of `label`'s contents rectangle that the widgets holding it leave
// visible, in the widget's coordinates.
QRect visibleContentsRect(const QLabel *label);

} // namespace zf
