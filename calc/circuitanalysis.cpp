/*
 * Computes a circuit's S-parameters and its resistors' dissipation from node voltages solved by a
 * separately loaded module, and supplies the sweep and band helpers that choose the frequencies.
 * The module is looked up once, beside the library holding this code, and the result is cached
 * together with any failure reason. After that, every call either reuses the module or throws the
 * same CircuitModuleMissing. Both circuitResponse and partDissipation turn node voltages into port
 * or part quantities by differencing node pairs. ResponsePoint's accessors snap values that lie
 * within arithmetic noise to their exact ones.
 */
#include "calc/circuitanalysis.h"

#include "circuitmodule/circuitmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <cmath>
#include <limits>

#include <dlfcn.h>

namespace zf {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The module sits beside this library, in the build tree as once installed,
// and stays loaded once loaded.
const CircuitModule &circuitModule()
{
    // The lambda runs only once, as a static local's initializer; a failed load is cached as well,
    // so later calls throw again without retrying the load.
    static const std::pair<const CircuitModule *, QString> loaded = [] {
        Dl_info self{};
        QString path = QStringLiteral("zefirante-circuit.so");
        // dladdr on a function of this library gives the file it was loaded from, and the module
        // is sought in that file's directory; if dladdr fails, the bare file name goes to the
        // loader unchanged.
        if (dladdr(reinterpret_cast<void *>(&logarithmicSweep), &self) && self.dli_fname)
            path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).dir().filePath(path);
        // The loader is static so that the plugin outlives this lambda and the cached pointer
        // stays usable.
        static QPluginLoader loader;
        loader.setFileName(path);
        QObject *plugin = loader.instance();
        const auto *module = qobject_cast<CircuitModule *>(plugin);
        return std::pair<const CircuitModule *, QString>(
            module, module ? QString()
                           : path + QStringLiteral(": ")
                                 + (plugin ? QStringLiteral("it does not offer the circuit analysis") : loader.errorString()));
    }();
    if (!loaded.first)
        throw CircuitModuleMissing(loaded.second.toStdString());
    return *loaded.first;
}

std::complex<double> between(const std::vector<std::complex<double>> &v, int a, int b)
{
    // The voltage of node a against node b; both indices must lie within v.
    return v[std::size_t(a)] - v[std::size_t(b)];
}

} // namespace

namespace {

// The circuit's solution carries rounding of about 1e-15 of its values and
// more where it is ill-conditioned (a sharp resonance): a part below 1e-12
// of a quantity is that rounding, not the circuit.
constexpr double kArithmeticNoise = 1e-12;

} // namespace

double ResponsePoint::s21dB() const
{
    const double magnitude = std::abs(s21);
    // Example: |S21| = 1 + 1e-15 gives exactly 0 dB instead of a tiny positive figure.
    return std::fabs(magnitude - 1) <= kArithmeticNoise ? 0 : 20 * std::log10(magnitude);
}
double ResponsePoint::phaseDegrees() const
{
    // The threshold scales with |S21|, so even a weak S21 whose imaginary part is only rounding
    // reads exactly 0 or 180°.
    const bool real = std::fabs(s21.imag()) <= kArithmeticNoise * std::abs(s21);
    return real ? (s21.real() < 0 ? 180 : 0) : std::arg(s21) * 180 / kPi;
}
double ResponsePoint::returnLossDB() const
{
    const double g = std::abs(s11);
    return g <= kArithmeticNoise ? std::numeric_limits<double>::infinity() : -20 * std::log10(g);
}
double ResponsePoint::swr() const
{
    const double g = std::abs(s11);
    // g of 1 or more gives infinity instead of a negative SWR or a division by zero.
    return g <= kArithmeticNoise ? 1 : g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity();
}

