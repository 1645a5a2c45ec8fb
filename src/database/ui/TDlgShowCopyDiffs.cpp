/*
 * Collects the GUID differences between two databases before a copy and shows them in a two-column
 * list. CheckBorlexGUIDsForCopy lets the destination fill a collection, and when it holds entries
 * it builds the dialog and passes them to SetDiffs. The filled dialog then goes either to the
 * installed hook or to a modal run. The answer to the caller depends on the collection alone, not
 * on how the dialog was closed.
 */
#include "database/ui/TDlgShowCopyDiffs.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "schema/objecttypes/TW_CopyGUIDsDiff.h"
#include "schema/objecttypes/TW_CopyGUIDsDiffs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgShowCopyDiffsDetail {

// The static inside the function is created on first use, so a hook can be set before or after
// other statics are initialised. Returning a reference lets SetShowCopyDiffsHook exchange it in
// place.
TShowCopyDiffsHook& ShowHook()
{
    static TShowCopyDiffsHook hook;
    return hook;
}

} // namespace TDlgShowCopyDiffsDetail

TDlgShowCopyDiffs::TDlgShowCopyDiffs(QWidget* parent) : TBorlexDlgForm(parent)
{
    resize(520, 360);
    setWindowTitle(LocalizedString(8771));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new TBorlexLabel(this);
    hint->setObjectName(u"lbl_Hint"_s);
    hint->setWordWrap(true);
    hint->SetCaption(LocalizedString(8770));
    layout->addWidget(hint);
    FOTList = new QTreeWidget(this);
    FOTList->setObjectName(u"OTList"_s);
    FOTList->setColumnCount(2);
    FOTList->setHeaderLabels({LocalizedString(3564), LocalizedString(4139)});
    FOTList->setRootIsDecorated(false);
    FOTList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FOTList->header()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(FOTList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new TBorlexButton(this);
    ok->setObjectName(u"BtnOK"_s);
    ok->setText(LocalizedString(1651));
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
}

// May be called again, since the old rows are cleared first. Null entries are skipped, so a row
// number need not equal the index in diffs.
void TDlgShowCopyDiffs::SetDiffs(const TWClass_CopyGUIDsDiffs& diffs)
{
    FOTList->clear();
    for (qsizetype i = 0; i < diffs.Count(); ++i) {
        const TWClass_CopyGUIDsDiff* diff = diffs.Diff(i);
        if (!diff)
            continue;
        auto* item = new QTreeWidgetItem(QStringList{diff->SourceName(), diff->DestName()});
        // Image 97 for an object, 99 for a project.
        item->setData(0, Qt::UserRole, diff->ClassImageIndex());
        // The image index is stored in the item even when there is no image list; only the icon is
        // then left out.
        if (const TBorlexImageList* images = PropImages())
            item->setIcon(0, images->Icon(diff->ClassImageIndex()));
        FOTList->addTopLevelItem(item);
    }
}

TShowCopyDiffsHook SetShowCopyDiffsHook(TShowCopyDiffsHook hook)
{
    // The old hook is moved out before the new one is assigned, so the caller can hand it back
    // later to restore the former state.
    TShowCopyDiffsHook old = std::move(TDlgShowCopyDiffsDetail::ShowHook());
    TDlgShowCopyDiffsDetail::ShowHook() = std::move(hook);
    return old;
}

bool CheckBorlexGUIDsForCopy(TPJO_Database& source, TPJO_Database& destination, const QString& projectID)
{
    auto diffs = TW_Borlex::CreateRoot<TWClass_CopyGUIDsDiffs>();
    destination.BorlexGUIDSOK(source, diffs.get(), projectID);
    if (diffs->Count() == 0)
        return false;
    auto* dialog = CreateBorlexForm<TDlgShowCopyDiffs>(ActiveProgramForm());
    dialog->SetDiffs(*diffs);
    // An empty std::function tests as false, which leads to the modal dialog. A hook must not keep
    // the reference it gets, because the dialog is deleted right after the call.
    if (const TShowCopyDiffsHook& hook = TDlgShowCopyDiffsDetail::ShowHook()) {
        hook(*dialog);
    } else {
        dialog->MoveToParentCenter();
        dialog->exec();
    }
    delete dialog;
    return true;
}
