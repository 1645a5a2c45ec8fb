#include "gui/TW_FileDialogSetup.h"

#include "foundation/util/Ext_FileDialogSupport.h"

#include <QFileDialog>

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

void SetupFileDialog(QFileDialog& dialog, const QStringList& entries, int filterIndex,
                     const QString& startFolder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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
