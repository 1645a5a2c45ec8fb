#pragma once

#include "gui/TBorlexComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

// A user's steps in a drop-down list of a page.
namespace ComboBoxSteps {

inline QStringList Items(const TBorlexComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// Types into the list's field as a user does and leaves it by Tab.
inline void TypeInto(TBorlexComboBox* list, const QString& text)
{
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->lineEdit(), nullptr);
    QApplication::setActiveWindow(list->window());
    list->setFocus(Qt::TabFocusReason);
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
    QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
}

// One step in the list by a key (arrows, Home, End), as a user picks another entry.
inline void Step(TBorlexComboBox* list, Qt::Key key)
{
    QApplication::setActiveWindow(list->window());
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, key);
    QApplication::processEvents();
}

} // namespace ComboBoxSteps
