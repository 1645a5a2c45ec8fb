#include "foundation/graphics/TW_Font.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Font, TW_Borlex)

namespace TWFontDetail {

constexpr uint16_t AlignRightBit = 2;
constexpr uint16_t AlignCenterBit = 4;
constexpr uint16_t AlignBottomBit = 8;
// The character set of fonts for the system's 8-bit code page (windows-1252).
constexpr uint8_t DefaultCharSet = 0;

} // namespace TWFontDetail

void TWClass_Font::InitProperties()
{
    using namespace TWFontDetail;
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropFontName))
        SetFontName(u"Arial"_s);
    if (InitProperty<TW_PropertyWord16>(PropFontSize))
        SetFontSize(8);
    InitProperty<TW_PropertyByte>(PropFontBold);
    InitProperty<TW_PropertyByte>(PropFontItalic);
    InitProperty<TW_PropertyByte>(PropFontUnderline);
    InitProperty<TW_PropertyByte>(PropFontStrikeOut);
    InitProperty<TW_PropertyInt32>(PropFontColor);
    InitProperty<TW_PropertyWord16>(PropFontAngle);
    InitProperty<TW_PropertyWord16>(PropTextAlign);
    if (InitProperty<TW_PropertyByte>(PropTransparent))
        SetTransparent(true);
    if (InitProperty<TW_PropertyInt32>(PropBackColor))
        SetBackColor(0xFFFFFF);
    if (InitProperty<TW_PropertyByte>(PropFontCharSet))
        SetFontCharSet(DefaultCharSet);
}

QString TWClass_Font::GetUserClassName() const
{
    return LocalizedString(1022);
}

bool TWClass_Font::GetTextAlignLeft() const
{
    using namespace TWFontDetail;
    return (TextAlign() & (AlignRightBit | AlignCenterBit)) == 0;
}

bool TWClass_Font::GetTextAlignRight() const
{
    using namespace TWFontDetail;
    return (TextAlign() & (AlignRightBit | AlignCenterBit)) == AlignRightBit;
}

bool TWClass_Font::GetTextAlignCenter() const
{
    using namespace TWFontDetail;
    return (TextAlign() & (AlignRightBit | AlignCenterBit)) == (AlignRightBit | AlignCenterBit);
}

bool TWClass_Font::GetTextAlignBottom() const
{
    return (TextAlign() & TWFontDetail::AlignBottomBit) != 0;
}
