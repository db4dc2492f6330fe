#include "windows/lcr/frmpassabanda.h"

#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace zf {

frmpassabanda::frmpassabanda()
    : CalculatorWindow(Kind::Reference, tr("FILTRI PASSA BANDA"), {6000, 3000})
{
    QLabel *Label1 = note("Label1", tr(
        "Un filtro passa banda si ottiene facendo seguire a un filtro passa alto un filtro passa basso: i calcoli "
        "dell'uno e dell'altro si trovano nelle rispettive finestre. La frequenza di taglio del passa alto è la "
        "frequenza più bassa che non deve essere attenuata, quella del passa basso la più alta."));
    Label1->setMinimumWidth(420);
    Command1 = button("Command1", tr("vai ai filtri passa basso"));
    Command2 = button("Command2", tr("vai ai filtri passa alto"));
    Command3 = button("Command3", tr("CHIUDI"));

    setBody(column({Label1, nullptr}), {nullptr, {Command1, Command2, Command3}});
    onClick(Command1, [this] { goTo(QStringLiteral("frmpassabasso")); });
    onClick(Command2, [this] { goTo(QStringLiteral("frmpassaalto")); });
    exitButton(Command3);
}

// This window gives way to the filter window, which opens where it would from the menu.
void frmpassabanda::goTo(const QString &form)
{
    // Opened before this one closes, so that the program never runs out of windows meanwhile.
    openCompanion(form, OpenMode::Modeless);
    close();
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpassabanda)
