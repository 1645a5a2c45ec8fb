/*
 * Holds an ordered list of field definitions and gives lookup, bulk editing, copying and numbering
 * over it. Access to an item goes through FieldDef, which turns a collection entry into a typed
 * pointer or null, so the loops here test for null before they use a field. Name searches return
 * the first match, with -1 or null for no match, and other methods build on them. Fields carry a
 * counter and a parameter id that adding or removing does not keep in step in every method, so
 * callers may have to renumber afterwards.
 */
#include "schema/fields/TW_FieldDefs.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_FieldDefs, TW_Borlex)

namespace FieldDefsDetail {

// The part of a long name before its first "[", where fields without input validation show a
// unit that changes with the unit system.
QString LongNameBeforeUnit(const QString& longName)
{
    return Ext_TrimRightBlanks(Ext_TextBeforeChar(longName, u'[', true));
}

} // namespace FieldDefsDetail

// --- Object-model hooks -----------------------------------------------------------------------

void TWClass_FieldDefs::InitProperties()
{
    // The base class sets up its own properties before the collection is loaded with the item
    // class. The same item class is named in GetCollectionClassInfo, so the two have to change
    // together.
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_FieldDef::StaticClass());
}

QString TWClass_FieldDefs::GetUserClassName() const
{
    return LocalizedString(1119);
}

void TWClass_FieldDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, so the values assigned below win over its settings.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_FieldDef::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Up | TCollectionFrameButton::tcfbtn_Down;
    options.MinItemCount = 0;
    options.OrderImportant = false;
}

// --- Lookup -------------------------------------------------------------------------------------

TWClass_FieldDef* TWClass_FieldDefs::FieldDef(qsizetype index) const
{
    // Several finders pass the -1 of a failed search straight in here, so they depend on
    // CollectionItemClass answering an index outside the list with null. An entry of another class
    // also comes back as null instead of being cast.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_FieldDef::StaticClass()) ? static_cast<TWClass_FieldDef*>(item)
                                                                       : nullptr;
}

// The match itself is decided by IsField of each field, not by a plain comparison here. If two
// fields answer to the same name, the one nearer the start wins, and the later one cannot be
// reached by name.
qsizetype TWClass_FieldDefs::FindFieldIndex(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->IsField(name))
            return i;
    }
    return -1;
}

bool TWClass_FieldDefs::FindFieldIndex(const QString& name, qsizetype& index) const
{
    index = FindFieldIndex(name);
    return index >= 0;
}

TWClass_FieldDef* TWClass_FieldDefs::FindFieldDef(const QString& name) const
{
    return FieldDef(FindFieldIndex(name));
}

// The index is written even when nothing is found: it is then -1 and the returned pointer is null.
TWClass_FieldDef* TWClass_FieldDefs::FindFieldDef(const QString& name, qsizetype& index) const
{
    index = FindFieldIndex(name);
    return FieldDef(index);
}

// Since 0 marks a field that has no id yet, searching for 0 returns the first such field and not a
// particular one.
TWClass_FieldDef* TWClass_FieldDefs::FindFieldDefByParamId(uint32_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (field && field->Param_ID() == id)
            return field;
    }
    return nullptr;
}

TWClass_FieldDef* TWClass_FieldDefs::FindFieldDefLong(const QString& longName) const
{
    return FieldDef(FindFieldIndexLong(longName));
}

qsizetype TWClass_FieldDefs::FindFieldIndexLong(const QString& longName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && Ext_SameTextAZ(field->Field_Long(), longName))
            return i;
    }
    return -1;
}

// Finds a field by long name even if the unit in brackets differs. A search for "Depth [m]" can
// find "Depth [ft]", because both are cut down to "Depth", but only if that field has no input
// validation. Other fields must match in full, unit included.
TWClass_FieldDef* TWClass_FieldDefs::FindFieldLongDynUnits(const QString& longName) const
{
    const QString wanted = FieldDefsDetail::LongNameBeforeUnit(longName);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (!field)
            continue;
        // Both tests run on one field before the next is looked at, so an earlier field that
        // matches without its unit is returned ahead of a later one that matches exactly.
        if (Ext_SameTextAZ(field->Field_Long(), longName))
            return field;
        if (field->NoInputValidation() &&
            Ext_SameTextAZ(FieldDefsDetail::LongNameBeforeUnit(field->Field_Long()), wanted))
            return field;
    }
    return nullptr;
}

