#include "maintenance/newareadialog.h"

#include "gui/countrycombobox.h"
#include "gui/formlayout.h"
#include "gui/messageseam.h"
#include "gui/text.h"
#include "session/areamaintenance.h"
#include "session/session.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maintenance {
namespace {

constexpr int kLeft = 8;
constexpr int kRight = 250;

QLineEdit* lineEdit(QWidget* parent, const char* name, const QRect& geometry, int maxLength)
{
    auto* edit = gui::placed(new QLineEdit(parent), name, geometry);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit* labelledEdit(QWidget* parent, const char* labelName, const QString& label, const char* name, int x, int y,
                        int width, int maxLength)
{
    auto* caption = gui::placedLabel(parent, labelName, label, {x, y});
    QLineEdit* edit = lineEdit(parent, name, {x, y + 16, width, 21}, maxLength);
    gui::labelFor(caption, edit);
    return edit;
}

} // namespace

NewAreaDialog::NewAreaDialog(session::Session& session, gui::MessageSeam& messages, QWidget* parent)
    : gui::Dialog(messages, QStringLiteral("Neues Gebiet einfügen"), parent), m_session(session)
{
    setObjectName(QStringLiteral("NewAreaDialog"));
    setFixedSize(500, 420);
    m_nameEdit = labelledEdit(this, "nameLabel", QStringLiteral("&Name des neuen Gebietes (z.B. Länge):"), "nameEdit",
                              kLeft, 8, 230, 0);
    m_nameEdit->installEventFilter(this);
    createBaseUnitEntries();

    auto* informationLabel = gui::placedLabel(this, "informationLabel",
                                              QStringLiteral("&Information zum neuen Gebiet:"), {kLeft, 238});
    auto* shownLabel = gui::placed(
        new QLabel(QStringLiteral("Dieser Text wird bei Anwahl des Menüs Gebiet/Information über Gebiet angezeigt."),
                   this),
        "informationShownLabel", {kLeft, 254, 484, 16});
    shownLabel->setWordWrap(true);
    m_informationEdit = gui::placed(new QPlainTextEdit(this), "informationEdit", {kLeft, 272, 484, 70});
    m_informationEdit->setTabChangesFocus(true);
    gui::labelFor(informationLabel, m_informationEdit);

    m_fileNameEdit = labelledEdit(this, "fileNameLabel", QStringLiteral("&Dateiname:"), "fileNameEdit", kLeft, 348, 90, 8);
    gui::placedLabel(this, "extensionLabel", QStringLiteral(".DAT"), {kLeft + 94, 368});

    auto* insert = gui::placed(new QPushButton(QStringLiteral("Gebiet &einfügen"), this), "insertButton", {256, 386, 115, 25});
    auto* cancel = gui::placed(new QPushButton(QStringLiteral("&Abbrechen"), this), "cancelButton", {377, 386, 115, 25});
    insert->setAutoDefault(false);
    cancel->setAutoDefault(false);
    insert->setDefault(true);
    connect(insert, &QPushButton::clicked, this, &NewAreaDialog::insertArea);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_nameEdit, m_baseUnitEdit);
    setTabOrder(m_baseUnitEdit, m_symbolEdit);
    setTabOrder(m_symbolEdit, m_otherNamesEdit);
    setTabOrder(m_otherNamesEdit, m_fieldOfUseEdit);
    setTabOrder(m_fieldOfUseEdit, m_countryBox);
    setTabOrder(m_countryBox, m_informationEdit);
    setTabOrder(m_informationEdit, m_fileNameEdit);
    setTabOrder(m_fileNameEdit, insert);
    setTabOrder(insert, cancel);
}

// The base unit's entries on the left, the explanation of the base unit on the right.
void NewAreaDialog::createBaseUnitEntries()
{
    m_baseUnitEdit = labelledEdit(this, "baseUnitLabel", QStringLiteral("Name der &Grundeinheit (z.B. Meter):"),
                                  "baseUnitEdit", kLeft, 50, 230, 34);
    m_symbolEdit = labelledEdit(this, "symbolLabel", QStringLiteral("&Kurzzeichen der Grundeinheit:"), "symbolEdit",
                                kLeft, 88, 230, 20);
    m_otherNamesEdit = labelledEdit(this, "otherNamesLabel", QStringLiteral("&Weiterer Namen:"), "otherNamesEdit",
                                    kLeft, 126, 230, 33);
    m_fieldOfUseEdit = labelledEdit(this, "fieldOfUseLabel", QStringLiteral("Einsat&zgebiet:"), "fieldOfUseEdit",
                                    kLeft, 164, 230, 27);
    auto* countryLabel = gui::placedLabel(this, "countryLabel", QStringLiteral("&Land der Grundeinheit:"), {kLeft, 200});
    m_countryBox = gui::placed(new gui::CountryComboBox(this), "countryBox", {kLeft, 216, 230, 21});
    gui::labelFor(countryLabel, m_countryBox);

    auto* explanation = gui::placed(
        new QLabel(QStringLiteral("Die Grundeinheit ist die Einheit, auf das sich die anderen Einheiten des Gebietes "
                                  "beziehen. Die Grundeinheit hat immer den Umrechnungsfaktor 1 (z.B. Das Gebiet Länge "
                                  "hat die Grundeinheit Meter)."),
                   this),
        "baseUnitExplanation", {kRight, 66, 242, 110});
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void NewAreaDialog::fillOnShow()
{
    m_outcome = {};
    for (QLineEdit* edit : {m_nameEdit, m_baseUnitEdit, m_symbolEdit, m_otherNamesEdit, m_fieldOfUseEdit, m_fileNameEdit})
        edit->clear();
    m_informationEdit->clear();
    m_countryBox->setCurrentIndex(0);
    m_nameEdit->setFocus();
}

// Leaving the area's name proposes the file name anew.
bool NewAreaDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameEdit && event->type() == QEvent::FocusOut)
        m_fileNameEdit->setText(gui::toQt(session::proposedFileName(gui::fromQt(m_nameEdit->text()))));
    return gui::Dialog::eventFilter(watched, event);
}

void NewAreaDialog::insertArea()
{
    session::NewArea area;
    area.name = gui::fromQt(m_nameEdit->text());
    area.baseUnit = gui::fromQt(m_baseUnitEdit->text());
    area.symbol = gui::fromQt(m_symbolEdit->text());
    area.otherNames = gui::fromQt(m_otherNamesEdit->text());
    area.fieldOfUse = gui::fromQt(m_fieldOfUseEdit->text());
    area.country = m_countryBox->country();
    area.text = gui::fromQt(m_informationEdit->toPlainText());
    area.fileName = gui::fromQt(m_fileNameEdit->text());

    const std::vector<session::FieldMessage> problems = session::checkNewArea(m_session, area);
    for (const session::FieldMessage& problem : problems) {
        messages().information(this, gui::toQt(problem.text));
        switch (problem.field) {
        case session::NewAreaField::Name: m_nameEdit->setFocus(); break;
        case session::NewAreaField::BaseUnit: m_baseUnitEdit->setFocus(); break;
        case session::NewAreaField::FileName: m_fileNameEdit->setFocus(); break;
        case session::NewAreaField::Text: m_informationEdit->setFocus(); break;
        }
    }
    if (!problems.empty())
        return;
    session::Outcome outcome = session::createArea(m_session, area);
    if (!outcome.areaList) { // a file step failed and was undone: the entries stay for another try
        showMessages(outcome.messages);
        return;
    }
    m_outcome = std::move(outcome);
    accept();
}

} // namespace maintenance
