/*
 * Runs a modal dialog for opening one existing file. The name, the filter index and the remembered
 * value change only when the user accepts.
 */
#include "foundation/ui/TEIO_OpenName.h"

#include "foundation/ui/TW_FileDialogSetup.h"
#include "foundation/util/Ext_FileDialogSupport.h"

#include <QFileDialog>

bool TEIO_OpenName::Execute()
{
    QFileDialog dialog(FileDialogOwner());
    SetupFileDialog(dialog, FileDialogFilterEntries(Filters), FilterIndex,
                    FileDialogStartFolder(FileName, BorlexRegKey));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Points to a local object, so it is set only while exec runs and cleared before any return.
    FFODlg = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    FFODlg = nullptr;
    if (!accepted)
        return false;
    FileName = dialog.selectedFiles().value(0);
    FilterIndex = FileDialogFilterIndex(dialog);
    RememberFileDialogValue(BorlexRegKey, FileName);
    return true;
}
