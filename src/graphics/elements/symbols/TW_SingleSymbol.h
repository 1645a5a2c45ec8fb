#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The reference to a symbol of a symbol library: its number, the library and the rotation. The
// built-in libraries "$Consistency", "$Sampletypes" and "$Groundwater" read the number as the
// kind of their mark.
class TWClass_SingleSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SingleSymbol)

    enum : uint8_t
    {
        PropIndex = 1,
        PropSymbTab = 2,
        PropSymbolAngle = 3,
        PropScaleRotatedSymbol = 4,
    };

    void InitProperties() override;
    // "Symbol".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 209; }

    uint16_t Index() const { return GetPVWord16(PropIndex); }
    void SetIndex(uint16_t index) { SetPVWord16(PropIndex, index); }
    QString SymbTab() const { return GetPVString(PropSymbTab); }
    void SetSymbTab(const QString& descriptor) { SetPVString(PropSymbTab, descriptor); }
    // Tenths of a degree, 0..3599.
    uint16_t SymbolAngle() const { return GetPVWord16(PropSymbolAngle); }
    void SetSymbolAngle(uint16_t angle) { SetPVWord16(PropSymbolAngle, angle); }
    // A rotated symbol shrinks so that it stays inside its box.
    bool ScaleRotatedSymbol() const { return GetPVBoolean(PropScaleRotatedSymbol); }
    void SetScaleRotatedSymbol(bool value) { SetPVBoolean(PropScaleRotatedSymbol, value); }

    bool IsConsistencySymbol() const;
    bool IsSampleTypesSymbol() const;
    bool IsGroundwaterSymbol() const;
    // The built-in marks are not rotated.
    bool UseSymbolAngle() const;
    // Any angle in tenths of a degree as 0..3599.
    static uint16_t ConvertAngleToWord(int32_t angle);
};