// Compares only the part that GetFieldNameAfterDoppelpunkt returns. Fields of different tables can
// share that part, and then the first one in list order is the result.
qsizetype TWClass_FieldDefs::FindTableFieldIndex(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && Ext_SameTextAZ(field->GetFieldNameAfterDoppelpunkt(), name))
            return i;
    }
    return -1;
}

qsizetype TWClass_FieldDefs::FindAnyFieldIndex(const QString& name) const
{
    // An ordinary match anywhere in the list takes precedence. Only if there is none does the
    // second pass accept a name that follows a dot, so "T.X" is found by "X" only when no field
    // answers to "X" directly.
    const qsizetype exact = FindFieldIndex(name);
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (!field)
            continue;
        const QString fieldName = field->Field_Name();
        // The name is split at its first dot, so "A.B.C" is compared as "B.C" and is not found by
        // "C".
        const qsizetype dot = fieldName.indexOf(u'.');
        if (dot >= 0 && Ext_SameTextAZ(fieldName.mid(dot + 1), name))
            return i;
    }
    return -1;
}

bool TWClass_FieldDefs::HasField(const QString& name) const
{
    return FindFieldIndex(name) >= 0;
}

// One matching name is enough, not all of them. An empty list of names gives false.
bool TWClass_FieldDefs::HasField(const TBorlexStringList& names) const
{
    for (int i = 0; i < names.Count(); ++i) {
        if (HasField(names[i]))
            return true;
    }
    return false;
}

QString TWClass_FieldDefs::GetFieldName(qsizetype index) const
{
    const TWClass_FieldDef* field = FieldDef(index);
    return field ? field->Field_Name() : QString();
}

QString TWClass_FieldDefs::GetFieldLongName(qsizetype index) const
{
    const TWClass_FieldDef* field = FieldDef(index);
    return field ? field->Field_Long() : QString();
}

QString TWClass_FieldDefs::GetFieldDictionaryDesc(const QString& name) const
{
    return GetFieldDictionaryDesc(FindFieldIndex(name));
}

QString TWClass_FieldDefs::GetFieldDictionaryDesc(qsizetype index) const
{
    const TWClass_FieldDef* field = FieldDef(index);
    return field ? field->Field_Dic() : QString();
}

bool TWClass_FieldDefs::HasDictionaryDesc(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->IsDicField() && Ext_SameTextAZ(field->Field_Dic(), descriptor))
            return true;
    }
    return false;
}

// Returns the index of the first field that UseForSign accepts for the value 1, or -1 if there is
// none.
qsizetype TWClass_FieldDefs::GetFirstPrimarySignField() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->UseForSign(1))
            return i;
    }
    return -1;
}

qsizetype TWClass_FieldDefs::GetLastFixedCol() const
{
    // Runs from the end so that the rightmost flagged field decides if more than one carries the
    // flag. After RemoveFixedColFlags the result is -1.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->IsLastFixedCol())
            return i;
    }
    return -1;
}

void TWClass_FieldDefs::RemoveFixedColFlags()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_FieldDef* field = FieldDef(i))
            field->SetIsLastFixedCol(false);
    }
}

QString TWClass_FieldDefs::GetOffsetFieldName() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->IsMesParamOffset())
            return field->Field_Name();
    }
    return QString();
}

void TWClass_FieldDefs::GetFieldsWithReservedName(TWClass_FieldDefs& destination) const
{
    // Without this check the loop would append to the list it is reading. Count is read again on
    // each pass, so the copies would be visited too and the list could keep growing.
    if (&destination == this)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        // The destination gets copies and is not emptied first, so results of several lists can be
        // gathered in one.
        if (field && field->HasReservedNameObject())
            destination.AddClassCopyToCollection(field);
    }
}

// Order matters: A,B and B,A are different here. Only the names are compared, so types, lengths
// and other settings may differ while the result is true.
bool TWClass_FieldDefs::HasSameFields(const TWClass_FieldDefs& other) const
{
    if (Count() != other.Count())
        return false;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (!Ext_SameTextAZ(GetFieldName(i), other.GetFieldName(i)))
            return false;
    }
    return true;
}

