/*
 * Shows one row per object type whose version differs from what the program expects, with an icon,
 * a severity text, both versions and a hint. ShowObjectTypeVersionDialogModal hands over the
 * address of the caller's sets, and FillTV then reads them through that public pointer. The
 * pointer must therefore be set before FillTV runs. The rows are filled once before the dialog
 * opens, so later changes to the sets do not appear by themselves.
 */
#include "database/ui/TDlgShowObjectTypeVersion.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"

#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgShowObjectTypeVersionDetail {

// FillTV takes the first image for a non-zero error type and the second for zero.
constexpr int32_t ImageWarning = 420;
constexpr int32_t ImageError = 93;

} // namespace TDlgShowObjectTypeVersionDetail

TDlgShowObjectTypeVersion::TDlgShowObjectTypeVersion(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlgShowObjectTypeVersion"_s);
    resize(760, 360);
    auto* layout = new QVBoxLayout(this);
    FBorlexPanel1 = new TBorlexPanel(this);
    FBorlexPanel1->setObjectName(u"BorlexPanel1"_s);
    auto* hintLayout = new QVBoxLayout(FBorlexPanel1);
    Flbl_Hint = new TBorlexLabel(FBorlexPanel1);
    Flbl_Hint->setObjectName(u"lbl_Hint"_s);
    Flbl_Hint->SetAutoSize(false);
    Flbl_Hint->setWordWrap(true);
    hintLayout->addWidget(Flbl_Hint);
    layout->addWidget(FBorlexPanel1);
    Fpan_OT = new TBorlexPanel(this);
    Fpan_OT->setObjectName(u"pan_OT"_s);
    auto* listLayout = new QVBoxLayout(Fpan_OT);
    listLayout->setContentsMargins(0, 0, 0, 0);
    FOTList = new TBorlexCxTreeList(Fpan_OT);
    FOTList->setObjectName(u"OTList"_s);
    FOTList->SetReadOnlyView();
    FOTList->SetImages(PropImages());
    FOTList->setRootIsDecorated(false);
    // The columns have to be added in the order of TColumn, because FillTV addresses them by these
    // values. The first call makes column 0, col_ObjectType, and the fifth makes column 4,
    // col_Hint; a column inserted here needs its enum value at the same place.
    FOTList->AddColumnRes(2516, 80);
    FOTList->AddColumnRes(8764, 40);
    FOTList->AddColumnRes(8768, 70);
    FOTList->AddColumnRes(8769, 60);
    FOTList->AddColumnRes(5293, 200);
    // The columns fill the width: the hint text takes what the others leave.
    FOTList->header()->setStretchLastSection(true);
    listLayout->addWidget(FOTList);
    // The stretch factor 1 gives the extra height of a resized dialog to the list, while the hint
    // and the button row have none.
    layout->addWidget(Fpan_OT, 1);
    FPanel_Bottom = new TBorlexPanel(this);
    FPanel_Bottom->setObjectName(u"Panel_Bottom"_s);
    auto* bottomLayout = new QHBoxLayout(FPanel_Bottom);
    bottomLayout->addStretch(1);
    FButtonOK = new TBorlexButton(FPanel_Bottom);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonOK->setText(LocalizedString(1651));
    FButtonOK->setDefault(true);
    bottomLayout->addWidget(FButtonOK);
    layout->addWidget(FPanel_Bottom);
    connect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    setWindowTitle(LocalizedString(8766));
    Flbl_Hint->SetCaption(LocalizedString(8765));
}

// Builds the list anew from the sets; a null pointer gives an empty list. Null entries within the
// sets get no row.
void TDlgShowObjectTypeVersion::FillTV()
{
    using namespace TDlgShowObjectTypeVersionDetail;
    // Repainting is held back while the rows are added. It must be switched on again at the end,
    // so an early return from the loop would leave the list frozen.
    FOTList->setUpdatesEnabled(false);
    FOTList->clear();
    const TWClass_ObjectTypeVersionOptionSets* sets = ObjectTypeVersionOptionSets;
    for (qsizetype i = 0; sets && i < sets->Count(); ++i) {
        const TWClass_ObjectTypeVersionOptionSet* set = sets->OptionSet(i);
        if (!set)
            continue;
        TBorlexListViewItem* node = FOTList->AddTopTextNode(set->OTLongName());
        // Zero stands for an error and any other value for a warning. Type 0 gives image 93 with
        // text 2787, type 1 gives image 420 with text 6291.
        const bool warning = set->ErrorType() != 0;
        const int32_t image = warning ? ImageWarning : ImageError;
        node->SetImageIndex(image);
        // The index is set on the node in either case; without an image list the row only lacks
        // its icon.
        if (const TBorlexImageList* images = FOTList->Images())
            node->setIcon(col_ObjectType, images->Icon(image));
        node->setText(col_ErrorType, LocalizedString(warning ? 6291 : 2787));
        node->setText(col_DBVersion, set->DBVersionStr());
        node->setText(col_SysVersion, set->SysVersionStr());
        // A set may have no message; its hint column then stays empty.
        const TWClass_LocalizeStrings* message = set->VersionMessage();
        node->setText(col_Hint, message ? message->GetUIString(gstr_automatic) : QString());
    }
    FOTList->setUpdatesEnabled(true);
}

// The dialog only borrows sets. This is enough because exec returns after the dialog is closed,
// and the dialog is deleted before the caller's reference can end.
void ShowObjectTypeVersionDialogModal(const TWClass_ObjectTypeVersionOptionSets& sets)
{
    auto* dialog = CreateBorlexForm<TDlgShowObjectTypeVersion>(ActiveProgramForm());
    dialog->ObjectTypeVersionOptionSets = &sets;
    dialog->FillTV();
    dialog->MoveToParentCenter();
    dialog->exec();
    delete dialog;
}
