/*
 * Combines two macro memos with an embedded collection frame. The memos read and write the single
 * query found above the shown object, while the collection frame works on the shown object itself.
 * SetPropertyClassObject and SetupEdits therefore pass their calls on to the collection frame. Any
 * memo change outside setup goes through StoreMacros.
 */
#include "queries/ui/TWFRM_WQVisuals.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TWFRM_Collection.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQVisuals.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQVisualsDetail {

// Looks for the query with GetParentClass; a null object gives null. The static cast relies on the
// class asked for being the class cast to.
TWClass_WQSingleQuery* SingleQueryAbove(TW_Borlex* object)
{
    return object ? static_cast<TWClass_WQSingleQuery*>(
                        object->GetParentClass(TWClass_WQSingleQuery::StaticClass()))
                  : nullptr;
}

} // namespace TWFRMWQVisualsDetail

using namespace TWFRMWQVisualsDetail;

TWFRM_WQVisuals::TWFRM_WQVisuals(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 420);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBMacro"_s, LocalizedString(1142) + u" - "_s + LocalizedStringColon(2384), 8, 8);
    FMemoMacro = PlaceQueryMemo(panel, u"MemoMacro"_s, 8, 28, 414, 60);
    PlaceQueryLabel(panel, u"LBMacroUpdate"_s, LocalizedString(1142) + u" - "_s + LocalizedStringColon(1735),
                    8, 96);
    FMemoMacroUpdate = PlaceQueryMemo(panel, u"MemoMacroUpdate"_s, 8, 116, 414, 60);
    auto* bottom = new TBorlexPanel(panel);
    bottom->setObjectName(u"PNBottom"_s);
    bottom->setGeometry(0, 184, 430, 236);
    FCollectionFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), bottom, this,
                                                   u"CollectionFrame"_s, 0, 0);
    connect(FMemoMacro, &QPlainTextEdit::textChanged, this, [this] { StoreMacros(); });
    connect(FMemoMacroUpdate, &QPlainTextEdit::textChanged, this, [this] { StoreMacros(); });
}

// The child frame needs the same object and handler as this one, or its list would stay with the
// previous object.
void TWFRM_WQVisuals::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FCollectionFrame->SetPropertyClassObject(object, handler);
}

void TWFRM_WQVisuals::SetupEdits()
{
    const TWClass_WQSingleQuery* single = SingleQueryAbove(GetPropertyClassObject());
    // Without a query above, both memos are emptied so that no text of an earlier object stays
    // visible.
    FMemoMacro->setPlainText(single ? single->VisualMacro() : QString());
    FMemoMacroUpdate->setPlainText(single ? single->VisualUpdateMacro() : QString());
    FCollectionFrame->RunSetupEdits();
}

// Either memo stores both macros. The setup test matters here: when SetupEdits fills the first
// memo, the second still holds the text of the previous object, which would otherwise be written
// into the new query.
void TWFRM_WQVisuals::StoreMacros()
{
    TWClass_WQSingleQuery* single = SingleQueryAbove(GetPropertyClassObject());
    if (InSetup() || !single)
        return;
    single->SetVisualMacro(Ext_TrimRightBlanks(FMemoMacro->toPlainText()));
    single->SetVisualUpdateMacro(Ext_TrimRightBlanks(FMemoMacroUpdate->toPlainText()));
    PropertyChange(306);
}
