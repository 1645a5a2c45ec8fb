// Table conversions that work field by field: unit systems, interpretation, sample timestamps,
// spreadsheet dates, device exports and collections of model objects.
#include "schema/tables/TW_Table.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/util/W3_TC.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TSVO_InterpretationType.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWTableConversionFieldsDetail {

// Field length of each parameter column, whose cells hold two columns of a PPA> line joined into
// one text.
constexpr int32_t OctowareParameterLength = 255;
// The five leading fields of a device export table; the parameters follow.
constexpr qsizetype OctowareFixedFields = 5;

// Shared by both transfer directions, so that an unlisted property type raises the same text
// whichever way the data goes.
QString UndefinedPropertyTypeMessage()
{
    return u"TW_Table: PropertyType undefined"_s;
}

// The value of one object property written into record field index.
void PropertyToRecord(const TW_Property& property, TWClass_Record& record, qsizetype index)
{
    const TWVariant value = property.GetVariantValue();
    // The property's stream tag picks the record setter, so the cell is written as text, real or
    // integer according to the declared type of the property.
    switch (property.Tag()) {
    case TW_PropertyString::StreamTag:
    case TW_PropertyMemo::StreamTag:
        record.SetValue(index, value.ToString());
        break;
    case TW_PropertyReal::StreamTag:
    case TW_PropertyDateTime::StreamTag:
        record.SetValueReal(index, value.ToDouble());
        break;
    case TW_PropertyByte::StreamTag:
    case TW_PropertyInt16::StreamTag:
    case TW_PropertyInt32::StreamTag:
    case TW_PropertyWord16::StreamTag:
        record.SetValueInt(index, value.ToInt32());
        break;
    case TW_PropertyWord32::StreamTag:
        // A Word32 can exceed the Int32 range: 3000000000 is above 2147483647. It therefore goes
        // in as a real with 0 decimals; a double holds each 32-bit integer exactly.
        record.SetValueReal(index, 0, static_cast<double>(value.ToWord32()));
        break;
    default:
        // Raising here keeps a property type without a rule from passing as an empty cell.
        throw EBorlexError::CreateStr(UndefinedPropertyTypeMessage());
    }
}

// Record field index written into the object property of the ident; the property's own value
// class narrows integers as it does for every assignment.
void RecordToProperty(const TWClass_Record& record, qsizetype index, const TW_Property& property,
                      TW_Borlex& object, uint8_t ident)
{
    // Counterpart of PropertyToRecord; a property type added to one switch needs its case in the
    // other too, or the round trip ends in the exception below. Date and time values have a setter
    // of their own here, although they share the real branch on the way into the record.
    switch (property.Tag()) {
    case TW_PropertyString::StreamTag:
    case TW_PropertyMemo::StreamTag:
        object.SetPropertyValue(ident, TWVariant(record.GetValue(index)));
        break;
    case TW_PropertyDateTime::StreamTag:
        object.SetPVTDateTime(ident, record.GetValueReal(index));
        break;
    case TW_PropertyReal::StreamTag:
    case TW_PropertyWord32::StreamTag:
        // Word32 is read back as a real for the same reason it was written as one: the Int32 route
        // ends at 2147483647.
        object.SetPropertyValue(ident, TWVariant::FromDouble(record.GetValueReal(index)));
        break;
    case TW_PropertyByte::StreamTag:
    case TW_PropertyInt16::StreamTag:
    case TW_PropertyInt32::StreamTag:
    case TW_PropertyWord16::StreamTag:
        object.SetPropertyValue(ident, TWVariant::FromInt32(record.GetValueInt(index)));
        break;
    default:
        throw EBorlexError::CreateStr(UndefinedPropertyTypeMessage());
    }
}

