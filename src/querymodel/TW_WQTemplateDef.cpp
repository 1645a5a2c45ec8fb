/*
 * Builds a template definition from three child objects in slots 1 to 3 and two flags in slots 4
 * and 5. The accessors find children and flags by the same slot numbers, so a number changed in
 * InitProperties must change in them too. Whether the definition lies under the frame queries
 * decides which child nodes the tree shows and which frame class is used.
 */
#include "querymodel/TW_WQTemplateDef.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TWFrame_WQTemplateDefGraphic.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQTemplateWhereFields.h"

BORLEX_CLASS_IMPL(TWClass_WQTemplateDef, TW_Borlex)

void TWClass_WQTemplateDef::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQTemplateJoin>(1);
    InitBorlexClass<TWClass_WQTemplateDestFields>(2);
    InitBorlexClass<TWClass_WQTemplateWhereFields>(3);
    // DISTINCT is switched on only when InitProperty returns true; otherwise slot 4 keeps its
    // value. The flag in slot 5 gets no explicit default.
    if (InitProperty<TW_PropertyByte>(4))
        SetWOMDistinct(true);
    InitProperty<TW_PropertyByte>(5);
}

void TWClass_WQTemplateDef::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6898;
}

QString TWClass_WQTemplateDef::GetUserClassName() const
{
    return LocalizedString(3219);
}

void TWClass_WQTemplateDef::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(TemplateJoin());
    TreeViewUI_AddChildClass(TemplateDestFields());
    // Only the tree node is left out here: InitProperties sets up slot 3 in both cases.
    if (!IsInGraphic())
        TreeViewUI_AddChildClass(TemplateWhereFields());
}

TWClass_WQTemplateJoin* TWClass_WQTemplateDef::TemplateJoin() const
{
    return ChildAs<TWClass_WQTemplateJoin>(1);
}

TWClass_WQTemplateDestFields* TWClass_WQTemplateDef::TemplateDestFields() const
{
    return ChildAs<TWClass_WQTemplateDestFields>(2);
}

TWClass_WQTemplateWhereFields* TWClass_WQTemplateDef::TemplateWhereFields() const
{
    return ChildAs<TWClass_WQTemplateWhereFields>(3);
}

bool TWClass_WQTemplateDef::IsInGraphic() const
{
    return HasAsParent(WQFrameQueriesClassNumber);
}

const TW_MetaClass& TWClass_WQTemplateDef::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (GetParentClass(TWClass_WQFrameQueries::StaticClass()))
        return TWFrame_WQTemplateDefGraphic::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
