/*
 * Keeps the objects of a query result together with the projects they belong to. A project entry
 * is looked up or added by CheckAddProject, and DeleteUnUsedProjects drops it again once no
 * object's ident starts with its id.
 */
#include "queries/objectqueries/model/TW_WQResult.h"

#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "queries/objectqueries/model/TW_WQResultObjects.h"

BORLEX_CLASS_IMPL(TWClass_WQResult, TW_Borlex)

void TWClass_WQResult::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQResultObjects>(1);
    InitBorlexClass<TWClass_ProjectList>(2);
}

TWClass_WQResultObjects* TWClass_WQResult::Objects() const
{
    return ChildAs<TWClass_WQResultObjects>(1);
}

TWClass_ProjectList* TWClass_WQResult::Projects() const
{
    return ChildAs<TWClass_ProjectList>(2);
}

// A returned index holds only until DeleteUnUsedProjects frees an entry before it.
qsizetype TWClass_WQResult::CheckAddProject(const TWClass_ProjectParams& params)
{
    TWClass_ProjectList* projects = Projects();
    if (const TWClass_ProjectParams* found = projects->FindProjectParams(params.PrjID()))
        return projects->IndexOf(found);
    projects->AddClassToCollection<TWClass_ProjectParams>()->AssignClass(&params);
    return projects->Count() - 1;
}

void TWClass_WQResult::DeleteUnUsedProjects()
{
    TWClass_ProjectList* projects = Projects();
    const TWClass_WQResultObjects* objects = Objects();
    // Runs from the end, so that freeing an entry does not shift those still to be checked.
    for (qsizetype i = projects->Count() - 1; i >= 0; --i) {
        if (!objects->UseThisProject(projects->Item(i)->PrjID()))
            projects->AtFree(i);
    }
}
