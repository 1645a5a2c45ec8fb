/*
 * Converts the three colour rules between the stored "kind;condition" entries and one text per
 * colour.
 */
#include "editor/measurementeditor/TMesEditInputOptions.h"

using namespace Qt::StringLiterals;

TMesEditColourRules TMesEditColourRules::FromList(const QStringList& entries)
{
    TMesEditColourRules rules;
    for (const QString& entry : entries) {
        // Only the first semicolon separates, so "red;a;b" gives Red the condition "a;b".
        const qsizetype separator = entry.indexOf(u';');
        if (separator < 0)
            continue;
        const QString kind = entry.left(separator).trimmed().toUpper();
        const QString condition = entry.mid(separator + 1);
        // When a kind occurs twice, the later entry replaces the earlier one.
        if (kind == u"GREEN"_s)
            rules.Green = condition;
        else if (kind == u"BLUE"_s)
            rules.Blue = condition;
        else if (kind == u"RED"_s)
            rules.Red = condition;
    }
    return rules;
}

QStringList TMesEditColourRules::ToList() const
{
    QStringList entries;
    // A condition of blanks alone trims to nothing and leaves no entry, so clearing an edit drops
    // its rule.
    const auto add = [&entries](const QString& kind, const QString& condition) {
        const QString kept = condition.trimmed().toUpper();
        if (!kept.isEmpty())
            entries.append(kind + kept);
    };
    add(u"green;"_s, Green);
    add(u"blue;"_s, Blue);
    add(u"red;"_s, Red);
    return entries;
}
