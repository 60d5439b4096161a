#pragma once
// The commands that change the areas: the currency table editor ("&Umrechnungsfaktor ändern..."
// in "Währungen") and the menu "&Gebiet". Their dialogs live in maintenance/ and are created
// once, on first use.

namespace mainwindow {

class CommandHost;
struct Actions;

class AreaCommands {
public:
    AreaCommands(CommandHost& host, const Actions& actions);

    void editCurrencyTable();
    void newArea();
    void deleteArea();
    // Enables the commands that the selected area allows; runs after every change.
    void updateStates();

private:
    CommandHost& m_host;
    const Actions& m_actions;
};

} // namespace mainwindow
