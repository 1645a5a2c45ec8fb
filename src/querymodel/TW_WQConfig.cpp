/*
 * Builds the requirements of a query out of three child objects kept in numbered property slots.
 * The accessors read back the slots that InitProperties fills, so number and class must change in
 * both places together. Which children appear as tree nodes depends on the type of the query that
 * owns this object.
 */
#include "querymodel/TW_WQConfig.h"

#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"

BORLEX_CLASS_IMPL(TWClass_WQConfig, TW_Borlex)

void TWClass_WQConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_StringList>(1);
    InitBorlexClass<TWClass_WQConfigSysExecute>(2);
    InitBorlexClass<TWClass_WQConfigWOM>(3);
}

TWClass_StringList* TWClass_WQConfig::QueryConditions() const
{
    return ChildAs<TWClass_StringList>(1);
}

TWClass_WQConfigSysExecute* TWClass_WQConfig::ConfigSysExecute() const
{
    return ChildAs<TWClass_WQConfigSysExecute>(2);
}

TWClass_WQConfigWOM* TWClass_WQConfig::ConfigWOM() const
{
    return ChildAs<TWClass_WQConfigWOM>(3);
}

void TWClass_WQConfig::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7802;
}

QString TWClass_WQConfig::GetUserClassName() const
{
    return LocalizedString(3477);
}

bool TWClass_WQConfig::GetDisplayCompareFrame() const
{
    // Only the text list in slot 1 is looked at; a difference in the other two children does not
    // count here.
    const TWClass_StringList* conditions = QueryConditions();
    return conditions && conditions->Compare_GetCompareState() == ccmpst_SameClassPropsDifferent;
}

void TWClass_WQConfig::TreeViewUI_CreateChildNodes()
{
    // Only a configuration under a query has nodes of its own.
    const auto* query = dynamic_cast<const TWClass_WQQuery*>(ParentBorlex());
    // The cast gives null for a missing parent as well as for one of another class.
    if (!query)
        return;
    if (query->QueryType() == wqwqt_SysExecute)
        TreeViewUI_AddChildClass(ConfigSysExecute());
    TreeViewUI_AddChildClass(ConfigWOM());
}
