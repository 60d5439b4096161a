#pragma once
// The commands of own units and factor changes in the menu "&Einheit": "Ei&gene Einheit
// einfügen..." and "&Umrechnungsfaktor ändern..." outside "Währungen". Their dialogs live in
// maintenance/ and are created once, on first use.

namespace mainwindow {

class CommandHost;
struct Actions;

class UnitCommands {
public:
    UnitCommands(CommandHost& host, const Actions& actions);

    void insertOwnUnit();
    void changeFactor();
    // Enables the commands that the selected area and its list allow; runs after every change.
    void updateStates();

private:
    CommandHost& m_host;
    const Actions& m_actions;
};

} // namespace mainwindow
