/*
 * Holds one major version of the update list as a byte property and a child object with its
 * builds. The class name shown to the user is the number itself, so version 8 reads "8".
 */
#include "automationserver/update/TW_Update.h"

#include "automationserver/update/TW_BuildUpdates.h"
#include "automationserver/update/TW_OwnBuild.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_Update, TW_Borlex)

void TWClass_Update::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropMajorVersion);
    InitBorlexClass<TWClass_BuildUpdates>(PropBuildUpdates);
}

QString TWClass_Update::GetUserClassName() const
{
    return QString::number(MajorVersion());
}

void TWClass_Update::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (TWClass_BuildUpdates* builds = BuildUpdates())
        TreeViewUI_AddChildClass(builds);
}

TWClass_BuildUpdates* TWClass_Update::BuildUpdates() const
{
    return ChildAs<TWClass_BuildUpdates>(PropBuildUpdates);
}

// The 0 asks for the newest match. The result is null when the builds child is missing.
TWClass_BuildUpdate* TWClass_Update::GetLastBuildUpdate() const
{
    const TWClass_BuildUpdates* builds = BuildUpdates();
    return builds ? builds->GetLastUpdateByUpdateFile(UpdateMainProgramFile, 0) : nullptr;
}
