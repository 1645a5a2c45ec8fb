/*
 * Pivots a long table into one row per group with a column per parameter, and compares two tables
 * by identifier to report the rows they share. The pivot runs in passes: it lays out the columns
 * from the source's fields and its distinct parameter names, then walks the source rows and fills
 * the cells, finding each target row through a hash on the case-folded group values. The
 * comparison indexes this table's rows by identifier, marks those the source has too, and reports
 * them in row order. Both methods turn field names into positions first and read the records by
 * position afterwards.
 */
#include "schema/tables/TW_Table.h"

#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_CopyGUIDsDiff.h"
#include "schema/objecttypes/TW_CopyGUIDsDiffs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableConversionHooks.h"
#include "schema/tables/TW_TableData.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWTableConversionTransformDetail {

// One length serves all parameter columns; the pivot does not measure the values for it.
constexpr int32_t ParameterTextLength = 255;
// Joins the group values of a key; a plain concatenation would let "A"+"BC" meet "AB"+"C".
constexpr char16_t GroupKeySeparator = u'\x1f';

bool ContainsIgnoringCase(const QStringList& list, const QString& value)
{
    return list.contains(value, Qt::CaseInsensitive);
}

void CopyField(const TWClass_FieldDefs& source, qsizetype index, TWClass_FieldDefs& destination)
{
    destination.AppendFields(source, index, QString(), TAppendFieldsOptions(), index);
}

} // namespace TWTableConversionTransformDetail

