// Copying, clearing, comparing and matching the values of records, and database rows.

#include "schema/tables/TW_Record.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TRecordMatchItems.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_ExecuteCommand.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWRecordCompareDetail {

// The same limit of 65535 that the access methods apply; keep both in step with the uint16_t field
// index of the store.
constexpr qsizetype HighestFieldIndex = std::numeric_limits<uint16_t>::max();
// Transfer rows address their columns with 16-bit signed numbers.
constexpr qsizetype HighestColumnIndex = std::numeric_limits<int16_t>::max();

} // namespace TWRecordCompareDetail

// Copies the values only; RecordID and the record state are not changed here.
void TWClass_Record::AssignValues(const TWClass_Record& source)
{
    FValues.AssignFrom(source.FValues);
}

void TWClass_Record::Clear()
{
    FValues.Clear();
}

void TWClass_Record::ClearValues(qsizetype startField)
{
    // The start field itself goes too: 5 keeps fields 0 to 4, and 0 or less empties the record.
    FValues.RemoveIf([startField](uint16_t field) { return field >= startField; });
}

bool TWClass_Record::IsEmpty() const
{
    return FValues.Count() == 0;
}

void TWClass_Record::ValuesOffsetFieldIndex(int32_t offset)
{
    // Entries that would leave the range go first, as the cast in the second step would wrap them:
    // field 1 with offset -2 would turn up as field 65535. The sum is formed in qsizetype so that
    // the test sees the true result.
    FValues.RemoveIf([offset](uint16_t field) {
        const qsizetype moved = static_cast<qsizetype>(field) + offset;
        return moved < 0 || moved > TWRecordCompareDetail::HighestFieldIndex;
    });
    FValues.RemapFields([offset](uint16_t field) { return static_cast<uint16_t>(field + offset); });
}

// The list is indexed by the old field and gives the new one. With {2, -1, 0} field 0 moves to 2,
// field 1 is dropped and field 2 moves to 0. Fields past the end of the list are dropped as well.
void TWClass_Record::MapValues(const std::vector<int32_t>& destinationFields)
{
    auto target = [&destinationFields](uint16_t field) -> int32_t {
        return field < destinationFields.size() ? destinationFields[field] : -1;
    };
    // A field index occurs once in a record: of entries mapped onto the same field the first stays.
    QSet<int32_t> taken;
    // Decisions are kept by position in the walk, not by field, so one entry can be dropped while
    // another with the same target stays.
    std::vector<bool> dropped;
    FValues.ForEach([&](uint16_t field, const TRecordValueView&) {
        const int32_t index = target(field);
        const bool keep =
            index >= 0 && index <= TWRecordCompareDetail::HighestFieldIndex && !taken.contains(index);
        if (keep)
            taken.insert(index);
        dropped.push_back(!keep);
    });
    size_t position = 0;
    // The counter relies on RemoveIf asking once for each entry, in the same order in which
    // ForEach visited them.
    FValues.RemoveIf([&dropped, &position](uint16_t) { return dropped[position++]; });
    // All targets are read before any index changes, so that swapped fields do not collide.
    FValues.RemapFields([&target](uint16_t field) { return static_cast<uint16_t>(target(field)); });
}

// Copies source fields 0 to sourceCount - 1 to startIndex and up. Empty source values are written
// too, so they overwrite what the target field held.
void TWClass_Record::AddValues(const TWClass_Record& source, qsizetype sourceCount, bool copyExtMesData,
                               qsizetype startIndex)
{
    // Beyond the highest storable index nothing can be read or written.
    const qsizetype count = std::min(sourceCount, TWRecordCompareDetail::HighestFieldIndex + 1);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype target = startIndex + i;
        SetValue(target, source.GetValue(i));
        if (!copyExtMesData)
            continue;
        // Only an existing source extension is copied. Without one, nothing is done to the
        // target's extension, whereas CopyValue clears it.
        if (const TMEMClass_MesValueExtension* extension = source.GetValueExtRead(i)) {
            // Gives null when the target has no entry, for instance because its index lies out of
            // range; the extension is then left out.
            if (TMEMClass_MesValueExtension* own = GetValueExtWrite(target))
                own->Assign(*extension);
        }
    }
}

// Matches fields by name, so the two tables may order their fields differently. A field unknown to
// the source keeps its value, while one that is known but empty there is overwritten with the
// empty text.
void TWClass_Record::AddValuesByName(const TWClass_Record& source, const TWClass_FieldDefs& sourceFields)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return;
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        const qsizetype sourceIndex = field ? sourceFields.FindFieldIndex(field->Field_Name()) : -1;
        if (sourceIndex >= 0)
            SetValue(i, source.GetValue(sourceIndex));
    }
}

