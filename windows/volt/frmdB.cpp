#include "windows/volt/frmdB.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

const QString kRatioPattern = QStringLiteral("#,##0.###");

// A device between its input and its output.
void paintDevice(QPainter &p)
{
    namespace s = schematic;
    const QRectF body(600, 150, 700, 500);
    p.drawRect(body);
    s::wire(p, {QPointF(100, 400), QPointF(body.left(), 400)});
    s::wire(p, {QPointF(body.right(), 400), QPointF(1800, 400)});
    s::terminal(p, QPointF(100, 400));
    s::terminal(p, QPointF(1800, 400));
    s::text(p, QPointF(790, 470), QStringLiteral("dB"), 200);
}

} // namespace

frmdB::frmdB()
    : CalculatorWindow(QStringLiteral("frmdB"), Kind::OnDemand,
                       QStringLiteral("CONVERSIONI TRA DECIBEL E VARIAZIONI DI SEGNALE"), {7890, 4900})
{
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral(" Opzioni di calcolo "));
    Option1 = &options(QStringLiteral("Option1"),
                       {QStringLiteral("NOTI I DECIBEL TROVARE LA VARIAZIONE IN TENSIONE E IN POTENZA"),
                        QStringLiteral("NOTE LE TENSIONI DI ENTRATA E USCITA TROVARE I DECIBEL"),
                        QStringLiteral("NOTE LE POTENZE DI ENTRATA E USCITA TROVARE I DECIBEL")},
                       Frame1, [this](int i) { optionClick(i); });
    lblinput1 = label(QStringLiteral("lblinput1"), QStringLiteral("lblinput1"));
    txtinput1 = field(QStringLiteral("txtinput1"));
    lblinput2 = label(QStringLiteral("lblinput2"), QStringLiteral("lblinput2"));
    txtinput2 = field(QStringLiteral("txtinput2"));
    lbloutput1 = label(QStringLiteral("lbloutput1"), QStringLiteral("lbloutput1"));
    lblout1 = label(QStringLiteral("lblout1"));
    lbloutput2 = label(QStringLiteral("lbloutput2"), QStringLiteral("lbloutput2"));
    lblout2 = label(QStringLiteral("lblout2"));
    lblvariazione = label(QStringLiteral("lblvariazione"));
    QLabel *Label1 = label(QStringLiteral("Label1"),
                           QStringLiteral("Il decibel (dB) è un'unità di misura logaritmica che indica il rapporto "
                                          "esistente tra il segnale applicato all'ingresso e il segnale prelevato "
                                          "all'uscita di un dispositivo. Il Decibel può esprimere un guadagno o una "
                                          "attenuazione."));
    Label1->setWordWrap(true);
    QLabel *Label2 = label(QStringLiteral("Label2"), QStringLiteral("per separare i decimali usare il punto"));
    QLabel *Label11 = label(QStringLiteral("Label11"), QStringLiteral(" dopo l'inserimento cliccare su CALCOLA  --->"));
    cmdcalcola = button(QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"));
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E S C I"));

    // The worked example stays out of view until a dB calculation shows it.
    exampleArea = new QWidget(this);
    QLabel *Label3 = label(QStringLiteral("Label3"), QStringLiteral("  Facciamo un esempio "), {}, exampleArea);
    QLabel *Label4 = label(QStringLiteral("Label4"),
                           QStringLiteral("In un dispositivo che presenta un guadagno o una attenuazione di DB :"), {},
                           exampleArea);
    lbldbesempio = label(QStringLiteral("lbldbesempio"), {}, {}, exampleArea);
    QLabel *Label5 = label(QStringLiteral("Label5"), QStringLiteral("se si applica in ingresso una tensione di  :"), {},
                           exampleArea);
    txtvoltesempio = field(QStringLiteral("txtvoltesempio"),
                           QStringLiteral("IL CALCOLO E'  INDIPENDENTE DALL'UNITA' DI MISURA"), {}, exampleArea);
    QLabel *Label6 = label(QStringLiteral("Label6"), QStringLiteral("si ottengono in uscita :"), {}, exampleArea);
    QLabel *Label7 = label(QStringLiteral("Label7"), QStringLiteral("in guadagno  : "), {}, exampleArea);
    Label9 = label(QStringLiteral("Label9"), {}, {}, exampleArea);
    QLabel *Label8 = label(QStringLiteral("Label8"), QStringLiteral(" in attenuazione  : "), {}, exampleArea);
    Label10 = label(QStringLiteral("Label10"), {}, {}, exampleArea);
    Drawing *drwdispositivo = drawing(QStringLiteral("drwdispositivo"), {1900, 800}, paintDevice, exampleArea);

    for (QLabel *value : {lblout1, lblout2, lblvariazione, lbldbesempio, Label9, Label10}) {
        setColor(value, QColor(0, 0, 160));
        setBold(value);
    }
    setBold(Label3);
    txtvoltesempio->setMaximumWidth(twipsToPixels(1400));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    exampleArea->setLayout(
        column({Label3, row({Label4, lbldbesempio, nullptr}),
                row({column({row({Label5, txtvoltesempio, nullptr}), Label6, grid({{Label7, Label9}, {Label8, Label10}})}),
                     drwdispositivo})}));
    exampleArea->layout()->setContentsMargins(0, 0, 0, 0);
    auto *values = grid({{lblinput1, txtinput1, lbloutput1, lblout1}, {lblinput2, txtinput2, lbloutput2, lblout2}});
    values->setColumnStretch(3, 1);
    setBody(column({Frame1, values, lblvariazione, Label1, Label2, row({Label11, nullptr, cmdcalcola, cmdesci}),
                    exampleArea, nullptr}));
    exampleArea->hide();

    onChange(txtinput1, [this] { inputEdited(); });
    onChange(txtinput2, [this] { inputEdited(); });
    onChange(txtvoltesempio, [this] { example(); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmdB::optionClick(int index)
{
    // Results of another option never stay under the new captions.
    inputEdited();
    exampleArea->hide();
    placeTwips(2100, 2000, 7890, 4900);
    hide({lblvariazione});
    if (index == 0) {
        hide({lblinput2, txtinput2});
        show({lbloutput2, lblout2});
        lblinput1->setText(QStringLiteral("DECIBEL"));
        lbloutput1->setText(QStringLiteral("RAPPORTO  in TENSIONE"));
        lbloutput2->setText(QStringLiteral("RAPPORTO in POTENZA"));
    } else {
        show({lblinput2, txtinput2});
        hide({lbloutput2, lblout2});
        const bool powers = index == 2;
        lblinput1->setText(powers ? QStringLiteral("POTENZA ENTRATA") : QStringLiteral("TENSIONE ENTRATA"));
        lblinput2->setText(powers ? QStringLiteral("POTENZA USCITA") : QStringLiteral("TENSIONE USCITA"));
        lbloutput1->setText(QStringLiteral("DECIBEL"));
    }
}

void frmdB::inputEdited()
{
    m_ratio.clear();
    clear({lblout1, lblout2, lblvariazione});
    txtvoltesempio->clear();
    clear({lbldbesempio, Label9, Label10});
}

void frmdB::calculate()
{
    const double x = read(txtinput1);
    if (x < 0) {
        message(invalidDataMessage(QStringLiteral("SOLO VALORI POSITIVI")), txtinput1);
        return;
    }
    const int option = Option1->selected();
    if (option == 0) {
        if (x > 70) {
            // The example must not go on with the ratio of another value.
            m_ratio.clear();
            clear({lblout1, lblout2, Label9, Label10});
            message(invalidDataMessage(QStringLiteral("MASSIMO DB CALCOLABILE = 70")), txtinput1);
        } else {
            results({lblout1, lblout2});
            const double rv = std::pow(10.0, x / 20);
            m_ratio = formatPattern(rv, kRatioPattern);
            put(lblout1, m_ratio);
            put(lblout2, formatPattern(rv * rv, kRatioPattern));
        }
        exampleArea->show();
        placeTwips(2100, 1000, 7890, 6700);
        lbldbesempio->setText(formatGeneral(x));
        return;
    }
    if (option != 1 && option != 2)
        return;
    const double y = read(txtinput2);
    // Signs, not the product, so that two tiny values do not read as zero.
    if (!(x > 0 && y > 0)) {
        message(invalidDataMessage(QStringLiteral("SOLO VALORI POSITIVI")), txtinput1);
        return;
    }
    results({lblout1, lblvariazione});
    const bool gain = x <= y;
    const double ratio = checkFinite(gain ? y / x : x / y);
    const double k = option == 1 ? 20 : 10;
    put(lblout1, formatPattern(k * std::log10(ratio), QStringLiteral("#0.##")));
    put(lblvariazione, gain ? QStringLiteral("DB di GUADAGNO") : QStringLiteral("DB di ATTENUAZIONE"));
    show({lblvariazione});
}

void frmdB::example()
{
    results({Label9, Label10});
    clear({Label9, Label10});
    const double rv = m_ratio.isEmpty() ? 0 : readBack(m_ratio);
    if (rv <= 0)
        return;
    const double v = toSingle(read(txtvoltesempio));
    put(Label9, formatPattern(rv * v, kRatioPattern));
    put(Label10, formatPattern(v / rv, kRatioPattern));
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmdB, "frmdB")
