#pragma once
// The main window on the window fixture (tests/mainwindow/fixture.h) for the tests of the area
// and currency dialogs, and a guarded way to act in a modal dialog: the action runs once the
// dialog is open, and a dialog still open after a few seconds is closed with a failure instead of
// hanging the test.

#include "fixture.h"
#include "gui/countryimages.h"
#include "gui/text.h"
#include "mainwindow/mainwindow.h"
#include "recordingmessages.h"
#include "session/session.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testing_support {

inline const gui::CountryImages& sharedImages()
{
    static const gui::CountryImages images;
    return images;
}

// Runs `act` on the modal dialog that the next command opens, from within its event loop.
inline void whenModal(std::function<void(QDialog*)> act)
{
    auto* poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    auto acted = std::make_shared<QPointer<QDialog>>();
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!*acted && dialog && dialog->isVisible()) {
            *acted = dialog;
            act(dialog);
        }
        const bool open = *acted && (*acted)->isVisible();
        if (!open && (*acted || started->elapsed() > 5000)) {
            if (!*acted)
                ADD_FAILURE() << "no dialog opened";
            poll->deleteLater();
            poll->stop();
        } else if (open && started->elapsed() > 8000) {
            ADD_FAILURE() << "the dialog stayed open";
            (*acted)->reject();
        }
    });
    poll->start(10);
}

class AreaWindowTest : public ::testing::Test {
protected:
    void open()
    {
        window = std::make_unique<mainwindow::MainWindow>(session, messages, sharedImages());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        messages.clear();
    }
    template <class T>
    T* child(QObject* parent, const char* name) const
    {
        T* w = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* action(const char* name) const { return child<QAction>(window.get(), name); }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    WindowFixture files;
    session::Session session{files.dir()};
    RecordingMessages messages;
    std::unique_ptr<mainwindow::MainWindow> window;
};

} // namespace testing_support
