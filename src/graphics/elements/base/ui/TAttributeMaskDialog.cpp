/*
 * Runs the record mask directly on the caller's record and puts a copy taken beforehand back
 * unless the user confirms. One shared dialog object, created on first use, serves both installing
 * and removing.
 */
#include "graphics/elements/base/ui/TAttributeMaskDialog.h"

#include "editor/ui/TDlg_MaskEdit.h"
#include "schema/tables/TW_Record.h"

#include <QApplication>

#include <memory>

namespace TAttributeMaskDialogDetail {

const TAttributeMaskDialog& Dialog()
{
    static const TAttributeMaskDialog dialog;
    return dialog;
}

} // namespace TAttributeMaskDialogDetail

bool TAttributeMaskDialog::EditRecord(const QString& caption, const QString& tableName,
                                      TWClass_TableStructure& structure, TWClass_Record& record) const
{
    // The mask writes into the record as the user types; only OK keeps it.
    const std::unique_ptr<TW_Borlex> kept = record.CreateCopy();
    bool confirmed = false;
    try {
        confirmed = ExecuteMaskEditDialog(caption, tableName, &structure, true, &record,
                                          QApplication::activeWindow());
    } catch (...) {
        // A failure counts as a cancel: the caller gets the exception with the record's earlier
        // content already restored.
        record.AssignClass(kept.get());
        throw;
    }
    if (!confirmed)
        record.AssignClass(kept.get());
    return confirmed;
}

void TAttributeMaskDialog::Install()
{
    IBorlexAttributeMaskDialog::Install(&TAttributeMaskDialogDetail::Dialog());
}

void TAttributeMaskDialog::Remove()
{
    // Withdraws only this dialog; if another one has been installed since, it stays in place.
    if (&IBorlexAttributeMaskDialog::Current() == &TAttributeMaskDialogDetail::Dialog())
        IBorlexAttributeMaskDialog::Install(nullptr);
}