// The item of the collection that the tag names. The tag is untyped and may outlive what it once
// named, so it is only compared with the collection's items, never followed.
TW_Borlex* CollectionItemOfTag(const TW_Borlex& collection, const void* tag)
{
    // A record that was not made from an object has no tag and so no original.
    if (!tag)
        return nullptr;
    for (const auto& item : collection.Items()) {
        // CollectionClassToTable stores the tag from a TW_Borlex pointer. The item is brought to
        // that same pointer type before the addresses are compared, because another base of the
        // same object may have a different address.
        if (static_cast<const void*>(item->AsBorlex()) == tag)
            return item->AsBorlex();
    }
    return nullptr;
}

// The text after the first '>' of a tagged export line.
QString AfterMarker(const QString& text)
{
    // "PPA>Lead" gives "Lead". Without a '>' indexOf returns -1, so mid starts at 0 and the whole
    // text comes back.
    return text.mid(text.indexOf(u'>') + 1);
}

// Index of the first entry equal to value apart from case, or -1. Both passes of
// TransformOctowareTable look names up through it, so they agree on which spellings are one
// parameter.
qsizetype IndexIgnoringCase(const QStringList& list, const QString& value)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (QString::compare(list.at(i), value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace TWTableConversionFieldsDetail

// Expects stored values in the basic unit of their field and overwrites them in place. Nothing
// here marks a value as converted, so a second call would convert the results again.
void TWClass_Table::UNITSYSTEM_ConvertValues(const QString& unitSystem, TConvertValuesOptions options)
{
    TWClass_FieldDefs* fields = FieldDefs();
    TWClass_TableData* data = TableData();
    if (unitSystem.isEmpty() || !fields || !data)
        return;
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        std::unique_ptr<TAffineConstant> factor;
        // A field is skipped unless it both asks for a conversion and supplies the factor used for
        // all its records.
        if (!field || !field->NeedFromBasicUnitConvert(unitSystem, factor) || !factor)
            continue;
        const int32_t decimals = field->GetNumericDisplayDecimals(unitSystem);
        const bool negativeAllowed = field->MesParamNegativeAllowed();
        for (qsizetype r = 0; r < data->Count(); ++r) {
            TWClass_Record* record = data->Record(r);
            if (!record || record->GetValueEmpty(i))
                continue;
            bool isNumber = false;
            const double number = record->GetValueReal(i, isNumber);
            // A text that is no number would otherwise be overwritten with a converted 0.
            if (!isNumber || (!negativeAllowed && IsNoDataValue(number)))
                continue;
            const double converted = factor->Transform(number);
            // With rounding, the value is stored with the decimals the target unit system
            // displays; otherwise the converted number is passed on without a decimal count.
            if (options.testFlag(usccvop_RoundValues))
                record->SetValueReal(i, decimals, converted);
            else
                record->SetValueReal(i, converted);
        }
    }
}

void TWClass_Table::MakeInterpretation(QFlags<TSVO_InterpretationType> whatToDo)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return;
    TableData()->WorkAllRecords(
        [fields, whatToDo](TWClass_Record* record) { record->MakeInterpretation(*fields, whatToDo); });
}

void TWClass_Table::MakeMesLoadInterpretation(QFlags<TMESLoadOption> whatToDo)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    // Without mlopt_InterpreteNumeric nothing happens, whatever other options are set; with it,
    // the full set is handed to each record.
    if (!fields || !whatToDo.testFlag(mlopt_InterpreteNumeric))
        return;
    TableData()->WorkAllRecords(
        [fields, whatToDo](TWClass_Record* record) { record->MakeMesLoadInterpretation(*fields, whatToDo); });
}

void TWClass_Table::RecodeInputCodes()
{
    const TWClass_TableStructure* structure = TableStructure();
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!structure || !fields || !fields->HasRecodeDictionaries())
        return;
    // Recoding is limited to the records that UpdatedRecords yields; the others keep their codes.
    for (TWClass_Record* record : TableData()->UpdatedRecords())
        record->RecodeInputCodes(*structure);
}

void TWClass_Table::AddValuesToAllRecords(const TWClass_Record& source, qsizetype sourceCount,
                                          bool copyExtMesData, qsizetype startIndex)
{
    TableData()->WorkAllRecords(
        [&](TWClass_Record* record) { record->AddValues(source, sourceCount, copyExtMesData, startIndex); });
}

