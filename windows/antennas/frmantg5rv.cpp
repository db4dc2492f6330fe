#include "windows/antennas/frmantg5rv.h"
#include "windows/antennas/wiredipole.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zf {

namespace {

// Per version: its caption, the texts it shows, and the lengths (m) they state.
struct Version {
    const char *caption, *arm, *line, *note;
    double armLength, lineLength;
};
const Version kVersions[3] = {
    {QT_TRANSLATE_NOOP("frmantg5rv", "VERSIONE ORIGINALE   3.6 - 28 MHz"),
     QT_TRANSLATE_NOOP("frmantg5rv", "15.55 m"), QT_TRANSLATE_NOOP("frmantg5rv", " 10.35 m"),
     QT_TRANSLATE_NOOP("frmantg5rv", "LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA "
                                     "DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV (300 ohm) RIDURLA A CIRCA 9.2 m"), 15.55, 10.35},
    {QT_TRANSLATE_NOOP("frmantg5rv", "VERSIONE TIPO ZS6BKW   3.6 - 28 MHz"),
     QT_TRANSLATE_NOOP("frmantg5rv", "13.75 m"), QT_TRANSLATE_NOOP("frmantg5rv", " 12.2 m"),
     QT_TRANSLATE_NOOP("frmantg5rv", "LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA DISTANZA "
                                     "DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV RIDURLA SPERIMENTALMENTE (10 % ca)"), 13.75, 12.2},
    {QT_TRANSLATE_NOOP("frmantg5rv", "VERSIONE ACCORCIATA   7 - 28  MHz"),
     QT_TRANSLATE_NOOP("frmantg5rv", "7.77 m"), QT_TRANSLATE_NOOP("frmantg5rv", " 5.15 m"),
     QT_TRANSLATE_NOOP("frmantg5rv", "LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA "
                                     "DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV RIDURLA A CIRCA 4.58 m)"), 7.77, 5.15},
};

// The texts the window opens with, as designed: the first version's, the line
// without its leading blank and two blanks before the parenthesis of the note.
const char *const kDesignLine = QT_TRANSLATE_NOOP("frmantg5rv", "10.35 m");
const char *const kDesignNote =
    QT_TRANSLATE_NOOP("frmantg5rv", "LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA "
                                    "DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV  (300 ohm) RIDURLA A CIRCA 9.2 m");

// The antenna, in twips: two arms fed at the centre by the ladder line, which
// ends at the balun or tuner, then the coaxial line.
constexpr double kLeft = 700, kRight = 7100, kWire = 800, kGround = 3550;
constexpr double kFeed = (kLeft + kRight) / 2, kLineEnd = 2400, kLineX = kFeed + 450;
const QRectF kTuner(kFeed - 350, kLineEnd, 700, 600);
constexpr QSize kPicture(7800, 3650);

void paintG5rv(QPainter &p)
{
    namespace s = schematic;
    wiredipole::paintGround(p, kGround, kPicture.width());
    const QPointF feed = wiredipole::paintWire(p, {kLeft, kWire}, {kRight, kWire}, kFeed, kGround);
    wiredipole::paintLength(p, kLeft, kFeed - 110, kWire - 400, kWire - 60, kWire - 60);
    wiredipole::paintLength(p, kFeed + 110, kRight, kWire - 400, kWire - 60, kWire - 60);
    s::ladderLine(p, feed, {kFeed, kLineEnd});
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kLineX, feed.y()}, {kLineX, kLineEnd});
    p.restore();
    s::balunBox(p, kTuner);
    s::coax(p, {kFeed, kTuner.bottom()}, {kFeed, kGround - 250});
    s::terminal(p, {kFeed, kGround - 200});
}

// A text of a version, its lengths written with the decimal point, in the
// user's language and regional format.
QString shown(const char *text)
{
    return inRegionalFormat(QCoreApplication::translate("frmantg5rv", text), QLatin1Char('.'));
}

} // namespace

