#include "mainwindow/areacommands.h"

#include "data/areas.h"
#include "mainwindow/actions.h"
#include "mainwindow/commandhost.h"
#include "session/session.h"

#include <QAction>

namespace mainwindow {

AreaCommands::AreaCommands(CommandHost& host, const Actions& actions) : m_host(host), m_actions(actions) {}

void AreaCommands::editCurrencyTable()
{
    // Comes with the currency table editor.
}

void AreaCommands::newArea()
{
    // Comes with the new-area dialog.
}

void AreaCommands::deleteArea()
{
    // Comes with the delete-area dialog.
}

void AreaCommands::updateStates()
{
    if (m_host.session().selectedAreaName() == data::kAreaCurrencies)
        m_actions.changeFactor->setEnabled(false);
    m_actions.newArea->setEnabled(false);
    m_actions.deleteArea->setEnabled(false);
}

} // namespace mainwindow
