/*
 * Shows the query collection of the object inside an embedded collection frame, below a refresh
 * button. SetPropertyClassObject hands the collection on to the embedded frame, and SetupEdits has
 * that frame fill itself. The button changes no data here and just reports a change code.
 */
#include "queries/ui/TWFRM_WQFrameQueries.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"
#include "gui/TWFRM_Collection.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQSingleQueries.h"

using namespace Qt::StringLiterals;

TWFRM_WQFrameQueries::TWFRM_WQFrameQueries(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 320);
    QWidget* panel = FindFramePanel();
    FBTRefresh = PlaceQueryButton(panel, u"BTRefresh"_s, 5922, GlyphI_Refresh, 5922, 8, 8, 200);
    connect(FBTRefresh, &QPushButton::clicked, this, [this] { PropertyChange(292); });
    auto* bevel = new TBorlexBevel(panel);
    bevel->setObjectName(u"Bevel"_s);
    bevel->setGeometry(8, 40, 414, 2);
    auto* holder = new TBorlexPanel(panel);
    holder->setObjectName(u"PNCollection"_s);
    holder->setGeometry(0, 46, 430, 270);
    FCollectionFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), holder, this,
                                                   u"CollectionFrame"_s, 0, 0);
}

void TWFRM_WQFrameQueries::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* queries = dynamic_cast<TWClass_WQFrameQueries*>(object);
    // An object of another class, or null, passes null on, so the embedded frame does not keep the
    // previous object's collection. The handler is the same for both frames.
    FCollectionFrame->SetPropertyClassObject(queries ? queries->Queries() : nullptr, handler);
}

void TWFRM_WQFrameQueries::SetupEdits()
{
    // This frame has no edits of its own to fill, so setup is simply forwarded.
    FCollectionFrame->RunSetupEdits();
}
