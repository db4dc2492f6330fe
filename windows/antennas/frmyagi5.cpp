/*
 * Sets up the 5-element Yagi window entirely through its YagiWindow base. It passes the caption,
 * two number pairs, five element entries, four spacing entries, a construction note and a point.
 */
#include "windows/antennas/frmyagi5.h"

#include "calc/windowregistry.h"

namespace zf {

// There is one spacing entry fewer than there are elements, as in the 3-element window. Element
// texts use QT_TRANSLATE_NOOP in the "YagiWindow" context, so they are only marked here and
// translated by the base. The caption and note go through this class's own tr(). The range {30,
// 145} repeats the caption's.
frmyagi5::frmyagi5()
    : YagiWindow(tr("YAGI  5 ELEMENTI    DA  30  A  145  MHz         guadagno 9  dB rispetto al dipolo"),
                 {9600, 7800}, {30, 145},
                 {{"lblriflettore", QT_TRANSLATE_NOOP("YagiWindow", "IL RIFLETTORE E' LUNGO  "),
                                    QT_TRANSLATE_NOOP("YagiWindow", "RIFLETTORE"), 15000, false},
                  {"lblradiatore", QT_TRANSLATE_NOOP("YagiWindow", "IL RADIATORE E' LUNGO  "),
                                   QT_TRANSLATE_NOOP("YagiWindow", "RADIATORE"), 14200, false},
                  {"lbl1direttore", QT_TRANSLATE_NOOP("YagiWindow", "IL 1 DIRETTORE E' LUNGO  "),
                                    QT_TRANSLATE_NOOP("YagiWindow", "1 DIRETTORE"), 13300, false},
                  {"lbl2direttore", QT_TRANSLATE_NOOP("YagiWindow", "IL 2 DIRETTORE E' LUNGO  "),
                                    QT_TRANSLATE_NOOP("YagiWindow", "2 DIRETTORE"), 13100, false},
                  {"lbl3direttore", QT_TRANSLATE_NOOP("YagiWindow", "IL 3 DIRETTORE E' LUNGO  "),
                                    QT_TRANSLATE_NOOP("YagiWindow", "3 DIRETTORE"), 12900, true}},
                 {{"lblspazriflettore", 0.2, false},
                  {"lblspaz1direttore", 0.1, false},
                  {"lblspaz2direttore", 0.15, false},
                  {"lblspaz3direttore", 0.2, true}},
                 tr("OCCORRE UN ADATTATORE GAMMA MATCH. TUTTI GLI ELEMENTI SONO COLLEGATI A MASSA AL "
                    "CENTRO. CON UN RADIATORE FORMATO DA DUE MEZZI ELEMENTI ISOLATI DAL BOOM L'ANTENNA "
                    "SI ALIMENTA CON UN HAIRPIN E IL RELATIVO BALUN."),
                 QPoint(200, 200))
{
}

} // namespace zf

// Registers the class with the registry from calc/windowregistry.h.
ZF_REGISTER_WINDOW(frmyagi5)
