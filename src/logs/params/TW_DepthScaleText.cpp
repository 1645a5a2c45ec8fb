#include "logs/params/TW_DepthScaleText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TLogFontPaste.h"

BORLEX_CLASS_IMPL(TWClass_DepthScaleText, TW_Borlex)

namespace TWDepthScaleTextDetail {

// "Text".
constexpr uint16_t TextClassName = 1118;

} // namespace TWDepthScaleTextDetail

void TWClass_DepthScaleText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTickOrientation);
    if (InitProperty<TW_PropertyByte>(PropAnzKomma))
        SetAnzKomma(1);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    InitProperty<TW_PropertyByte>(PropStartValueAtTop);
}

void TWClass_DepthScaleText::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropTickOrientation) > static_cast<uint8_t>(TDepthScaleTickOrientation::dsto_left))
        SetTickOrientation(TDepthScaleTickOrientation::dsto_right);
}

QString TWClass_DepthScaleText::GetUserClassName() const
{
    return LocalizedString(TWDepthScaleTextDetail::TextClassName);
}

TDepthScaleTickOrientation TWClass_DepthScaleText::TickOrientation() const
{
    const uint8_t value = GetPVByte(PropTickOrientation);
    return value <= static_cast<uint8_t>(TDepthScaleTickOrientation::dsto_left)
               ? static_cast<TDepthScaleTickOrientation>(value)
               : TDepthScaleTickOrientation::dsto_right;
}

TWClass_Font* TWClass_DepthScaleText::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}

void TWClass_DepthScaleText::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                              TTW_ClipboardInfo& info) const
{
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    AddFontPasteTarget(clipboardClass, info);
}

void TWClass_DepthScaleText::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                       TClipInsertOption insertOption)
{
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass)
        return;
    if (!PasteFontInto(Schriftart(), clipClass))
        TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
}
