#include "windows/lcr/coilwindow.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace zf {

OptionGroup &CoilWindow::modeOptions(QGroupBox *frame, std::function<void(int)> click)
{
    OptionGroup &mode = options(QStringLiteral("Option1"),
                                {QStringLiteral("Trovare il numero delle spire"),
                                 QStringLiteral("Trovare il valore dell'Induttanza")},
                                frame, std::move(click));
    frame->setLayout(column({mode[0], mode[1]}));
    return mode;
}

QString CoilWindow::modePrompt(int index)
{
    return index == 0 ? QStringLiteral("induttanza in µH :") : QStringLiteral("numero di spire :");
}

void CoilWindow::roomyResults(std::initializer_list<QLabel *> results)
{
    for (QLabel *result : results) {
        setColor(result, QColor(128, 0, 0));
        setBold(result);
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setRetainSizeWhenHidden(true);
        result->setSizePolicy(policy);
    }
}

void CoilWindow::wireTableButton(QPushButton *button)
{
    onClick(button, [this] {
        openCompanion(QStringLiteral("frmawg"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 3000));
    });
}

void CoilWindow::paintDiameter(QPainter &p, const QRectF &winding, double x)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    schematic::dimension(p, {x, winding.top()}, {x, winding.bottom()});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    for (double y : {winding.top(), winding.bottom()})
        p.drawLine(QPointF(winding.right() + 420, y), QPointF(x + 80, y));
    p.restore();
}

QLabel *CoilWindow::diameterLegend(Drawing *drawing, const QRectF &winding, double x)
{
    QLabel *lbld = label(QStringLiteral("lbld"), QStringLiteral(" D "), {}, drawing);
    drawing->place(lbld, QRect(int(x) + 60, int(winding.center().y()) - 150, 980, 300),
                   Qt::AlignLeft | Qt::AlignVCenter);
    return lbld;
}

} // namespace zf