qsizetype TWClass_FieldDefs::SAMPLES_GetBestZEndField(bool hasOffsets) const
{
    // With offsets, the summary column is preferred if the list has it. Otherwise the search falls
    // back to the plain end field, which may also be absent, giving -1.
    if (hasOffsets) {
        const qsizetype summaryDepth = FindFieldIndex(u"___:%BEG+OFF"_s);
        if (summaryDepth >= 0)
            return summaryDepth;
    }
    return FindFieldIndex(u"INVZEND"_s);
}

// Returns the number of fields with a dictionary, not the number of different dictionaries. Three
// such fields of which two share a descriptor give 3, while the list gains two entries. The list
// may be null if only the count is wanted.
int32_t TWClass_FieldDefs::GetDictionaryList(TBorlexStringList* list) const
{
    int32_t withDictionary = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (!field || !field->IsDicField())
            continue;
        ++withDictionary;
        if (list && list->IndexOf(field->Field_Dic()) < 0)
            list->Add(field->Field_Dic());
    }
    return withDictionary;
}

void TWClass_FieldDefs::GetTableNames(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString name = GetFieldName(i);
        const qsizetype colon = name.indexOf(u':');
        // Skips names without a colon (-1) and names that start with one (0), since neither has a
        // table part. "T:X" yields "T", and each table is added once, also with respect to entries
        // already in the list.
        if (colon <= 0)
            continue;
        const QString table = name.left(colon);
        if (list.IndexOf(table) < 0)
            list.Add(table);
    }
}

// Names are added without a check for duplicates, unlike in GetTableNames, so there is one entry
// for each field.
void TWClass_FieldDefs::GetDescriptorList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (FieldDef(i))
            list.Add(GetFieldName(i));
    }
}

void TWClass_FieldDefs::GetNameDescriptorList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_FieldDef* field = FieldDef(i))
            list.Add(field->Field_Long() + Ext_InBrackets(field->Field_Name()));
    }
}

void TWClass_FieldDefs::GetFieldNamesByProperty(TBorlexStringList& list, const QString& propertyName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        // Each entry is the field name and the property value joined by a comma. Fields without
        // the property are left out instead of being listed with an empty value.
        if (field && field->HasProperty(propertyName))
            list.Add(field->Field_Name() + u',' + field->GetProperty(propertyName));
    }
}

// Builds a comma-separated list without blanks: fields A and B with table T give "T.A,T.B", and
// without a table name "A,B". An empty field list gives an empty string.
QString TWClass_FieldDefs::GetSQLFieldList(const QString& tableName) const
{
    QStringList names;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_FieldDef* field = FieldDef(i))
            names.append(tableName.isEmpty() ? field->Field_Name() : tableName + u'.' + field->Field_Name());
    }
    return names.join(u',');
}

// Gives the full length of a text that is spread over numbered fields. A name ending in 1 stands
// for the whole series, while a name with another ending counts as a single field.
int32_t TWClass_FieldDefs::JoinedMemoLength(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    if (!name.endsWith(u'1')) {
        const TWClass_FieldDef* field = FindFieldDef(name);
        return field ? field->Field_Len() : 0;
    }
    // "MEMO1" leaves the stem "MEMO", and the lengths of MEMO1 to MEMO9 are added up. A missing
    // part adds nothing and does not end the search: with parts 1 and 3 of length 200 the result
    // is 400. Parts from 10 on are not looked at.
    const QString stem = name.chopped(1);
    int32_t length = 0;
    for (int part = 1; part <= 9; ++part) {
        if (const TWClass_FieldDef* field = FindFieldDef(stem + QString::number(part)))
            length += field->Field_Len();
    }
    return length;
}

// --- Counters -----------------------------------------------------------------------------------

void TWClass_FieldDefs::SetFieldCnt()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Counters start at 1 while indexes start at 0. An entry that is not a field still uses up
        // its number, which is the numbering FldCntOK checks against.
        if (TWClass_FieldDef* field = FieldDef(i))
            field->SetField_Cnt(static_cast<uint16_t>(i + 1));
    }
}

