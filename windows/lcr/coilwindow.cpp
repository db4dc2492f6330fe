#include "windows/lcr/coilwindow.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace zf {

OptionGroup &CoilWindow::modeOptions(QGroupBox *frame, std::function<void(int)> click)
{
    OptionGroup &mode = options("Option1",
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

QLabel *CoilWindow::modeLabel()
{
    QLabel *lblinput = label("lblinput");
    reserve(lblinput, {modePrompt(0), modePrompt(1)});
    return lblinput;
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
    QLabel *lbld = label("lbld", QStringLiteral(" D "), {}, drawing);
    drawing->place(lbld, QRect(int(x) + 60, int(winding.center().y()) - 150, 980, 300),
                   Qt::AlignLeft | Qt::AlignVCenter);
    return lbld;
}

namespace {

// The coil picture, in twips: the winding, its length below it, its diameter on the right.
const QSize kCoilPicture(4900, 2600);
const QRectF kWinding(700, 450, 2600, 1300);
const double kLengthY = 2150, kDiameterX = 3850;

} // namespace

CoilWindow::CoilPicture CoilWindow::coilPicture()
{
    Drawing *drw = drawing("drwbobina", kCoilPicture, [](QPainter &p) {
        schematic::solenoid(p, kWinding, 9, 80);
        p.save();
        p.setPen(QPen(Qt::darkBlue, 15));
        schematic::dimension(p, {kWinding.left(), kLengthY}, {kWinding.right(), kLengthY});
        p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
        for (double x : {kWinding.left(), kWinding.right()})
            p.drawLine(QPointF(x, kWinding.bottom() + 120), QPointF(x, kLengthY + 80));
        p.restore();
        paintDiameter(p, kWinding, kDiameterX);
    });
    QLabel *lbll = label("lbll", QStringLiteral("L"), {}, drw);
    drw->place(lbll, QRect(int(kWinding.left()), int(kLengthY) + 40, int(kWinding.width()), 300));
    QLabel *lbld = diameterLegend(drw, kWinding, kDiameterX);
    return {drw, lbll, lbld};
}

QLayout *hiddenResultRows(std::initializer_list<QLabel *> results)
{
    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(0);
    rows->setColumnStretch(0, 1);
    int r = 0;
    for (QLabel *result : results) {
        auto *strut = new QWidget(result->parentWidget());
        strut->setFixedSize(0, result->fontMetrics().height());
        rows->addWidget(result, r, 0);
        rows->addWidget(strut, r, 1);
        ++r;
    }
    return rows;
}

} // namespace zf
