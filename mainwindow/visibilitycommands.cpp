#include "mainwindow/visibilitycommands.h"

#include "mainwindow/actions.h"
#include "mainwindow/commandhost.h"

#include <QAction>

namespace mainwindow {

VisibilityCommands::VisibilityCommands(CommandHost& host, const Actions& actions) : m_host(host), m_actions(actions)
{
}

void VisibilityCommands::hideUnit()
{
    // Comes with hiding units.
}

void VisibilityCommands::showUnits()
{
    // Comes with the dialog of hidden units.
}

void VisibilityCommands::deleteHiddenUnits()
{
    // Comes with deleting hidden units.
}

void VisibilityCommands::searchUnits()
{
    // Comes with the search dialog.
}

void VisibilityCommands::chooseCountries()
{
    // Comes with the country dialog.
}

void VisibilityCommands::updateStates()
{
    for (QAction* a : {m_actions.hideUnit, m_actions.showUnits, m_actions.deleteHiddenUnits, m_actions.searchUnits,
                       m_actions.chooseCountries})
        a->setEnabled(false);
}

} // namespace mainwindow