bool TWClass_FieldDefs::FldCntOK() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->Field_Cnt() != i + 1)
            return false;
    }
    return true;
}

int32_t TWClass_FieldDefs::GetHighestFieldCnt() const
{
    // Starting at -1 lets the caller tell an empty list from one whose counters are all 0.
    int32_t highest = -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_FieldDef* field = FieldDef(i))
            highest = std::max<int32_t>(highest, field->Field_Cnt());
    }
    return highest;
}

// Numbers fields from 1 within each run of equal group names. Groups A,A,B,A get 1,2,1,1: a group
// that comes back after another one starts again at 1, so the fields of a group have to stand next
// to each other for its numbers to be unique.
void TWClass_FieldDefs::RenumberFldCntStructureGroups()
{
    QString group;
    uint16_t counter = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (!field)
            continue;
        if (field->Field_Grp() != group) {
            group = field->Field_Grp();
            counter = 0;
        }
        field->SetField_Cnt(++counter);
    }
}

// Limits an upper index to the list. With 10 fields, 4 stays 4, while 12 and -1 both become 9, so
// a negative value means up to the end. An empty list gives -1, and a loop running up to the
// result does nothing.
int32_t TWClass_FieldDefs::CheckMaxField(int32_t max) const
{
    const auto last = static_cast<int32_t>(Count() - 1);
    return max >= 0 && max < last ? max : last;
}

// --- Adding -------------------------------------------------------------------------------------

TWClass_FieldDef* TWClass_FieldDefs::AddField(const QString& name, const QString& type, int32_t physicalType,
                                              const QString& defaultValue, const QString& format,
                                              const QString& unit, const QString& group,
                                              const QString& dictionary, const QString& longName,
                                              uint32_t options, uint16_t counter, uint8_t decimals,
                                              int32_t length)
{
    // The full form that the shorter overloads end in. The new field is already in the list before
    // its values are set, and the returned pointer refers to that entry.
    auto* field = AddClassToCollection<TWClass_FieldDef>();
    field->SetField_Name(name);
    field->SetField_Type(type);
    // The length is held in one byte, so only its low eight bits are kept: 254 stays 254, but 300
    // would become 44.
    field->SetField_Len(static_cast<uint8_t>(length & 0xFF));
    field->SetField_Dec(decimals);
    field->SetField_Cnt(counter);
    field->SetField_Opt(options);
    field->SetField_Long(longName);
    field->SetField_Dic(dictionary);
    field->SetField_Grp(group);
    field->SetField_Unit(unit);
    field->SetField_Fmt(format);
    field->SetField_Def(defaultValue);
    field->PhysicalDataType = physicalType;
    // The overload without an argument is called last, when type, length, decimals and the passed
    // format are already set on the field.
    field->SetField_Fmt();
    return field;
}

TWClass_FieldDef* TWClass_FieldDefs::AddField(const QString& name, const QString& type,
                                              const QString& longName, uint32_t options, uint16_t counter,
                                              uint8_t decimals, int32_t length)
{
    return AddField(name, type, 0, QString(), QString(), QString(), QString(), QString(), longName, options,
                    counter, decimals, length);
}

TWClass_FieldDef* TWClass_FieldDefs::AddField(const QString& name, const QString& type,
                                              uint16_t longNameTextNumber, uint32_t options, uint16_t counter,
                                              uint8_t decimals, int32_t length)
{
    return AddField(name, type, LocalizedString(longNameTextNumber), options, counter, decimals, length);
}

// The field name also serves as the long name, and options and counter are 0. Call SetFieldCnt
// after adding if the counters are needed.
TWClass_FieldDef* TWClass_FieldDefs::AddField(const QString& name, const QString& type, uint8_t decimals,
                                              int32_t length)
{
    return AddField(name, type, name, 0, 0, decimals, length);
}

TWClass_FieldDef* TWClass_FieldDefs::AddField(const QString& name, const QString& type,
                                              const QString& longName, uint8_t decimals, int32_t length)
{
    return AddField(name, type, longName, 0, 0, decimals, length);
}

