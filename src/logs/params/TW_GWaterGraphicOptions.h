#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// How a groundwater column draws its levels: symbols, ticks, side, colours from the code list, legend.
class TWClass_GWaterGraphicOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GWaterGraphicOptions)

    enum : uint8_t
    {
        PropDrawTicks = 1,
        PropAutoXWide = 2,
        PropSymbols = 3,
        PropTicks = 4,
        PropDrawSymbol = 5,
        PropDrawToLeft = 6,
        PropSymbolColorFromDictionary = 7,
        PropTickColorFromDictionary = 8,
        PropTextColorFromDictionary = 9,
        PropLanguage = 10,
        PropShowInLegend = 11,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 79; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool DrawTicks() const { return GetPVBoolean(PropDrawTicks); }
    void SetDrawTicks(bool value) { SetPVBoolean(PropDrawTicks, value); }
    bool AutoXWide() const { return GetPVBoolean(PropAutoXWide); }
    void SetAutoXWide(bool value) { SetPVBoolean(PropAutoXWide, value); }
    TWClass_Line* Symbols() const;
    TWClass_Line* Ticks() const;
    bool DrawSymbol() const { return GetPVBoolean(PropDrawSymbol); }
    void SetDrawSymbol(bool value) { SetPVBoolean(PropDrawSymbol, value); }
    bool DrawToLeft() const { return GetPVBoolean(PropDrawToLeft); }
    void SetDrawToLeft(bool value) { SetPVBoolean(PropDrawToLeft, value); }
    bool SymbolColorFromDictionary() const { return GetPVBoolean(PropSymbolColorFromDictionary); }
    void SetSymbolColorFromDictionary(bool value) { SetPVBoolean(PropSymbolColorFromDictionary, value); }
    bool TickColorFromDictionary() const { return GetPVBoolean(PropTickColorFromDictionary); }
    void SetTickColorFromDictionary(bool value) { SetPVBoolean(PropTickColorFromDictionary, value); }
    bool TextColorFromDictionary() const { return GetPVBoolean(PropTextColorFromDictionary); }
    void SetTextColorFromDictionary(bool value) { SetPVBoolean(PropTextColorFromDictionary, value); }
    uint8_t Language() const { return static_cast<uint8_t>(GetPVByte(PropLanguage)); }
    void SetLanguage(uint8_t value) { SetPVByte(PropLanguage, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
};
