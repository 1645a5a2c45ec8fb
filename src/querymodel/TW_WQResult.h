#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QHash>
#include <QString>

class TWClass_WQResultObjects;

// The project list and the project parameters of the database layer, which the result holds
// by their class numbers.
constexpr uint16_t WQProjectListClassNumber = 215;
constexpr uint16_t WQProjectParamsClassNumber = 139;

// The result of an object query: its objects and one project entry (project parameters: id in
// property 1, database name in property 7) per project they belong to. A group keeps its result
// in its stream; it is its content.
class TWClass_WQResult : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQResult)

    void InitProperties() override;

    TWClass_WQResultObjects* Objects() const;
    TW_Borlex* Projects() const;
    qsizetype ProjectCount() const;
    TW_Borlex* ProjectAt(qsizetype index) const;
    // The project entry of the id (ignoring case); none when absent.
    TW_Borlex* FindProject(const QString& projectID) const;

    // The index of the project entry of the id (ignoring case), a copy of the parameters appended
    // when there is none.
    qsizetype CheckAddProject(const TW_Borlex& params);
    // A project entry with the id and the database name, unless one of the id exists.
    qsizetype CheckAddProject(const QString& projectID, const QString& databaseName);
    // Frees all objects and all project entries.
    void Clear();
    // Frees every project entry that no object uses.
    void DeleteUnUsedProjects();

private:
    // The position of each project id (case folded), for the entries as they were when it was made:
    // a result of many objects in many projects finds each object's project without a scan.
    mutable QHash<QString, qsizetype> FProjectIndex;
    mutable qsizetype FIndexedProjects = -1;
    void RebuildProjectIndex() const;
    void AddedProject() const;
};
