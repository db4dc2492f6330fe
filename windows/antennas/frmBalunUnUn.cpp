#include "windows/antennas/frmBalunUnUn.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

struct Core {
    const char *caption;
    const char *windings;
    double outerInches, innerInches;  // so the cores are drawn to scale with each other
    double turns;                     // as its windings state them
};
const Core kCores[] = {
    {"T 80 - 2", QT_TRANSLATE_NOOP("frmBalunUnUn", "25 SPIRE BIFILARI   POTENZA 60 WATTS"), 0.795, 0.495, 25},
    {"T106 - 2", QT_TRANSLATE_NOOP("frmBalunUnUn", "16 SPIRE BIFILARI   POTENZA 100 WATTS"), 1.06, 0.57, 16},
    {"T130 - 2", QT_TRANSLATE_NOOP("frmBalunUnUn", "18 SPIRE BIFILARI   POTENZA 150 WATTS"), 1.30, 0.78, 18},
    {"T157 - 2", QT_TRANSLATE_NOOP("frmBalunUnUn", "16 SPIRE BIFILARI   POTENZA 250 WATTS"), 1.57, 0.95, 16},
    {"T200 - 2", QT_TRANSLATE_NOOP("frmBalunUnUn", "17 SPIRE BIFILARI   POTENZA 400 WATTS"), 2.0, 1.25, 17},
    {"T200A - 2", QT_TRANSLATE_NOOP("frmBalunUnUn", "13 SPIRE BIFILARI   POTENZA 400 WATTS"), 2.0, 1.25, 13},
    {"T400 - 2", QT_TRANSLATE_NOOP("frmBalunUnUn", "14 SPIRE BIFILARI   POTENZA 1000 WATTS"), 4.0, 2.25, 14},
};

// One core of the choice, in twips: the ring to scale (the largest fills the
// cell) with its name under it, framed while it is the chosen one.
const QSize kCoreCell(1050, 1350);
constexpr double kCoreTwipsPerInch = 230;

void paintCore(QPainter &p, const Core &core, bool chosen)
{
    const QPointF centre(kCoreCell.width() / 2.0, 540);
    schematic::toroid(p, centre, core.outerInches * kCoreTwipsPerInch / 2, core.innerInches * kCoreTwipsPerInch / 2);
    p.save();
    QFont f = p.font();
    f.setPixelSize(170);  // the painter's units are twips
    f.setBold(chosen);
    p.setFont(f);
    p.drawText(QRectF(0, 1060, kCoreCell.width(), 260), Qt::AlignCenter, QString::fromLatin1(core.caption));
    if (chosen) {
        p.setPen(QPen(QColor(128, 0, 0), 25));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(20, 20, kCoreCell.width() - 40, kCoreCell.height() - 40), 60, 60);
    }
    p.restore();
}

// In twips: the core in the middle, the two wires wound side by side along
// its lower arc; their starts go to the input on the left, their ends to the
// output on the right.
constexpr double kCX = 2875, kCY = 1450, kOuter = 800, kInner = 470;
constexpr double kLeftX = 450, kRightX = 5300, kHotY = 2250, kColdY = 2750;
const QSize kPicture(5750, 3500);

void paintTransformer(QPainter &p, bool commonGround)
{
    namespace s = schematic;
    s::toroid(p, {kCX, kCY}, kOuter, kInner);
    p.save();
    p.setPen(QPen(s::kCopper, 30));
    const auto first = s::toroidWinding(p, {kCX, kCY}, kOuter, kInner, 212, 116, 7);
    p.setPen(QPen(QColor(150, 150, 160), 30));
    const auto second = s::toroidWinding(p, {kCX, kCY}, kOuter, kInner, 220, 116, 7);
    p.restore();

    s::wire(p, {first.first, {first.first.x(), kHotY}, {kLeftX, kHotY}});
    s::wire(p, {second.first, {second.first.x(), kColdY}, {kLeftX, kColdY}});
    s::wire(p, {first.second, {first.second.x(), kHotY}, {kRightX, kHotY}});
    s::wire(p, {second.second, {second.second.x(), kColdY}, {kRightX, kColdY}});
    for (double x : {kLeftX, kRightX})
        for (double y : {kHotY, kColdY})
            s::terminal(p, {x, y});
    if (commonGround) {
        // The unun: input and output share the cold side.
        s::dot(p, {second.first.x(), kColdY});
        s::ground(p, {kCX, kColdY});
        s::dot(p, {kCX, kColdY});
        s::wire(p, {{second.first.x(), kColdY}, {second.second.x(), kColdY}});
    } else {
        s::ground(p, {kLeftX + 500, kColdY});
        s::dot(p, {kLeftX + 500, kColdY});
    }
}

} // namespace

