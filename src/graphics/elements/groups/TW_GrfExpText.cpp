/*
 * Writes one line of text as a DXF MTEXT entity, with height, angle, colour and style taken from
 * the child font. The stored anchor is first shifted at right angles to the base line, in a
 * direction that depends on the vertical alignment.
 */
#include "graphics/elements/groups/TW_GrfExpText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Property.h"
#include "graphics/elements/groups/TGrfDxfStream.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GrfExpText, TWClass_GrfExpElement)

void TWClass_GrfExpText::InitProperties()
{
    TWClass_GrfExpElement::InitProperties();
    InitBorlexClass<TWClass_Font>(PropFont);
    InitProperty<TW_PropertyString>(PropText);
}

TWClass_Font* TWClass_GrfExpText::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

uint32_t TWClass_GrfExpText::DXF_GetColor() const
{
    return Font() ? uint32_t(Font()->FontColor()) : 0;
}

void TWClass_GrfExpText::DXF_Write(const QString& layerName, const TWO_System& world, uint32_t& handle,
                                   TGrfDxfStream& f) const
{
    const TWClass_Font* font = Font();
    const QString text = Text();
    if (!font || text.isEmpty())
        return;
    TWClass_GrfExpElement::DXF_Write(layerName, world, handle, f);
    // The cap height of the line, and the anchor moved across the base line by a third of it.
    const double height = world.ConToW(font->GetLineHighPixels(&world)) / 1.7;
    const double d = height / 3.0;
    // FontAngle counts tenths of a degree, so 450 is 45 degrees, converted here to radians.
    const double angle = font->FontAngle() / 10.0 * std::numbers::pi / 180.0;
    // With a height of 30 the shift is 10: at angle 0 it is all in Y, at 90 degrees all in X.
    // Truncation keeps it in whole units.
    const double dx = std::trunc(d * std::sin(angle));
    const double dy = std::trunc(d * std::cos(angle));
    const double x = font->GetTextAlignTop() ? PointValue(0) + dx : PointValue(0) - dx;
    const double y = font->GetTextAlignTop() ? PointValue(1) + dy : PointValue(1) - dy;
    f.WritePoint2DScaled(10, TWO_System::ConWXDXF(x), TWO_System::ConWYDXF(y));
    f.WriteRealScaled(40, height);
    f.WriteInt(71, font->DXFAttachmentpoint());
    f.WriteInt(50, font->FontAngle() / 10);
    // MTEXT takes the font as an inline code that ends at the semicolon, so the underline switch
    // has to come after it. A bold font X gives \fX|b1|i0|c0|p0; and then the text.
    f.WriteString(1, u"\\f"_s + font->FontName() + (font->FontBold() ? u"|b1"_s : u"|b0"_s) +
                         (font->FontItalic() ? u"|i1"_s : u"|i0"_s) + u"|c0|p0"_s +
                         (font->FontUnderline() ? u";\\L"_s : u";"_s) + text);
}