// Replaces a date field and a time field by one timestamp field. The stamp is first appended and
// filled, then the records are mapped to the new order, and last the field definitions are brought
// into that same order.
void TWClass_Table::BuildSMPDATTIM()
{
    TWClass_FieldDefs* fields = FieldDefs();
    TWClass_TableData* data = TableData();
    if (!fields || !data)
        return;
    // The empty prefix comes first, so an unprefixed SMPDATE and SMPTIME win over a pair such as
    // "TAB:SMPDATE" and "TAB:SMPTIME".
    QStringList prefixes{QString()};
    TBorlexStringList tableNames;
    fields->GetTableNames(tableNames);
    for (int i = 0; i < tableNames.Count(); ++i)
        prefixes.append(tableNames[i] + u':');

    QString prefix;
    qsizetype dateIndex = -1;
    qsizetype timeIndex = -1;
    for (const QString& candidate : prefixes) {
        dateIndex = fields->FindFieldIndex(candidate + u"SMPDATE"_s);
        timeIndex = fields->FindFieldIndex(candidate + u"SMPTIME"_s);
        // Both fields must be found under one prefix, so the date of one table is not combined
        // with the time of another.
        if (dateIndex >= 0 && timeIndex >= 0) {
            prefix = candidate;
            break;
        }
    }
    // After a search without a match the indexes are those of the last candidate, at least one of
    // them negative.
    if (dateIndex < 0 || timeIndex < 0)
        return;

    // Appended at the end, so dateIndex and timeIndex stay valid while the stamps are computed.
    fields->AddField(prefix + u"SMPDATTIM"_s, u"S"_s, uint16_t(5186), 0u, uint16_t(0), uint8_t(10), 20);
    const qsizetype stampIndex = fields->Count() - 1;
    for (qsizetype r = 0; r < data->Count(); ++r) {
        TWClass_Record* record = data->Record(r);
        const double stamp = record ? record->GetValueTimeStamp(dateIndex, timeIndex) : 0.0;
        // 0.0 stands for no timestamp, and the new cell is then left unset.
        if (stamp != 0.0)
            record->SetValueTimeStamp(stampIndex, stamp);
    }

    // The timestamp takes the date field's place; date and time fields go.
    auto arranged = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // With A, SMPDATE, SMPTIME, B and the stamp at index 4, i = 0 takes A, i = 1 takes field 4, i
    // = 2 is skipped and i = 3 takes B: the result is A, SMPDATTIM, B.
    for (qsizetype i = 0; i < stampIndex; ++i) {
        if (i == timeIndex)
            continue;
        const qsizetype from = i == dateIndex ? stampIndex : i;
        arranged->AppendFields(*fields, from, QString(), TAppendFieldsOptions(), from);
    }
    // Must come before the definitions are moved, while they still describe the layout the records
    // have.
    MapToStructure(*arranged);
    // The structure keeps its own field definitions, moved into the arranged order.
    fields->MoveItem(stampIndex, dateIndex);
    // The move pushes the date field to dateIndex + 1 and shifts a time field behind it by one as
    // well; a time field before the date stays put. With date 1 and time 2 they now stand at 2 and
    // 3.
    const qsizetype movedTime = timeIndex > dateIndex ? timeIndex + 1 : timeIndex;
    // The higher index goes first, since removing the lower one would shift the other.
    fields->AtFree(std::max(dateIndex + 1, movedTime));
    fields->AtFree(std::min(dateIndex + 1, movedTime));
}

