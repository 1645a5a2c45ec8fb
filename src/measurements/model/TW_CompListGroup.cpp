/*
 * Compares records with a graded set of limit lists in two ways. LISTCOMPARE_ClassificateRecord
 * walks the record's values through the lists and gives one class name for the whole record;
 * LISTCOMPARE_CalculateRecord takes a single list and adds a result row for each named field above
 * its limit. Both bring the record value into the limit's unit through
 * LISTCOMPARE_TryGetRecordCompareValue before comparing. The classification relies on the lists
 * standing in rising order of their limits.
 */
#include "measurements/model/TW_CompListGroup.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MesUnits.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TRecordValueEnumerator.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <cfenv>
#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_CompListGroup, TW_Borlex)

namespace TWCompListGroupDetail {

constexpr uint16_t TextListGroup = 6955;

// Rounded to the decimals, half to even as the floating-point unit rounds by default.
double RoundHalfEven(double value, int decimals)
{
    // The scale moves the wanted decimals in front of the point: 1.23456 with 4 decimals becomes
    // 12345.6, is rounded to 12346 and divided back to 1.2346. An exact tie goes to the even
    // neighbour, so 0.125 with 2 decimals gives 0.12.
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, so the mode is set for this one call and the
    // caller's mode is put back afterwards; otherwise later arithmetic could round differently.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(mode);
    return rounded;
}

} // namespace TWCompListGroupDetail

void TWClass_CompListGroup::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropGroupName);
    InitProperty<TW_PropertyString>(PropShort);
    InitBorlexClass<TWClass_CompLists>(PropCompLists);
    InitBorlexClass<TWClass_StringList>(PropFormeln_Unused);
    InitProperty<TW_PropertyWord32>(PropOptions);
}

void TWClass_CompListGroup::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8081;
}

QString TWClass_CompListGroup::GetUserClassName() const
{
    return TextOrLocalized(GroupName(), TWCompListGroupDetail::TextListGroup);
}

bool TWClass_CompListGroup::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(GroupName());
    return true;
}

TW_Object* TWClass_CompListGroup::NamedCollectionItems() const
{
    return CompLists();
}

void TWClass_CompListGroup::TreeViewUI_CreateChildNodes()
{
    TWClass_CompLists* lists = CompLists();
    for (qsizetype i = 0; i < lists->Count(); ++i) {
        if (TWClass_CompList* list = lists->List(i))
            TreeViewUI_AddChildClass(list);
    }
}

bool TWClass_CompListGroup::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (GroupName().isEmpty())
        return validInfo.Refuse(this, 5667, true);
    // Names are compared only when the parent is a groups collection; under another parent, or
    // none, a non-empty name is enough.
    if (const auto* groups = dynamic_cast<const TWClass_CompListGroups*>(ParentBorlex())) {
        for (qsizetype i = 0; i < groups->Count(); ++i) {
            const TWClass_CompListGroup* other = groups->Group(i);
            if (other && other != this && Ext_SameTextAZ(other->GroupName(), GroupName()))
                return validInfo.Refuse(this, 5666);
        }
    }
    return true;
}

TWClass_CompLists* TWClass_CompListGroup::CompLists() const
{
    return ChildAs<TWClass_CompLists>(PropCompLists);
}

TWClass_StringList* TWClass_CompListGroup::Formeln_Unused() const
{
    return ChildAs<TWClass_StringList>(PropFormeln_Unused);
}

TWClass_CompList* TWClass_CompListGroup::COMPLIST_Get(const QString& listName) const
{
    return CompLists()->COMPLIST_Get(listName);
}

void TWClass_CompListGroup::COMPLIST_GetListNames(TBorlexStringList& list) const
{
    const TWClass_CompLists* lists = CompLists();
    for (qsizetype i = 0; i < lists->Count(); ++i) {
        if (const TWClass_CompList* item = lists->List(i))
            list.Add(item->ListName());
    }
}

bool TWClass_CompListGroup::LISTCOMPARE_TryGetRecordCompareValue(const TWClass_FieldDef& recordFieldDef,
                                                                 const TWClass_CompListField& compListField,
                                                                 double& compareValue, double recordValue)
{
    double factor = 1.0;
    // The factor multiplies the record value: if the table gives 0.001 for the two units, a record
    // value of 250 is compared as 0.25.
    if (!GlobalMesUnits().TryGetFactor(recordFieldDef.Field_Unit(), compListField.Field()->Field_Unit(),
                                       factor))
        return false;
    compareValue = recordValue * factor;
    return true;
}