namespace FieldDefsDetail {

// Common part of the typed Add methods below. An empty long name is replaced by the field name,
// and the counter is not set here.
TWClass_FieldDef* AddTypedField(TWClass_FieldDefs& list, const QString& name, const QString& longName,
                                TBorlexFieldType type)
{
    auto* field = list.AddClassToCollection<TWClass_FieldDef>();
    field->SetField_Name(name);
    field->SetField_Long(longName.isEmpty() ? name : longName);
    field->SetFieldTypeType(type);
    // Numeric fields start out accepting negative values. SetIsNegativeAllowedFlag can change that
    // later for all numeric fields of the list.
    if (IsNumericFieldType(type))
        field->SetMesParamNegativeAllowed(true);
    return field;
}

} // namespace FieldDefsDetail

TWClass_FieldDef* TWClass_FieldDefs::AddTextFieldDef(const QString& name, int32_t length,
                                                     const QString& longName)
{
    TWClass_FieldDef* field = FieldDefsDetail::AddTypedField(*this, name, longName, brlxft_Text);
    // The length is set after AddTypedField has given the field its type, and it goes through
    // SetValidFieldLen instead of the plain setter.
    field->SetValidFieldLen(length);
    return field;
}

TWClass_FieldDef* TWClass_FieldDefs::AddMemoFieldDef(const QString& name, const QString& longName)
{
    return FieldDefsDetail::AddTypedField(*this, name, longName, brlxft_Memo);
}

TWClass_FieldDef* TWClass_FieldDefs::AddDateFieldDef(const QString& name, const QString& longName)
{
    return FieldDefsDetail::AddTypedField(*this, name, longName, brlxft_Date);
}

TWClass_FieldDef* TWClass_FieldDefs::AddTimeStampFieldDef(const QString& name, const QString& longName)
{
    return FieldDefsDetail::AddTypedField(*this, name, longName, brlxft_TimeStamp);
}

TWClass_FieldDef* TWClass_FieldDefs::AddSmallFieldDef(const QString& name, const QString& longName)
{
    return FieldDefsDetail::AddTypedField(*this, name, longName, brlxft_Small);
}

TWClass_FieldDef* TWClass_FieldDefs::AddLongFieldDef(const QString& name, const QString& longName)
{
    return FieldDefsDetail::AddTypedField(*this, name, longName, brlxft_Long);
}

TWClass_FieldDef* TWClass_FieldDefs::AddDoubleFieldDef(const QString& name, const QString& longName)
{
    return FieldDefsDetail::AddTypedField(*this, name, longName, brlxft_Double);
}

// Copies the fields from index from to index to, both included, to the end of this list. The
// source keeps its fields, and the prefix is applied to the copies only.
void TWClass_FieldDefs::AppendFields(const TWClass_FieldDefs& source, qsizetype from,
                                     const QString& namePrefix, TAppendFieldsOptions options, qsizetype to)
{
    if (&source == this)
        return;
    // Both ends are brought into the range of the source: a to past the end becomes the last
    // index, and a negative from becomes 0. If to is then below from, nothing is copied.
    to = std::min(to, source.Count() - 1);
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= to; ++i) {
        const TWClass_FieldDef* field = source.FieldDef(i);
        if (!field)
            continue;
        // The check looks at the name as it stands in the source, before the prefix is added. It
        // runs against this list as it grows, so without a prefix a name that occurs twice in the
        // source is taken over once.
        if (options.testFlag(TAppendFieldsOption::appfo_WithoutDuplicates) && HasField(field->Field_Name()))
            continue;
        auto* copy = static_cast<TWClass_FieldDef*>(AddClassCopyToCollection(field));
        if (!namePrefix.isEmpty())
            copy->SetField_Name(namePrefix + copy->Field_Name());
    }
}

void TWClass_FieldDefs::AppendFields(const TWClass_FieldDefs& source, TAppendFieldsOptions options,
                                     const QString& namePrefix)
{
    AppendFields(source, 0, namePrefix, options, source.Count() - 1);
}

void TWClass_FieldDefs::AddStringFields()
{
    // Appends FLD1 to FLD255, each a text field of length 254 whose long name equals its name.
    // Existing fields are not looked at, so a second call would add the names again.
    for (int i = 1; i <= 255; ++i)
        AddTextFieldDef(u"FLD"_s + QString::number(i), 254, QString());
}

