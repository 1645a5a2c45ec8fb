#pragma once

#include "foundation/model/TW_Borlex.h"

// Where the object maps of the agency tools lie.
class TWClass_VEZO_BehaviorPleSubMap : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_BehaviorPleSubMap)

    enum : uint8_t
    {
        PropSourceFolder = 1,
        PropMappingShape = 2,
        PropMappingField = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 10; }
    // Valid without the special function NetworkPlenk; with it, in this order: a missing folder
    // 8212, a mapping shape that is no existing file 3692, no mapping field 8213.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString SourceFolder() const { return GetPVString(PropSourceFolder); }
    void SetSourceFolder(const QString& folder) { SetPVString(PropSourceFolder, folder); }
    QString MappingShape() const { return GetPVString(PropMappingShape); }
    void SetMappingShape(const QString& file) { SetPVString(PropMappingShape, file); }
    QString MappingField() const { return GetPVString(PropMappingField); }
    void SetMappingField(const QString& field) { SetPVString(PropMappingField, field); }
};

// Whether the special function NetworkPlenk of the configuration root is on.
bool VEZONetworkPlenk();
