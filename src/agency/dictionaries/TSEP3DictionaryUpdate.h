#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_Dictionary;
class TWClass_DictionaryRegistration;
class TWClass_Table;
class TWDOBASDatabase;

// Refreshes the SEP3 dictionaries of the system library from an agency's master database: one
// view per dictionary, named like its descriptor, and the view Typen listing the code types.
// Each refresh loads the dictionary from its file, changes it in memory and writes the file only
// at the end, so that a refresh that fails leaves the file as it was.
class TSEP3DictionaryUpdate
{
public:
    explicit TSEP3DictionaryUpdate(TWClass_DictionaryRegistration& registration);
    ~TSEP3DictionaryUpdate();

    // Opens the master: an Access file through mdbtools' ODBC driver, any other file as a desktop
    // database. A given ODBC connection string ("%1" for the file) is used instead for an Access
    // file (the tests read SQLite files of the same layout through the SQLite ODBC driver).
    // Failures raise 1044 chained onto the cause; a master without the view Typen or without a
    // view for any dictionary raises, and the master is then closed.
    void OpenMaster(const QString& fileName, const QString& odbcConnection = QString());
    void CloseMaster();
    bool MasterOpen() const { return FMaster != nullptr; }

    // "display name [descriptor]" for every dictionary of ABDBSEP3 the master has a view for.
    const QStringList& Entries() const { return FEntries; }

    // Empties the error list and the list of dictionaries without Bundesland.
    void ClearReport();
    // Refreshes the dictionary of the entry and writes its file; raises on an unknown type name,
    // a missing tree parent or a view of the wrong columns, and then writes nothing.
    void RefreshEntry(const QString& entry);

    // What the code refresh reported, and the dictionaries whose view has no column Bundesland.
    const QStringList& Errors() const { return FErrors; }
    const QStringList& WithoutBundesland() const { return FWithoutBundesland; }
    // The two messages of the report (empty when there is nothing to say).
    QString ErrorReport() const;
    QString BundeslandReport() const;

private:
    void RebuildTypeParams(TWClass_Dictionary& dictionary) const;
    void ReadCodeTypes(TWClass_Dictionary& dictionary, const TWClass_Table& rows) const;
    void RebuildTree(TWClass_Dictionary& dictionary, const TWClass_Table& rows,
                     int32_t bundeslandIndex) const;

    TWClass_DictionaryRegistration& FRegistration;
    std::unique_ptr<TWDOBASDatabase> FMaster;
    // The tables and views of the open master, as it was opened.
    QStringList FTableNames;
    QStringList FTypeNames;
    QStringList FEntries;
    QStringList FErrors;
    QStringList FWithoutBundesland;
};
