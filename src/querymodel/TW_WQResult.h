#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QHash>
#include <QSet>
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

    // Adds the project entries of the objects of one read, each as CheckAddProject(id, database
    // name) adds it, while looking at the entries there are only once, when it is made: entries
    // not added through it must not change while it lives.
    class TProjectAdder
    {
    public:
        TProjectAdder(TWClass_WQResult& result, const QString& databaseName);
        void Add(const QString& projectID);

    private:
        TWClass_WQResult& FResult;
        QString FDatabaseName;
        // The ids of the entries, A to Z folded; only while every id is plain ASCII, where that
        // folding is the one the entries are compared with.
        QSet<QString> FKnown;
        bool FAscii = true;
    };

private:
    void AppendProject(const QString& projectID, const QString& databaseName);

    // The position of each project id (case folded), for the entries as they were when it was made:
    // a result of many objects in many projects finds each object's project without a scan.
    mutable QHash<QString, qsizetype> FProjectIndex;
    mutable qsizetype FIndexedProjects = -1;
    void RebuildProjectIndex() const;
    void AddedProject() const;
};