void TWClass_FieldDefs::AddFieldPrjID()
{
    // The project id goes in at index 0, and RemoveFieldPrjID looks for it only there. The
    // insertion shifts every other field by one, hence the renumbering at the end.
    auto* field = static_cast<TWClass_FieldDef*>(InsertClassToCollection(0, TWClass_FieldDef::StaticClass()));
    field->SetField_Name(u"PRJ_ID"_s);
    field->SetField_Type(u"C"_s);
    field->SetField_Len(6);
    field->SetField_Cnt(1);
    field->SetField_Opt(1);
    field->SetField_Long(LocalizedString(2126));
    SetFieldCnt();
}

void TWClass_FieldDefs::RemoveFieldPrjID()
{
    // Only the column AddFieldPrjID put there: removing whatever stands first would drop a real
    // column of a structure that never had the project id.
    const TWClass_FieldDef* first = FieldDef(0);
    if (!first || !first->IsField(u"PRJ_ID"_s))
        return;
    // The pointer must not be used after this call. The remaining fields have moved up by one, so
    // their counters are set again from 1.
    FreeCollectionItem(first);
    SetFieldCnt();
}

namespace FieldDefsDetail {

struct TPrMgrField
{
    const char16_t* Name;
    int32_t Length;
};

// HasExtendPrMgr_ZeruvE recognises the whole set by PRJ_GEOPOS alone, so that entry has to stay in
// the table. Names need their terminating zero, because fromUtf16 is called without a length.
constexpr TPrMgrField PrMgrFields[] = {
    {u"PRJ_REPORT", 30}, {u"PRJ_TITLE", 254}, {u"PRJ_CLIENT", 254}, {u"PRJ_GEOPOS", 10},
    {u"PRJ_CWCLNT", 38}, {u"PRJ_CWCONT", 38}, {u"PRJ_CWLTP", 38},
};

} // namespace FieldDefsDetail

void TWClass_FieldDefs::ExtendPrMgr_ZeruvE()
{
    for (const auto& column : FieldDefsDetail::PrMgrFields)
        AddTextFieldDef(QString::fromUtf16(column.Name), column.Length, QString());
}

bool TWClass_FieldDefs::HasExtendPrMgr_ZeruvE() const
{
    return HasField(u"PRJ_GEOPOS"_s);
}

// --- Removing and editing -----------------------------------------------------------------------

template <class Predicate> void TWClass_FieldDefs::RemoveFieldsIf(Predicate remove)
{
    bool removed = false;
    // Going backwards, a removal shifts only entries that were already visited. The index given to
    // the predicate is therefore still the position the field had before the call, which
    // DeleteByNotInIDList relies on.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && remove(*field, i)) {
            AtFree(i);
            removed = true;
        }
    }
    // The sort ids are renewed once after the loop, and not at all if nothing was removed. The
    // field counters are not touched here.
    if (removed)
        SetSortIDsByOrder();
}

// Removes only the first field that answers to the name, and an unknown name changes nothing. The
// counters of the remaining fields are not renumbered here.
void TWClass_FieldDefs::RemoveField(const QString& name)
{
    if (const TWClass_FieldDef* field = FindFieldDef(name))
        FreeCollectionItem(field);
}

void TWClass_FieldDefs::DeleteByMissingProperty(const QString& propertyName)
{
    RemoveFieldsIf(
        [&](const TWClass_FieldDef& field, qsizetype) { return !field.HasProperty(propertyName); });
}

void TWClass_FieldDefs::DeleteByNotInFieldDefs(const TWClass_FieldDefs& other)
{
    if (&other == this)
        return;
    RemoveFieldsIf(
        [&](const TWClass_FieldDef& field, qsizetype) { return !other.HasField(field.Field_Name()); });
}

// Keeps only the fields named in the list, so an empty list of names removes every field.
void TWClass_FieldDefs::DeleteByNotInFieldList(const TBorlexStringList& names)
{
    RemoveFieldsIf(
        [&](const TWClass_FieldDef& field, qsizetype) { return names.IndexOf(field.Field_Name()) < 0; });
}

