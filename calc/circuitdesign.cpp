#include "calc/circuitdesign.h"

#include "calc/calculatorwindow.h"

#include <QLineEdit>
#include <QStringList>

namespace zf {

QString circuitTitle(const CalculatorWindow *window)
{
    QStringList inputs;
    for (const InputDeclaration &input : window->quantities().inputs()) {
        const QString value = input.field->text().trimmed();
        if (value.isEmpty())
            continue;
        QString given = input.promptShown().simplified() + QStringLiteral(" = ") + value;
        if (!input.unit.symbol().isEmpty())
            given += QLatin1Char(' ') + input.unit.symbol();
        inputs << given;
    }
    QString title = window->objectName() + QStringLiteral(" - ") + window->windowTitle().simplified();
    if (!inputs.isEmpty())
        title += QStringLiteral(": ") + inputs.join(QStringLiteral("; "));
    return title;
}

std::vector<NamedCircuit> circuitsOf(const CalculatorWindow *window)
{
    if (!window)
        return {};
    if (const auto *several = dynamic_cast<const DesignsSeveralCircuits *>(window))
        return several->namedCircuits();
    if (std::optional<Circuit> one = window->circuit())
        return {NamedCircuit{QString(), *one}};
    return {};
}

} // namespace zf
