#pragma once
// What the maintenance tests share: a modal dialog answered with a guard, a child found by its
// object name, and a button clicked with the mouse.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace testing_support {

// Runs `trigger`, which may open a modal dialog; `answer` gets the dialog once it is open and must
// close it. A dialog still open 3 seconds after it was answered is rejected and the test fails,
// instead of hanging. Returns whether a dialog opened.
inline bool answerModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& answer)
{
    bool opened = false;
    QElapsedTimer sinceAnswer;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!opened) {
            opened = true;
            sinceAnswer.start();
            answer(modal);
        } else if (sinceAnswer.elapsed() > 3000) {
            ADD_FAILURE() << "the dialog was not closed: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return opened;
}

template <class T>
T* childOf(const QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void click(const QWidget* dialog, const char* button)
{
    QPushButton* b = childOf<QPushButton>(dialog, button);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

} // namespace testing_support
