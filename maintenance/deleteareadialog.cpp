#include "maintenance/deleteareadialog.h"

#include "gui/formlayout.h"
#include "gui/messageseam.h"
#include "gui/text.h"
#include "session/areamaintenance.h"
#include "session/session.h"

#include <QListWidget>
#include <QPushButton>

namespace maintenance {

DeleteAreaDialog::DeleteAreaDialog(session::Session& session, gui::MessageSeam& messages, QWidget* parent)
    : gui::Dialog(messages, QStringLiteral("Vorhandenes Gebiet löschen"), parent), m_session(session)
{
    setObjectName(QStringLiteral("DeleteAreaDialog"));
    setFixedSize(260, 300);
    auto* label = gui::placedLabel(this, "areasLabel", QStringLiteral("&Vorhandene Gebiete:"), {8, 8});
    m_areaList = gui::placed(new QListWidget(this), "areaList", {8, 26, 244, 230});
    m_areaList->setSelectionMode(QAbstractItemView::SingleSelection);
    gui::labelFor(label, m_areaList);
    auto* remove = gui::placed(new QPushButton(QStringLiteral("Gebiet &löschen"), this), "deleteButton", {8, 266, 118, 25});
    auto* cancel = gui::placed(new QPushButton(QStringLiteral("&Abbrechen"), this), "cancelButton", {134, 266, 118, 25});
    remove->setAutoDefault(false);
    cancel->setAutoDefault(false);
    remove->setDefault(true);
    connect(remove, &QPushButton::clicked, this, &DeleteAreaDialog::deleteSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DeleteAreaDialog::fillOnShow()
{
    m_outcome = {};
    m_areaList->clear();
    for (const auto& area : m_session.AreaTable())
        m_areaList->addItem(gui::toQt(area.Name));
    m_areaList->setCurrentRow(m_session.selectedArea());
    m_areaList->setFocus();
}

// Asks first; the dialog closes whatever the answer.
void DeleteAreaDialog::deleteSelected()
{
    const int index = m_areaList->currentRow();
    if (index >= 0 && index < m_session.AreaCount()) {
        const std::string& name = m_session.AreaTable()[static_cast<std::size_t>(index)].Name;
        if (messages().confirm(this, gui::toQt(session::deleteAreaQuestion(name))))
            m_outcome = session::deleteArea(m_session, index);
    }
    accept();
}

} // namespace maintenance
