#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Whether the fill sign and the background colour of a layer come from one sign level or from two.
enum class TSignLevelType : uint8_t
{
    dlogsl_unique,
    dlogsl_merge,
};

// The sign levels (0 automatic, 1 to 3) from which the fill sign and the background colour of a
// layer are taken: one level for both, or one for each.
class TWClass_LayerSignLevel : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayerSignLevel)

    enum : uint8_t
    {
        PropLevelType = 1,
        PropMergedLevel = 2,
        PropBackColorLevel = 3,
        PropSignLevel = 4,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Fill calculation".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 46; }
    int32_t ClassChangeMsg() const override { return 203; }

    TSignLevelType LevelType() const;
    void SetLevelType(TSignLevelType value) { SetPVByte(PropLevelType, static_cast<uint8_t>(value)); }
    // Fill and colour together (dlogsl_unique).
    uint8_t MergedLevel() const { return GetPVByte(PropMergedLevel); }
    void SetMergedLevel(uint8_t value) { SetPVByte(PropMergedLevel, value); }
    // The background colour (dlogsl_merge).
    uint8_t BackColorLevel() const { return GetPVByte(PropBackColorLevel); }
    void SetBackColorLevel(uint8_t value) { SetPVByte(PropBackColorLevel, value); }
    // The fill sign (dlogsl_merge).
    uint8_t SignLevel() const { return GetPVByte(PropSignLevel); }
    void SetSignLevel(uint8_t value) { SetPVByte(PropSignLevel, value); }
};
