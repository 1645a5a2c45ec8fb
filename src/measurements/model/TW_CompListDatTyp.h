#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_CompListGroups;

// The comparison lists of one data type in the comparison-list file "COMPLIST.SYS" of older system
// libraries, which is read but never written.
class TWClass_CompListDatTyp : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompListDatTyp)

    enum : uint8_t
    {
        PropDatTyp = 1,
        PropGroups = 2,
        PropOptions = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override { return DatTyp(); }

    QString DatTyp() const { return GetPVString(PropDatTyp); }
    void SetDatTyp(const QString& descriptor) { SetPVString(PropDatTyp, descriptor); }
    TWClass_CompListGroups* Groups() const;
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }
};
