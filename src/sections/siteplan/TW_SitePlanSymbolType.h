#pragma once

#include "foundation/model/TW_Borlex.h"

// The symbol of a site plan's point symbols: library, number (or the data field that gives it)
// and rotation.
class TWClass_SitePlanSymbolType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanSymbolType)

    enum : uint8_t
    {
        PropSymbTab = 1,
        PropIndex = 2,
        PropReadFromData = 3,
        PropDataSource = 4,
        PropSymbolAngle = 5,
    };

    void InitProperties() override;
    // "Symbol type".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 32; }

    QString SymbTab() const { return GetPVString(PropSymbTab); }
    void SetSymbTab(const QString& value) { SetPVString(PropSymbTab, value); }
    uint16_t Index() const { return GetPVWord16(PropIndex); }
    void SetIndex(uint16_t value) { SetPVWord16(PropIndex, value); }
    bool ReadFromData() const { return GetPVBoolean(PropReadFromData); }
    void SetReadFromData(bool value) { SetPVBoolean(PropReadFromData, value); }
    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    uint16_t SymbolAngle() const { return GetPVWord16(PropSymbolAngle); }
    void SetSymbolAngle(uint16_t value) { SetPVWord16(PropSymbolAngle, value); }

    // Set with a data source: the value comes from the object's data.
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};
