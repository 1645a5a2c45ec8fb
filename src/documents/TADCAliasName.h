#pragma once

#include <QString>

// One folder alias of a database: the alias as stored file names carry it and the folder it
// stands for, with the lists of path parts left out when automatic folders are built.
class TADCAliasName
{
public:
    // "$" + the alias name + "$"; "$%DBROOT$" for the folder of the database file.
    QString Alias;
    // The real folder, without a trailing delimiter.
    QString Param;
    // Comma-separated indexes (from 0) of path parts to leave out; the per-level lists fall back
    // to it when empty.
    QString RemoveFolders;
    QString RemoveFoldersD;
    QString RemoveFoldersP;
    QString RemoveFoldersO;
    QString RemoveFoldersM;
};
