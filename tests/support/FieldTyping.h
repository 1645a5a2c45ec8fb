#pragma once

// Header only: typing into a field as a user does, for tests that bind frames without a window
// driver. Files take it with "using FieldTyping::TypeInto;" in their own namespace.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace FieldTyping {

// Replaces the field's text as a user does: everything selected, the text typed key by key (an
// empty text deletes the selection), the field left by Tab.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace FieldTyping
