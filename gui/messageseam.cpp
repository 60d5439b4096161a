#include "gui/messageseam.h"

#include "gui/text.h"
#include "gui/textbox.h"
#include "session/outcome.h"

#include <QApplication>
#include <QMessageBox>

namespace gui {

void BoxMessages::error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

void BoxMessages::warning(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
}

void BoxMessages::information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

bool BoxMessages::confirm(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void BoxMessages::informationText(QWidget* parent, const QString& text)
{
    TextBox box(text, parent);
    box.exec();
}

void show(MessageSeam& seam, QWidget* parent, const session::Message& message)
{
    const QString text = toQt(message.text);
    switch (message.kind) {
    case session::MessageKind::Error: seam.error(parent, text); break;
    case session::MessageKind::Warning: seam.warning(parent, text); break;
    case session::MessageKind::Information: seam.information(parent, text); break;
    }
}

void show(MessageSeam& seam, QWidget* parent, std::span<const session::Message> messages)
{
    for (const session::Message& message : messages)
        show(seam, parent, message);
}

} // namespace gui
