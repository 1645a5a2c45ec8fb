#pragma once

#include "ObjectManagerTestSupport.h"

#include "foundation/util/TW_ProgressHooks.h"
#include "shell/objectmanager/TWOMDB_Databases.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_WQQuery;
class TWOMDB_Database;
class TWOMDB_Databases;
class TWOMDB_Object;
class TWOMDB_ObjectQuery;
class TWOMDB_Objects;
class TWOMDB_Project;

// The system queries a test adds to the program's list; they go with the scope.
struct TSystemQueriesScope
{
    ~TSystemQueriesScope();
};

// The progress window as the nodes use it: captions, step texts, and a cancel request after a
// number of steps (-1: never).
struct TProgressRecorder
{
    TProgressRecorder();
    ~TProgressRecorder();

    QList<uint16_t> Captions;
    QStringList Steps;
    int CancelAfterSteps = -1;

private:
    TProgressStartHook FStart;
    TProgressStepHook FStep;
    TUserAbortRequestedHook FAbort;
};

// The databases tree over "One" (prepared with its object type TESTA and project P00001), its
// commands registered and the project holding objects "Obj0001" ... of type TESTA.
class ObjectNodesTest : public ObjectManagerDatabaseTest
{
protected:
    void TearDown() override;

    // Prepares "One", registers the commands, shows and expands the tree and the database.
    void OpenTree(const QString& extraIniLines = QString());
    // Adds registry rows of objects (ids first .. first + count - 1) to the project.
    void AddObjects(const QString& projectID, int first, int count,
                    const QString& objectType = QStringLiteral("TESTA"));
    // Expands the project; its objects folder (not expanded).
    TWOMDB_Objects& ProjectObjects();
    // A system query over the location register (objects of the type; all for an empty one) of the
    // place, with its order number.
    TWClass_WQQuery& AddSystemQuery(const QString& name, int32_t orderID,
                                    const QString& objectType = QString(), int place = 3);
    // The folder expanded and its "All objects" node expanded, without per-object details (so
    // that no progress window is needed).
    TWOMDB_ObjectQuery& AllObjects(TWOMDB_Objects& objects);
    // The child query node of the caption; none.
    TWOMDB_ObjectQuery* QueryNode(TWOMDB_Objects& objects, const QString& caption) const;
    QStringList Captions(const TW_Borlex& node) const;
    QString LocationTable() const;

    TW_FakeTreeViewHandler FView;
    std::unique_ptr<TWOMDB_Databases> FRoot;
    TWOMDB_Database* FOne = nullptr;
    TSystemQueriesScope FSystemQueries;
};
