#include "querymodel/TW_WQResult.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QSet>

BORLEX_CLASS_IMPL(TWClass_WQResult, TW_Borlex)

void TWClass_WQResult::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQResultObjects>(1);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(WQProjectListClassNumber), 2);
}

TWClass_WQResultObjects* TWClass_WQResult::Objects() const
{
    return ChildAs<TWClass_WQResultObjects>(1);
}

TW_Borlex* TWClass_WQResult::Projects() const
{
    return GetChildObject(2);
}

qsizetype TWClass_WQResult::ProjectCount() const
{
    const TW_Borlex* projects = Projects();
    return projects ? projects->Count() : 0;
}

TW_Borlex* TWClass_WQResult::ProjectAt(qsizetype index) const
{
    return Projects()->CollectionItemClass(index);
}

void TWClass_WQResult::AddedProject() const
{
    // The index follows an entry appended to the entries it was made for.
    const qsizetype last = ProjectCount() - 1;
    if (FIndexedProjects != last)
        return;
    const QString key = ProjectAt(last)->GetPVString(1).toCaseFolded();
    if (!FProjectIndex.contains(key))
        FProjectIndex.insert(key, last);
    FIndexedProjects = last + 1;
}

void TWClass_WQResult::RebuildProjectIndex() const
{
    FProjectIndex.clear();
    const qsizetype count = ProjectCount();
    // Backwards, so that the first entry of an id is the one that stays in the index.
    for (qsizetype i = count - 1; i >= 0; --i) {
        if (const TW_Borlex* project = ProjectAt(i))
            FProjectIndex.insert(project->GetPVString(1).toCaseFolded(), i);
    }
    FIndexedProjects = count;
}

TW_Borlex* TWClass_WQResult::FindProject(const QString& projectID) const
{
    const qsizetype count = ProjectCount();
    if (FIndexedProjects != count)
        RebuildProjectIndex();
    const auto found = FProjectIndex.constFind(projectID.toCaseFolded());
    if (found != FProjectIndex.cend()) {
        TW_Borlex* project = ProjectAt(found.value());
        if (project && project->GetPVString(1).compare(projectID, Qt::CaseInsensitive) == 0)
            return project;
    }
    // Not in the index, or the entries changed since it was made: the entries themselves decide.
    for (qsizetype i = 0; i < count; ++i) {
        TW_Borlex* project = ProjectAt(i);
        if (project && project->GetPVString(1).compare(projectID, Qt::CaseInsensitive) == 0) {
            RebuildProjectIndex();
            return project;
        }
    }
    return nullptr;
}

qsizetype TWClass_WQResult::CheckAddProject(const TW_Borlex& params)
{
    if (const TW_Borlex* found = FindProject(params.GetPVString(1)))
        return Projects()->IndexOf(found);
    Projects()->AddClassCopyToCollection(&params);
    AddedProject();
    return ProjectCount() - 1;
}

qsizetype TWClass_WQResult::CheckAddProject(const QString& projectID, const QString& databaseName)
{
    if (const TW_Borlex* found = FindProject(projectID))
        return Projects()->IndexOf(found);
    AppendProject(projectID, databaseName);
    return ProjectCount() - 1;
}

void TWClass_WQResult::AppendProject(const QString& projectID, const QString& databaseName)
{
    TW_Borlex* project = Projects()->AddClassToCollection(
        TW_ClassRegistry::Current().BorlexClassOrBase(WQProjectParamsClassNumber));
    project->SetPVString(1, projectID);
    project->SetPVString(7, databaseName);
    AddedProject();
}

namespace TWWQResultDetail {

// The text with the letters A to Z folded; false (and nothing) when it holds other than ASCII.
bool AsciiFolded(const QString& text, QString& folded)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    folded = text.toLower();
    return true;
}

} // namespace TWWQResultDetail

TWClass_WQResult::TProjectAdder::TProjectAdder(TWClass_WQResult& result, const QString& databaseName)
    : FResult(result), FDatabaseName(databaseName)
{
    const qsizetype count = result.ProjectCount();
    FKnown.reserve(count);
    for (qsizetype i = 0; FAscii && i < count; ++i) {
        QString folded;
        if (const TW_Borlex* project = result.ProjectAt(i)) {
            FAscii = TWWQResultDetail::AsciiFolded(project->GetPVString(1), folded);
            if (FAscii)
                FKnown.insert(folded);
        }
    }
}

void TWClass_WQResult::TProjectAdder::Add(const QString& projectID)
{
    QString folded;
    // Ids other than ASCII are compared as the entries compare them, one by one.
    if (!FAscii || !TWWQResultDetail::AsciiFolded(projectID, folded)) {
        // An entry beyond ASCII may equal ASCII ids (the Kelvin sign folds to k): from then on
        // every id is compared so.
        const qsizetype count = FResult.ProjectCount();
        FResult.CheckAddProject(projectID, FDatabaseName);
        if (FResult.ProjectCount() != count)
            FAscii = false;
        return;
    }
    if (FKnown.contains(folded))
        return;
    FResult.AppendProject(projectID, FDatabaseName);
    FKnown.insert(folded);
}

void TWClass_WQResult::Clear()
{
    Objects()->FreeAll();
    Objects()->InvalidateIndex();
    Projects()->FreeAll();
}

void TWClass_WQResult::DeleteUnUsedProjects()
{
    QSet<QString> used;
    const TWClass_WQResultObjects* objects = Objects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        used.insert(objects->CollectionItemClass(i)->GetPVString(2).left(6));
    TW_Borlex* projects = Projects();
    for (qsizetype i = projects->Count() - 1; i >= 0; --i) {
        if (!used.contains(ProjectAt(i)->GetPVString(1)))
            projects->AtFree(i);
    }
}
