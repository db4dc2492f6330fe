#include "windows/oldradio/frmcodextrasfusa.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/twips.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace zf {

namespace {

const QColor kNero(25, 25, 25), kRosso(215, 30, 30), kGiallo(245, 205, 0), kBlu(30, 80, 225), kVerde(30, 150, 55),
    kMarrone(135, 80, 30), kGrigio(150, 150, 150);

// A lead: its text, its colour and, as the text says, a tracer of a second
// colour ("ROSSO e GIALLO") or a second colour used instead ("BLU o MARRONE");
// some leads say where they go in a text of their own.
struct Lead {
    const char *text;
    QColor colour;
    QColor second = {};
    bool either = false;
    const char *use = nullptr;
};
// A winding with two leads or three (the middle one a centre tap); `name`
// names its labels: lbl<name> for its title, lbl<name>(i) for its leads, with
// the winding's number first where several share a name.
struct Winding {
    const char *name;
    const char *title;
    std::vector<Lead> leads;
    int number = -1;
};
// One side of a transformer: its windings from the top.
struct Side {
    std::vector<Winding> windings;
};
struct Transformer {
    Side primary, secondary;
    bool laminated;  // iron laminations, or the dust core of an IF can
};

// The sketch, in twips; the room of the texts is measured in the window's font.
const double kLeadLength = 650, kCoreGap = 230, kMargin = 120, kPad = 90;

struct Sketch {
    struct Coil {
        double x;
        std::vector<double> leadY;  // from the top
        bool left;
    };
    struct LeadLine {
        QPointF from, to;
        const Lead *lead;
    };
    struct Text {
        QString name, text;
        QRect room;
        Qt::Alignment alignment;
    };
    QSize size;
    double coreX = 0, coreTop = 0, coreBottom = 0;
    bool laminated = true;
    std::vector<Coil> coils;
    std::vector<LeadLine> leads;
    std::vector<Text> texts;
};

// A text of the tables below, in the program's language.
QString shown(const char *text) { return QCoreApplication::translate("frmcodextrasfusa", text); }

// Lays out a transformer: the primary's windings stacked on the left of the
// core, the secondary's on the right, each lead led out with its text at its
// end and, beyond that, where it goes.
Sketch layOut(const Transformer &t, const QFontMetrics &fm)
{
    const double row = pixelsToTwips(fm.height()) + 40;  // the height of a text
    const double leadGap = std::max(340.0, row + 20), titleHeight = 1.5 * row + 40, gap = 220;
    auto width = [&](const char *text) { return text ? pixelsToTwips(fm.horizontalAdvance(shown(text))) + kPad : 0.0; };

    // The widths each side needs, for its leads and for its titles.
    double leadRoom[2] = {0, 0}, titleRoom[2] = {0, 0}, height[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
        const Side &side = s == 0 ? t.primary : t.secondary;
        for (const Winding &w : side.windings) {
            for (const Lead &lead : w.leads)
                leadRoom[s] = std::max(leadRoom[s], width(lead.text) + width(lead.use));
            titleRoom[s] = std::max(titleRoom[s], width(w.title));
            height[s] += (w.title ? titleHeight : 0) + 2 * leadGap + gap;
        }
        height[s] -= gap;
    }
    Sketch k;
    k.laminated = t.laminated;
    const double left = std::max(kMargin + leadRoom[0] + 60 + kLeadLength, kMargin + titleRoom[0] - 150);
    k.coreX = left + kCoreGap;
    const double right = k.coreX + kCoreGap;
    const double total = std::max(height[0], height[1]);
    k.size = QSize(int(std::max(right + kLeadLength + 60 + leadRoom[1], right - 150 + titleRoom[1]) + kMargin),
                   int(total + 2 * kMargin));
    k.coreTop = k.size.height();
    for (int s = 0; s < 2; ++s) {
        const Side &side = s == 0 ? t.primary : t.secondary;
        const double x = s == 0 ? left : right, out = s == 0 ? -kLeadLength : kLeadLength;
        // The shorter side sits in the middle of the taller one.
        double top = kMargin + (total - height[s]) / 2;
        const Qt::Alignment towards = (s == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        for (const Winding &w : side.windings) {
            // The three low-voltage windings share a name, with their number.
            const QString base = QStringLiteral("lbl") + QString::fromLatin1(w.name);
            const QString number = w.number < 0 ? QString() : QString::number(w.number);
            if (w.title) {
                const QRect room = s == 0 ? QRect(0, int(top), int(x + 150), int(row))
                                          : QRect(int(x - 150), int(top), k.size.width() - int(x - 150), int(row));
                k.texts.push_back({number.isEmpty() ? base : base + QStringLiteral("(%1)").arg(number),
                                   shown(w.title), room,
                                   (s == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter});
                top += titleHeight;
            }
            Sketch::Coil coil{x, {}, s == 0};
            coil.leadY = w.leads.size() == 3 ? std::vector<double>{top, top + leadGap, top + 2 * leadGap}
                                             : std::vector<double>{top, top + 2 * leadGap};
            for (std::size_t i = 0; i < w.leads.size(); ++i) {
                const Lead &lead = w.leads[i];
                const double y = coil.leadY[i];
                const QPointF end(x + out, y);
                k.leads.push_back({{x, y}, end, &lead});
                const QString index = (number.isEmpty() ? QString() : number + QLatin1Char(',')) + QString::number(i);
                // The lead's text at its end; where it goes, beyond.
                const double w1 = width(lead.text), w2 = width(lead.use);
                const double from = s == 0 ? end.x() - 60 - w1 : end.x() + 60;
                k.texts.push_back({base + QStringLiteral("(%1)").arg(index), shown(lead.text),
                                   QRect(int(from), int(y - row / 2), int(w1), int(row)), towards});
                if (lead.use)
                    k.texts.push_back({base + QStringLiteral("uso(%1)").arg(index), shown(lead.use),
                                       QRect(int(s == 0 ? from - w2 : from + w1), int(y - row / 2), int(w2), int(row)),
                                       towards});
            }
            k.coreTop = std::min(k.coreTop, coil.leadY.front() - 60);
            k.coreBottom = std::max(k.coreBottom, coil.leadY.back() + 60);
            top = coil.leadY.back() + gap;
            k.coils.push_back(std::move(coil));
        }
    }
    return k;
}

void paintLead(QPainter &p, QPointF from, QPointF to, const Lead &lead)
{
    auto stroke = [&](QPointF a, QPointF b, const QColor &c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    };
    p.save();
    if (lead.either) {
        // Two thin wires side by side: one colour or the other.
        for (const auto &[offset, colour] : {std::pair{-28.0, lead.colour}, std::pair{28.0, lead.second}}) {
            const QPointF shift(0, offset);
            stroke(from + shift, to + shift, Qt::black, 44);
            stroke(from + shift, to + shift, colour, 26);
        }
    } else {
        stroke(from, to, Qt::black, 70);
        stroke(from, to, lead.colour, 48);
        if (lead.second.isValid()) {
            // The tracer: short marks of the second colour.
            QPen tracer(lead.second, 48, Qt::CustomDashLine, Qt::FlatCap);
            tracer.setDashPattern({1.5, 2});
            p.setPen(tracer);
            p.drawLine(from, to);
        }
    }
    p.restore();
}

void paintSketch(QPainter &p, const Sketch &k)
{
    for (const Sketch::Coil &c : k.coils) {
        // The turns face the core: drawn downwards on the left, upwards on the right.
        const int turns = c.leadY.size() == 3 ? 2 : 4;
        for (std::size_t i = 0; i + 1 < c.leadY.size(); ++i) {
            const QPointF upper(c.x, c.leadY[i]), lower(c.x, c.leadY[i + 1]);
            if (c.left)
                schematic::coil(p, upper, lower, turns);
            else
                schematic::coil(p, lower, upper, turns);
        }
    }
    for (const Sketch::LeadLine &l : k.leads)
        paintLead(p, l.from, l.to, *l.lead);
    p.save();
    if (!k.laminated)
        p.setPen(QPen(p.pen().color(), p.pen().widthF(), Qt::DashLine));
    schematic::ironCore(p, {k.coreX, k.coreTop}, {k.coreX, k.coreBottom});
    p.restore();
}

const Transformer kAlimentazione = {
    {{{"primariopresa",
       QT_TRANSLATE_NOOP("frmcodextrasfusa", "PRIMARIO CON PRESA CENTRALE 115 + 115 Volt"),
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "NERO"), kNero},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "NERO e GIALLO"), kNero, kGiallo},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "NERO e ROSSO"), kNero, kRosso}}},
      {"primario",
       QT_TRANSLATE_NOOP("frmcodextrasfusa", "PRIMARIO SENZA PRESA CENTRALE"),
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "NERO"), kNero},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "NERO"), kNero}}}}},
    {{{"altatensione",
       QT_TRANSLATE_NOOP("frmcodextrasfusa", "SECONDARIO ALTA TENSIONE"),
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "ROSSO"), kRosso},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "ROSSO e GIALLO"), kRosso, kGiallo},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "ROSSO"), kRosso}}},
      {"filamenti",
       QT_TRANSLATE_NOOP("frmcodextrasfusa", "SECONDARIO FILAMENTI"),
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "GIALLO"), kGiallo},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "GIALLO e BLU"), kGiallo, kBlu},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "GIALLO"), kGiallo}}},
      {"bassatensione",
       QT_TRANSLATE_NOOP("frmcodextrasfusa", "SECONDARIO BASSA TENSIONE"),
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "VERDE"), kVerde},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "GIALLO e VERDE"), kVerde, kGiallo},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "VERDE"), kVerde}},
       0},
      {"bassatensione",
       QT_TRANSLATE_NOOP("frmcodextrasfusa", "SECONDARIO BASSA TENSIONE"),
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "MARRONE"), kMarrone},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "GIALLO e MARRONE"), kMarrone, kGiallo},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "MARRONE"), kMarrone}},
       1},
      {"bassatensione",
       QT_TRANSLATE_NOOP("frmcodextrasfusa", "SECONDARIO BASSA TENSIONE"),
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "GRIGIO"), kGrigio},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "GIALLO e GRIGIO"), kGrigio, kGiallo},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "GRIGIO"), kGrigio}},
       2}}},
    true,
};

