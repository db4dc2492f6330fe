/*
 * Writes the circuits a calculator window designed as one SPICE netlist and puts it on the
 * clipboard or in a file. spiceNetlist writes the title line, then for each circuit an AC source
 * through its source impedance, each part by kind and the load impedance. Each circuit's response
 * band also widens a common span, which becomes the closing .ac sweep. spiceNumber and spiceNode
 * spell every value and node, and a per-circuit suffix keeps several circuits' names apart. copy
 * and save both build the text anew through of.
 */
#include "calc/netlist.h"

#include "calc/calculatorwindow.h"
#include "calc/circuitanalysis.h"
#include "calc/messages.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

constexpr double kPi = 3.14159265358979323846;

QString partLetter(CircuitPart::Kind kind)
{
    switch (kind) {
    case CircuitPart::Kind::Resistor: return QStringLiteral("R");
    case CircuitPart::Kind::Inductor: return QStringLiteral("L");
    case CircuitPart::Kind::Capacitor: return QStringLiteral("C");
    case CircuitPart::Kind::Line: break;
    }
    // Kind::Line, and any value outside the switch, gives T, SPICE's letter for a lossless
    // transmission line.
    return QStringLiteral("T");
}

// SPICE knows a part's kind by its first letter: a name that does not start
// with it gets it in front.
QString elementName(const CircuitPart &part, const QString &suffix)
{
    const QString letter = partLetter(part.kind);
    QString name = part.name;
    // Any character that is not an ASCII letter or digit becomes an underscore: "C 1" becomes
    // "C_1" and "Cè" becomes "C_".
    for (QChar &c : name)
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            c = QLatin1Char('_');
    // The test ignores case, so a resistor named "r1" stays "r1", while one named "Q2" becomes
    // "RQ2".
    if (!name.startsWith(letter, Qt::CaseInsensitive))
        name.prepend(letter);
    return name + suffix;
}

// A termination's reactance at the design frequency, as the coil or capacitor that has it there.
void reactance(QStringList &lines, const QString &name, const QString &a, const QString &b, double x, double f0)
{
    // This is only reached with a non-zero x. A positive x is a coil of x/(2πf0); a negative one
    // is a capacitor of −1/(2πf0·x). For example, −50 Ω at 10 MHz gives about 318 pF.
    if (x > 0)
        lines << QStringLiteral("L%1 %2 %3 %4").arg(name, a, b, spiceNumber(x / (2 * kPi * f0)));
    else
        lines << QStringLiteral("C%1 %2 %3 %4").arg(name, a, b, spiceNumber(-1 / (2 * kPi * f0 * x)));
}

// An impedance between `a` and `b`: its resistance, then its reactance where it has one.
void impedance(QStringList &lines, const QString &name, const QString &a, const QString &b, std::complex<double> z,
               double f0)
{
    // A purely resistive impedance, or one with no positive design frequency to turn its reactance
    // into a part, is one resistor, and any reactance is dropped.
    if (z.imag() == 0 || f0 <= 0) {
        lines << QStringLiteral("R%1 %2 %3 %4").arg(name, a, b, spiceNumber(z.real()));
        return;
    }
    // Otherwise the resistor and the reactance run in series through an inner node. For the source
    // of a single circuit that node is "src_S", and the parts are "RS" and "LS" or "CS".
    const QString mid = a + QStringLiteral("_") + name;
    lines << QStringLiteral("R%1 %2 %3 %4").arg(name, a, mid, spiceNumber(z.real()));
    reactance(lines, name, mid, b, z.imag(), f0);
}

} // namespace

QString spiceNumber(double value)
{
    // The scales are tried from the largest down, and the first whose rounded quotient is at least
    // 1 wins.
    static const struct {
        double scale;
        const char *suffix;
    } prefixes[] = {{1e12, "t"}, {1e9, "g"}, {1e6, "meg"}, {1e3, "k"}, {1, ""},
                    {1e-3, "m"}, {1e-6, "u"}, {1e-9, "n"}, {1e-12, "p"}, {1e-15, "f"}};
    const double magnitude = std::fabs(value);
    // Zero, the infinities and NaN take no prefix and keep the plain 'g' form.
    if (magnitude == 0 || !std::isfinite(value))
        return QString::number(value, 'g', 7);
    // For example, 999999.99 divided by 1e6 rounds to 1 at seven digits, so it is written "1meg"
    // rather than "1000k".
    for (const auto &p : prefixes)
        // The prefix that leaves 1 to 999.999…, the digits rounded first.
        if (std::stod(QString::number(magnitude / p.scale, 'g', 7).toStdString()) >= 1)
            return QString::number(value / p.scale, 'g', 7) + QLatin1String(p.suffix);
    // A value below one femto-unit keeps the plain form, so 1e-18 is written "1e-18".
    return QString::number(value, 'g', 7);
}

