/*
 * Runs a modal file dialog preset from the object's fields and writes the choice back to them only
 * after OK, so a cancel leaves FileName and FilterIndex as they were.
 */
#include "gui/TEIO_OpenName.h"

#include "foundation/util/Ext_FileDialogSupport.h"
#include "gui/Ext_Forms.h"
#include "gui/TW_FileDialogSetup.h"

#include <QFileDialog>
#include <QScopedValueRollback>

bool TEIO_OpenName::Execute()
{
    QFileDialog dialog(CurrentDialogOrMainForm());
    SetupFileDialog(dialog, FileDialogFilterEntries(Filters), FilterIndex,
                    FileDialogStartFolder(FileName, BorlexRegKey));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Declared after the dialog and so undone before it is destroyed: FFODlg does not outlive the
    // dialog on either return path.
    const QScopedValueRollback<QFileDialog*> inUse(FFODlg, &dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FileName = dialog.selectedFiles().value(0);
    FilterIndex = FileDialogFilterIndex(dialog);
    RememberFileDialogValue(BorlexRegKey, FileName);
    return true;
}
