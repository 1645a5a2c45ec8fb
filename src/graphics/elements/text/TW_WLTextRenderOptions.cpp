/*
 * Decides whether a text goes to the portal as part of the image or as HTML, and builds the HTML
 * in the second case. RenderDiv converts font size and extent from world units through the given
 * TWO_System, then wraps the escaped text in the font's style tags and a positioned block.
 */
#include "graphics/elements/text/TW_WLTextRenderOptions.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WLTextRenderOptions, TW_Borlex)

void TWClass_WLTextRenderOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTextRenderType);
}

QString TWClass_WLTextRenderOptions::GetUserClassName() const
{
    return LocalizedString(4126);
}

TTextRenderType TWClass_WLTextRenderOptions::TextRenderType() const
{
    // Only the exact HTML value selects HTML, so 0 and any unknown number such as 7 both give the
    // image.
    return GetPVByte(PropTextRenderType) == ptro_html ? ptro_html : ptro_image;
}

QString TWClass_WLTextRenderOptions::RenderDiv(const TWClass_Font& font, uint32_t colour, const TWRect& extR,
                                               const QString& text, const TWO_System& world) const
{
    if (TextRenderType() != ptro_html)
        return {};
    // Points to pixels at 96 dpi, rounded, then 2.7 world units per pixel on the portal's page.
    const double pixels = std::round(font.FontSize() * 96.0 / 72.0);
    // A 10 point font gives 13.33, rounded to 13 pixels, so 13 * 2.7 = 35.1 world units are
    // converted. The lower limit of 2 keeps the text from vanishing at small scales.
    const int32_t size = std::max(2, world.ConWS(pixels * 2.7));
    const QString align = font.GetTextAlignCenter()  ? u"center"_s
                          : font.GetTextAlignRight() ? u"right"_s
                                                     : u"left"_s;
    // All eight values go into one arg call, which substitutes them in a single pass; in chained
    // calls a "%3" inside a font name would be taken for a placeholder.
    QString result =
        u"<div align=%1 style=\"font-family:%2; font-size:%3px; color:%4; position:absolute; "
        "top:%5px; left:%6px; width:%7px; height:%8px;\">\r\n"_s.arg(
            align, Ext_HTMLEncodeUmlauts(font.FontName()), QString::number(size), Ext_ColorToHTML(colour),
            QString::number(world.ConWY(extR.Top)), QString::number(world.ConWX(extR.Left)),
            QString::number(world.ConWX(extR.Right - extR.Left)),
            QString::number(world.ConWY(extR.Bottom - extR.Top)));
    // Escaping has to come before the line breaks are turned into tags, or the <br> tags would be
    // escaped as well.
    QString body = Ext_HTMLEncodeUmlauts(text);
    // Pairs are reduced first so that each counts as one break: "a\r\nb\nc" becomes "a\rb\rc" and
    // then "a<br>b<br>c".
    body.replace(u"\r\n"_s, u"\r"_s);
    body.replace(u'\n', u'\r');
    body.replace(u"\r"_s, u"<br>"_s);
    QString startTag;
    QString endTag;
    font.GetHTMLFontStyle(startTag, endTag);
    result += startTag + body + endTag + u"\r\n</div>\r\n"_s;
    return result;
}
