#include "logs/params/TW_DepthAxisText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TLogFontPaste.h"

BORLEX_CLASS_IMPL(TWClass_DepthAxisText, TW_Borlex)

void TWClass_DepthAxisText::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawText))
        SetDrawText(true);
    InitProperty<TW_PropertyByte>(PropAbsTiefe);
    if (InitProperty<TW_PropertyByte>(PropAnzKomma))
        SetAnzKomma(1);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    InitProperty<TW_PropertyByte>(PropUseObjectAngle);
}

QString TWClass_DepthAxisText::GetUserClassName() const
{
    return LocalizedString(1118);
}

void TWClass_DepthAxisText::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                             TTW_ClipboardInfo& info) const
{
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    AddFontPasteTarget(clipboardClass, info);
}

void TWClass_DepthAxisText::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                      TClipInsertOption insertOption)
{
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass)
        return;
    if (!PasteFontInto(Schriftart(), clipClass))
        TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
}

TWClass_Font* TWClass_DepthAxisText::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}
