#include "shell/frmabaut.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace zf {

frmabaut::frmabaut()
    : CalculatorWindow(QStringLiteral("frmabaut"), Kind::Reference, QStringLiteral("Informazioni"), {8910, 6255})
{
    const QSize pictureTwips(4800, 3255);
    const QPixmap image(QStringLiteral(":/pictures/info.png"));
    Drawing *Picture1 = drawing(QStringLiteral("Picture1"), pictureTwips, [image, pictureTwips](QPainter &p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(pictureTwips)), image, QRectF(image.rect()));
    });
    QPushButton *cmdchiudi = button(QStringLiteral("cmdchiudi"), QStringLiteral("CHIUDI"));
    QLabel *Label1 = label(QStringLiteral("Label1"),
        QStringLiteral("USARE IL PUNTO DEL TASTIERINO PER SEPARARE GLI EVENTUALI DECIMALI; l'operatività è "
                       "risultata molto più pratica e veloce che con l'uso della virgola. USARE TAB O MOUSE PER "
                       "SPOSTARSI"));
    Label1->setWordWrap(true);
    setBold(Label1);
    QLabel *Label2 = label(QStringLiteral("Label2"), QStringLiteral("VERSIONE CORRENTE : 2.15  del 2015"));
    QLabel *Label3 = label(QStringLiteral("Label3"), QStringLiteral("prima vers.  2002"));
    QLabel *Label4 = label(QStringLiteral("Label4"));
    QLabel *Label5 = label(QStringLiteral("Label5"));
    QLabel *Label6 = label(QStringLiteral("Label6"));
    setColor(Label2, QColor(0, 0, 160));
    setBold(Label2);

    setBody(column({row({Picture1, column({nullptr, Label2, Label3, Label4, Label5, Label6, nullptr})}), nullptr, Label1,
                    nullptr, row({nullptr, cmdchiudi, nullptr})}));

    exitButton(cmdchiudi);
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmabaut, "frmabaut")
