#include "windows/volt/frmsmeterhf.h"

#include "calc/windowregistry.h"

namespace zf {

// The HF scale: S9 is 50 microvolt on 50 ohm.
// The voltages halve from S9 at each S unit below it (6 dB taken as a factor
// of 2); above S9 they are 50 microvolt times 10^(dB/20) for the decibels
// over S9, not derived from the rounded dBm. Each power is its row's dBm
// level, 10^(dBm/10) milliwatt. Every cell is rounded half up to its digits.
frmsmeterhf::frmsmeterhf()
    : SMeterSheet(tr("SCALA  S METER in H F   - INTENSITA' -  POTENZA SEGNALE - dBm"),
                  tr("CON LA CONFERENZA DELLA IARU DEL 1978 SI E' STABILITO CHE AD \"S9\"  DOVEVA "
                                 "CORRISPONDERE UNA TENSIONE DI 100 microV AL GENERATORE PARI A  50 microV SU 50 OHM, "
                                 "CORRISPONDENTI A  -73 dBm.      DA S1 A S9 UN PUNTO DELL'S-METER CORRISPONDE A 6 dB, "
                                 "OLTRE SI INCREMENTA DI 10 dB."),
                  tr("NELLA TABELLA, VALIDA FINO ALLE HF, SI E'  ASSUNTO QUINDI COME RIFERIMENTO PER  S9 IL "
                                 "VALORE DI 50 microVolt .                  PER LE VHF CONSULTARE LA RELATIVA TABELLA"),
                  {QT_TRANSLATE_NOOP("SMeterSheet", "S METER"), QT_TRANSLATE_NOOP("SMeterSheet", "microVolt/50 Ohm"),
                   QT_TRANSLATE_NOOP("SMeterSheet", "nanoWatt"), "dBm"},
                  {
                      {"1", "0,20", "0,0000008", "- 121"},
                      {"2", "0,39", "0,0000032", "- 115"},
                      {"3", "0,78", "0,0000126", "- 109"},
                      {"4", "1,56", "0,0000501", "- 103"},
                      {"5", "3,13", "0,0001995", "- 97"},
                      {"6", "6,25", "0,0007943", "- 91"},
                      {"7", "12,5", "0,0031623", "- 85"},
                      {"8", "25", "0,0125893", "- 79"},
                      {"9", "50", "0,050", "- 73"},
                      {"9 + 10", "158", "0,501", "- 63"},
                      {"9 + 20", "500", "5,012", "- 53"},
                      {"9 + 30", "1581", "50,119", "- 43"},
                      {"9 + 40", "5000", "501,19", "- 33"},
                  })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsmeterhf)
