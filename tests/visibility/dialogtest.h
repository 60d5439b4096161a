#pragma once
// What the dialog tests share: a session started on the visibility data set, the recording
// message seam, and the user's mouse on buttons and list rows.

#include "gui/text.h"
#include "qtprint.h"
#include "recordingmessages.h"
#include "session/session.h"
#include "visibilityfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class DialogTest : public VisibilityFixture {
protected:
    template <class T>
    static T* child(const QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(const QWidget* dialog, const char* button)
    {
        QTest::mouseClick(child<QAbstractButton>(dialog, button), Qt::LeftButton);
    }
    static void clickLine(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    }
    static QStringList lines(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    static QList<int> markedRows(const QListWidget* list)
    {
        QList<int> out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                out << i;
        return out;
    }
    static QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

    RecordingMessages messages;
};

} // namespace testing_support
