#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_MesPrograms;
class TWClass_StringList;

// A measurement programme: a named selection of a data type's parameters (their field names in
// display order). One programme of a data type may be its standard programme, which is taken when
// the data type is added to an object or a database.
class TWClass_MesProgram : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesProgram)

    enum : uint8_t
    {
        PropName = 1,
        PropFieldList = 2,
        PropOptions = 3,
        PropStandard = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // The name, text 6124 "Measurement program" when it is empty.
    QString GetUserClassName() const override;
    // 17 for the standard programme, 390 otherwise.
    int32_t ClassImageIndex() const override;
    // While the programme's children differ from its counterpart's.
    bool GetDisplayCompareFrame() const override;
    // The name.
    bool CollectionCompareItemID(TWVariant& id) const override;
    // 1643 without a name, 5670 for a name another programme of the collection has (ignoring
    // case), 7632 for a standard programme without fields.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    TWClass_StringList* FieldList() const;
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }
    bool Standard() const { return GetPVBoolean(PropStandard); }
    void SetStandard(bool standard) { SetPVBoolean(PropStandard, standard); }

    // Clears the list and appends the field names in order.
    void GetFields(TBorlexStringList& list) const;
    // True: this becomes the only standard programme of its collection; false: this one is no
    // longer standard. Nothing outside a programme collection.
    void SetStandardProgram(bool standard);
    // The field list follows a new selection: names the selection lacks leave (compared as the
    // selection compares), names it adds follow the kept ones in the selection's order.
    void AddList(const TBorlexStringList& list);
    TWClass_MesPrograms* ProgramCollection() const;
};
