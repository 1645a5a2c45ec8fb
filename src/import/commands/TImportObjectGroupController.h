#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class TBorlexImportHelper;
class TWClass_Database;
class TWClass_ImportObjectGroup;
class TWClass_TableStructure;
class TWClass_WQQuery;

// The rules of the group import window without its widgets: the file and its table, the tables
// whose fields may be compared, the link lists, the matching preview with its filter and the
// checks before the group is made. Nothing here writes to the database; the caller stores the
// group it is given.
class TImportObjectGroupController
{
public:
    // A table offered for matching: the location register first, then the general-data tables.
    struct TTableEntry
    {
        QString Caption;
        QString Descriptor;
        const TWClass_TableStructure* Structure = nullptr;
    };
    enum class TImportCheck
    {
        Ready,
        NoObjects,
        EmptyGroupName,
    };

    // The project id is empty to search the whole database.
    TImportObjectGroupController(TWClass_Database& database, const QString& projectID);
    ~TImportObjectGroupController();
    TImportObjectGroupController(const TImportObjectGroupController&) = delete;
    TImportObjectGroupController& operator=(const TImportObjectGroupController&) = delete;

    TBorlexImportHelper& Helper() const { return *FHelper; }
    TWClass_ImportObjectGroup& Model() const { return *FModel; }
    const QString& ProjectID() const { return FProjectID; }

    // The settings as one object stream (the file name is not part of them).
    void SaveConfiguration(const QString& fileName) const;
    // Settings read from the file take the place of the current ones and are applied to the open
    // file: its table of the stored name is read, or no rows when it has none. A file that does
    // not read leaves everything as it was.
    void LoadConfiguration(const QString& fileName);

    // The file opened and its first table read; errors of the file pass on and leave no rows.
    void OpenFile(const QString& fileName);
    void SelectTable(const QString& tableName);
    void SetFirstLineHeader(bool firstLineHeader);
    // The format of the file's date texts, as typed into the data source's edit.
    void SetDateFormat(const QString& dateFormat);
    // "Import groups", with ": " and the file once one is open.
    QString Caption() const;

    const std::vector<TTableEntry>& Tables() const { return FTables; }
    int SelectedTable() const { return FSelectedTable; }
    void ChooseTable(int index);

    // (caption, field name) of the unlinked fields whose caption or name holds the search text.
    std::vector<std::pair<QString, QString>> FreeFields(const QString& search) const;
    // The unlinked file columns that hold the search text.
    QStringList FreeColumns(const QString& search) const;
    void Link(const QString& fieldName, const QString& column);
    void RemoveLink(int record);
    void RemoveAllLinks();
    // False when there was no invalid link.
    bool RemoveInvalidLinks();
    // False when no link was added.
    bool AutoLink();
    int LinkCount() const;

    // The matching preview over the rows of the open file (none without a file).
    void BuildPreview();
    // The preview rows the filter entry shows (0 all, 1 to 3 the rows of that state).
    std::vector<int> VisibleRows(int filter) const;
    TImportCheck CheckImport(const QString& groupName) const;
    // The group of the found objects, named as given (trimmed); the protocol in the model.
    std::unique_ptr<TWClass_WQQuery> MakeGroup(const QString& groupName);

private:
    // The file's columns into the link's list and the data source's settings.
    void TakeDataSource();

    TWClass_Database& FDatabase;
    QString FProjectID;
    std::unique_ptr<TBorlexImportHelper> FHelper;
    std::unique_ptr<TWClass_ImportObjectGroup> FModel;
    std::vector<TTableEntry> FTables;
    int FSelectedTable = -1;
};
