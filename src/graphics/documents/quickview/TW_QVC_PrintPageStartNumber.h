#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The number the printed pages start with, for the variable texts that print page numbers.
class TWClass_QVC_PrintPageStartNumber : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_PrintPageStartNumber)

    static constexpr uint16_t ClassNumber = 491;

    enum : uint8_t
    {
        PropStartNumber = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 202; }
    uint16_t StartNumber() const { return GetPVWord16(PropStartNumber); }
    void SetStartNumber(uint16_t value) { SetPVWord16(PropStartNumber, value); }

protected:
    int32_t SelectorHelpID() const override { return 3666; }
};
