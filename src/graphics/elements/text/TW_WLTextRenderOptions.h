#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;
class TWO_System;
struct TWRect;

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

    // The positioned HTML block of a text whose extent is extR (world units) with the given font
    // colour; empty unless the text goes out as HTML. The text and the font name are always
    // escaped, so neither can add markup or leave the style attribute.
    QString RenderDiv(const TWClass_Font& font, uint32_t colour, const TWRect& extR, const QString& text,
                      const TWO_System& world) const;
};
