/*
 * Sets up one named area as a set of properties and child objects, and shows its parts in the tree
 * view. InitProperties creates the entries under the Prop idents, and the accessors at the end
 * fetch the child objects by those same idents, so each accessor depends on InitProperties having
 * run.
 */
#include "graphics/elements/lines/TW_UserPolyLine.h"

#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"

BORLEX_CLASS_IMPL(TWClass_UserPolyLine, TW_Borlex)

namespace TWUserPolyLineDetail {

constexpr uint16_t TextSurfaces = 3458;
constexpr uint16_t ClassGrainChartSetup = 724;

} // namespace TWUserPolyLineDetail

void TWClass_UserPolyLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_PolyPoints>(PropPolyPoints, 1);
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 2);
    InitProperty<TW_PropertyString>(PropFormula);
    // The default of 2 is written only when InitProperty returns true; otherwise the decimals
    // already there stay.
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    InitBorlexClass<TWClass_PolyCurve>(PropPolyCurve, 3);
    InitProperty<TW_PropertyByte>(PropAbsoluteCoords);
    InitProperty<TW_PropertyByte>(PropClipPoly);
}

QString TWClass_UserPolyLine::GetUserClassName() const
{
    const QString name = Name();
    return name.isEmpty() ? LocalizedString(TWUserPolyLineDetail::TextSurfaces) : name;
}

void TWClass_UserPolyLine::TreeViewUI_CreateChildNodes()
{
    // Without a tree connection there is nothing to add nodes to.
    if (!TreeViewUI_HasConnection())
        return;
    // The points come with their own nodes, so that each point's page is reached from the tree.
    if (!HasAsParent(TWUserPolyLineDetail::ClassGrainChartSetup))
        TreeViewUI_AddChildClass(PolyPoints());
    // The sign is reached through the outline object, so each step is tested for null. An outline
    // without a sign still gets its OutLine node, and the curve node does not depend on either.
    const TWClass_SignOutLine* outline = SignOutLine();
    const TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    if (sign) {
        TreeViewUI_AddChildNode(sign->SignDefs());
        TreeViewUI_AddChildNode(sign->Colors());
    }
    if (outline)
        TreeViewUI_AddChildNode(outline->OutLine());
    TreeViewUI_AddChildNode(PolyCurve());
}

TWClass_PolyPoints* TWClass_UserPolyLine::PolyPoints() const
{
    return ChildAs<TWClass_PolyPoints>(PropPolyPoints);
}

TWClass_SignOutLine* TWClass_UserPolyLine::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

TWClass_PolyCurve* TWClass_UserPolyLine::PolyCurve() const
{
    return ChildAs<TWClass_PolyCurve>(PropPolyCurve);
}
