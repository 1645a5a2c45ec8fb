#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_FieldDef;
class TWClass_StringList;

// One limit of a comparison list: a copy of the parameter's field definition (its name names the
// parameter, its unit is the unit of the limit) and the limit value. Factors and formula are
// carried along by files and the text form; no comparison reads them.
class TWClass_CompListField : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompListField)

    enum : uint8_t
    {
        PropField = 1,
        PropValue = 2,
        PropFaktoren_Unused = 3,
        PropOptions = 4,
        PropFormula_Unused = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    // A grid row: 0 long name, 1 field name, 2 limit, 3 unit, 4 the field definition as class XML.
    void CollectionItemToRecord(TWClass_Record* record) override;
    // The field definition from value 4, then long name, name, limit and unit from values 0 to 3.
    void CollectionItemFromRecord(TWClass_Record* record) override;

    TWClass_FieldDef* Field() const;
    double Value() const { return GetPVReal(PropValue); }
    void SetValue(double value) { SetPVReal(PropValue, value); }
    TWClass_StringList* Faktoren_Unused() const;
    int32_t Options() const { return GetPVInt32(PropOptions); }
    void SetOptions(int32_t options) { SetPVInt32(PropOptions, options); }
    QString Formula_Unused() const { return GetPVString(PropFormula_Unused); }
    void SetFormula_Unused(const QString& formula) { SetPVString(PropFormula_Unused, formula); }
};
