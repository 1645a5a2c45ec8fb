#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"

#include <cstdint>

class TWClass_SingleSign;

// Which signs a fill is made of: the fill type, the sign library the numbers refer to, four main
// signs mixed by intensity, a help sign and four additional signs.
class TWClass_MergedSign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MergedSign)

    enum : uint8_t
    {
        PropSignType = 1,
        PropSignTab = 2,
        PropMainSign1 = 3,
        PropHelpSign = 7,
        PropAddSign1 = 8,
    };
    static constexpr int MainSignCount = 4;
    static constexpr int AddSignCount = 4;

    void InitProperties() override;
    // "Fill pattern".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 69; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWLBT_FillType SignType() const { return TWLBT_FillType(GetPVByte(PropSignType)); }
    void SetSignType(TWLBT_FillType type) { SetPVByte(PropSignType, type); }
    QString SignTab() const { return GetPVString(PropSignTab); }
    void SetSignTab(const QString& signTab) { SetPVString(PropSignTab, signTab); }
    // Main sign 1 .. 4; any other index gives main sign 1.
    TWClass_SingleSign* MainSign(int idx) const;
    TWClass_SingleSign* HelpSign() const;
    // Additional sign 1 .. 4; any other index addresses sign 1.
    uint16_t GetAddSign(int idx) const;
    void SetAddSign(int idx, uint16_t sign);
    // How many of the main / additional signs have a number other than 0 (positions are not
    // compacted).
    int MainSignC() const;
    int AddSignC() const;
    // All signs none, intensities 1; fill type and sign library stay.
    void Clear();
};
