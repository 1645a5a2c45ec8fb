#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_CompList;
class TWClass_CompListField;
class TWClass_CompLists;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_StringList;
class TWClass_Table;

// A graded set of comparison lists, for example the classes of a regulation. Records are compared
// against it: which class a record falls into, which values exceed a list and by how much. A
// record value is converted into the unit of each limit through the unit table; a pair of units
// the table does not know is a unit error, never a silent factor 1.
class TWClass_CompListGroup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompListGroup)

    enum : uint8_t
    {
        PropGroupName = 1,
        PropShort = 2,
        PropCompLists = 3,
        PropFormeln_Unused = 4,
        PropOptions = 5,
    };

    // The classification text of a value that no unit pair converts.
    static constexpr char16_t UnitError[] = u"Unit Error";

    void InitProperties() override;
    void AfterComplete() override;
    // The group name, text 6955 "List group" when it is empty.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetGroupName(name); }
    int32_t ClassImageIndex() const override { return 144; }
    QString ObjectPathCollectionItemIdentifier() const override { return GroupName(); }
    bool CollectionCompareItemID(TWVariant& id) const override;
    TW_Object* NamedCollectionItems() const override;
    void TreeViewUI_CreateChildNodes() override;
    // 5667 without a name, 5666 for a name another group of the collection has (ignoring case).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString GroupName() const { return GetPVString(PropGroupName); }
    void SetGroupName(const QString& name) { SetPVString(PropGroupName, name); }
    QString Short() const { return GetPVString(PropShort); }
    void SetShort(const QString& name) { SetPVString(PropShort, name); }
    TWClass_CompLists* CompLists() const;
    TWClass_StringList* Formeln_Unused() const;
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }

    // The list of exactly that name; none.
    TWClass_CompList* COMPLIST_Get(const QString& listName) const;
    // Appends the name of each list (the list is not cleared).
    void COMPLIST_GetListNames(TBorlexStringList& list) const;

    // The record value converted from the record field's unit into the limit's unit; false, and
    // compareValue unchanged, when the unit table has no such pair.
    static bool LISTCOMPARE_TryGetRecordCompareValue(const TWClass_FieldDef& recordFieldDef,
                                                     const TWClass_CompListField& compListField,
                                                     double& compareValue, double recordValue);
    // The class of the record: the short name (else the name) of the first list whose limits it
    // keeps, ">" and the last list's name when it exceeds them all, "Unit Error" for a value that
    // cannot be converted, empty when no list has a limit of a positive value of the record or the
    // record is in no table.
    QString LISTCOMPARE_ClassificateRecord(const TWClass_Record& record) const;
    // Whether the value of the field exceeds a positive limit; compareResult then holds name, long
    // name, limit, unit, converted value, ratio (4 decimals) and exceedance in percent (2
    // decimals), and its record id is the field index.
    static bool LISTCOMPARE_CalculateField(const TWClass_Record& record, const TWClass_FieldDef& field,
                                           TWClass_Record& compareResult,
                                           const TWClass_CompListField& compListField, qsizetype fieldIndex);
    static bool LISTCOMPARE_CalculateField(const TWClass_Record& record, const TWClass_FieldDef& field,
                                           const TWClass_CompListField& compListField, qsizetype fieldIndex);
    // Appends to the results' records the exceedance of every named field that both the list and
    // fieldDefs know (the index in fieldDefs is the record value index).
    static void LISTCOMPARE_CalculateRecord(const TWClass_CompList& compList, const TWClass_Record& record,
                                            TWClass_Table& results, const TBorlexStringList& fields,
                                            const TWClass_FieldDefs& fieldDefs);
};