void TWClass_FieldDefs::DeleteByNotInIDList(const TWClass_IDList& positions)
{
    // The ids in the list are zero-based positions in this list. They are turned into flags before
    // anything is deleted, so repeated ids do no harm and ids past the end are ignored. With four
    // fields and the ids 0 and 2, the fields at 3 and 1 are removed, in that order.
    std::vector<bool> keep(static_cast<size_t>(Count()), false);
    for (qsizetype i = 0; i < positions.Count(); ++i) {
        const uint32_t position = positions.GetID(i);
        if (position < keep.size())
            keep[position] = true;
    }
    RemoveFieldsIf(
        [&](const TWClass_FieldDef&, qsizetype index) { return !keep[static_cast<size_t>(index)]; });
}

void TWClass_FieldDefs::MES_RemoveUnselected()
{
    // A StateIndex of -1 marks a field as not selected, and any other value keeps it.
    RemoveFieldsIf([](const TWClass_FieldDef& field, qsizetype) { return field.StateIndex == -1; });
}

void TWClass_FieldDefs::Split(const TBorlexStringList& selected, TWClass_FieldDefs& other) const
{
    // The target is emptied next, so passing this list itself would destroy the fields that are
    // about to be copied.
    if (&other == this)
        return;
    other.FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        // The other list receives copies of the fields that are not selected. This list stays
        // unchanged and still holds both groups.
        if (field && selected.IndexOf(field->Field_Name()) < 0)
            other.AddClassCopyToCollection(field);
    }
}

// The new name is not checked against the other fields. If it is already in use, name searches
// return whichever of the two comes first.
void TWClass_FieldDefs::RenameField(const QString& name, const QString& newName)
{
    if (TWClass_FieldDef* field = FindFieldDef(name))
        field->SetField_Name(newName);
}

// Moves names from the dot form to the colon form, as "T.X" to "T:X". GetTableNames looks for the
// colon and can then read the table, while the dot search in FindAnyFieldIndex no longer applies
// to such a name.
void TWClass_FieldDefs::RenameDotFieldNames()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_FieldDef* field = FieldDef(i))
            field->SetField_Name(Ext_ReplaceChar(field->Field_Name(), u'.', u':'));
    }
}

void TWClass_FieldDefs::SetFldLongFromFldName()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_FieldDef* field = FieldDef(i))
            field->SetField_Long(field->Field_Name());
    }
}

// The prefix is added each time, without a check whether it is already there, so calling this
// twice puts it in front twice.
void TWClass_FieldDefs::AddFieldNamePrefix(const QString& prefix)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_FieldDef* field = FieldDef(i))
            field->SetField_Name(prefix + field->Field_Name());
    }
}

// The display length is stored as the format text of the field, so it replaces any format set
// before. The field length itself stays as it is.
void TWClass_FieldDefs::SetDisplayLen(const QString& name, int32_t length)
{
    if (TWClass_FieldDef* field = FindFieldDef(name))
        field->SetField_Fmt(QString::number(length));
}

// Turns date and time stamp fields into type "C". This method sets only the type and leaves it to
// the caller to see that the field length suits the text.
void TWClass_FieldDefs::SetDateFieldDefToString()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (!field)
            continue;
        const TBorlexFieldType type = field->FieldTypeType();
        if (type == brlxft_Date || type == brlxft_TimeStamp)
            field->SetField_Type(u"C"_s);
    }
}

void TWClass_FieldDefs::SetIsNegativeAllowedFlag(bool value)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (field && field->FieldTypeNumeric())
            field->SetMesParamNegativeAllowed(value);
    }
}

void TWClass_FieldDefs::RemoveUniqueIndexes()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_FieldDef* field = FieldDef(i))
            field->SetHasUniqueIndex(false);
    }
}

void TWClass_FieldDefs::AssignDefaultValues(const TWClass_FieldDefs& source)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (!field)
            continue;
        // Fields are paired by name, not by position. A field that the source lacks keeps its
        // default, while a matching one takes over the source value even if that is empty.
        if (const TWClass_FieldDef* sourceField = source.FindFieldDef(field->Field_Name()))
            field->SetField_Def(sourceField->Field_Def());
    }
}

void TWClass_FieldDefs::ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                       const QString& newDescriptor)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (field && Ext_SameTextAZ(field->Field_Dic(), oldDescriptor))
            field->SetField_Dic(newDescriptor);
    }
}

