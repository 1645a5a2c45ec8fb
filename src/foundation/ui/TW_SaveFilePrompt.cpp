/*
 * Translates a "|" separated filter into Qt's name filter form and asks for a file name with it.
 */
#include "foundation/ui/TW_SaveFilePrompt.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace TWSaveFilePromptDetail {

QString Patterns(const QString& patterns)
{
    // Qt separates patterns by spaces: "*.txt;*.csv" becomes "*.txt *.csv".
    return patterns.split(u';', Qt::SkipEmptyParts).join(u' ');
}

} // namespace TWSaveFilePromptDetail

QString SaveFileDialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return TWSaveFilePromptDetail::Patterns(filter);
    QStringList entries;
    // Takes description and pattern in pairs and drops an unpaired last part.
    // "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log);;All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append(parts[i] + u" ("_s + TWSaveFilePromptDetail::Patterns(parts[i + 1]) + u')');
    return entries.join(u";;"_s);
}

QString PromptSaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(SaveFileDialogFilter(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
