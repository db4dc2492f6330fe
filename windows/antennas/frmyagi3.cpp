/*
 * Sets up the 3-element Yagi window entirely through its YagiWindow base. It passes the caption,
 * two number pairs, one entry per element, one entry per spacing, a construction note and a point.
 * The base does all the work from there.
 */
#include "windows/antennas/frmyagi3.h"

#include "calc/windowregistry.h"

namespace zf {

frmyagi3::frmyagi3()
    : YagiWindow(tr("YAGI  3 ELEMENTI    DA  27 A 50 MHz         guadagno 6 - 7 dB rispetto al dipolo"),
                 {8400, 7200}, {27, 50},
                 {{"lblriflettore", QT_TRANSLATE_NOOP("YagiWindow", "IL RIFLETTORE E' LUNGO  "),
                                    QT_TRANSLATE_NOOP("YagiWindow", "RIFLETTORE"), 14850, false},
                  {"lblradiatore", QT_TRANSLATE_NOOP("YagiWindow", "IL RADIATORE E' LUNGO  "),
                                   QT_TRANSLATE_NOOP("YagiWindow", "RADIATORE"), 14100, false},
                  {"lbldirettore", QT_TRANSLATE_NOOP("YagiWindow", "IL DIRETTORE E' LUNGO  "),
                                   QT_TRANSLATE_NOOP("YagiWindow", "DIRETTORE"), 13400, false}},
                 {{"lblspazriflettore", 0.2, false}, {"lblspazdirettore", 0.1, true}},
                 tr("TUTTI GLI ELEMENTI SONO COLLEGATI A MASSA AL CENTRO. LE SPAZIATURE USATE SONO DI "
                    "0,2 E 0,1 LAMBDA. L'IMPEDENZA E' DI CIRCA 15 OHM, PERCIO' OCCORRE UN ADATTATORE "
                    "GAMMA MATCH. PER ALIMENTARE L'ANTENNA CON UN BALUN 4:1 E UN HAIRPIN IL RADIATORE "
                    "DEVE ESSERE FORMATO DA DUE MEZZI ELEMENTI ISOLATI DAL BOOM E LEGGERMENTE "
                    "ACCORCIATI."),
                 QPoint(350, 350))
{
}

} // namespace zf

// Registers the class with the registry from calc/windowregistry.h.
ZF_REGISTER_WINDOW(frmyagi3)
