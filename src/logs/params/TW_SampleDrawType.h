#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SampleGraphicOptions;
class TWClass_SampleTable;

// How samples are presented: graphically or as a table, with the options of both.
class TWClass_SampleDrawType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleDrawType)

    enum : uint8_t
    {
        PropDrawType = 1,
        PropAutoXWide = 2,
        PropSampleGraphicOptions = 3,
        PropSampleTable = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 27; }
    int32_t ClassChangeMsg() const override { return 202; }

    // 0 graphically, 1 as a table.
    uint8_t DrawType() const { return static_cast<uint8_t>(GetPVByte(PropDrawType)); }
    void SetDrawType(uint8_t value) { SetPVByte(PropDrawType, value); }
    bool AutoXWide() const { return GetPVBoolean(PropAutoXWide); }
    void SetAutoXWide(bool value) { SetPVBoolean(PropAutoXWide, value); }
    // The property tree shows the options of the chosen presentation only.
    void TreeViewUI_CreateChildNodes() override;
    TWClass_SampleGraphicOptions* SampleGraphicOptions() const;
    TWClass_SampleTable* SampleTable() const;
};
