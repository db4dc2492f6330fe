#include "circuitmodule/circuitmodule.h"

#include "calc/circuitanalysis.h"

#include <QObject>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zf {

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

int nodeCount(const Circuit &c)
{
    int n = std::max({c.input, c.inputReturn, c.output, c.outputReturn});
    for (const CircuitPart &p : c.parts)
        n = std::max({n, p.from, p.to});
    return n;
}

// Complex nodal analysis: Y·V = I over the nodes but the ground.
class Nodal
{
public:
    explicit Nodal(int nodes) : m_y(Eigen::MatrixXcd::Zero(nodes, nodes)), m_i(Eigen::VectorXcd::Zero(nodes)) {}

    void admittance(int a, int b, Complex y)
    {
        if (a > 0)
            m_y(a - 1, a - 1) += y;
        if (b > 0)
            m_y(b - 1, b - 1) += y;
        if (a > 0 && b > 0) {
            m_y(a - 1, b - 1) -= y;
            m_y(b - 1, a - 1) -= y;
        }
    }
    // A two-port whose ports stand between `a` and the ground and `b` and the ground.
    void twoPort(int a, int b, Complex y11, Complex y12)
    {
        admittance(a, 0, y11);
        admittance(b, 0, y11);
        if (a > 0 && b > 0) {
            m_y(a - 1, b - 1) += y12;
            m_y(b - 1, a - 1) += y12;
        }
    }
    void current(int into, Complex i)
    {
        if (into > 0)
            m_i(into - 1) += i;
    }
    std::vector<Complex> solve() const
    {
        std::vector<Complex> v(std::size_t(m_i.size()) + 1, Complex(0));
        const Eigen::FullPivLU<Eigen::MatrixXcd> lu(m_y);
        if (!lu.isInvertible()) {
            std::fill(v.begin() + 1, v.end(), Complex(std::numeric_limits<double>::quiet_NaN()));
            return v;
        }
        const Eigen::VectorXcd x = lu.solve(m_i);
        for (Eigen::Index k = 0; k < x.size(); ++k)
            v[std::size_t(k) + 1] = x(k);
        return v;
    }

private:
    Eigen::MatrixXcd m_y;
    Eigen::VectorXcd m_i;
};

Complex partAdmittance(const CircuitPart &p, double omega)
{
    const Complex j(0, 1);
    switch (p.kind) {
    case CircuitPart::Kind::Resistor:
        return 1.0 / p.value;
    case CircuitPart::Kind::Inductor: {
        // A coil's loss is a series resistance, that of its Q at its frequency
        // (growing as √f for a designed coil), or ωL/Q at each frequency for a
        // Q given alone (the same Q across the band).
        const double w = p.qualityFrequency > 0 ? 2 * kPi * p.qualityFrequency : omega;
        const double skin = p.lossGrowsWithSkinEffect && p.qualityFrequency > 0 ? std::sqrt(omega / w) : 1;
        const double r = p.quality > 0 ? skin * w * p.value / p.quality : 0;
        return 1.0 / (r + j * omega * p.value);
    }
    case CircuitPart::Kind::Capacitor: {
        // A capacitor's loss is a parallel conductance, that of its Q at its frequency.
        const double g = p.quality > 0 ? 2 * kPi * p.qualityFrequency * p.value / p.quality : 0;
        return g + j * omega * p.value;
    }
    case CircuitPart::Kind::Line:
        break;
    }
    return 0;
}

class CircuitAnalysisModule : public QObject, public CircuitModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZF_CIRCUIT_MODULE_IID)
    Q_INTERFACES(zf::CircuitModule)

public:
    std::vector<std::vector<Complex>> nodeVoltages(const Circuit &c, const std::vector<double> &frequencies) const override
    {
        const int nodes = nodeCount(c);
        std::vector<std::vector<Complex>> result;
        result.reserve(frequencies.size());
        for (double f : frequencies) {
            const double omega = 2 * kPi * f;
            Nodal n(nodes);
            for (const CircuitPart &p : c.parts) {
                if (p.kind != CircuitPart::Kind::Line) {
                    n.admittance(p.from, p.to, partAdmittance(p, omega));
                    continue;
                }
                // A lossless line, from its Y parameters: −j·cot θ / Z0 at each
                // port, j / (Z0·sin θ) across; at θ a whole number of half
                // waves the line is nudged off the point where they are infinite.
                double theta = omega * p.delay;
                if (std::fabs(std::sin(theta)) < 1e-12)
                    theta += 1e-9;
                const Complex j(0, 1);
                n.twoPort(p.from, p.to, -j / (p.value * std::tan(theta)), j / (p.value * std::sin(theta)));
            }
            const Complex zs = impedanceAt(c.sourceImpedance, c.designFrequency, f);
            const Complex zl = impedanceAt(c.loadImpedance, c.designFrequency, f);
            if (c.inputReturn == 0) {
                n.admittance(c.input, 0, 1.0 / zs);
                n.current(c.input, 1.0 / zs);
            } else {
                // Half the source on each line, against the ground between them.
                n.admittance(c.input, 0, 2.0 / zs);
                n.admittance(c.inputReturn, 0, 2.0 / zs);
                n.current(c.input, 1.0 / zs);
                n.current(c.inputReturn, -1.0 / zs);
            }
            if (c.outputReturn == 0) {
                n.admittance(c.output, 0, 1.0 / zl);
            } else {
                n.admittance(c.output, 0, 2.0 / zl);
                n.admittance(c.outputReturn, 0, 2.0 / zl);
            }
            result.push_back(n.solve());
        }
        return result;
    }
};

} // namespace

} // namespace zf

#include "circuitmodule.moc"