// The variable last holds the highest list exceeded so far and only grows, so the worst value
// decides the class. Example: lists 0, 1 and 2 limit a field to 10, 50 and 100. The value 60
// exceeds lists 0 and 1, last becomes 1, and the search stops at 100; the class is list 2. A value
// of 120 sets last to 2, and the result is ">" with the name of list 2.
QString TWClass_CompListGroup::LISTCOMPARE_ClassificateRecord(const TWClass_Record& record) const
{
    if (!record.OwningTable())
        return QString();
    const TWClass_CompLists* lists = CompLists();
    const qsizetype lastList = lists->Count() - 1;
    qsizetype last = -1;
    bool found = false;
    TRecordValueEnumerator values = record.GetEnumerator();
    // Once the last list is exceeded no further value can raise the class, so the loop ends early.
    // Without lists lastList is -1 and the loop is not entered.
    while (last < lastList && values.MoveNext()) {
        const TRecordValueEnumItem value = values.Current();
        const double number = Ext_StrToFloatOrZero(value.Value);
        // Zero and negative values take no part in the classification; the negated test also drops
        // a NaN.
        if (!(number > 0))
            continue;
        const TWClass_FieldDef* fieldDef = record.HasFieldDef(value.FieldIndex);
        if (!fieldDef)
            continue;
        // Lists up to last are already exceeded by an earlier value, so the search starts behind
        // them. A list without a limit for this field is passed over, but last moves beyond it
        // when a later list is exceeded.
        for (qsizetype i = last + 1; i <= lastList; ++i) {
            const TWClass_CompList* list = lists->List(i);
            const TWClass_CompListField* limit = list ? list->FIELD_Get(fieldDef->Field_Name()) : nullptr;
            if (!limit)
                continue;
            // Set before the comparison, so that a record within its limits still gets a class:
            // last stays -1 and the first list is chosen.
            found = true;
            double converted = number;
            if (!LISTCOMPARE_TryGetRecordCompareValue(*fieldDef, *limit, converted, number))
                return QString::fromUtf16(UnitError);
            // A value equal to the limit still keeps it.
            if (converted <= limit->Value())
                break;
            last = i;
        }
    }
    if (!found)
        return QString();
    // The class is the list after the highest one exceeded; an index behind the end means that the
    // last list was exceeded too.
    const qsizetype index = last + 1;
    const TWClass_CompList* chosen = lists->List(index > lastList ? lastList : index);
    if (!chosen)
        return QString();
    const QString name = chosen->Short().isEmpty() ? chosen->ListName() : chosen->Short();
    return index > lastList ? u'>' + name : name;
}

bool TWClass_CompListGroup::LISTCOMPARE_CalculateField(const TWClass_Record& record,
                                                       const TWClass_FieldDef& field,
                                                       TWClass_Record& compareResult,
                                                       const TWClass_CompListField& compListField,
                                                       qsizetype fieldIndex)
{
    using namespace TWCompListGroupDetail;
    // An empty value, an unknown pair of units, a limit that is not positive and a value within
    // the limit all give false, so the caller cannot tell them apart. The result record is written
    // only after the last of these tests and stays untouched until then.
    if (record.GetValueEmpty(fieldIndex))
        return false;
    const double value = record.GetValueReal(fieldIndex);
    double converted = value;
    if (!LISTCOMPARE_TryGetRecordCompareValue(field, compListField, converted, value))
        return false;
    const double limit = compListField.Value();
    // The limit is the divisor below, so it has to be above zero. The negated comparisons also
    // turn away NaN.
    if (!(limit > 0) || !(converted > limit))
        return false;
    compareResult.SetValue(0, field.Field_Name());
    compareResult.SetValue(1, field.Field_Long());
    compareResult.SetValueReal(2, limit);
    compareResult.SetValue(3, compListField.Field()->Field_Unit());
    compareResult.SetValueReal(4, converted);
    // With a limit of 40 and a converted value of 50 the ratio is 1.25 and the exceedance 25
    // percent.
    compareResult.SetValueReal(5, RoundHalfEven(converted / limit, 4));
    compareResult.SetValueReal(6, RoundHalfEven((converted - limit) * 100.0 / limit, 2));
    compareResult.RecordID = static_cast<int32_t>(fieldIndex);
    return true;
}

bool TWClass_CompListGroup::LISTCOMPARE_CalculateField(const TWClass_Record& record,
                                                       const TWClass_FieldDef& field,
                                                       const TWClass_CompListField& compListField,
                                                       qsizetype fieldIndex)
{
    // The row goes into a temporary record that is dropped on return, so this overload answers yes
    // or no by exactly the same rules.
    const auto result = TW_Borlex::CreateRoot<TWClass_Record>();
    return LISTCOMPARE_CalculateField(record, field, *result, compListField, fieldIndex);
}

void TWClass_CompListGroup::LISTCOMPARE_CalculateRecord(const TWClass_CompList& compList,
                                                        const TWClass_Record& record, TWClass_Table& results,
                                                        const TBorlexStringList& fields,
                                                        const TWClass_FieldDefs& fieldDefs)
{
    for (int i = 0; i < fields.Count(); ++i) {
        const TWClass_CompListField* limit = compList.FIELD_Get(fields[i]);
        qsizetype index = -1;
        // FindFieldDef also delivers the index at which the value is read from the record, so
        // fieldDefs has to match the record's value order.
        const TWClass_FieldDef* fieldDef = fieldDefs.FindFieldDef(fields[i], index);
        if (!limit || !fieldDef)
            continue;
        const auto result = TW_Borlex::CreateRoot<TWClass_Record>();
        if (LISTCOMPARE_CalculateField(record, *fieldDef, *result, *limit, index))
            results.AddRecord(result.get());
    }
}