QString spiceNode(const Circuit &circuit, int node, const QString &suffix)
{
    // Ground takes no suffix, so all circuits of one netlist share it. The tests run in order, so
    // ground wins over any port that is node 0.
    if (node == 0)
        return QStringLiteral("0");
    if (node == circuit.input)
        return QStringLiteral("in") + suffix;
    if (node == circuit.output)
        return QStringLiteral("out") + suffix;
    if (node == circuit.inputReturn)
        return QStringLiteral("inr") + suffix;
    if (node == circuit.outputReturn)
        return QStringLiteral("outr") + suffix;
    return QStringLiteral("n%1").arg(node) + suffix;
}

QString spiceNetlist(const QString &title, const std::vector<NamedCircuit> &circuits, int pointsPerDecade)
{
    QStringList lines;
    QStringList assumed;
    // The text each circuit assumes is prefixed with its name only when there are several
    // circuits.
    for (const NamedCircuit &named : circuits)
        if (!named.circuit.assumed.isEmpty())
            assumed << (circuits.size() > 1 ? named.name + QStringLiteral(": ") : QString()) + named.circuit.assumed;
    // The title line is the simulator's; a line break in it would start the circuit.
    QString titleLine = assumed.isEmpty() ? title : title + QStringLiteral(" - ") + assumed.join(QStringLiteral("; "));
    lines << titleLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A `from` of 0 means that no band has been seen yet; after the first band, later ones can
    // only lower it.
    double from = 0, to = 0;
    for (const NamedCircuit &named : circuits) {
        const Circuit &c = named.circuit;
        // With several circuits, node 3 of circuit "A" becomes "n3_A".
        const QString suffix = circuits.size() > 1 ? QStringLiteral("_") + named.name : QString();
        const auto node = [&](int n) { return spiceNode(c, n, suffix); };
        // A blank line opens each circuit, followed by its name as a SPICE comment when it has
        // one.
        lines << QString();
        if (!named.name.isEmpty())
            lines << QStringLiteral("* ") + named.name;
        const double f0 = c.designFrequency;
        // With no input return, one source of 1 V AC drives the input from "src" through the whole
        // source impedance.
        if (c.inputReturn == 0) {
            lines << QStringLiteral("V1%1 src%1 0 AC 1").arg(suffix);
            impedance(lines, QStringLiteral("S") + suffix, QStringLiteral("src") + suffix, node(c.input), c.sourceImpedance, f0);
        } else {
            // A balanced source: half on each line, the ground between them.
            lines << QStringLiteral("V1a%1 srca%1 0 AC 0.5").arg(suffix)
                  << QStringLiteral("V1b%1 srcb%1 0 AC 0.5 180").arg(suffix);
            // Each half takes half the source impedance. V1b's 180° inverts its 0.5 V, so the two
            // lines differ by 1 V.
            impedance(lines, QStringLiteral("Sa") + suffix, QStringLiteral("srca") + suffix, node(c.input),
                      c.sourceImpedance / 2.0, f0);
            impedance(lines, QStringLiteral("Sb") + suffix, QStringLiteral("srcb") + suffix, node(c.inputReturn),
                      c.sourceImpedance / 2.0, f0);
        }
        for (const CircuitPart &p : c.parts) {
            const QString name = elementName(p, suffix);
            // Each port of the T element is referenced to ground; Z0 is the part's value and TD
            // its delay.
            if (p.kind == CircuitPart::Kind::Line) {
                lines << QStringLiteral("%1 %2 0 %3 0 Z0=%4 TD=%5")
                             .arg(name, node(p.from), node(p.to), spiceNumber(p.value), spiceNumber(p.delay));
                continue;
            }
            if (p.quality > 0 && p.kind == CircuitPart::Kind::Inductor) {
                // The coil's loss as a series resistance, at an inner node of its own;
                // a Q that holds at every frequency, or a designed coil's, is written
                // as its resistance at the design frequency.
                const double atFrequency = p.qualityFrequency > 0 ? p.qualityFrequency : f0;
                // With skin effect the loss grows as √f. For example, a 1 µH coil with Q 100 at 1
                // MHz, used at 4 MHz, gets R = 2·2π·1e6·1e-6/100 ≈ 0.126 Ω.
                const double skin = p.lossGrowsWithSkinEffect && atFrequency > 0 && f0 > 0 ? std::sqrt(f0 / atFrequency) : 1;
                // The inner node is named after the coil's from-node and its element name, so each
                // coil gets its own.
                const QString inner = node(p.from) + QStringLiteral("_") + name;
                if (p.lossGrowsWithSkinEffect)
                    lines << QStringLiteral("* %1: designed coil, Q %2 at %3 MHz").arg(name, QString::number(p.quality, 'g', 4), QString::number(atFrequency / 1e6, 'g', 7));
                // The coil runs from its from-node to the inner node, and RQ, ωL/Q, closes the
                // path to its to-node.
                lines << QStringLiteral("%1 %2 %3 %4").arg(name, node(p.from), inner, spiceNumber(p.value))
                      << QStringLiteral("RQ%1 %2 %3 %4")
                             .arg(name, inner, node(p.to),
                                  spiceNumber(skin * 2 * kPi * atFrequency * p.value / p.quality));
                continue;
            }
            // Resistors, capacitors and coils with no positive Q are each one element between
            // their two nodes.
            lines << QStringLiteral("%1 %2 %3 %4").arg(name, node(p.from), node(p.to), spiceNumber(p.value));
            // A capacitor's loss is a parallel resistance Q/(2π·f·C) at its quality frequency. For
            // example, Q 1000 for 100 pF at 10 MHz gives about 159 kΩ.
            if (p.quality > 0 && p.kind == CircuitPart::Kind::Capacitor)
                lines << QStringLiteral("RQ%1 %2 %3 %4")
                             .arg(name, node(p.from), node(p.to),
                                  spiceNumber(p.quality / (2 * kPi * p.qualityFrequency * p.value)));
        }
        // The load goes from the output to ground, or halved from each output line to ground when
        // the output is balanced.
        if (c.outputReturn == 0) {
            impedance(lines, QStringLiteral("L") + suffix, node(c.output), QStringLiteral("0"), c.loadImpedance, f0);
        } else {
            impedance(lines, QStringLiteral("La") + suffix, node(c.output), QStringLiteral("0"), c.loadImpedance / 2.0, f0);
            impedance(lines, QStringLiteral("Lb") + suffix, node(c.outputReturn), QStringLiteral("0"),
                      c.loadImpedance / 2.0, f0);
        }
        // The sweep spans the lowest band start and the highest band end over all circuits.
        const auto band = responseBand(c);
        from = from > 0 ? std::min(from, band.first) : band.first;
        to = std::max(to, band.second);
    }
    // A narrow band (a band-pass's) still gets forty points or so.
    const double decades = from > 0 && to > from ? std::log10(to / from) : 1;
    // A band from 7 to 7.3 MHz spans about 0.018 decades, so it gets ceil(40/0.018) ≈ 2195 points
    // per decade. A band of two decades or more keeps the value passed in.
    pointsPerDecade = std::max(pointsPerDecade, int(std::ceil(40 / decades)));
    // The empty string at the end makes the joined text end in a newline.
    lines << QString() << QStringLiteral(".ac dec %1 %2 %3").arg(pointsPerDecade).arg(spiceNumber(from), spiceNumber(to))
          << QStringLiteral(".end") << QString();
    return lines.join(QLatin1Char('\n'));
}

namespace netlist {

namespace {
// The netlist uses the window's circuit title and circuits, at the default 20 points per decade.
QString of(const CalculatorWindow *window) { return spiceNetlist(circuitTitle(window), circuitsOf(window)); }
} // namespace

void copy(const CalculatorWindow *window) { QGuiApplication::clipboard()->setText(of(window)); }

void save(CalculatorWindow *window)
{
    // The dialog proposes the window's object name with ".cir"; an empty path, as a cancelled
    // dialog returns, writes nothing.
    const QString path = QFileDialog::getSaveFileName(
        window, QCoreApplication::translate("copying", "Salva netlist SPICE"), window->objectName() + QStringLiteral(".cir"),
        QCoreApplication::translate("copying", "Netlist SPICE (*.cir)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Opening, writing and flushing are tested in that order and stop at the first failure, so the
    // message shows that step's error under the path. Text mode writes the platform's line ends.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        || file.write(of(window).toUtf8()) < 0 || !file.flush()) {
        present(window, {QCoreApplication::translate("copying", "NETLIST NON SALVATA") + QLatin1Char('\n') + path
                             + QLatin1Char('\n') + file.errorString(),
                         errorTitle()});
    }
}

} // namespace netlist

} // namespace zf
