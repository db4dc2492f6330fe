/*
 * Works out how much to lengthen or shorten an antenna that resonates on a measured frequency so
 * that it resonates on the wanted one. The chosen antenna type picks the formula. The half-wave
 * dipole derives its present length from the measured frequency, while the two loaded types scale
 * the typed length. optionClick shows or hides the length field and empties the results. calculate
 * checks the inputs, writes the new length and the change in centimetres, then hides the note that
 * stands in the results' place.
 */
#include "windows/antennas/frmridimensiona.h"

#include "calc/checked.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The values follow the order in which the three options are created in the constructor, so they
// can be compared directly with the index the option group reports.
enum Antenna { HalfWaveDipole = 0, LoadedDipole = 1, LoadedVertical = 2 };

} // namespace

frmridimensiona::frmridimensiona()
    : CalculatorWindow(Kind::OnDemand, tr("RIDIMENSIONAMENTO ANTENNA"), {8000, 5200})
{
    Frame1 = frame("Frame1", tr(" Tipo di antenna "));
    Option1 = &options("Option1",
                       {tr("DIPOLO 1/2  LAMBDA"), tr("DIPOLO CARICATO"),
                        tr("VERTICALE CARICATA")},
                       Frame1, [this](int i) { optionClick(i); });
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));

    Label2 = label("Label2", tr("LUNGHEZZA ATTUALE DEL RADIATORE in mt. :"));
    txtoldlunghezza = field("txtoldlunghezza");
    input(txtoldlunghezza, Label2, Unit("m"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("FREQUENZA DI RISONANZA RILEVATA in MHz :"));
    txtoldf = field("txtoldf");
    input(txtoldf, Label3, Unit("MHz"), {0, HUGE_VAL});
    QLabel *Label4 = label("Label4", tr("FREQ.  DI RISONANZA DA OTTENERE in MHz :"));
    txtnewf = field("txtnewf");
    input(txtnewf, Label4, Unit("MHz"), {0, HUGE_VAL});
    Label1 = note("Label1", tr("QUANDO UN'ANTENNA GIA' COSTRUITA RISUONA SU UNA FREQUENZA DIVERSA DA "
                               "QUELLA VOLUTA, DALLE DUE FREQUENZE E DALLA SUA LUNGHEZZA SI CALCOLA "
                               "DI QUANTO ALLUNGARLA O ACCORCIARLA"));
    lblnewlunghezza = result("lblnewlunghezza", Unit("m"));
    reserve(lblnewlunghezza, {tr(" LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : 99999,99")});
    lblridimensiona = result("lblridimensiona", Unit("cm"));
    reserve(lblridimensiona, {tr(" OCCORRE ACCORCIARE di cm. : 9999999"),
                              tr(" LA DIMENSIONE E' GIA' CORRETTA ")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The fields beside the antenna's type; the note stands where the results
    // go while there are none. The radiator's length, which the half-wave
    // dipole does not ask for, comes last.
    QGridLayout *resultPlace = grid({{column({lblnewlunghezza, lblridimensiona})}});
    resultPlace->addWidget(Label1, 0, 0);
    setBody(column({row({Frame1, column({grid({{Label3, txtoldf}, {Label4, txtnewf}, {Label2, txtoldlunghezza}}), nullptr})}),
                    resultPlace}),
            {nullptr, {cmdcalcola, cmdesci}});
    tabOrder({(*Option1)[0], txtoldf, txtnewf, txtoldlunghezza, cmdcalcola, cmdesci});

    // The fields have no clearing handler; only a change of antenna empties the results.
    results({lblnewlunghezza, lblridimensiona}, {txtoldlunghezza, txtoldf, txtnewf}, OnEdit::Restore);
    for (QLineEdit *f : {txtoldlunghezza, txtoldf, txtnewf})
        onChange(f, [this] { show({Label1}); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmridimensiona::optionClick(int index)
{
    // The half-wave dipole takes its present length from the measured frequency, so its length
    // field is hidden; both loaded types need it.
    if (index == HalfWaveDipole)
        hide({Label2, txtoldlunghezza});
    else
        show({Label2, txtoldlunghezza});
    // Results computed for another antenna type no longer apply, so they are emptied and the note
    // is shown again in their place.
    clear({lblnewlunghezza, lblridimensiona});
    show({Label1});
}

void frmridimensiona::calculate()
{
    const double typedLength = read(txtoldlunghezza), fo = read(txtoldf), fn = read(txtnewf);
    // Both frequencies are needed for every antenna type; a failure is reported against the
    // measured frequency's field.
    if (!dataPresent({fn, fo}, MissingRule::Zero, txtoldf))
        return;
    const int antenna = Option1->selected();
    // A loaded radiator that was never typed cannot be resized.
    if (antenna != HalfWaveDipole && !dataPresent({typedLength}, MissingRule::NonPositive, txtoldlunghezza))
        return;
    // Two negative frequencies pass the check but give negative lengths.
    if (fo < 0 && fn < 0) {
        message(invalidDataMessage(), txtoldf);
        return;
    }
    const QString pattern = QStringLiteral("#0.##");
    double oldLength = 0, newLength = 0;
    QString newText;
    switch (antenna) {
    case HalfWaveDipole:
        // Example: a measured 14 MHz gives 142 / 14 = 10.142857, kept as 10.14 by the pattern, and
        // a wanted 14.2 MHz gives 10 m. The old length is rounded so that the change below
        // compares two shown figures.
        oldLength = roundedPattern(142 / fo, pattern);
        newLength = 142 / fn;
        newText = formatPattern(newLength, pattern);
        break;
    case LoadedDipole:
    case LoadedVertical: {
        const bool half = antenna == LoadedDipole;
        // The typed length may not exceed 144 / fn for the dipole or 72 / fn for the vertical. At
        // a wanted 7 MHz, that is about 20.57 m and 10.29 m.
        if (typedLength > (half ? 144 : 72) / fn) {
            message(invalidDataMessage(half ? tr("PIU' LUNGA 1/2 LAMBDA") : tr("PIU' LUNGA 1/4 LAMBDA")),
                    txtoldlunghezza);
            return;
        }
        oldLength = typedLength;
        // The length scales inversely with frequency: 5 m resonating at 14 MHz becomes 5 × 14 /
        // 14.2 = 4.93 m for 14.2 MHz.
        newLength = typedLength * fo / fn;
        newText = formatPattern(newLength, pattern);
        break;
    }
    default:
        return;
    }
    put(lblnewlunghezza, newLength, tr(" LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : ") + newText);
    // The change is taken from the new length as displayed, not from newLength, so it agrees with
    // the figures on screen. In the dipole example, 100 × (10 − 10.14) = −14, which is shown as
    // shortening by 14 cm.
    const Single delta = roundedPattern(100 * (readBack(newText) - oldLength), QStringLiteral("##0.#"));
    // The text says whether to lengthen or shorten: the value is the size of the change.
    const float changeCm = std::fabs(delta.value());
    const QString change = formatGeneral(changeCm);
    if (delta > 0)
        put(lblridimensiona, changeCm, tr(" OCCORRE ALLUNGARE di cm. : ") + change);
    else if (delta == 0)
        put(lblridimensiona, 0, tr(" LA DIMENSIONE E' GIA' CORRETTA "));
    else
        put(lblridimensiona, changeCm, tr(" OCCORRE ACCORCIARE di cm. : ") + change);
    hide({Label1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmridimensiona)
