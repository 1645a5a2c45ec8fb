/*
 * Adapts the sub-query frame to a query whose name other places refer to. The name field is
 * read-only, and its button leads to Rename, which asks for a name, stores it, updates the display
 * and then announces the old and new names.
 */
#include "queries/ui/TWFRM_WQSingleQueryGraphicFrame.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TDlgInputNameSimple.h"
#include "queries/hooks/TWQ_QueryHooks.h"
#include "querymodel/TW_WQSingleQuery.h"

TWFRM_WQSingleQueryGraphicFrame::TWFRM_WQSingleQueryGraphicFrame(QWidget* owner)
    : TWFRM_WQSingleQuery(owner, true)
{
    // The cast succeeds because passing true to the base constructor made it create a button edit.
    if (auto* edit = dynamic_cast<TBorlexButtonEdit*>(EDName())) {
        edit->SetButtonHint(LocalizedStringEllipsis(2203));
        edit->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { Rename(); }); };
    }
}

void TWFRM_WQSingleQueryGraphicFrame::Rename()
{
    auto* single = dynamic_cast<TWClass_WQSingleQuery*>(GetPropertyClassObject());
    if (!single)
        return;
    const QString oldName = single->QueryName();
    QString name = oldName;
    // Cancelling ends here, and so does a name that differs only by outer blanks: "A " trimmed
    // equals "A".
    if (!InputNameDialogSimple(2051, name, oldName, 100, true) || name.trimmed() == oldName)
        return;
    single->SetQueryName(name.trimmed());
    single->CheckUniqueNames();
    {
        // From here on the name is read back from the object, not from the dialog, so the edit and
        // the references get the name as it stands after CheckUniqueNames.
        TSetupGuard guard(this);
        EDName()->setText(single->QueryName());
    }
    FrameQueryRenamed(*single, oldName, single->QueryName());
    RefreshClassName();
    PropertyChange(304);
}
