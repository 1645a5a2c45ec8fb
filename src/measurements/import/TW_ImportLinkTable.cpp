#include "measurements/import/TW_ImportLinkTable.h"

#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

bool TW_ImportLinkTable::SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int32_t TW_ImportLinkTable::Find(qsizetype column, const QString& text, Qt::CaseSensitivity cs) const
{
    for (int32_t r = 0; r < FLinks.RecordCount(); ++r) {
        if (FLinks.GetRecord(r)->GetValue(column).compare(text, cs) == 0)
            return r;
    }
    return -1;
}

QString TW_ImportLinkTable::Lookup(qsizetype keyColumn, const QString& key, qsizetype valueColumn) const
{
    const int32_t r = Find(keyColumn, key);
    return r >= 0 ? FLinks.GetRecord(r)->GetValue(valueColumn) : QString();
}

qsizetype TW_ImportLinkTable::FirstFreeSource(qsizetype sourceColumn, const QStringList& sources,
                                              const std::function<bool(const QString&)>& matches) const
{
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (!Has(sourceColumn, sources.at(i)) && matches(sources.at(i)))
            return i;
    }
    return -1;
}

bool TW_ImportLinkTable::AutoLinkFields(
    const TWClass_FieldDefs& offered, qsizetype fieldColumn, qsizetype sourceColumn,
    const QStringList& sources, const std::function<bool(const TWClass_FieldDef&, const QString&)>& matches,
    const std::function<void(const TWClass_FieldDef&, const QString&)>& addLink)
{
    bool added = false;
    for (qsizetype i = 0; i < offered.Count(); ++i) {
        const TWClass_FieldDef* field = offered.FieldDef(i);
        if (!field || Has(fieldColumn, field->Field_Name()))
            continue;
        const qsizetype source = FirstFreeSource(
            sourceColumn, sources, [&](const QString& candidate) { return matches(*field, candidate); });
        if (source >= 0) {
            addLink(*field, sources.at(source));
            added = true;
        }
    }
    return added;
}

bool TW_ImportLinkTable::DeleteInvalid(const std::function<bool(const TWClass_Record&)>& isValid)
{
    bool removed = false;
    for (int32_t r = FLinks.RecordCount() - 1; r >= 0; --r) {
        if (!isValid(*FLinks.GetRecord(r))) {
            FLinks.DeleteRecord(r);
            removed = true;
        }
    }
    return removed;
}

void TW_ImportLinkTable::AssignSystemStructure(const QString& systemTable)
{
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(systemTable))
        FLinks.TableStructure()->AssignClass(system);
}

void TW_ImportLinkTable::AddFieldsExcept(TWClass_FieldDefs& offered, const TWClass_FieldDefs& fields,
                                         const QStringList& excluded)
{
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const TWClass_FieldDef* field = fields.FieldDef(i);
        if (field && !excluded.contains(field->Field_Name(), Qt::CaseInsensitive))
            offered.AddClassCopyToCollection(field);
    }
}
