#include "geotechnics/analysis/TW_Torvid_Workflow.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_AnalyseRefs.h"

BORLEX_CLASS_IMPL(TWClass_Torvid_Workflow, TW_Borlex)

void TWClass_Torvid_Workflow::InitProperties()
{
    TW_Borlex::InitProperties();
    // The lists name themselves by their place.
    InitBorlexClass<TWClass_Torvid_AnalyseRefs>(PropDependentAnalyses, 1);
    InitBorlexClass<TWClass_Torvid_AnalyseRefs>(PropCompatibleAnalyses, 2);
}

QString TWClass_Torvid_Workflow::GetUserClassName() const
{
    return LocalizedString(4129);
}

void TWClass_Torvid_Workflow::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    TreeViewUI_AddChildClass(DependentAnalyses());
    TreeViewUI_AddChildClass(CompatibleAnalyses());
}

TWClass_Torvid_AnalyseRefs* TWClass_Torvid_Workflow::DependentAnalyses() const
{
    return ChildAs<TWClass_Torvid_AnalyseRefs>(PropDependentAnalyses);
}

TWClass_Torvid_AnalyseRefs* TWClass_Torvid_Workflow::CompatibleAnalyses() const
{
    return ChildAs<TWClass_Torvid_AnalyseRefs>(PropCompatibleAnalyses);
}