std::vector<ResponsePoint> circuitResponse(const Circuit &circuit, const std::vector<double> &frequencies)
{
    // One module call solves every frequency; voltages[k] belongs to frequencies[k].
    const auto voltages = circuitModule().nodeVoltages(circuit, frequencies);
    std::vector<ResponsePoint> response;
    response.reserve(frequencies.size());
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const double f = frequencies[k];
        const std::complex<double> zs = impedanceAt(circuit.sourceImpedance, circuit.designFrequency, f);
        const std::complex<double> zl = impedanceAt(circuit.loadImpedance, circuit.designFrequency, f);
        const std::complex<double> vin = between(voltages[k], circuit.input, circuit.inputReturn);
        const std::complex<double> vout = between(voltages[k], circuit.output, circuit.outputReturn);
        ResponsePoint p;
        p.frequency = f;
        // |S21|² is the load's power over the source's available power, for a source of 1 V.
        p.s21 = 2.0 * std::sqrt(zs.real() * zl.real()) * vout / zl;
        // With 1 V behind zs, vin = zin/(zin+zs), so zin = vin·zs/(1−vin). Example: zs = 50 Ω and
        // vin = 0.5 give zin = 50 Ω.
        const std::complex<double> zin = vin * zs / (1.0 - vin);
        // The conjugate makes a conjugate match reflect nothing: zs = 50+j10 Ω and zin = 50−j10 Ω
        // give S11 = 0.
        p.s11 = (zin - std::conj(zs)) / (zin + zs);
        response.push_back(p);
    }
    return response;
}

std::vector<double> partDissipation(const Circuit &circuit, double availablePower, double frequency)
{
    if (frequency <= 0)
        frequency = circuit.designFrequency > 0 ? circuit.designFrequency : 1e3;
    const auto voltages = circuitModule().nodeVoltages(circuit, {frequency}).front();
    // The source's voltage (RMS) whose available power is the one given: E² / (4·Re Zs).
    const std::complex<double> zs = impedanceAt(circuit.sourceImpedance, circuit.designFrequency, frequency);
    // The voltages are solved for a 1 V source, so scaling |v|² by E² gives the real squared
    // voltage. Example: 1 W from 50 Ω gives E² = 200 V².
    const double e2 = 4 * availablePower * zs.real();
    std::vector<double> power;
    for (const CircuitPart &part : circuit.parts) {
        const double v = std::abs(between(voltages, part.from, part.to));
        power.push_back(part.kind == CircuitPart::Kind::Resistor ? e2 * v * v / part.value : 0);
    }
    return power;
}

Circuit withCoilQuality(Circuit circuit, double quality)
{
    // The negated test also rejects NaN, leaving the circuit unchanged.
    if (!(quality > 0) || !std::isfinite(quality))
        return circuit;
    for (CircuitPart &part : circuit.parts)
        if (part.kind == CircuitPart::Kind::Inductor && !(part.quality > 0)) {
            part.quality = quality;
            part.qualityFrequency = 0;
        }
    return circuit;
}

std::vector<double> logarithmicSweep(double from, double to, int points)
{
    std::vector<double> f;
    if (points < 1 || !(from > 0) || !(to > 0))
        return f;
    if (points == 1)
        return {from};
    // Example: 1 kHz to 1 MHz in 4 points gives step 1, so the points are 1, 10, 100 and 1000 kHz.
    const double step = std::log10(to / from) / (points - 1);
    for (int k = 0; k < points; ++k)
        f.push_back(k == points - 1 ? to : from * std::pow(10.0, k * step));
    return f;
}

std::pair<double, double> responseBand(const Circuit &circuit)
{
    if (circuit.isBandPass && circuit.bandFrom > 0 && circuit.bandTo > circuit.bandFrom)
        return {circuit.bandFrom, circuit.bandTo};
    if (circuit.bandFrom > 0 && circuit.bandTo > circuit.bandFrom)
        return {circuit.bandFrom, circuit.bandTo};
    if (circuit.designFrequency > 0)
        return {circuit.designFrequency / 10, circuit.designFrequency * 10};
    // Only a circuit with neither a band nor a design frequency falls through to this fixed range.
    return {1e3, 1e9};
}

} // namespace zf
