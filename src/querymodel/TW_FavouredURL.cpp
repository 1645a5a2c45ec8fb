/*
 * Holds one link as a macro text plus a string resource entry for the portal method. The macro
 * also serves as the display name. BuildParameterTree offers the placeholders that can be put into
 * such a macro, a fixed set followed by the names the model services supply.
 */
#include "querymodel/TW_FavouredURL.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "querymodel/TW_WQModelServices.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_FavouredURL, TW_Borlex)

void TWClass_FavouredURL::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropURLMacro);
    InitBorlexClass<TWClass_StringResourceEntry>(PropWebPortalMethodName);
}

void TWClass_FavouredURL::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7818;
}

// An entry whose macro is still empty shows a general text, so that its node is not blank.
QString TWClass_FavouredURL::GetUserClassName() const
{
    const QString macro = URLMacro();
    return macro.isEmpty() ? LocalizedString(3469) : macro;
}

bool TWClass_FavouredURL::BuildParameterTree(TW_Borlex* /*source*/, uint8_t /*propId*/, QString& infoHint,
                                             TWClass_BorlexTree* tree)
{
    infoHint.clear();
    // Without a tree nothing is built, but the answer is still true, so a caller can ask whether
    // parameters exist before it has a tree.
    if (!tree)
        return true;
    constexpr int32_t ImageCalcParams = 46;
    constexpr int32_t ImageParam = 110;
    TWClass_BorlexTreeNode* top =
        tree->AddNameDescriptorNode(nullptr, uint16_t(3308), nullptr, ImageCalcParams, u"CALCPARS"_s);
    // The caption is what the user sees; the macro text goes along as the node's descriptor.
    const auto add = [&](const QString& caption, const QString& macro) {
        tree->AddNameDescriptorNode(top, caption, nullptr, ImageParam, macro);
    };
    add(LocalizedString(5899), u"%INVID"_s);
    // Shares its first caption part with %INVID, so a second part is added to tell the two apart.
    add(LocalizedString(5899) + u' ' + LocalizedString(2527), u"%LOCREGINVID"_s);
    add(LocalizedString(2126), u"%PRJ_ID"_s);
    add(LocalizedString(3849), u"%XCOORD"_s);
    add(LocalizedString(3850), u"%YCOORD"_s);
    add(LocalizedString(2521), u"%SHORTNAME"_s);
    add(LocalizedString(1927), u"%WebPortalObjects"_s);
    add(LocalizedString(3035) + u' ' + LocalizedString(2503), u"%WebPortalPassword"_s);
    // These names come without the percent sign, which is put in front here: a name ABC would be
    // offered as %ABC.
    for (const QString& name : IWQModelServices::Current().WebPortalGISParamNames())
        add(name, u"%"_s + name);
    return true;
}

TWClass_StringResourceEntry* TWClass_FavouredURL::WebPortalMethodName() const
{
    return ChildAs<TWClass_StringResourceEntry>(PropWebPortalMethodName);
}
