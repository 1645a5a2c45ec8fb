/*
 * Asks for a file name to write to and repeats the modal dialog until the extension is accepted or
 * the user cancels. Two checks work at different moments: the dialog subclass refuses a missing
 * folder while the dialog is still open, and Execute judges the extension after it has closed. The
 * default suffix follows the selected filter through a signal.
 */
#include "gui/TEIO_SaveName.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileDialogSupport.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/Ext_Forms.h"
#include "gui/TW_FileDialogSetup.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace TEIOSaveNameDetail {

constexpr uint16_t TextExtensionMismatch = 2786;
constexpr uint16_t TextError = 2787;
constexpr uint16_t TextFolderMissing = 8212;

// Qt's save dialog takes a name in a folder that does not exist; this one refuses it and stays
// open, as the name could not be written.
class TSaveFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QString name = selectedFiles().value(0);
        if (!name.isEmpty()) {
            const QFileInfo info(name);
            // For "/a/b/c.txt" the folder tested is "/a/b". A name that is itself a folder skips
            // this test and is left to the base class.
            if (!info.isDir() && !QFileInfo(info.absolutePath()).isDir()) {
                MessageBoxText(LocalizedStringFmt(TextFolderMissing, {info.absolutePath()}),
                               LocalizedString(TextError), 1);
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace TEIOSaveNameDetail

bool TEIO_SaveName::Execute()
{
    using namespace TEIOSaveNameDetail;
    const QStringList entries = FileDialogFilterEntries(Filters);
    TSaveFileDialog dialog(CurrentDialogOrMainForm());
    SetupFileDialog(dialog, entries, FilterIndex, FileDialogStartFolder(FileName, BorlexRegKey));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    // Captures entries and the dialog by reference; both are locals that outlive the connection
    // made below.
    const auto useFilter = [&](int index) {
        dialog.setDefaultSuffix(FileDialogDefaultExtension(entries, index));
    };
    // The signal reports only later choices by the user, so the suffix of the preset filter has to
    // be set once by hand.
    useFilter(FileDialogFilterIndex(dialog));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { useFilter(FileDialogFilterIndexOf(dialog, filter)); });

    const QScopedValueRollback<QFileDialog*> inUse(FFSDlg, &dialog);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The extension check and the reselection after a mismatch read these fields, so they are
        // set in each round and not only on success.
        FileName = dialog.selectedFiles().value(0);
        FilterIndex = FileDialogFilterIndex(dialog);
        RememberFileDialogValue(BorlexRegKey, FileName);
        const QString extension = FileDialogDefaultExtension(entries, FilterIndex);
        if (FileDialogExtensionAccepted(FileName, extension, ExtensionDifferent))
            return true;
        MessageBoxText(LocalizedStringFmt(TextExtensionMismatch, {extension}), LocalizedString(TextError), 1);
        // Puts the refused name back, so that the user can correct it in the next round instead of
        // typing it again.
        dialog.selectFile(FileName);
    }
}
