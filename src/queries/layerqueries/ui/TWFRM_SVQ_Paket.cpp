/*
 * Edits a layer packet's name and the ids of its layer classifications. The name is bound to its
 * property in the constructor, whereas the ids are carried by hand: SetupEdits writes them into
 * the field and StoreLayerList reads them back when editing ends. The list beside them comes from
 * the parent query, not from the packet.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Paket.h"
#include "queries/layerqueries/ui/SVQPageControls.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/ui/QueriesUiControls.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

TWFRM_SVQ_Paket::TWFRM_SVQ_Paket(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(560, 300);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBName"_s, LocalizedStringColon(1087), 8, 11);
    FEDName = PlaceQueryEdit(panel, u"EDName"_s, 8, 30, 330, 100);
    // The callback runs RefreshClassName for the name. SetupEdits leaves this field alone, as the
    // binding serves it.
    BindText(this, FEDName, TWClass_SVQ_Paket::PropPaketName, btr_TrimRight, PaketChange,
             [this] { RefreshClassName(); });
    PlaceQueryText(panel, u"PN2"_s, LocalizedString(4462), 8, 62, 330, 36);
    FEDLList = PlaceQueryEdit(panel, u"EDLList"_s, 8, 102, 330);
    FClLV = PlaceSVQListView(panel, u"ClLV"_s, 4089, 346, 8, 206, 284);
    connect(FEDLList, &QLineEdit::editingFinished, this, [this] { ApplicationRunGuarded([this] { StoreLayerList(); }); });
}

// Null when the page has no object or one that is no packet.
TWClass_SVQ_Paket* TWFRM_SVQ_Paket::Paket() const
{
    return dynamic_cast<TWClass_SVQ_Paket*>(GetPropertyClassObject());
}

void TWFRM_SVQ_Paket::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FParentQuery = SVQParentQuery(object);
}

void TWFRM_SVQ_Paket::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_Paket* paket = Paket())
        FEDLList->setText(paket->LayerList()->GetSeparatedIDs(u','));
    // Runs without a packet too, since the list needs only the parent query.
    FillClassifications();
}

void TWFRM_SVQ_Paket::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The samples are written under the setup guard, so they count as filling the page and not as
    // typing by the user. They go into the fields alone; the packet's list is not touched.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(4546) + u" 1"_s);
    FEDLList->setText(u"2,3"_s);
}

void TWFRM_SVQ_Paket::FillClassifications()
{
    FillSVQLayerClassifications(FClLV, FParentQuery);
}

void TWFRM_SVQ_Paket::StoreLayerList()
{
    // A change is reported only when StoreQueryIDList returns true.
    if (TWClass_SVQ_Paket* paket = Paket(); paket && StoreQueryIDList(this, FEDLList, paket->LayerList()))
        PropertyChange(PaketChange);
}