// The source must be another table than this one, since fields and records here are cleared before
// the source is read. A missing field or an empty group list returns false after that clearing, so
// the old content is gone on failure too. Example, grouped by the first value: (P1, pH, 7), (P1,
// Cl, 20) and (P2, pH, 6) give the columns group, Cl, pH and the rows P1, 20, 7 and P2, empty, 6.
bool TWClass_Table::TransformLDMTable(const TWClass_Table& sourceTable,
                                      const TTableLDMTransformOptions& options)
{
    using namespace TWTableConversionTransformDetail;
    TWClass_FieldDefs* fields = FieldDefs();
    TWClass_TableData* data = TableData();
    const TWClass_FieldDefs* sourceFields = sourceTable.FieldDefs();
    const TWClass_TableData* sourceData = sourceTable.TableData();
    if (!fields || !data)
        return false;
    fields->Clear();
    data->ClearRecords();
    if (!sourceFields || !sourceData || options.GroupFields.isEmpty())
        return false;
    const qsizetype parameterIndex = sourceFields->FindFieldIndex(options.ParameterField);
    const qsizetype valueIndex = sourceFields->FindFieldIndex(options.ValueField);
    if (parameterIndex < 0 || valueIndex < 0)
        return false;

    // Entry g of this vector is column g of the result; the copying of group values into a new row
    // relies on that match.
    std::vector<qsizetype> groupIndexes;
    for (const QString& name : options.GroupFields) {
        const qsizetype index = sourceFields->FindFieldIndex(name);
        if (index < 0)
            return false;
        groupIndexes.push_back(index);
        CopyField(*sourceFields, index, *fields);
    }

    // Names are trimmed and compared without case, and the first spelling met becomes the column
    // name: "pH" followed by "PH " gives the single column "pH".
    QStringList parameters;
    for (qsizetype r = 0; r < sourceData->Count(); ++r) {
        const TWClass_Record* record = sourceData->Record(r);
        const QString parameter = record ? record->GetValue(parameterIndex).trimmed() : QString();
        if (!parameter.isEmpty() && !ContainsIgnoringCase(parameters, parameter))
            parameters.append(parameter);
    }
    // Sorting makes the column order independent of the row order. It has to come before the
    // fields are added, because position p in this list stands for column firstParameterField + p.
    std::sort(parameters.begin(), parameters.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    const qsizetype firstParameterField = fields->Count();
    for (const QString& parameter : parameters)
        fields->AddField(parameter, u"C"_s, uint8_t(0), ParameterTextLength);

    // Source columns that are neither group, parameter nor value get no column of their own. Their
    // definitions go into the table's class data and their values into the comment of each cell.
    auto extraFields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    std::vector<qsizetype> extraIndexes;
    for (qsizetype i = 0; i < sourceFields->Count(); ++i) {
        if (i == parameterIndex || i == valueIndex ||
            std::find(groupIndexes.begin(), groupIndexes.end(), i) != groupIndexes.end())
            continue;
        extraIndexes.push_back(i);
        CopyField(*sourceFields, i, *extraFields);
    }
    SetTableClassData(std::move(extraFields));

    QHash<QString, TWClass_Record*> recordsByGroup;
    for (qsizetype r = 0; r < sourceData->Count(); ++r) {
        const TWClass_Record* source = sourceData->Record(r);
        if (!source)
            continue;
        const QString parameter = source->GetValue(parameterIndex).trimmed();
        const QString value = source->GetValue(valueIndex).trimmed();
        // The names differ even without case, so at most one position can match. An empty
        // parameter matches none, as no empty name was collected.
        qsizetype parameterPosition = -1;
        for (qsizetype p = 0; p < parameters.size(); ++p) {
            if (QString::compare(parameters.at(p), parameter, Qt::CaseInsensitive) == 0)
                parameterPosition = p;
        }
        // Skipping before the row is looked up means that a group with nothing but empty values
        // gets no row at all.
        if (parameterPosition < 0 || value.isEmpty())
            continue;
        QString key;
        for (const qsizetype index : groupIndexes)
            key += source->GetValue(index) + GroupKeySeparator;
        // Groups that differ only in case share a row, which shows the spelling of the first
        // source row. Unlike parameter and value, group values are not trimmed, so "P1" and "P1 "
        // stay apart.
        key = key.toCaseFolded();
        // Looking up a new key inserts a null pointer; the reference lets the record created below
        // be stored in the hash without a second look-up.
        TWClass_Record*& target = recordsByGroup[key];
        if (!target) {
            target = data->AppendRecord();
            for (size_t g = 0; g < groupIndexes.size(); ++g)
                target->SetValue(static_cast<qsizetype>(g), source->GetValue(groupIndexes[g]));
        }
        const qsizetype targetIndex = firstParameterField + parameterPosition;
        // When a group has the same parameter more than once, the last source row wins, for the
        // value and for the comment alike.
        target->SetValue(targetIndex, value);
        if (!extraIndexes.empty()) {
            QStringList comment;
            for (const qsizetype index : extraIndexes)
                comment.append(sourceFields->GetFieldName(index) + u':' + source->GetValue(index));
            target->GetValueExtWrite(targetIndex)->SetMesComment(comment.join(u"\r\n"_s));
        }
    }
    return data->Count() > 0;
}

// Returns false as soon as one identifier occurs in both tables, and true when there is nothing to
// compare by. The list of differences is optional: with null only the result is worked out.
bool TWClass_Table::BorlexGUIDSOK(const TWClass_Table& sourceTable, TWClass_CopyGUIDsDiffs* diffs) const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    const TWClass_FieldDefs* sourceFields = sourceTable.FieldDefs();
    const TWClass_TableData* data = TableData();
    const TWClass_TableData* sourceData = sourceTable.TableData();
    if (!fields || !sourceFields || !data || !sourceData)
        return true;
    const auto bothHave = [&](const QString& name) {
        return fields->HasField(name) && sourceFields->HasField(name);
    };
    QString nameField;
    uint8_t typeObject = 0;
    // LONGNAME takes precedence over PRJ_NAME and sets the reported type to 1 instead of 0. A name
    // field counts only when both tables have it.
    if (bothHave(u"LONGNAME"_s)) {
        nameField = u"LONGNAME"_s;
        typeObject = 1;
    } else if (bothHave(u"PRJ_NAME"_s)) {
        nameField = u"PRJ_NAME"_s;
    } else {
        return true;
    }
    const QString guidField = u"BORLEXGUID"_s;
    const qsizetype guidIndex = fields->FindFieldIndex(guidField);
    const qsizetype sourceGuidIndex = sourceFields->FindFieldIndex(guidField);
    if (guidIndex < 0 || sourceGuidIndex < 0)
        return true;
    const qsizetype nameIndex = fields->FindFieldIndex(nameField);
    const qsizetype sourceNameIndex = sourceFields->FindFieldIndex(nameField);

    struct TCompareItem
    {
        QString DestName;
        QString SourceName;
        bool Equal = false;
    };
    QHash<QString, TCompareItem> items;
    // A QHash has no dependable order, so the identifiers are also listed in row order for the
    // report.
    QStringList order;
    for (qsizetype r = 0; r < data->Count(); ++r) {
        const TWClass_Record* record = data->Record(r);
        const QString guid = record ? record->GetValue(guidIndex) : QString();
        // Of several rows with the same identifier the first one supplies the name. Identifiers
        // are compared exactly, with case.
        if (guid.isEmpty() || items.contains(guid))
            continue;
        items.insert(guid, TCompareItem{record->GetValue(nameIndex), QString(), false});
        order.append(guid);
    }
    for (qsizetype r = 0; r < sourceData->Count(); ++r) {
        const TWClass_Record* record = sourceData->Record(r);
        const QString guid = record ? record->GetValue(sourceGuidIndex) : QString();
        auto found = items.find(guid);
        if (guid.isEmpty() || found == items.end())
            continue;
        // A repeated identifier in the source overwrites the name, so here the last row supplies
        // it.
        found->SourceName = record->GetValue(sourceNameIndex);
        found->Equal = true;
    }
    bool ok = true;
    for (const QString& guid : order) {
        const TCompareItem& item = items[guid];
        if (!item.Equal)
            continue;
        ok = false;
        if (!diffs)
            continue;
        auto* diff = diffs->AddClassToCollection<TWClass_CopyGUIDsDiff>();
        diff->SetGUID(guid);
        diff->SetTypeObject(typeObject);
        diff->SetDestName(item.DestName);
        diff->SetSourceName(item.SourceName);
        diff->SetIsEqualGUID(true);
    }
    return ok;
}
