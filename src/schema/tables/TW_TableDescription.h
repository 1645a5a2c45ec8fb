#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LocalizeStrings;

// The description of one table of an object type: descriptor, display names, option bits, table
// type, layer-description language and investigation type.
class TWClass_TableDescription : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableDescription)

    enum : uint8_t
    {
        PropTab_Desc = 1,
        PropDisplayNameCLDefault = 2,
        PropTab_Opt = 3,
        PropTab_Type = 4,
        PropTab_Language = 5,
        PropTab_InvestigationType = 6,
        PropDisplayName_LocalizeStrings = 7,
    };

    void InitProperties() override;

    QString Tab_Desc() const { return GetPVString(PropTab_Desc); }
    void SetTab_Desc(const QString& descriptor) { SetPVString(PropTab_Desc, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    uint32_t Tab_Opt() const { return GetPVWord32(PropTab_Opt); }
    void SetTab_Opt(uint32_t options) { SetPVWord32(PropTab_Opt, options); }
    uint16_t Tab_Type() const { return GetPVWord16(PropTab_Type); }
    void SetTab_Type(uint16_t type) { SetPVWord16(PropTab_Type, type); }
    uint16_t Tab_Language() const { return GetPVWord16(PropTab_Language); }
    void SetTab_Language(uint16_t language) { SetPVWord16(PropTab_Language, language); }
    QString Tab_InvestigationType() const { return GetPVString(PropTab_InvestigationType); }
    void SetTab_InvestigationType(const QString& type) { SetPVString(PropTab_InvestigationType, type); }
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
};