void TWClass_Record::CopyValue(const TWClass_Record& source, qsizetype sourceIndex,
                               qsizetype destinationIndex)
{
    // The value goes first because GetValueExtWrite gives an extension only to a field that
    // already has an entry.
    SetValue(destinationIndex, source.GetValue(sourceIndex));
    if (const TMEMClass_MesValueExtension* extension = source.GetValueExtRead(sourceIndex)) {
        if (TMEMClass_MesValueExtension* own = GetValueExtWrite(destinationIndex))
            own->Assign(*extension);
    } else {
        // Removes the old extension, so that comments or conditions of the former value do not
        // stay with the copied one.
        ValueExtClear(destinationIndex);
    }
}

// Tells whether CombineRecord would lose nothing: from startField on, each value of the other
// record must meet an empty field here or the same text.
bool TWClass_Record::CanCombineRecord(const TWClass_Record& other, qsizetype startField) const
{
    bool combinable = true;
    other.FValues.ForEach([&](uint16_t field, const TRecordValueView& value) {
        // ForEach has no early exit, so after the first conflict the remaining values are only
        // passed over.
        if (!combinable || field < startField)
            return;
        TRecordValueView own;
        GetValueView(field, own);
        if (!own.IsEmpty() && !TRecordValueStore::SameText(own, value))
            combinable = false;
    });
    return combinable;
}

// Fills gaps only; a value already present here stays, even if the other record has a different
// one. Call CanCombineRecord first where conflicts matter.
void TWClass_Record::CombineRecord(const TWClass_Record& other, qsizetype startField)
{
    // Read first: the other record may be this one.
    std::vector<std::pair<uint16_t, QString>> taken;
    other.FValues.ForEach([&](uint16_t field, const TRecordValueView& value) {
        if (field >= startField && GetValueEmpty(field))
            taken.emplace_back(field, value.ToString());
    });
    for (const auto& [field, text] : taken) {
        // Tested again because an earlier pair may have filled the field meanwhile; the first text
        // then stays.
        if (GetValueEmpty(field))
            SetValue(field, text);
    }
}

// Both ends belong to the range, so 2 and 4 compare fields 2, 3 and 4. A range whose end lies
// before its start compares nothing and gives true.
bool TWClass_Record::CompareRecord(const TWClass_Record& other, qsizetype fromValue, qsizetype toValue) const
{
    // Outside the storable indexes both records hold nothing, which compares equal.
    const qsizetype from = std::max<qsizetype>(fromValue, 0);
    // Cuts off a very large toValue, which would otherwise cost a long loop over indexes that hold
    // nothing.
    const qsizetype to = std::min(toValue, TWRecordCompareDetail::HighestFieldIndex);
    for (qsizetype i = from; i <= to; ++i) {
        TRecordValueView own;
        TRecordValueView others;
        GetValueView(i, own);
        other.GetValueView(i, others);
        if (!TRecordValueStore::SameText(own, others))
            return false;
    }
    return true;
}

// Walks the values of this record, so a field that only the other record holds is not listed.
// Upper and lower case count as equal here, so the outcome can differ from that of CompareRecord.
void TWClass_Record::Compare_GetDifferentFields(const TWClass_Record& other,
                                                TBorlexIntegerCollection& diffList) const
{
    FValues.ForEach([&](uint16_t field, const TRecordValueView& value) {
        TRecordValueView others;
        if (!other.GetValueView(field, others) || !Ext_SameTextAZ(value.ToString(), others.ToString()))
            diffList.Add(field);
    });
}

bool TWClass_Record::HasValueForFieldList(const QStringList& fieldList) const
{
    for (const QString& name : fieldList) {
        // Names that this record's table does not know are passed over, so one list can serve
        // several tables.
        const qsizetype index = FindFieldIndex(name);
        if (index >= 0 && !GetValueEmpty(index))
            return true;
    }
    return false;
}

bool TWClass_Record::FieldsContains(const QString& searchString, const TWClass_IDList& fieldList) const
{
    for (qsizetype i = 0; i < fieldList.Count(); ++i) {
        // The IDs in the list are used directly as field indexes.
        if (Ext_ContainsText(searchString, GetValue(static_cast<qsizetype>(fieldList.GetID(i)))))
            return true;
    }
    return false;
}

