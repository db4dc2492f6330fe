/*
 * Builds the information window: a picture from the program's resources beside a column of labels
 * (version, first release, licence, homepage), a wide bold note on typing numbers beneath them,
 * and a close button. The picture and the note's width are given in twips and turned into pixels
 * by the helpers.
 */
#include "shell/frmabaut.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace zf {

frmabaut::frmabaut()
    : CalculatorWindow(Kind::Reference, tr("Informazioni"), {8910, 6255})
{
    const QSize pictureTwips(4800, 3255);
    const QPixmap image(QStringLiteral(":/pictures/info.png"));
    // The lambda keeps its own copies of the image and the size, so it can still draw after the
    // constructor has returned.
    Drawing *Picture1 = drawing("Picture1", pictureTwips, [image, pictureTwips](QPainter &p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole image is stretched into the 4800 x 3255 box, whatever its own aspect ratio.
        p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(pictureTwips)), image, QRectF(image.rect()));
    });
    QPushButton *cmdchiudi = button("cmdchiudi", tr("CHIUDI"));
    QLabel *Label1 = label("Label1",
        tr("USARE IL PUNTO DEL TASTIERINO PER SEPARARE GLI EVENTUALI DECIMALI; l'operatività è "
           "risultata molto più pratica e veloce che con l'uso della virgola. USARE TAB O MOUSE PER "
           "SPOSTARSI"));
    Label1->setWordWrap(true);
    // A fixed width makes the long note wrap at 8400 twips rather than widen the window.
    Label1->setFixedWidth(twipsToPixels(8400));
    setBold(Label1);
    // The version is the build's, as the main window, the package and --version show it.
    QLabel *Label2 = label("Label2", tr("VERSIONE CORRENTE : %1  del 2015").arg(QStringLiteral(ZF_VERSION)));
    QLabel *Label3 = label("Label3", tr("prima vers.  2002"));
    QLabel *Label4 = label("Label4", tr("Software libero sotto la GNU General Public License, versione 3 "
                                        "o successiva (GPL-3.0-or-later), SENZA ALCUNA GARANZIA."));
    QLabel *Label5 = label("Label5", tr("Sorgenti, aggiornamenti e segnalazioni:"));
    QLabel *Label6 = label("Label6", QStringLiteral(ZF_HOMEPAGE));
    Label4->setWordWrap(true);
    // Selectable, so that the address can be copied.
    Label6->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setColor(Label2, QColor(0, 0, 160));
    setBold(Label2);

    setBody(column({row({Picture1, column({nullptr, Label2, Label3, Label4, Label5, Label6, nullptr})}), Label1}),
            {nullptr, {cmdchiudi}});

    exitButton(cmdchiudi);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmabaut)
