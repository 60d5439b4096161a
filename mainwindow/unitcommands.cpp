#include "mainwindow/unitcommands.h"

#include "data/areas.h"
#include "mainwindow/actions.h"
#include "mainwindow/commandhost.h"
#include "session/session.h"

#include <QAction>

namespace mainwindow {

UnitCommands::UnitCommands(CommandHost& host, const Actions& actions) : m_host(host), m_actions(actions) {}

void UnitCommands::insertOwnUnit()
{
    // Comes with the own-unit dialogs.
}

void UnitCommands::changeFactor()
{
    // Comes with the factor dialogs.
}

void UnitCommands::updateStates()
{
    m_actions.insertOwnUnit->setEnabled(false);
    // In "Währungen" the command opens the currency table editor (AreaCommands).
    if (m_host.session().selectedAreaName() != data::kAreaCurrencies)
        m_actions.changeFactor->setEnabled(false);
}

} // namespace mainwindow