void TWClass_FieldDefs::PrepareDELMOValidateImmediateChange()
{
    static const QString names[] = {u"ZCOORDB"_s, u"TK25"_s, u"ARFACH"_s};
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        // Only fields that have validation options can take the flag, so a listed field without
        // them is passed over.
        if (!field || !field->ValidateOptions())
            continue;
        if (std::any_of(std::begin(names), std::end(names),
                        [&](const QString& name) { return field->IsField(name); }))
            field->ValidateOptions()->SetValidateImmediateChangeEvent(true);
    }
}

bool TWClass_FieldDefs::HasRecodeDictionaries() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (!field)
            continue;
        if (const IBorlexDictionary* dictionary = field->DICT_GetDictionary();
            dictionary && dictionary->UseRecode())
            return true;
    }
    return false;
}

// --- Measurement data ---------------------------------------------------------------------------

void TWClass_FieldDefs::MES_ResetValueCount()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // The value -1 means not counted yet, and MES_WithoutValueCount looks for it. A count of 0
        // is thus a known result, not a missing one.
        if (TWClass_FieldDef* field = FieldDef(i))
            field->ValueCount = -1;
    }
}

// Tells whether at least one field still lacks its count. With names given, only those fields are
// considered, and null stands for the whole list. A name that matches no field has no effect on
// the result.
bool TWClass_FieldDefs::MES_WithoutValueCount(const TBorlexStringList* names) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (!field || (names && names->IndexOf(field->Field_Name()) < 0))
            continue;
        if (field->ValueCount == -1)
            return true;
    }
    return false;
}

void TWClass_FieldDefs::MES_ChangeSMPDateField(bool toTimeStamp)
{
    if (TWClass_FieldDef* field = FindFieldDef(u"SMPDATE"_s))
        field->SetFieldTypeType(toTimeStamp ? brlxft_TimeStamp : brlxft_Date);
}

// --- Parameter ids ------------------------------------------------------------------------------

void TWClass_FieldDefs::PARAMID_ClearAll()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // The value 0 means no id. After this call PARAMID_Actualize gives every field a new one.
        if (TWClass_FieldDef* field = FieldDef(i))
            field->SetParam_ID(0);
    }
}

uint32_t TWClass_FieldDefs::PARAMID_GetHighest() const
{
    uint32_t highest = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_FieldDef* field = FieldDef(i))
            highest = std::max(highest, field->Param_ID());
    }
    return highest;
}

// Gives ids only to fields that have none and leaves the others as they are. With lastId 7 and the
// ids 0,3,0 the fields end up with 8,3,9, and lastId returns as 9. The new ids are unique only if
// lastId comes in no lower than PARAMID_GetHighest.
void TWClass_FieldDefs::PARAMID_Actualize(uint32_t& lastId)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (field && field->Param_ID() == 0)
            field->SetParam_ID(++lastId);
    }
}

// --- Unit systems -------------------------------------------------------------------------------

void TWClass_FieldDefs::CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID)
{
    // With equal ids the deletion below would take the source out of its view before it is looked
    // up, and the unit system would be lost.
    if (sourceGUID == destinationGUID)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        TWClass_ParameterViews* views = field ? field->Field_ParameterViews() : nullptr;
        if (!views)
            continue;
        // A unit system is listed by one view at most, so it leaves any view it had before.
        views->DeleteUnitSystem(destinationGUID);
        // If no view of the field lists the source, nothing is added. The destination has already
        // been removed by then, so it ends up in no view of this field.
        const TWClass_ParameterView* view = views->GetByUnitSystemGUID(sourceGUID);
        if (view && view->UnitSystems())
            view->UnitSystems()->AddString(destinationGUID);
    }
}

// One field with a matching view is enough, so true does not mean that every field supports the
// unit system.
bool TWClass_FieldDefs::HasUnitSystem(const QString& guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        const TWClass_ParameterViews* views = field ? field->Field_ParameterViews() : nullptr;
        if (views && views->GetByUnitSystemGUID(guid))
            return true;
    }
    return false;
}

void TWClass_FieldDefs::RemoveUnitSystem(const QString& guid)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (TWClass_ParameterViews* views = field ? field->Field_ParameterViews() : nullptr)
            views->DeleteUnitSystem(guid);
    }
}
