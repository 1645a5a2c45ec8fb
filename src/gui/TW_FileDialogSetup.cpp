#include "gui/TW_FileDialogSetup.h"

#include "foundation/util/Ext_FileDialogSupport.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

QStringList FileDialogFilterEntries(const QStringList& filters)
{
    QStringList entries;
    entries.reserve(filters.size());
    for (const QString& filter : filters) {
        if (filter.trimmed().isEmpty())
            continue;
        entries.append(filter.contains(u'|') ? filter : filter + u'|' + filter);
    }
    return entries;
}

namespace TWFileDialogSetupDetail {

// Icons and type names of the files shown, taken from their names alone. Qt's own provider reads
// the start of every file to tell its type; reading and closing an SQLite database that this
// program has open drops the file locks of its connection, so that another program takes itself
// for the database's last user and removes the write-ahead log the connection still writes to.
class TNameOnlyIconProvider final : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return QIcon::fromTheme(type.iconName(),
                                QIcon::fromTheme(type.genericIconName(), QFileIconProvider::icon(File)));
    }
    using QFileIconProvider::icon;

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

} // namespace TWFileDialogSetupDetail

void UseNameOnlyFileIcons(QFileDialog& dialog)
{
    static TWFileDialogSetupDetail::TNameOnlyIconProvider names;
    dialog.setIconProvider(&names);
}

void SetupFileDialog(QFileDialog& dialog, const QStringList& entries, int filterIndex,
                     const QString& startFolder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    UseNameOnlyFileIcons(dialog);
    const QStringList nameFilters = FileDialogNameFilters(entries);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // The dialog keeps the filters in its own cleaned-up form; select by position.
        const QStringList shown = dialog.nameFilters();
        if (filterIndex >= 1 && filterIndex <= shown.size())
            dialog.selectNameFilter(shown[filterIndex - 1]);
    }
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
}

int FileDialogFilterIndexOf(const QFileDialog& dialog, const QString& nameFilter)
{
    return int(dialog.nameFilters().indexOf(nameFilter)) + 1;
}

int FileDialogFilterIndex(const QFileDialog& dialog)
{
    return std::max(1, FileDialogFilterIndexOf(dialog, dialog.selectedNameFilter()));
}