const Transformer kMediaFrequenza = {
    {{{"primariomf",
       nullptr,
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "BLU"), kBlu, {}, false,
         QT_TRANSLATE_NOOP("frmcodextrasfusa", "ALLA PLACCA")},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "ROSSO"), kRosso}}}}},
    {{{"secondariomf",
       nullptr,
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "VERDE  ALLA GRIGLIA O DIODO"), kVerde},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "VERDE e NERO RETT. ONDA INTERA"), kVerde, kNero},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "NERO  ALLA GRIGLIA O DIODO"), kNero}}}}},
    false,
};

const Transformer kInterstadio = {
    {{{"primariobf",
       nullptr,
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "BLU ALLA PLACCA"), kBlu},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "ROSSO"), kRosso},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "BLU o MARRONE ALLA PLACCA (nota)"), kBlu, kMarrone, true}}}}},
    {{{"secondariobf",
       nullptr,
       {{QT_TRANSLATE_NOOP("frmcodextrasfusa", "ROSSO ALLA GRIGLIA"), kRosso},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "NERO  -  RITORNO"), kNero},
        {QT_TRANSLATE_NOOP("frmcodextrasfusa", "VERDE o GIALLO (nota)"), kVerde, kGiallo, true}}}}},
    true,
};

} // namespace

