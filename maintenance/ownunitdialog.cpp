#include "maintenance/ownunitdialog.h"

#include "data/areas.h"
#include "gui/countrycombobox.h"
#include "gui/formlayout.h"
#include "gui/text.h"
#include "maintenance/textentry.h"
#include "session/session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace maintenance {
namespace {

using session::OwnUnitField;
using session::OwnUnitForm;

constexpr int kEditX = 150;
constexpr int kEditWidth = 190;
constexpr int kButtonX = 352;

QString captionOf(OwnUnitForm form)
{
    switch (form) {
    case OwnUnitForm::Currency:
        return QStringLiteral("Eigene Einheit einfügen - Währung");
    case OwnUnitForm::WorldTime:
        return QStringLiteral("Eigene Einheit einfügen - Weltzeit");
    default:
        return QStringLiteral("Eigene Einheit einfügen");
    }
}

// The caption of an entry with its mnemonic: each caption of a form begins with its own letter.
QString entryCaption(OwnUnitForm form, OwnUnitField field)
{
    return QLatin1Char('&') + gui::toQt(fieldCaption(form, field)) + QLatin1Char(':');
}

} // namespace

OwnUnitDialog::OwnUnitDialog(OwnUnitForm form, session::Session& session, gui::MessageSeam& messages,
                             QWidget* parent)
    : gui::Dialog(messages, captionOf(form), parent), m_form(form), m_session(session)
{
    setObjectName(QStringLiteral("OwnUnitDialog"));
    const bool worldTime = form == OwnUnitForm::WorldTime;
    const bool currency = form == OwnUnitForm::Currency;

    m_nameEdit = addEntry(OwnUnitField::Name, "nameEdit", 12, 34);
    m_symbolEdit = addEntry(OwnUnitField::Symbol, "symbolEdit", 42, 20);
    auto* countryLabel = gui::placedLabel(this, "countryLabel", QStringLiteral("&Land:"), {12, 75});
    m_countryBox = gui::placed(new gui::CountryComboBox(this), "countryBox", {kEditX, 72, kEditWidth, 22});
    gui::labelFor(countryLabel, m_countryBox);
    m_thirdEdit = addEntry(OwnUnitField::Third,
                           currency ? "valueEdit" : worldTime ? "summerTimeEdit" : "otherNamesEdit", 102,
                           worldTime ? 32 : 33);
    if (currency)
        gui::placedLabel(this, "infoFieldLabel", QStringLiteral("(für Info-Feld)"), {12, 120});

    int height = 0;
    if (worldTime) {
        auto* minutesLabel = gui::placedLabel(this, "minutesLabel", entryCaption(form, OwnUnitField::Factor), {12, 141});
        m_factorEdit = gui::placed(new QLineEdit(this), "minutesEdit", {kEditX + 140, 138, 50, 21});
        m_factorEdit->setMaxLength(4);
        gui::labelFor(minutesLabel, m_factorEdit);
        height = 176;
    } else {
        // The currency form has a note under its third label.
        const int y = currency ? 138 : 132;
        m_fourthEdit = addEntry(OwnUnitField::Fourth, currency ? "dateEdit" : "fieldOfUseEdit", y, currency ? 32 : 27);
        auto* factorLabel = gui::placedLabel(this, "factorLabel",
                                             QStringLiteral("1 eigene Einheit entspricht (&Umrechnungsfaktor);"),
                                             {12, y + 36});
        m_factorEdit = gui::placed(new QLineEdit(this), "factorEdit", {12, y + 54, 180, 21});
        gui::labelFor(factorLabel, m_factorEdit);
        m_baseUnitLabel = gui::placedLabel(this, "baseUnitLabel", QString(), {200, y + 57});
        height = y + 90;
    }

    m_okButton = gui::placed(new QPushButton(QStringLiteral("&OK"), this), "okButton", {kButtonX, 12, 75, 25});
    m_okButton->setDefault(true);
    m_cancelButton =
        gui::placed(new QPushButton(QStringLiteral("&Abbrechen"), this), "cancelButton", {kButtonX, 44, 75, 25});
    setFixedSize(kButtonX + 75 + 12, height);

    // The buttons come first in the tab order, then the entries from top to bottom.
    QWidget* order[] = {m_okButton, m_cancelButton, m_nameEdit,   m_symbolEdit,
                        m_countryBox, m_thirdEdit,  m_fourthEdit, m_factorEdit};
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (!w)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }

    connect(m_okButton, &QPushButton::clicked, this, &OwnUnitDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* OwnUnitDialog::addEntry(OwnUnitField field, const char* objectName, int y, int maxLength)
{
    const QByteArray labelName = QByteArray(objectName).replace("Edit", "Label");
    auto* label = gui::placedLabel(this, labelName.constData(), entryCaption(m_form, field), {12, y + 3});
    auto* edit = gui::placed(new QLineEdit(this), objectName, {kEditX, y, kEditWidth, 21});
    edit->setMaxLength(maxLength);
    gui::labelFor(label, edit);
    return edit;
}

session::Outcome OwnUnitDialog::takeOutcome()
{
    return std::exchange(m_outcome, {});
}

void OwnUnitDialog::fillOnShow()
{
    if (m_baseUnitLabel) {
        const data::Typ_GruppenInfo* area = m_session.selectedAreaInfo();
        m_baseUnitLabel->setText(area ? gui::toQt(area->BaseUnit) : QString());
        m_baseUnitLabel->adjustSize();
    }
    m_countryBox->setCurrentIndex(0);
    m_nameEdit->setFocus();
}

QLineEdit* OwnUnitDialog::entryOf(OwnUnitField field) const
{
    switch (field) {
    case OwnUnitField::Name:
        return m_nameEdit;
    case OwnUnitField::Symbol:
        return m_symbolEdit;
    case OwnUnitField::Third:
        return m_thirdEdit;
    case OwnUnitField::Fourth:
        return m_fourthEdit;
    default:
        return m_factorEdit;
    }
}

void OwnUnitDialog::confirm()
{
    session::OwnUnitEntries entries;
    const std::pair<OwnUnitField, std::string*> texts[] = {{OwnUnitField::Name, &entries.name},
                                                           {OwnUnitField::Symbol, &entries.symbol},
                                                           {OwnUnitField::Third, &entries.third},
                                                           {OwnUnitField::Fourth, &entries.fourth}};
    for (const auto& [field, text] : texts) {
        QLineEdit* edit = entryOf(field);
        if (!edit)
            continue;
        std::optional<std::string> typed = entryText(edit, fieldCaption(m_form, field), messages(), this);
        if (!typed)
            return;
        *text = std::move(*typed);
    }
    entries.country = m_countryBox->country();
    entries.factor = gui::fromQt(m_factorEdit->text());

    const session::OwnUnitComposition composed = session::composeOwnUnit(m_form, entries);
    if (composed.refusal) {
        refuse(*composed.refusal, entryOf(composed.field), messages(), this);
        return;
    }
    m_outcome = session::insertOwnUnit(m_session, composed.record);
    accept();
}

} // namespace maintenance
