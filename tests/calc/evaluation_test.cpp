// Quantities and calculations run without their window: a unit's SI scale,
// and real windows evaluated from code, their results read as numbers.
#include "calc/evaluation.h"
#include "calc/quantity.h"

#include "tests/testwindows.h"

#include <QLocale>

#include <cmath>

using namespace zf;

TEST(Quantity, AUnitKnowsItsSiScale)
{
    const struct {
        const char *symbol;
        double factor;
        const char *si;
    } cases[] = {
        {"µH", 1e-6, "H"}, {"uH", 1e-6, "H"},  {"nH", 1e-9, "H"},   {"pF", 1e-12, "F"}, {"MHz", 1e6, "Hz"},
        {"kHz", 1e3, "Hz"}, {"kΩ", 1e3, "Ω"},  {"Ω", 1, "Ω"},       {"mA", 1e-3, "A"},  {"mm", 1e-3, "m"},
        {"cm", 1e-2, "m"},  {"m", 1, "m"},     {"mm²", 1e-6, "m²"}, {"cm²", 1e-4, "m²"}, {"mW", 1e-3, "W"},
        // Units of their own scale stay as they are, with no prefix read into them.
        {"dB", 1, "dB"},    {"dBm", 1, "dBm"}, {"%", 1, "%"},       {"°", 1, "°"},     {"mT", 1e-3, "T"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        const Unit u(c.symbol);
        EXPECT_EQ(u.symbol(), QString::fromUtf8(c.symbol));
        EXPECT_NEAR(u.siFactor() / c.factor, 1, 1e-12);
        EXPECT_EQ(u.siSymbol(), QString::fromUtf8(c.si));
        EXPECT_TRUE(u.isNumber());
    }
    EXPECT_TRUE(Unit::text().isText());
    EXPECT_NE(Unit::text(), Unit());
}

namespace {

struct Evaluations : ::testing::Test {
    void SetUp() override { setRegional(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { setRegional(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

const EvaluatedResult *named(const Evaluation &e, const char *name)
{
    for (const EvaluatedResult &r : e.results)
        if (r.name == QLatin1String(name))
            return &r;
    return nullptr;
}

} // namespace

// Ohm's law by hand: 12 V across 2 A is 6 Ω and 24 W; 3 A through 4 Ω is 12 V
// and 36 W; the units follow the option chosen.
TEST_F(Evaluations, OhmsLawGivesItsResultsAsQuantities)
{
    Evaluator ohm(QStringLiteral("frmleggediohm"));
    ASSERT_TRUE(ohm.error().isEmpty()) << ohm.error().toStdString();
    const struct {
        const char *option, *a, *b;
        double x;
        const char *xUnit;
        double y;
        const char *yUnit;
    } cases[] = {
        {"0", "12", "2", 6, "Ω", 24, "W"},
        {"3", "3", "4", 12, "V", 36, "W"},
        {"5", "8", "2", 4, "V", 0.5, "A"},   // R and W: V = √(RW), I = √(W/R)
        {"1", "2,5", "10", 0.25, "A", 0.625, "W"},  // the regional decimal comma
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        ASSERT_EQ(ohm.set(QStringLiteral("Option1"), QString::fromLatin1(c.option)), QString());
        ASSERT_EQ(ohm.set(QStringLiteral("txtinput1"), QString::fromLatin1(c.a)), QString());
        ASSERT_EQ(ohm.set(QStringLiteral("txtinput2"), QString::fromLatin1(c.b)), QString());
        const Evaluation e = ohm.evaluate();
        EXPECT_FALSE(e.refused());
        const EvaluatedResult *x = named(e, "lblinput(4)"), *y = named(e, "lblinput(5)");
        ASSERT_TRUE(x && y);
        ASSERT_TRUE(x->value && y->value);
        EXPECT_NEAR(*x->value, c.x, 1e-12);
        EXPECT_NEAR(*y->value, c.y, 1e-12);
        EXPECT_EQ(x->unit.symbol(), QString::fromUtf8(c.xUnit));
        EXPECT_EQ(y->unit.symbol(), QString::fromUtf8(c.yUnit));
        EXPECT_EQ(readBack(x->text), *x->value) << x->text.toStdString();
    }
}

// The SWR of 1,5 reflects |Γ| = 0,2, a return loss of −20·log₁₀ 0,2 = 13,979 dB.
TEST_F(Evaluations, ALiveWindowCalculatesAsItsFieldIsTyped)
{
    Evaluator swr(QStringLiteral("frmros"));
    ASSERT_EQ(swr.set(QStringLiteral("txtros"), QStringLiteral("1.5")), QString());
    const Evaluation e = swr.evaluate();
    const EvaluatedResult *rl = named(e, "lblreturnloss");
    ASSERT_TRUE(rl && rl->value);
    EXPECT_NEAR(*rl->value, -20 * std::log10(0.2), 1e-9);
    EXPECT_EQ(rl->unit.symbol(), QStringLiteral("dB"));
    EXPECT_EQ(rl->text, QStringLiteral("RETURN LOSS = 13,98 dB"));
    // A perfect match has no finite return loss: the text says so, no number stands for it.
    ASSERT_EQ(swr.set(QStringLiteral("txtros"), QStringLiteral("1")), QString());
    const Evaluation matched = swr.evaluate();
    ASSERT_TRUE(named(matched, "lblreturnloss"));
    EXPECT_FALSE(named(matched, "lblreturnloss")->value && std::isfinite(*named(matched, "lblreturnloss")->value));
}

// What the window would say in a message box is the evaluation's message, and
// with no result on screen the calculation is refused; a value given again
// after a refusal calculates.
TEST_F(Evaluations, ARefusalIsTheWindowsMessage)
{
    Evaluator ohm(QStringLiteral("frmleggediohm"));
    ohm.set(QStringLiteral("txtinput1"), QStringLiteral("12"));
    const Evaluation missing = ohm.evaluate();
    EXPECT_TRUE(missing.refused());
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages[0].prompt, QStringLiteral("MANCANO DATI"));
    ohm.set(QStringLiteral("txtinput2"), QStringLiteral("3"));
    EXPECT_FALSE(ohm.evaluate().refused());
}

// A window whose legends show their captions until a calculation writes them
// refuses as well: the captions are no result. A message that comes with
// results (the power worked out at the top of its range) is no refusal.
TEST_F(Evaluations, CaptionsLeftAfterAMessageAreARefusal)
{
    const struct {
        const char *watts, *megahertz;
        bool refused;
    } cases[] = {
        {"10", "1", true},    // below 1,6 MHz: the legends keep their captions
        {"70", "14", false},  // above 65 W: the message, and the results for 65 W
        {"10", "14", false},  // no message at all
    };
    for (const auto &c : cases) {
        Evaluator stage(QStringLiteral("frmtrasm_lineare"));
        ASSERT_EQ(stage.set(QStringLiteral("txtwatt"), QString::fromLatin1(c.watts)), QString());
        ASSERT_EQ(stage.set(QStringLiteral("txtfrequenza"), QString::fromLatin1(c.megahertz)), QString());
        EXPECT_EQ(stage.evaluate().refused(), c.refused) << c.watts << " W, " << c.megahertz << " MHz";
    }
}

TEST_F(Evaluations, WhatCannotBeAnInputIsSaid)
{
    EXPECT_FALSE(Evaluator(QStringLiteral("frmnessuna")).error().isEmpty());
    Evaluator ohm(QStringLiteral("frmleggediohm"));
    const struct {
        const char *input, *value;
    } wrong[] = {
        {"txtnessuno", "1"},  // no such input
        {"txtinput1", "12abc"},  // read only in part
        {"txtinput1", "1.250,5"},  // grouped: a field takes no grouping
        {"Option1", "6"},  // no such option
        {"Option1", "uno"},
        {"lblinput(4)", "3"},  // a result is no input
    };
    for (const auto &w : wrong) {
        SCOPED_TRACE(w.input);
        const QString said = ohm.set(QString::fromLatin1(w.input), QString::fromLatin1(w.value));
        EXPECT_FALSE(said.isEmpty());
        EXPECT_TRUE(said.contains(QString::fromLatin1(w.input))) << said.toStdString();
    }
    EXPECT_EQ(ohm.set(QStringLiteral("txtinput1"), QString()), QString()) << "an empty field is a user's choice";
}

// The inputs a calculator declares are listed with their prompts and units.
TEST_F(Evaluations, TheInputsAreDescribed)
{
    Evaluator swr(QStringLiteral("frmros"));
    const std::vector<InputDescription> inputs = swr.inputs();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].name, QStringLiteral("txtros"));
    EXPECT_EQ(inputs[0].kind, InputDescription::Kind::Field);
    EXPECT_EQ(inputs[0].prompt, QStringLiteral("RAPPORTO DI ONDE STAZIONARIE :"));
    EXPECT_EQ(inputs[0].range.from, 1);

    Evaluator ohm(QStringLiteral("frmleggediohm"));
    bool options = false;
    for (const InputDescription &d : ohm.inputs())
        if (d.name == QLatin1String("Option1")) {
            options = true;
            EXPECT_EQ(d.kind, InputDescription::Kind::Options);
            EXPECT_EQ(d.choices.size(), 6);
        }
    EXPECT_TRUE(options);
}