// All items must match, and the first mismatch ends the check. An empty list, or one with null
// items only, gives true, so a caller that needs a real key has to make sure there is one.
bool TWClass_Record::RecordMatch(const TWClass_Record& importRecord,
                                 const TRecordMatchItems& matchItems) const
{
    for (const TRecordMatchItem* item : matchItems) {
        if (!item)
            continue;
        const QString own = GetValue(item->DestValueIndex);
        const QString imported = importRecord.GetValue(item->SourceValueIndex);
        bool match = true;
        switch (item->DestFieldType) {
        case brlxft_Text:
        case brlxft_Memo:
            match = item->MatchCaseSensitive ? own == imported : Ext_SameTextAZ(own, imported);
            break;
        case brlxft_Small:
        case brlxft_Long:
            // Whole numbers are compared as text, so 7 and 07 do not match. Both sides are
            // expected in the plain form that SetValueInt writes.
            match = own == imported;
            break;
        case brlxft_Double:
            match = Ext_SameFloatText(own, imported);
            break;
        case brlxft_Date: {
            // With a source format the imported text is first brought into the date form of
            // records; without one it is taken to have that form already.
            const QString date = item->SourceDateFormat.isEmpty()
                                     ? imported
                                     : Ext_ImportDateTimeText(imported, item->SourceDateFormat, false);
            // Validity is tested before the conversion, so the reader sees only accepted texts.
            // The comparison uses the dates themselves, not their spelling.
            match = Ext_IsValidDateText(own) && Ext_IsValidDateText(date) &&
                    Ext_StrToDateDMY(own) == Ext_StrToDateDMY(date);
            break;
        }
        case brlxft_TimeStamp: {
            const QString stamp = item->SourceDateFormat.isEmpty()
                                      ? imported
                                      : Ext_ImportDateTimeText(imported, item->SourceDateFormat, true);
            // GetValueTimeStamp gives 0.0 for an empty field, so an empty stamp is set to 0.0 as
            // well. Two empty values thus match if the validity check lets empty texts through.
            match = Ext_IsValidDateTimeText(own) && Ext_IsValidDateTimeText(stamp) &&
                    GetValueTimeStamp(item->DestValueIndex) ==
                        (stamp.isEmpty() ? 0.0 : Ext_StrToDateTimeDMY(stamp));
            break;
        }
        // These types are not compared and never prevent a match.
        case brlxft_Blob:
        case brlxft_Unknown:
            break;
        }
        if (!match)
            return false;
    }
    return true;
}

// --- Database rows -------------------------------------------------------------------------------------

void TWClass_Record::AssignToDFRecord(TWDO_DF_DataRecord& destination) const
{
    // The old columns are freed first, so the row holds just the values of this record afterwards.
    // RecID of the row is not set here.
    destination.Data.FreeAll();
    FValues.ForEach([&destination](uint16_t field, const TRecordValueView& value) {
        // Columns above 32767 are left out, as the cast to int16_t would turn them negative. Empty
        // values get no column.
        if (field <= TWRecordCompareDetail::HighestColumnIndex && !value.IsEmpty())
            destination.Data.Insert(new TWDO_DF_ColEntry(static_cast<int16_t>(field), value.ToString()));
    });
}

TWDO_DF_DataRecord* TWClass_Record::AddDFRecord(TWDO_DF_ExecuteCommand& executeCommand) const
{
    // The row is created by the command and filled in place; the returned pointer lets the caller
    // complete it, for example with the record ID.
    TWDO_DF_DataRecord* row = executeCommand.AppendRecord();
    AssignToDFRecord(*row);
    return row;
}

void TWClass_Record::AssignFromDFRecord(const TWDO_DF_DataRecord& source)
{
    AssignFromDFRecordOffset(source, 0, 0);
}

void TWClass_Record::AssignFromDFRecordOffset(const TWDO_DF_DataRecord& source, int32_t sourceStart,
                                              int32_t destinationOffset)
{
    // The record is emptied first, so a field without a column in the row ends up empty instead of
    // keeping its former value.
    Clear();
    RecordID = source.RecID;
    for (const TWDO_DF_ColEntry* column : source.Data) {
        // The start is tested on the source column, before the offset is added: with start 3 and
        // offset -3, column 3 goes to field 0 and columns 0 to 2 are skipped. SetValue ignores
        // targets below 0.
        if (column && column->Idx >= sourceStart)
            SetValue(static_cast<qsizetype>(column->Idx) + destinationOffset, column->HDat);
    }
}
