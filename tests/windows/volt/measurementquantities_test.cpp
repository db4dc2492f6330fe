#include "tests/quantitycases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zf {
namespace {

constexpr double kPi = 3.14159265358979;

// One result of a voltage, old-radio or conversion window, run without its
// display, against a value worked out by hand from the handbook relation; the
// unit is the one its text shows, which for several follows an option or the
// size of the value.
using Case = testwindows::QuantityCase;

std::vector<Case> cases()
{
    // -73 dBm: 10^(-7.3) mW, and its voltage √(P R) on 50 ohm.
    const double s9Watts = std::pow(10.0, -7.3) / 1000;
    // Copper 0.3 mm across, 250 g of it at 8.89 g/cm³; 0.0176 Ω mm²/m.
    const double wireSection = kPi * 0.15 * 0.15;
    const double wireMetres = 250 / (8.89 * wireSection);
    return {
        // A sine of 100 V peak to peak is 100 / (2√2) V rms.
        {"frmvolt", {{"Option2", "0"}, {"Option1", "2"}, {"txtinput", "100"}},
         "lblout1", "V", 100 / (2 * std::sqrt(2.0)), 0.01},
        {"frmvolt", {{"Option2", "0"}, {"Option1", "2"}, {"txtinput", "100"}}, "lblout3", "V", 50 * 2 / kPi, 0.05},
        // 7100 kHz: λ = c / f, T = 1 / f.
        {"frmcorralternata", {{"Option1", "1"}, {"txtinput", "7100"}}, "lbloutput1", "m", 299792.458 / 7100, 0.1},
        {"frmcorralternata", {{"Option1", "1"}, {"txtinput", "7100"}}, "lbloutput3", "ms", 1.0 / 7100, 1e-9},
        {"frmdB", {{"Option1", "2"}, {"txtinput1", "5"}, {"txtinput2", "100"}},
         "lblout1", "dB", 10 * std::log10(20.0), 0.01},
        {"frmdB", {{"Option1", "0"}, {"txtinput1", "10"}}, "lblout1", "", std::sqrt(10.0), 0.001},
        // A weak signal in picowatts and microvolts, a strong one in dBW and volts.
        {"frmdBW", {{"Option1", "1"}, {"txtinput", "-73"}}, "lblout2", "pW", s9Watts * 1e12, 0.01},
        {"frmdBW", {{"Option1", "1"}, {"txtinput", "-73"}}, "lblvolt50", "µV", std::sqrt(s9Watts * 50) * 1e6, 0.01},
        {"frmdBW", {{"Option1", "1"}, {"txtinput", "-73"}},
         "lbldbuv", "dBµV", 20 * std::log10(std::sqrt(s9Watts * 50) * 1e6), 0.05},
        {"frmdBW", {{"Option1", "2"}, {"txtinput", "100"}}, "lblout1", "dBW", 20, 1e-9},
        {"frmdBW", {{"Option1", "2"}, {"txtinput", "100"}}, "lblvolt75", "V", std::sqrt(100.0 * 75), 0.001},
        {"frmdBmicrovolt", {{"Option1", "0"}, {"txtin", "2500"}}, "lblout", "dBµV", 20 * std::log10(2500.0), 0.001},
        {"frmdBmicrovolt", {{"Option1", "1"}, {"txtin", "54"}}, "lblout", "µV", std::pow(10.0, 54 / 20.0), 0.01},
        {"frmvoltwatt", {{"Option1", "6"}, {"txtinput", "50"}}, "lbloutput", "µV", std::sqrt(50e-12 * 50) * 1e6, 0.001},
        {"frmvoltwatt", {{"Option1", "6"}, {"txtinput", "50"}}, "lbldbm", "dBm", 10 * std::log10(50e-9), 0.001},
        // A doubler gives twice the peak; the rule of thumb C = 40000 / f / (V / mA) µF,
        // under a microfarad in nanofarads.
        {"frmduplicatori", {{"txtvolt", "120"}, {"txtassorbimento", "100"}},
         "lblvcc", "V", 2 * std::sqrt(2.0) * 120, 1.5},
        {"frmduplicatori", {{"txtvolt", "1000"}, {"txtassorbimento", "1"}}, "lblcap", "nF",
         1000 * 40000 / 50.0 / (2 * 1.41 * 1000 / 1), 0.01},
        {"frmlunghezzafilo", {{"txtd", "0.3"}, {"txtgrammi", "250"}}, "lbllunghezza", "m", wireMetres, 0.01},
        {"frmlunghezzafilo", {{"txtd", "0.3"}, {"txtgrammi", "250"}},
         "lblrtot", "Ω", 0.0176 * wireMetres / wireSection, 0.01},
        {"frmimpedenzefiltro", {{"txthenry", "10"}, {"txtcorrente", "100"}}, "lbld", "mm", 0.7 * std::sqrt(0.1), 1e-6},
        {"frmtrasformatori", {{"txtlunghezza", "32"}, {"txtaltezza", "40"}, {"txtvs", "250"}}, "lblSN", "mm²",
         0.95 * 32 * 40, 1e-9},
        {"frmfrequenzametri", {{"Option1", "1"}, {"txtinput", "20"}}, "lblout", "MHz", 299.792458 / 20, 0.02},
        {"frmmils", {{"Option1", "1"}, {"txtinput", "20.1"}}, "lblout", "mm", 20.1 * 0.0254, 1e-9},
        {"frmmisureinglesi", {{"Option1", "4"}, {"Option2", "1"}, {"txtinput", "33"}},
         "lbloutput", "m", 33 * 0.3048, 0.001},
        {"frmaltreconversioni", {{"Option1", "4"}, {"txtinput", "1.015"}},
         "lblrisultato", "Ω/km", 1.015 / 0.03048, 0.01},
        {"frmtemperatura", {{"txtcentigradi", "25"}}, "lblfahr", "°F", 77, 1e-9},
        {"frmtemperatura", {{"txtcentigradi", "25"}}, "lblkelv", "K", 298.15, 0.2},
        {"frmcoordinate", {{"txtwwl", "JN45OL"}}, "lbllong", "°", 8 + 14 * 5 / 60.0 + 2.5 / 60, 1e-6},
        {"frmshunt", {{"txtrm", "100"}, {"txtnr", "100"}}, "lblrs", "Ω", 100 / 99.0, 1e-6},
        {"frmvoltmetro", {{"txtRM", "100"}, {"txtnr", "100"}}, "lbloutput", "Ω", 99 * 100, 1e-6},
        {"frmsezione", {{"txtinput", "10"}}, "lbloutputmin", "mm", 0.7 * std::sqrt(10.0), 1e-6},
    };
}

TEST(MeasurementQuantities, ValuesAndUnitsAgreeWithTheHandbook)
{
    testwindows::expectQuantities(cases());
}

} // namespace
} // namespace zf