frmcodextrasfusa::frmcodextrasfusa()
    : CalculatorWindow(Kind::Reference,
                       tr("CODIFICAZIONE STANDARD TRASFORMATORI U.S.A.                COLOR CODE STANDARD RMA"),
                       {9000, 9000})
{
    // A transformer drawn with the texts of its windings and leads placed on it.
    auto sketch = [this](Id name, const Transformer &t) {
        auto k = std::make_shared<const Sketch>(layOut(t, fontMetrics()));
        Drawing *d = drawing(std::move(name), k->size, [k](QPainter &p) { paintSketch(p, *k); });
        for (const Sketch::Text &text : k->texts)
            d->place(label(Id(text.name), text.text, {}, d), text.room, text.alignment);
        return d;
    };

    QLabel *lblalimentazione =
        label("lblalimentazione", tr("CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI DI ALIMENTAZIONE"));
    Drawing *drwalimentazione = sketch("drwalimentazione", kAlimentazione);
    QLabel *lblmediafrequenza =
        label("lblmediafrequenza", tr("CODICE COLORI TRASFORMATORI DI MEDIA FREQUENZA"));
    Drawing *drwmediafrequenza = sketch("drwmediafrequenza", kMediaFrequenza);
    QLabel *lblinterstadio = label("lblinterstadio",
                                   tr("CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI INTERSTADIO O USCITA"));
    Drawing *drwinterstadio = sketch("drwinterstadio", kInterstadio);
    QLabel *lblnota = label("lblnota", tr("nota :USATO IN CIRCUITO  PUSH-PULL"));
    // Each drawing is named by its heading above it.
    drwalimentazione->setShows(lblalimentazione->text().simplified());
    drwmediafrequenza->setShows(lblmediafrequenza->text().simplified());
    drwinterstadio->setShows(lblinterstadio->text().simplified());
    for (QLabel *heading : {lblalimentazione, lblmediafrequenza, lblinterstadio})
        setBold(heading);

    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));
    exitButton(cmdesci);
    setBody(column({lblalimentazione, row({nullptr, drwalimentazione, nullptr}), lblmediafrequenza,
                    row({nullptr, drwmediafrequenza, nullptr}), lblinterstadio, row({nullptr, drwinterstadio, nullptr}),
                    lblnota}),
            {nullptr, {cmdesci}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcodextrasfusa)
