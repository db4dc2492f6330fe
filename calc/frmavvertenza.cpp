/*
 * Builds a reference window that holds one fixed, translated notice and a CHIUDI button, which is
 * made the window's exit button. ZF_REGISTER_WINDOW then registers the window.
 */
#include "calc/frmavvertenza.h"

#include "calc/layout.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace zf {

frmavvertenza::frmavvertenza()
    : CalculatorWindow(Kind::Reference, tr("AVVERTENZA"), {6930, 2610})
{
    QLabel *text = note("Label1",
        tr("Le formule utilizzate sono quelle riportate sui vari testi e/o articoli sull'argomento. "
           "I risultati ottenuti, sono in ogni caso da considerare come indicativi, in quanto, a "
           "prescindere dall'esattezza delle formule stesse, troppi fattori, anche imprevedibili, fanno "
           "si che l'attuazione pratica si discosti dal calcolo teorico.  Esso rimane, tuttavia, "
           "indispensabile quale dato di partenza ai fini della realizzazione."));
    // The width is set from 6500 twips converted to pixels, so the label keeps one width however
    // long the notice is.
    text->setFixedWidth(twipsToPixels(6500));
    QPushButton *cmdchiudi = button("cmdchiudi", tr("CHIUDI"));
    exitButton(cmdchiudi);
    setBody(column({text}), {nullptr, {cmdchiudi}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmavvertenza)
