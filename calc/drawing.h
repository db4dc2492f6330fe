#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace zf {

// A drawing area measured in twips: the paint function draws in twips with
// shared schematic symbols, and labels (legends, some of them results) are
// placed on it in twips too. Vector only, so it stays crisp at any scale.
class Drawing : public QWidget
{
public:
    Drawing(QSize twips, std::function<void(QPainter &)> paint, QWidget *parent);

    // The ground of a drawing under a dark palette; under a light one it
    // stands on the window's own.
    static constexpr QRgb kPaper = 0xffefefef;

    // Puts a label at a rectangle of the drawing; its text keeps the alignment.
    void place(QLabel *label, QRect twips, Qt::Alignment alignment = Qt::AlignCenter);
    QSize sizeHint() const override;

    // What the drawing shows, as a screen reader names it ("Rete a T"); its
    // window's caption where it is not said.
    void setShows(const QString &what) { m_shows = what; }
    const QString &shows() const { return m_shows; }
    // What a value on it is, said after the name of its part ("R1, ramo
    // serie"); the part's name alone where it is not said.
    static void describeValue(QLabel *value, const QString &what);
    static QString valueDescription(const QLabel *value);

    // A picture the user clicks to choose something: a press and a release
    // inside it run the handler (windows set it through onClick, guarded).
    void setClickHandler(std::function<void()> handler);
    bool isClickable() const { return bool(m_clicked); }
    // Chooses it as a click does (a calculation run without the window).
    void choose() const
    {
        if (m_clicked)
            m_clicked();
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layoutLabels();
    QSize m_twips;
    std::function<void(QPainter &)> m_paint;
    std::vector<std::pair<QLabel *, QRect>> m_placed;
    std::function<void()> m_clicked;
    bool m_pressed = false;
    QString m_shows;
};

// Reports an exception that a paint function let out (the drawing shows what
// was drawn until then): a warning on stderr, and in the sanitizer build an abort.
void reportPaintFault(const QWidget *drawing, const char *what);

} // namespace zf
