/*
 * Builds the VHF S-meter reference window by handing SMeterSheet its caption, two notes, the four
 * headings, thirteen rows of fixed text from S1 to S9 + 40, and a closing remark. The cells are
 * written with the decimal comma, and SMeterSheet shows them in the regional format. Unlike the HF
 * scale, this one passes a non-empty remark, so the sheet adds a note under the table. The lowest
 * voltage follows from eight halvings of S9: 5 µV / 2⁸ ≈ 0.0195, written 0,02.
 */
#include "windows/volt/frmsmetervhf.h"

#include "calc/windowregistry.h"

namespace zf {

// The VHF scale: S9 is 5 microvolt on 50 ohm.
// The voltages halve from S9 at each S unit below it (6 dB taken as a factor
// of 2); each power is its row's dBm level, 10^(dBm/10) milliwatt.
frmsmetervhf::frmsmetervhf()
    : SMeterSheet(tr("SCALA  S METER in V H F    - INTENSITA' -  POTENZA SEGNALE - dBm"),
                  tr("CON LA CONFERENZA DELLA IARU DEL 1978 SI E' STABILITO CHE AD \"S9\"  DOVEVA "
                                 "CORRISPONDERE UNA TENSIONE DI 5 microV  SU 50 OHM, CORRISPONDENTI A  -93 dBm.      "
                                 "DA S1 A S9 UN PUNTO DELL'S-METER CORRISPONDE A 6 dB, OLTRE SI INCREMENTA DI 10 dB."),
                  tr("NELLA TABELLA, VALIDA PER LE SOLE  V H F , SI E'  ASSUNTO QUINDI COME RIFERIMENTO PER  "
                                 "S9 IL VALORE DI 5 microVolt .             PER LE  HF  CONSULTARE LA RELATIVA TABELLA"),
                  {QT_TRANSLATE_NOOP("SMeterSheet", "S METER"), QT_TRANSLATE_NOOP("SMeterSheet", "microVolt/50 Ohm"),
                   QT_TRANSLATE_NOOP("SMeterSheet", "femtoWatt"), "dBm"},
                  {
                      {"1", "0,02", "0,008", "- 141"},
                      {"2", "0,039", "0,032", "- 135"},
                      {"3", "0,078", "0,126", "- 129"},
                      {"4", "0,156", "0,50", "- 123"},
                      {"5", "0,312", "2,0", "- 117"},
                      {"6", "0,625", "7,9", "- 111"},
                      {"7", "1,25", "31,6", "- 105"},
                      {"8", "2,5", "125,9", "- 99"},
                      {"9", "5,0", "500", "- 93"},
                      {"9 + 10", "15,8", "5000", "- 83"},
                      {"9 + 20", "50,1", "50100", "- 73"},
                      {"9 + 30", "158,3", "501190", "- 63"},
                      {"9 + 40", "500", "5010000", "- 53"},
                  },
                  tr("NELLA PRATICA LA TARATURA DEGLI STRUMENTI NON SEMPRE RISPONDE A QUESTI STANDARD"))
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsmetervhf)
