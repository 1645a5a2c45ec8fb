/*
 * Edits the ids an operation combines and lists beside them the items those ids can name. The
 * constructor builds the controls with empty captions, because texts and list depend on the
 * operation's kind. SetupEdits writes the stored ids into the field and lets FillItems pick
 * captions and list for that kind, taking the items from the parent query that
 * SetPropertyClassObject looked up. StoreIDs goes the other way when editing of the field ends and
 * reports a change only if the ids were stored.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Operation.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMSVQOperationDetail {

// The texts of each kind: the explanation of the ids, the label of the list and its column.
struct TKindTexts
{
    // The fields hold string numbers, not texts; FillItems resolves them on each run.
    uint16_t Explanation;
    uint16_t ListLabel;
    uint16_t Column;
};
constexpr TKindTexts ClassificationTexts{4398, 4412, 4089};
constexpr TKindTexts GeneralisationTexts{4471, 4472, 4458};
constexpr TKindTexts ProfileTypeTexts{4507, 4508, 4466};

} // namespace TWFRMSVQOperationDetail

using namespace TWFRMSVQOperationDetail;

TWFRM_SVQ_Operation::TWFRM_SVQ_Operation(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(560, 300);
    QWidget* panel = FindFramePanel();
    FEDName = PlaceSVQNameEdit(this, panel, TWClass_SVQ_Operation::PropOperationName, OperationChange);
    FPN2 = PlaceQueryText(panel, u"PN2"_s, QString(), 8, 62, 330, 36);
    FEDLList = PlaceQueryEdit(panel, u"EDLList"_s, 8, 102, 330);
    FLB2 = PlaceQueryLabel(panel, u"LB2"_s, QString(), 346, 11);
    FClLV = PlaceSVQListView(panel, u"ClLV"_s, ClassificationTexts.Column, 346, 30, 206, 260);
    // editingFinished comes on Enter or when the field loses the focus, so a half-typed list such
    // as "2," is not parsed at every keystroke.
    connect(FEDLList, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { StoreIDs(); }); });
}

// Null without an object or with one of another class; the callers test for it.
TWClass_SVQ_Operation* TWFRM_SVQ_Operation::Operation() const
{
    return dynamic_cast<TWClass_SVQ_Operation*>(GetPropertyClassObject());
}

void TWFRM_SVQ_Operation::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Looked up anew for each object, so the list does not go on showing the items of a former
    // query. The pointer is borrowed, the page never deletes it.
    FParentQuery = SVQParentQuery(object);
}

void TWFRM_SVQ_Operation::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_Operation* operation = Operation())
        FEDLList->setText(operation->IDs()->GetSeparatedIDs(u','));
    FEDLList->setEnabled(!ShowDisabled());
    FillItems();
}

void TWFRM_SVQ_Operation::FillItems()
{
    const TWClass_SVQ_Operation* operation = Operation();
    // Without an operation the page takes the classification kind, so the captions below always
    // have a valid set of texts.
    const TSVQ_Operation kind = operation ? operation->OperationType() : TSVQ_Operation::wlqo_class;
    // This choice and the switch below must agree: a kind that is named in neither gets the
    // classification texts and the classification list. A new kind needs a branch in both.
    const TKindTexts& texts = kind == TSVQ_Operation::wlqo_general   ? GeneralisationTexts
                              : kind == TSVQ_Operation::wlqo_abfolge ? ProfileTypeTexts
                                                                     : ClassificationTexts;
    FPN2->SetCaption(LocalizedString(texts.Explanation));
    FLB2->SetCaption(LocalizedStringColon(texts.ListLabel));
    FClLV->setHeaderLabels({LocalizedString(texts.Column)});
    switch (kind) {
    case TSVQ_Operation::wlqo_general:
        FillSVQPacketList(FClLV, FParentQuery);
        break;
    case TSVQ_Operation::wlqo_abfolge: {
        FClLV->clear();
        const TWClass_SVQ_Folgen* sequences =
            FParentQuery && FParentQuery->Definitions() ? FParentQuery->Definitions()->Folgen() : nullptr;
        // The null test comes before Count(), so a missing query or missing definitions just leave
        // the cleared list empty. A sequence "A" with the id 3 is shown as "A [3]", the bracketed
        // number being the one to type. Each item belongs to the tree, and clear() deletes it.
        for (qsizetype i = 0; sequences && i < sequences->Count(); ++i)
            if (const TWClass_SVQ_Folge* sequence = sequences->Folge(i))
                new QTreeWidgetItem(
                    FClLV, {sequence->FolgeName() + u" ["_s + QString::number(sequence->FolgeID()) + u']'});
        // Leaves 80 pixels beside the column but never makes it narrower than 40: a width of 206
        // gives 126, a width of 100 gives 40 instead of 20.
        FClLV->setColumnWidth(0, std::max(40, FClLV->width() - 80));
        break;
    }
    default:
        FillSVQLayerClassifications(FClLV, FParentQuery);
        break;
    }
}

void TWFRM_SVQ_Operation::StoreIDs()
{
    // The operation's own list is handed over and changed in place, so nothing is copied back
    // here.
    if (TWClass_SVQ_Operation* operation = Operation();
        operation && StoreQueryIDList(this, FEDLList, operation->IDs()))
        PropertyChange(OperationChange);
}
