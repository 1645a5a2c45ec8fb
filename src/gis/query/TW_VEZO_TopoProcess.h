#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_TopoOperations;

// A named list of topology operations; the last one edited is kept per user as class XML below
// "ChildWindows\VEZO", value "LastTopoOperation".
class TWClass_VEZO_TopoProcess : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TopoProcess)

    enum : uint8_t
    {
        PropDisplayName = 1,
        PropOperations = 2,
    };

    void InitProperties() override;
    // The display name, "Process" without one.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetDisplayName(name); }
    int32_t ClassImageIndex() const override { return 341; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    TWClass_VEZO_TopoOperations* VEZO_TopoOperations() const;

    void SaveToUserRegistry();
    // An empty value does nothing; one that does not load is ignored and leaves the process as it was.
    void LoadFromUserRegistry();
};
