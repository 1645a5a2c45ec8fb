#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// One data-sequence name as the objects store it, with the name shown in logs and lists, a
// parameter description and the name's identifier in a customer database.
class TWClass_DataSequenceNameObj : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSequenceNameObj)

    enum : uint8_t
    {
        PropSNDName = 1,
        PropDisplayName = 2,
        PropParDesc = 3,
        PropCUWA_ID = 4,
    };

    void InitProperties() override;
    // The name; "Data sequence name" when it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }

    QString SNDName() const { return GetPVString(PropSNDName); }
    void SetSNDName(const QString& name) { SetPVString(PropSNDName, name); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    QString ParDesc() const { return GetPVString(PropParDesc); }
    QString CUWA_ID() const { return GetPVString(PropCUWA_ID); }
};
