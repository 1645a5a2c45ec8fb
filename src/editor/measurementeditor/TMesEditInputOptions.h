#pragma once

#include <QString>
#include <QStringList>

// The three colour rules of the input options as their edits show them and as the options keep
// them: entries "green;", "blue;" or "red;" followed by the condition.
struct TMesEditColourRules
{
    QString Green;
    QString Blue;
    QString Red;

    // The rules of the stored entries (the kind compared ignoring case; other entries ignored).
    static TMesEditColourRules FromList(const QStringList& entries);
    // The entries to store, green, blue and red in this order, each only with a condition: trimmed
    // and upper-cased.
    QStringList ToList() const;
};
