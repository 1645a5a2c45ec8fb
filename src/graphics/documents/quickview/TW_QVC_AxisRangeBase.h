#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a chart axis's range: a range of the user's own and its decimals.
class TWClass_QVC_AxisRangeBase : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_AxisRangeBase)

    static constexpr uint16_t ClassNumber = 593;

    enum : uint8_t
    {
        PropUserRange = 1,
        PropUserVon = 2,
        PropUserBis = 3,
        PropDecimals = 4,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 203; }
    QString GetUserClassName() const override;
    virtual QString GetFrameCaption() const { return QString(); }

    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    double UserVon() const { return GetPVReal(PropUserVon); }
    void SetUserVon(double value) { SetPVReal(PropUserVon, value); }
    double UserBis() const { return GetPVReal(PropUserBis); }
    void SetUserBis(double value) { SetPVReal(PropUserBis, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
};
