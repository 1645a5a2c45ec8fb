#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <vector>

class TWClass_WQQuery;
class TWClass_WQSystemQuery;

// The system queries: one ".WSQ" file per query in the query-definition folder and its
// sub-folders. One registry holds them for the whole program (loaded by the system-library load);
// the compare command loads a second one from another folder.
class TWClass_WQSystemQueries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQSystemQueries)

    void InitProperties() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 192; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQSystemQuery* Item(qsizetype index) const;

    // Frees all entries and loads every "*.WSQ" of the folder and its sub-folders, in the order of
    // their paths; an empty folder name is the configuration's query-definition folder. A file
    // that cannot be read leaves its entry with a query marked not loaded; loading goes on.
    void LoadSysQueries(const QString& folder);
    // Writes the queries of the entries of the files (each file's folder is made first, 2759);
    // a file without entry gets only its folder, a query that was not loaded is never written.
    void SaveSysQueries(const QStringList& fileNames);
    // The first entry of the file (ignoring case) takes a copy of the query.
    void SysQueryChanged(const TWClass_WQQuery& query, const QString& fileName);
    // The first entry of the file (the full path, ignoring case); none when absent.
    TWClass_WQSystemQuery* FindSystemQueryByFileName(const QString& fileName) const;
    // The files of the entries that the older registry lacks or holds with another query.
    void GetChangedQueryFiles(QStringList& list, const TWClass_WQSystemQueries& older) const;
    // Frees the entries whose file could not be read.
    void RemoveUnloaded();
    // Entries that name a file below the other folder (taken over from a set loaded there) name the
    // same file below this set's folder.
    void RebaseFileNames(const QString& otherFolder);

    // The file of a new system query of the name in the folder (with a trailing "/"): folder + name
    // + ".WSQ". A name that is empty or holds "/", "\" or ".." is refused (10281), so that no file
    // is written outside the folder.
    static QString NewQueryFileName(const QString& folder, const QString& name);

    // The folder last loaded, with a trailing "/".
    QString FFolder;
    // The files the last load could not read, each with its reason (the error's lines).
    struct TLoadFailure
    {
        QString FileName;
        QStringList Reason;
    };
    std::vector<TLoadFailure> FLoadFailures;
};

// The file name as the registry compares it: "/" as separator, no "." or ".." steps (the case is
// ignored by the comparisons themselves).
QString SystemQueryPath(const QString& fileName);

// The global list; never none.
TWClass_WQSystemQueries& WQSystemQueries();
