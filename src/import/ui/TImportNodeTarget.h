#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TWClass_Database;
class TWClass_WQQuery;
class TWOM_Elementar;

// What the general-data, data-sequence and SEP imports need of the node they start on (read by
// the shell, which knows the nodes).
struct TImportNodeTarget
{
    TWClass_Database* Database = nullptr;
    // Empty on a database node of a database with unique location ids.
    QString ProjectID;
    // The node is the objects node of a project.
    bool ObjectsNode = false;
    // Set on an object query or group node: its query, run when it was not (none when it still is
    // not run or the user cancelled).
    std::function<TWClass_WQQuery*()> ExecutedQuery;
    // Stores the group of new objects below the node.
    std::function<void(const TWClass_WQQuery& group)> AddGroup;
    // Objects of the type were stored: the project's nodes show them.
    std::function<void(const QString& objectType)> ObjectsStored;
};

using TImportNodeReader = std::function<TImportNodeTarget(TWOM_Elementar* node)>;
// The shell's reader; returns the one it replaces.
TImportNodeReader SetImportNodeReader(TImportNodeReader reader);
TImportNodeTarget ReadImportNodeTarget(TWOM_Elementar* node);

class TWClass_ObjectTypeDefinitions;

// "caption [FIELD]" of every field of the object type's general-data tables, sorted without
// duplicates (every type of the definitions when the type is empty; only text fields with
// textOnly).
QStringList ImportGeneralDataFieldLines(const TWClass_ObjectTypeDefinitions& definitions,
                                        const QString& objectType, bool textOnly = false);
// The text inside the last pair of brackets; the whole text when it has none.
QString ImportTextInLastBrackets(const QString& text);

// "display name [descriptor]" and the descriptor of the system library's object types that are
// offered for new objects (only those that may be imported from SEP files with sepOnly).
std::vector<std::pair<QString, QString>> ImportObjectTypeEntries(bool sepOnly);

// The files an import window was given: chosen one by one, a folder's files, or one file.
struct TImportFileChoice
{
    enum TChoose : uint8_t
    {
        ifc_Nothing,
        ifc_Files,
        ifc_Folder,
        ifc_OneFile,
    };
    QStringList Files;
    TChoose Choose = ifc_Nothing;
    QString Folder;

    // The open dialog for several existing files of the filter; false when cancelled.
    bool ChooseFiles(const QString& filter, const QString& registryKey);
    // The folder dialog; the folder's files of the masks (";"-separated, no subfolders).
    bool ChooseFolder(const QString& masks, const QString& registryKey);
    // The open dialog for one existing file.
    bool ChooseOneFile(const QString& filter, const QString& registryKey);
    // The chosen folder read again with other masks.
    void Rescan(const QString& masks);
    void Clear();
    bool HasFiles() const { return Choose != ifc_Nothing && !Files.isEmpty(); }
    // "not selected", the first file and "  ...", the folder or the one file.
    QString Text() const;
};

// An empty group of location objects named "New objects created / imported at" and the time.
std::unique_ptr<TWClass_WQQuery> ImportNewObjectsGroup();
// Runs the import; then, also after an error, the group (when given and not empty) is stored below
// the node and, when anyStored says so, the project's nodes show the stored objects of the type.
void ImportRunAndShow(const TImportNodeTarget& node, const QString& objectType, const TWClass_WQQuery* group,
                      const std::function<bool()>& anyStored, const std::function<void()>& run);

class QBoxLayout;
class QWidget;
class TBorlexButton;

struct TImportButtonRow
{
    TBorlexButton* Help = nullptr;
    TBorlexButton* Import = nullptr;
    TBorlexButton* Close = nullptr;
};
// "&Help" on the left, "&Import" and "&Close" on the right of a row added to the window's layout;
// afterwards no button of the window is a default button (Return presses none).
TImportButtonRow ImportAddButtonRow(QWidget& window, QBoxLayout& layout);
