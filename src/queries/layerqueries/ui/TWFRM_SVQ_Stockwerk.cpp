/*
 * Edits one list of numbers that has two meanings, depending on where the object stands in the
 * tree. SetPropertyClassObject looks for a sequence among the object's parents and picks the
 * explanation to match; loading and storing the ids are the same in both cases.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Stockwerk.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_SVQ_Stockwerk::TWFRM_SVQ_Stockwerk(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(420, 160);
    QWidget* panel = FindFramePanel();
    // Stays empty until an object is set, because its place decides the text.
    FPN1 = PlaceQueryText(panel, u"PN1"_s, QString(), 8, 8, 404, 110);
    FEDSList = PlaceQueryEdit(panel, u"EDSList"_s, 8, 124, 404);
    connect(FEDSList, &QLineEdit::editingFinished, this, [this] {
        ApplicationRunGuarded([this] {
            // The object is fetched when editing ends, not when the page is built, so the handler
            // always works on the current one.
            if (TWClass_SVQ_Stockwerk* stockwerk = Stockwerk();
                stockwerk && StoreQueryIDList(this, FEDSList, stockwerk->StockwerkList()))
                PropertyChange(StockwerkChange);
        });
    });
}

// Null without an object or with one of another class.
TWClass_SVQ_Stockwerk* TWFRM_SVQ_Stockwerk::Stockwerk() const
{
    return dynamic_cast<TWClass_SVQ_Stockwerk*>(GetPropertyClassObject());
}

void TWFRM_SVQ_Stockwerk::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Below a sequence the numbers count the sequence's occurrences, not a packet's storeys.
    const bool sequence = object && object->GetParentClass(TWClass_SVQ_Folge::StaticClass()) != nullptr;
    // The three texts change together, 4553 to 4555 below a sequence, otherwise 4485, 4519 and
    // 4486; a null object gets the latter. The casts are needed since the choice yields an int,
    // which braces do not narrow silently.
    const uint16_t texts[3] = {static_cast<uint16_t>(sequence ? 4553 : 4485),
                               static_cast<uint16_t>(sequence ? 4554 : 4519),
                               static_cast<uint16_t>(sequence ? 4555 : 4486)};
    FPN1->SetCaption(LocalizedString(texts[0]) + u"\n\n"_s + LocalizedString(texts[1]) + u"\n\n"_s +
                     LocalizedString(texts[2]));
}

void TWFRM_SVQ_Stockwerk::SetupEdits()
{
    const TSetupGuard guard(this);
    // The ids are joined with commas, as in "1,3", the form in which they are typed.
    if (const TWClass_SVQ_Stockwerk* stockwerk = Stockwerk())
        FEDSList->setText(stockwerk->StockwerkList()->GetSeparatedIDs(u','));
}
