#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_StringList;

// The unit systems a layout offers, the one it uses by default and whether the quick-view user
// may choose among them.
class TWClass_GraphicUnitSystems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicUnitSystems)

    enum : uint8_t
    {
        PropUnitSystemFixed = 1,
        PropUnitSystemGUIDs = 2,
        PropDefaultUnitSystem = 3,
        PropAllowQuickConfig = 4,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // "Unit systems".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 509; }

    // The layout always uses its default unit system.
    bool UnitSystemFixed() const { return GetPVBoolean(PropUnitSystemFixed); }
    void SetUnitSystemFixed(bool value) { SetPVBoolean(PropUnitSystemFixed, value); }
    TWClass_StringList* UnitSystemGUIDs() const;
    QString DefaultUnitSystem() const { return GetPVString(PropDefaultUnitSystem); }
    void SetDefaultUnitSystem(const QString& guid) { SetPVString(PropDefaultUnitSystem, guid); }
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }

    // The quick-view user picked another unit system; the window reloads the layout.
    bool QVCDefaultUnitSystemChanged = false;
};
