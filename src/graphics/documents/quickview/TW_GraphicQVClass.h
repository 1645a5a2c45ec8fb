#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One selector class a layout offers, by its class number. It shows the caption and image of that
// class ("unknown" for a number the class registry does not know).
class TWClass_GraphicQVClass : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicQVClass)

    static constexpr uint16_t ClassNumber = 444;

    enum : uint8_t
    {
        PropQVClassID = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;

    uint16_t QVClassID() const { return GetPVWord16(PropQVClassID); }
    void SetQVClassID(uint16_t value) { SetPVWord16(PropQVClassID, value); }
};
