#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_Table;

// The link table of an import's link class: one record per link, one column naming what is linked
// (a target field or measuring point), another the source column or value that feeds it. The link
// classes share these searches and clean-ups; the view holds nothing but the table. A helper, not a
// base class: the link classes keep their own class numbers and stored properties.
class TW_ImportLinkTable
{
public:
    explicit TW_ImportLinkTable(TWClass_Table& links) : FLinks(links) {}

    // Link texts (field names, source columns and values) match ignoring case.
    static bool SameText(const QString& a, const QString& b);

    // The first link whose value in the column equals the text (ignoring case unless told); -1 when
    // there is none.
    int32_t Find(qsizetype column, const QString& text, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
    bool Has(qsizetype column, const QString& text, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const
    {
        return Find(column, text, cs) >= 0;
    }
    // The value in valueColumn of the first link whose keyColumn equals the key (ignoring case);
    // empty when there is none.
    QString Lookup(qsizetype keyColumn, const QString& key, qsizetype valueColumn) const;
    // The position in sources of the first one that no link has in sourceColumn yet (ignoring case)
    // and that matches; -1 when there is none.
    qsizetype FirstFreeSource(qsizetype sourceColumn, const QStringList& sources,
                              const std::function<bool(const QString&)>& matches) const;
    // Links every offered field that has no link in fieldColumn yet to the first free source that
    // matches it, through addLink; true when a link was added.
    bool AutoLinkFields(const TWClass_FieldDefs& offered, qsizetype fieldColumn, qsizetype sourceColumn,
                        const QStringList& sources,
                        const std::function<bool(const TWClass_FieldDef&, const QString&)>& matches,
                        const std::function<void(const TWClass_FieldDef&, const QString&)>& addLink);
    // Removes every link that is not valid; true when one was removed.
    bool DeleteInvalid(const std::function<bool(const TWClass_Record&)>& isValid);
    // Gives the link table the structure of the named system table, when the program has it.
    void AssignSystemStructure(const QString& systemTable);

    // Appends to the fields a link class offers copies of those fields whose names the excluded
    // list lacks (ignoring case).
    static void AddFieldsExcept(TWClass_FieldDefs& offered, const TWClass_FieldDefs& fields,
                                const QStringList& excluded);

private:
    TWClass_Table& FLinks;
};
