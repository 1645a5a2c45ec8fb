/*
 * Wraps the program's file and folder dialogs in calls that return true on success and hand the
 * choice back through reference parameters. The short forms fill in defaults and end in
 * ExecuteSaveDialogEx or ExecuteOpenDialogEx, which copy values into a TEIO_SaveName or
 * TEIO_OpenName and back out after Execute. OpenFilesDialog and SelectFolderDialog set up a
 * QFileDialog themselves and remember the folder under regKey only once the choice has passed
 * their checks.
 */
#include "gui/Ext_FileDialogs.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileDialogSupport.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/Ext_Forms.h"
#include "gui/TEIO_OpenName.h"
#include "gui/TEIO_SaveName.h"
#include "gui/TW_FileDialogSetup.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ExtFileDialogsDetail {

constexpr uint16_t TextMixedTypes = 1558;
constexpr uint16_t TextAllFiles = 1689;
constexpr uint16_t TextAddDocument = 2856;

} // namespace ExtFileDialogsDetail

bool ExecuteSaveDialogEx(const QStringList& filters, int& filterIndex, QString& fileName,
                         const QString& regKey, bool extensionDifferent)
{
    TEIO_SaveName saveName;
    saveName.Filters = filters;
    saveName.FilterIndex = filterIndex;
    saveName.FileName = fileName;
    saveName.BorlexRegKey = regKey;
    saveName.ExtensionDifferent = extensionDifferent;
    // The caller's variables are written only below this point, so a cancelled dialog leaves both
    // the index and the name unchanged.
    if (!saveName.Execute())
        return false;
    filterIndex = saveName.FilterIndex;
    fileName = saveName.FileName;
    return true;
}

bool ExecuteSaveDialog(const QStringList& filters, QString& fileName, const QString& regKey,
                       bool extensionDifferent)
{
    // Filter indexes count from 1, so this selects the first filter; the index the user ends with
    // is dropped.
    int filterIndex = 1;
    return ExecuteSaveDialogEx(filters, filterIndex, fileName, regKey, extensionDifferent);
}

bool ExecuteSaveFileDialog(const QString& filter, QString& fileName, const QString& regKey, bool anyExtension)
{
    // With "*.*" no extension can be the wrong one, so the filter itself switches the extension
    // rule off.
    return ExecuteSaveDialog({filter}, fileName, regKey, anyExtension || filter == u"*.*"_s);
}

// filterIndex only carries a result: its incoming value is not handed to the dialog, and it is set
// on OK alone.
bool ExecuteOpenDialogEx(const QStringList& filters, QString& fileName, int& filterIndex,
                         const QString& regKey)
{
    TEIO_OpenName openName;
    openName.FileName = fileName;
    openName.Filters = filters;
    openName.BorlexRegKey = regKey;
    if (!openName.Execute())
        return false;
    fileName = openName.FileName;
    filterIndex = openName.FilterIndex;
    return true;
}

bool ExecuteOpenDialog(const QStringList& filters, QString& fileName, const QString& regKey)
{
    int filterIndex = 1;
    return ExecuteOpenDialogEx(filters, fileName, filterIndex, regKey);
}

bool ExecuteOpenFileDialogEx(const QString& filter, QString& fileName, int& filterIndex,
                             const QString& regKey)
{
    return ExecuteOpenDialogEx({filter}, fileName, filterIndex, regKey);
}

bool ExecuteOpenFileDialog(const QString& filter, QString& fileName, const QString& regKey)
{
    return ExecuteOpenDialog({filter}, fileName, regKey);
}

bool OpenFilesDialog(const QString& filter, QStringList& files, QString& fileName, bool multiSelect,
                     const QString& regKey)
{
    using namespace ExtFileDialogsDetail;
    QFileDialog dialog(CurrentDialogOrMainForm());
    const QString shown = filter.isEmpty() ? LocalizedString(TextAllFiles) : filter;
    SetupFileDialog(dialog, FileDialogFilterEntries({shown}), 1, FileDialogStartFolder(QString(), regKey));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // files is replaced before the types are compared, so after the message for mixed types it
    // holds the new choice although the result is false; fileName is still the old one then.
    files = dialog.selectedFiles();
    // value(0) gives an empty string for an empty list, where first() would need at least one
    // entry.
    const QString mainFile = files.value(0);
    if (!FileDialogSameExtensions(files, mainFile)) {
        MessageBoxText(LocalizedString(TextMixedTypes), LocalizedString(TextAddDocument), 1);
        return false;
    }
    fileName = mainFile;
    RememberFileDialogValue(regKey, fileName);
    return true;
}

bool SelectFolderDialog(const QString& caption, QString& folder, const QString& regKey, bool allowNewFolder)
{
    QFileDialog dialog(CurrentDialogOrMainForm(), caption);
    // Qt wants this option set before other properties of the dialog are changed, so it comes
    // first.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    UseNameOnlyFileIcons(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // A read-only dialog offers no new folder (nor renaming or deleting).
    dialog.setOption(QFileDialog::ReadOnly, !allowNewFolder);
    // A folder that no longer exists, or a path that names a file, counts like an empty one: the
    // dialog then starts in the remembered folder.
    const QString start =
        !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : FileDialogStartFolder(QString(), regKey);
    dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return false;
    // The delimiter is added before remembering, so the caller and the registry get the same text:
    // "/data/in" becomes "/data/in/".
    folder = Ext_IncludeTrailingChar(chosen, u'/');
    RememberFileDialogValue(regKey, folder);
    return true;
}

bool SelectFolderDialogSimple(const QString& caption, QString& folder, const QString& regKey)
{
    return SelectFolderDialog(caption, folder, regKey, false);
}
