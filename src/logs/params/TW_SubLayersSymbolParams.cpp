#include "logs/params/TW_SubLayersSymbolParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

BORLEX_ABSTRACT_CLASS_IMPL(TWClass_SubLayersSymbolParams, TW_Borlex)

namespace TWSubLayersSymbolParamsDetail {

// "Show symbols".
constexpr uint16_t TextClassName = 3193;

} // namespace TWSubLayersSymbolParamsDetail

void TWClass_SubLayersSymbolParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawSymbols))
        SetDrawSymbols(true);
    if (InitBorlexClass<TWClass_SignOutLine>(PropSymbolSignOutLine)) {
        if (TWClass_SignOutLine* symbol = SymbolSignOutLine())
            symbol->PrepareSymbolSignOutLine();
    }
    if (InitProperty<TW_PropertyInt16>(PropXWide))
        SetXWide(40);
    if (InitProperty<TW_PropertyInt16>(PropYWide))
        SetYWide(40);
    if (InitProperty<TW_PropertyInt16>(PropXOffset))
        SetXOffset(NewXOffset());
}

QString TWClass_SubLayersSymbolParams::GetUserClassName() const
{
    return LocalizedString(TWSubLayersSymbolParamsDetail::TextClassName);
}

TWClass_SignOutLine* TWClass_SubLayersSymbolParams::SymbolSignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSymbolSignOutLine);
}

void TWClass_SubLayersSymbolParams::TreeViewUI_CreateChildNodes()
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_AddChildClass(SymbolSignOutLine());
}
