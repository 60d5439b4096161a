#pragma once
// The commands of hidden units and countries and of the search: "Einheit &ausblenden",
// "Einheit &einblenden...", "Au&sgeblendete Einheiten löschen", "Einheiten s&uchen" and
// "Lä&nder aus-/einblenden...". Their dialogs live in visibility/ and are created once, on
// first use.

namespace mainwindow {

class CommandHost;
struct Actions;

class VisibilityCommands {
public:
    VisibilityCommands(CommandHost& host, const Actions& actions);

    void hideUnit();
    void showUnits();
    void deleteHiddenUnits();
    void searchUnits();
    void chooseCountries();
    // Enables the commands that the selected area and its list allow; runs after every change.
    void updateStates();

private:
    [[maybe_unused]] CommandHost& m_host; // for the dialogs to come
    const Actions& m_actions;
};

} // namespace mainwindow
