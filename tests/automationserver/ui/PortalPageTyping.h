#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// The field of a page in a property host: its text selected and replaced key by key, then left
// with Tab. The focus comes by the reason given (the keyboard's Tab opens the macro editor of the
// fields that open it when entered).
inline void TypeIntoPortalField(QWidget* window, QLineEdit* field, const QString& text,
                                Qt::FocusReason reason = Qt::TabFocusReason)
{
    window->activateWindow();
    field->setFocus(reason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
}