frmBalunUnUn::frmBalunUnUn()
    : CalculatorWindow(Kind::Reference,
                       tr("BALUN e UN - UN  TOROIDALI PER HF    TIPO \" IN TENSIONE \"    CON RAPPORTO  4 : 1    "
                          "A LARGA BANDA"),
                       {11000, 6000})
{
    Frame1 = frame("Frame1", tr(" TOROIDI "));
    QStringList captions, windings;
    for (const Core &core : kCores) {
        captions << QString::fromLatin1(core.caption);
        windings << inRegionalFormat(inRegionalFormat(tr(core.windings), QLatin1Char('.')), QLatin1Char('.'));
    }
    lblspire = result("lblspire", Unit());
    reserve(lblspire, windings);
    const auto showCore = [this](int i) {
        put(lblspire, kCores[i].turns, inRegionalFormat(inRegionalFormat(tr(kCores[i].windings), QLatin1Char('.')), QLatin1Char('.')));
        for (Drawing *core : m_cores)
            core->update();
    };
    Option1 = &options("Option1", captions, Frame1, showCore);
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2], (*Option1)[3], (*Option1)[4], (*Option1)[5],
                              (*Option1)[6]}));

    constexpr int legend = 280;
    auto picture = [&](Id name, bool commonGround, std::initializer_list<std::pair<Id, std::pair<QString, QRect>>> legends) {
        Drawing *d = drawing(std::move(name), kPicture, [commonGround](QPainter &p) { paintTransformer(p, commonGround); });
        const Legends caption(this, d, &frmBalunUnUn::label);
        for (const auto &[id, text] : legends)
            caption(id, text.first, text.second, text.second.right() > kCX ? Qt::AlignRight | Qt::AlignVCenter
                                                                           : Qt::AlignLeft | Qt::AlignVCenter);
        return d;
    };
    // The input's and output's names under their terminals, clear of the ground symbols.
    const QRect title(100, 60, 2000, legend), left(int(kLeftX) - 150, int(kColdY) + 340, 2300, legend),
        right(int(kCX) - 500, int(kColdY) + 340, int(kRightX - kCX) + 850, legend);
    Drawing *Picture1 = picture("Picture1", false,
                                {{"Label1", {tr("BAL - UN"), title}},
                                 {"Label2", {tr("SBILANCIATA"), left}},
                                 {"Label3", {tr("BILANCIATA"), right}}});
    Drawing *Picture2 = picture("Picture2", true,
                                {{"Label4", {tr("UN - UN"), title}},
                                 {"Label5", {tr("SBILANCIATA"), left}},
                                 {"Label6", {tr("SBILANCIATA MASSA COMUNE"), right}}});
    Picture1->setShows(tr("Trasformatore balun"));
    Picture2->setShows(tr("Trasformatore unun"));
    // Clicking a core's picture chooses it as its option would; the core already
    // chosen shows its windings again, which the click emptied first.
    QBoxLayout *cores = row({});
    for (int i = 0; i < int(std::size(kCores)); ++i) {
        Drawing *core = drawing(Id(QStringLiteral("imgtoroide(%1)").arg(i)), kCoreCell,
                                [this, i](QPainter &p) { paintCore(p, kCores[i], Option1->isSelected(i)); });
        core->setToolTip(tr("clicca sul toroide per leggerne gli avvolgimenti"));
        onClick(core, [this, i, showCore] {
            Option1->select(i);  // runs no Click when the core is chosen already
            showCore(i);
        });
        m_cores.push_back(core);
        cores->addWidget(core);
    }
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Picture1, Picture2}), row({Frame1, column({nullptr, cores, lblspire, nullptr}), nullptr})}),
            {nullptr, {cmdesci}});
    exitButton(cmdesci);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmBalunUnUn)
