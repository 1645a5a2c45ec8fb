/*
 * Writes a label by building a temporary TWClass_DrawText, setting its font and putting it out
 * once, for WLDT_DXF with an export group and for the screen without.
 */
#include "graphics/elements/text/TWO_TextLabelWriter.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "graphics/elements/text/TW_DrawText.h"

#include <algorithm>

void TWO_TextLabelWriter::WriteLabel(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, uint8_t layer, const TW_Borlex* owner,
                                     int32_t fontSize, uint32_t fontColor, const QString& text, int32_t x,
                                     int32_t y)
{
    if (text.isEmpty())
        return;
    auto label = TW_Borlex::CreateRoot<TWClass_DrawText>();
    // The label only looks up through its owner (page, layers, export); the owner does not change.
    label->PrepareSimpleText(const_cast<TW_Borlex*>(owner), layer, nullptr);
    TWClass_Font* font = label->Font();
    font->ResetSimpleFontParams();
    // Clamped before the narrowing cast: 0 becomes 1, and 70000 becomes 65535 instead of wrapping
    // to 4464.
    font->SetFontSize(uint16_t(std::clamp(fontSize, 1, 0xFFFF)));
    font->SetFontColor(int32_t(fontColor));
    TWL_DrawOptions options;
    options.OutDest = parentClass ? WLDT_DXF : WLDT_Screen;
    label->AlignedTextOut(dc, parentClass, false, text, y, x, false, 0, options, world);
}

void TWO_TextLabelWriter::InstallProgramWriter()
{
    // A static object, so the installed pointer stays valid after this function returns.
    static TWO_TextLabelWriter writer;
    TWO_LabelWriter::Install(&writer);
}
