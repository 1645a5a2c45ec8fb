/*
 * Shows a record as a two-column list, one row per field with its name and value. SetupEdits
 * rebuilds the list from scratch: it collects the field names of the record and of its comparison
 * partner, adds the rows, marks the differing ones and finally sets the icons. The partner comes
 * from the record's compare info and may be absent, in which case the record is shown alone.
 */
#include "schema/ui/TWFRM_SingleRecordView.h"

#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

TWFRM_SingleRecordView::TWFRM_SingleRecordView(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(350, 290);
    AlignClient = true;
    FindFramePanel()->SetPanelStyle(wps_GroupBox);
    auto* label = new TBorlexLabel(FindFramePanel());
    label->SetCaption(u"Anzeige eines Stammdatensatzes "_s);
    label->move(8, 8);
    auto* holder = new TBorlexPanel(FindFramePanel());
    holder->AlignMargins(bal_Client, 0, 0, 0, 0);
    FRecordView = new TBorlexCxTreeList(holder);
    FRecordView->setObjectName(u"RecordView"_s);
    FRecordView->PlaceInParent(holder, 0, 0, 0, 0);
    FRecordView->setRootIsDecorated(false);
    FRecordView->AddColumnRes(6947, 150);
    FRecordView->AddColumnRes(1292, 270);
    FRecordView->header()->setStretchLastSection(true);
    // The list is for display only, so neither editing nor selecting rows is offered.
    FRecordView->SetReadOnlyView();
    FRecordView->setSelectionMode(QAbstractItemView::NoSelection);
}

void TWFRM_SingleRecordView::SetupEdits()
{
    FRecordView->clear();
    const auto* record = dynamic_cast<const TWClass_Record*>(GetPropertyClassObject());
    if (!record)
        return;
    const TW_BorlexCompare* compare = record->Compare_CompareInfo();
    const auto* partner =
        compare ? dynamic_cast<const TWClass_Record*>(compare->CompareResultClass) : nullptr;
    // The record's own fields come first and in their own order, so row n is its field n. Fields
    // A, B against a partner with B, C give the rows A, B, C, with C left empty.
    QStringList names;
    if (const TWClass_FieldDefs* fields = record->FieldDefs()) {
        for (qsizetype i = 0; i < fields->Count(); ++i)
            names.append(fields->GetFieldName(i));
    }
    // The partner's extra fields are listed even when ShowCompareFrame() is false; that call
    // decides only about the marking below.
    if (const TWClass_FieldDefs* fields = partner ? partner->FieldDefs() : nullptr) {
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            if (!names.contains(fields->GetFieldName(i)))
                names.append(fields->GetFieldName(i));
        }
    }
    for (const QString& name : names) {
        TBorlexListViewItem* node = FRecordView->AddTopTextNode(name);
        node->setText(1, record->FindFieldIndex(name) >= 0 ? record->GetValue(name) : QString());
        // Image 423 is the default for a row; rows that differ are switched to 452 further down.
        node->SetImageIndex(423);
    }
    if (ShowCompareFrame() && partner) {
        TBorlexIntegerCollection different;
        // Both directions are collected into the same list, as each call looks at the comparison
        // from one record's side.
        record->Compare_GetDifferentFields(*partner, different);
        partner->Compare_GetDifferentFields(*record, different);
        for (int32_t index : different) {
            if (auto* node = FRecordView->Item(index))
                node->SetImageIndex(452);
        }
    }
    // Icons are set last because the marking may have changed a row's image index. Without an
    // image list the loop does not run and the rows stay without icons.
    const TBorlexImageList* images = PropImagesMasked();
    for (int i = 0; images && i < FRecordView->topLevelItemCount(); ++i)
        FRecordView->Item(i)->setIcon(0, images->Icon(FRecordView->Item(i)->ImageIndex()));
}
