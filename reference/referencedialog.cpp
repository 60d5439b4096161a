#include "reference/referencedialog.h"

#include "data/messages.h"
#include "data/textfile.h"
#include "gui/messageseam.h"
#include "gui/text.h"
#include "reference/tabstopdelegate.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace reference {

ReferenceDialog::ReferenceDialog(std::filesystem::path workDir, gui::MessageSeam& messages, const QString& caption,
                                 QWidget* parent)
    : gui::Dialog(messages, caption, parent), m_workDir(std::move(workDir))
{
}

std::optional<std::vector<std::string>> ReferenceDialog::readReferenceFile(std::string_view name)
{
    auto lines = data::readTextLines(m_workDir, name);
    if (!lines) {
        reportUnreadable(name);
        return std::nullopt;
    }
    return std::move(lines.value());
}

void ReferenceDialog::reportUnreadable(std::string_view name)
{
    messages().error(this, gui::toQt(data::messages::cannotOpen(name)));
}

QPushButton* ReferenceDialog::makeCloseButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("closeButton"));
    button->setDefault(true);
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QComboBox* ReferenceDialog::makeChoiceBox(const char* name, int visibleLines)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert); // typed text never becomes a line
    box->setMaxVisibleItems(visibleLines);
    return box;
}

void ReferenceDialog::fillChoiceBox(QComboBox* box, const QStringList& items)
{
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(0);
    }
    box->setFocus();
}

QListWidget* ReferenceDialog::makeTableList(TabStopDelegate*& rows)
{
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("tableList"));
    rows = new TabStopDelegate(list);
    list->setItemDelegate(rows);
    return list;
}

} // namespace reference
