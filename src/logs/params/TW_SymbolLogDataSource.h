#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The data source of a symbol column: the table whose rows give the symbols, the special-symbol
// group, the object's number in a multi-object frame.
class TWClass_SymbolLogDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SymbolLogDataSource)

    enum : uint8_t
    {
        PropDataSource = 1,
        PropGroupCode = 2,
        PropMFrameObjIndex = 3,
        PropUseComponentData = 4,
        PropShowInLegend = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    int16_t GroupCode() const { return GetPVInt16(PropGroupCode); }
    void SetGroupCode(int16_t value) { SetPVInt16(PropGroupCode, value); }
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    bool UseComponentData() const { return GetPVBoolean(PropUseComponentData); }
    void SetUseComponentData(bool value) { SetPVBoolean(PropUseComponentData, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
};
