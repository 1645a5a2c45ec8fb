#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// How a text reaches the web portal: drawn into the portal's image, or sent as an HTML block.
enum TTextRenderType : uint8_t
{
    ptro_image = 0,
    ptro_html = 1,
};

class TWClass_WLTextRenderOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLTextRenderOptions)

    enum : uint8_t
    {
        PropTextRenderType = 1,
    };

    void InitProperties() override;
    // "Portal options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }
    int32_t ClassChangeMsg() const override { return 293; }

    // A stored value that names no render type counts as the image.
    TTextRenderType TextRenderType() const;
    void SetTextRenderType(TTextRenderType type) { SetPVByte(PropTextRenderType, type); }
};