void TWClass_Table::ConvertXLSDates()
{
    TWClass_FieldDefs* fields = FieldDefs();
    TWClass_TableData* data = TableData();
    if (!fields || !data)
        return;
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field || !(field->IsDateField() || field->IsTimeStampField()))
            continue;
        for (qsizetype r = 0; r < data->Count(); ++r) {
            TWClass_Record* record = data->Record(r);
            if (!record || record->GetValueEmpty(i))
                continue;
            const double stamp = record->GetValueTimeStamp(i);
            // A whole number is a day without a time of day and is rewritten as a date: 45000.0
            // is, 45000.5 keeps its cell as it was.
            if (stamp != 0.0 && std::floor(stamp) == stamp)
                record->SetValueDate(i, stamp);
        }
        // The field becomes text after its records are done, so the loop above still works on a
        // date or timestamp field.
        field->SetField_Type(u"C"_s);
        field->DatesAsText = true;
    }
}

bool TWClass_Table::TransformOctowareTable(const QString& fileName)
{
    using namespace TWTableConversionFieldsDetail;
    TWClass_FieldDefs* fields = FieldDefs();
    TWClass_TableData* data = TableData();
    if (!fields || !data)
        return false;
    // The old content goes before the file is read, so the table is also empty when reading raises
    // an exception.
    fields->Clear();
    data->ClearRecords();

    // The export is split at backslashes into a scratch table. It has no header, so its first line
    // counts as data like the others.
    auto lines = TW_Borlex::CreateRoot<TWClass_Table>();
    lines->ReadFromASCII(fileName, u'\\', false);
    const auto column = [&lines](qsizetype row, qsizetype index) {
        return lines->GetRecord(static_cast<int32_t>(row))->GetValue(index);
    };
    const qsizetype lineCount = lines->RecordCount();

    // The order of these five fields is fixed by the indexes 0 to 4 used below, and their number
    // by OctowareFixedFields.
    fields->AddField(u"ID"_s, u"C"_s, uint8_t(0), 0);
    fields->AddField(LocalizedString(6211), u"C"_s, uint8_t(0), 100);
    fields->AddField(u"SMPNAME"_s, u"C"_s, uint8_t(0), 50);
    fields->AddField(u"SMPDATE"_s, u"D"_s, uint8_t(0), 10);
    fields->AddField(u"SMPTIME"_s, u"C"_s, uint8_t(0), 5);

    // First pass: collect the distinct parameter names, as all columns must exist before a record
    // is filled.
    QStringList parameters;
    for (qsizetype row = 0; row < lineCount; ++row) {
        const QString first = column(row, 0);
        if (!first.startsWith(u"PPA>"_s))
            continue;
        // A parameter without a name cannot become a field.
        const QString name = AfterMarker(first).trimmed();
        // "PPA>pH" and "PPA>PH" share one column, named by the spelling that comes first.
        if (!name.isEmpty() && IndexIgnoringCase(parameters, name) < 0)
            parameters.append(name);
    }
    // Sorting must be finished before the second pass, where a name's position in the list
    // determines its field: position 2 is field 7.
    std::sort(parameters.begin(), parameters.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& parameter : parameters)
        fields->AddField(parameter, u"C"_s, uint8_t(0), OctowareParameterLength);

    // Second pass: an OCT> line opens a record, and the EST> and PPA> lines after it fill that
    // record until the next OCT>. Lines before the first OCT> belong to no record and are skipped.
    TWClass_Record* current = nullptr;
    for (qsizetype row = 0; row < lineCount; ++row) {
        const QString first = column(row, 0);
        if (first.startsWith(u"OCT>"_s)) {
            current = data->AppendRecord();
            const QString moment = column(row, 1);
            const qsizetype blank = moment.indexOf(u' ');
            current->SetValue(0, AfterMarker(first));
            current->SetValue(2, column(row, 6));
            // The text before the first blank is the date and the rest the time; without a blank
            // all of it is the date and the time is empty.
            current->SetValue(3, blank < 0 ? moment : moment.left(blank));
            current->SetValue(4, blank < 0 ? QString() : moment.mid(blank + 1));
        } else if (!current) {
            continue;
        } else if (first.startsWith(u"EST>"_s)) {
            current->SetValue(1, AfterMarker(first));
        } else if (first.startsWith(u"PPA>"_s)) {
            // Trimmed as in the first pass, so -1 is left for a line without a parameter name.
            const qsizetype parameter = IndexIgnoringCase(parameters, AfterMarker(first).trimmed());
            if (parameter >= 0)
                current->SetValue(OctowareFixedFields + parameter,
                                  column(row, 2).trimmed() + column(row, 3).trimmed());
        }
    }
    return data->Count() > 0;
}