frmantg5rv::frmantg5rv() : CalculatorWindow(Kind::Reference, tr("ANTENNA TIPO G5RV"), {8400, 8000})
{
    Frame1 = frame("Frame1");
    versions = &options("Option", {shown(kVersions[0].caption), shown(kVersions[1].caption), shown(kVersions[2].caption)}, Frame1,
                        [this](int i) { versionClick(i); }, {}, 1);
    // Three options of one group, each with a name of its own.
    for (int i = 1; i <= 3; ++i)
        (*versions)[i]->setObjectName(QStringLiteral("Option%1").arg(i));
    versions->preselect(1);
    QLabel *Label5 = note("Label5", tr("NE SONO STATE PRODOTTE DIVERSE VERSIONI CARATTERIZZATE "
                                       "DALL'OTTIMIZZAZIONE IN UNA BANDA A SCAPITO DELLE ALTRE"));

    Drawing *drwg5rv = drawing("drwg5rv", kPicture, paintG5rv);
    drwg5rv->setShows(tr("Antenna G5RV"));
    // Each arm carries the length, the same on both.
    lblbraccio = result("lblbraccio", Unit("m"), shown(kVersions[0].arm), {}, drwg5rv);
    drwg5rv->place(lblbraccio, QRect(int(kLeft), int(kWire) - 780, int(kFeed - kLeft) - 110, 300));
    lblbraccio2 = result({}, Unit("m"), shown(kVersions[0].arm), {}, drwg5rv);
    drwg5rv->place(lblbraccio2, QRect(int(kFeed) + 110, int(kWire) - 780, int(kRight - kFeed) - 110, 300));
    lbladattamento = result("lbladattamento", Unit("m"), shown(kDesignLine), {}, drwg5rv);
    const int lineMiddle = int(kWire + kLineEnd) / 2;
    drwg5rv->place(lbladattamento, QRect(int(kLineX) + 120, lineMiddle - 150, 1700, 300),
                   Qt::AlignLeft | Qt::AlignVCenter);
    // The window opens on the first version's lengths, as its design writes them.
    put(lblbraccio, kVersions[0].armLength, lblbraccio->text());
    put(lblbraccio2, kVersions[0].armLength, lblbraccio2->text());
    put(lbladattamento, kVersions[0].lineLength, lbladattamento->text());
    QLabel *Label6 = label("Label6", tr("SCALETTA  10 -12 cm"), {}, drwg5rv);
    drwg5rv->place(Label6, QRect(int(kLeft), lineMiddle - 150, int(kFeed - kLeft) - 250, 300),
                   Qt::AlignRight | Qt::AlignVCenter);
    QLabel *Label3 = label("Label3", tr("BALUN TUNER"), {}, drwg5rv);
    drwg5rv->place(Label3, QRect(int(kTuner.right()) + 150, int(kTuner.center().y()) - 150, 2000, 300),
                   Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *Label2 = label("Label2", tr("discesa coax 50 ohm"), {}, drwg5rv);
    drwg5rv->place(Label2, QRect(int(kFeed) + 250, int(kTuner.bottom()) + 120, 2600, 300),
                   Qt::AlignLeft | Qt::AlignVCenter);

    Label1 = note("Label1", shown(kDesignNote));
    // The note changes with the version: its place fits the longest, so nothing moves.
    const int width = twipsToPixels(kPicture.width());
    int height = 0;
    for (const char *text : {kDesignNote, kVersions[0].note, kVersions[1].note, kVersions[2].note})
        height = std::max(height, Label1->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, shown(text)).height());
    Label1->setFixedSize(width, height);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *Label4 = note("Label4", tr("L'IMPEDENZA DELLA LINEA VA DA 300 A 500 OHM E OLTRE; ACCORCIANDONE L'ESTREMITA' INFERIORE LA SI PORTA "
                                       "VICINO A 50 OHM ALMENO SULLA BANDA PREFERITA. SONO UTILI UN BALUN 1:1 E UN ACCORDATORE D'ANTENNA: "
                                       "LA TARATURA E' UN COMPROMESSO TRA LE BANDE."));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*versions)[1], (*versions)[2], (*versions)[3]}));
    setBody(column({row({Frame1, Label5}), drwg5rv, Label1, Label4}), {nullptr, {cmdesci}});
    // The line and the note open with the design's texts, which differ from
    // the first version's by their blanks: choosing a version writes its own.
    keepOnPurpose({lbladattamento, Label1});
    exitButton(cmdesci);
}

void frmantg5rv::versionClick(int index)
{
    const Version &v = kVersions[index - 1];
    put(lblbraccio, v.armLength, shown(v.arm));
    put(lblbraccio2, v.armLength, shown(v.arm));
    put(lbladattamento, v.lineLength, shown(v.line));
    Label1->setText(shown(v.note));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantg5rv)
