#pragma once

#include <QLineEdit>
#include <QString>

// Shared by the grain-size pages: an edit is given its text only when the text differs, so that
// refilling a page while the user types keeps the cursor where it is.
inline void ShowGrainText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}