// Appends one record per item. The property at position i goes to field i, so the table's fields
// must stand in the order of the property list.
void TWClass_Table::CollectionClassToTable(TW_Borlex* collection, const std::vector<uint8_t>& properties)
{
    using namespace TWTableConversionFieldsDetail;
    if (!collection)
        return;
    for (qsizetype n = 0; n < collection->Count(); ++n) {
        TW_Borlex* item = collection->At(n)->AsBorlex();
        // An entry that yields no object ends the whole transfer, not just its own row.
        if (!item)
            break;
        TWClass_Record* record = AppendRecord();
        for (size_t i = 0; i < properties.size(); ++i) {
            // A property the item lacks leaves its cell unset; the following ones keep their
            // columns.
            if (const TW_Property* property = item->GetProperty(properties[i]))
                PropertyToRecord(*property, *record, static_cast<qsizetype>(i));
        }
        // Runs after the listed properties, so the item sees a record that already holds them.
        item->CollectionItemToRecord(record);
        // A plain reference without ownership, by which CollectionTableToClass finds the original
        // again.
        record->BorlexTag = item;
    }
}

// Rebuilds the collection from the records, in record order. An object whose tag still names an
// item starts as a copy of it, so properties that are not in the table survive; the table's values
// are then written over the copy.
void TWClass_Table::CollectionTableToClass(TW_Borlex* collection, const std::vector<uint8_t>& properties)
{
    using namespace TWTableConversionFieldsDetail;
    if (!collection)
        return;
    const TW_MetaClass* itemClass = collection->CollectionClassType();
    TWClass_TableData* data = TableData();
    if (!itemClass || !data)
        return;

    // Built apart first: a failure leaves the collection and the records' tags as they were.
    std::unique_ptr<TW_Borlex> rebuilt =
        TW_Borlex::CreateRuntime(collection->ClassType(), collection->ParentBorlex());
    // Runs parallel to the records: entry r belongs to record r. An object is made even where the
    // record is null, which keeps the indexes aligned.
    std::vector<TW_Borlex*> objects;
    for (qsizetype r = 0; r < data->Count(); ++r) {
        TWClass_Record* record = data->Record(r);
        TW_Borlex* object = rebuilt->AddClassToCollection(*itemClass);
        const TW_Borlex* original = record ? CollectionItemOfTag(*collection, record->BorlexTag) : nullptr;
        // The original is copied only if it is of the item class or derived from it; otherwise the
        // object keeps its initial state and takes just the record's values.
        if (original && original->ClassType().InheritsFrom(*itemClass))
            object->AssignClass(original);
        if (record) {
            for (size_t i = 0; i < properties.size(); ++i) {
                if (const TW_Property* property = object->GetProperty(properties[i]))
                    RecordToProperty(*record, static_cast<qsizetype>(i), *property, *object, properties[i]);
            }
            // Comes after the properties, mirroring the order in CollectionClassToTable.
            object->CollectionItemFromRecord(record);
        }
        objects.push_back(object);
    }

    // The tags move to the new objects while the old ones still live; the moved objects keep
    // their addresses, so no tag ever names a freed object.
    for (qsizetype r = 0; r < data->Count(); ++r) {
        if (TWClass_Record* record = data->Record(r))
            record->BorlexTag = objects[static_cast<size_t>(r)];
    }
    // The old objects are handed back here and freed on return, after every tag has moved on.
    TW_Borlex::ItemList previous = collection->MoveCollectionClassItems(rebuilt.get());
    // The sort IDs are renewed last, when the collection holds the new items in record order.
    collection->SetSortIDsByOrder();
}
