/*
 * Defines a layer packet: its name and id, the layer classifications it combines, and child
 * objects for thickness, combining, storeys, sign and result. InitProperties creates the children,
 * and the accessors hand them out by property number. Validation checks the listed ids against the
 * enclosing query, while the small tests at the end answer questions of an evaluation from the
 * thickness and combining children. Prepare() resets the run-time members, which are kept apart
 * from the properties.
 */
#include "queries/layerqueries/TW_SVQ_Paket.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SignClass.h"
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Paket, TW_Borlex)

void TWClass_SVQ_Paket::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropPaketID);
    InitProperty<TW_PropertyString>(PropPaketName);
    InitBorlexClass<TWClass_IDList>(PropLayerList);
    InitBorlexClass<TWClass_SVQ_PaketThickness>(PropPaketThickness, 1);
    InitBorlexClass<TWClass_SVQ_PaketGeneral>(PropPaketGeneral, 2);
    InitBorlexClass<TWClass_SVQ_Stockwerk>(PropPaketStockwerk, 3);
    InitBorlexClass(SVQ_GraphicSignClass(), PropPaketSign, 4);
    InitBorlexClass<TWClass_SVQ_ResultParams>(PropPaketResult, 5);
    // The help pages are set on the child objects, so this has to follow their creation above.
    PaketThickness()->SetHelpClassID(6588);
    PaketGeneral()->SetHelpClassID(6592);
    PaketStockwerk()->SetHelpClassID(6596);
    // The sign comes from a class looked up at run time and is the one child tested for null here;
    // the others are used directly.
    if (TW_Borlex* sign = PaketSign())
        sign->SetHelpClassID(6600);
    PaketResult()->SetHelpClassID(6604);
}

QString TWClass_SVQ_Paket::GetUserClassName() const
{
    const QString name = PaketName();
    // "not defined".
    return name.isEmpty() ? LocalizedString(3469) : name;
}

void TWClass_SVQ_Paket::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // The new id is chosen with the packet already in its collection; without a parent the stored
    // id is kept.
    if (const TW_Borlex* collection = ParentBorlex())
        SetPaketID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropPaketID)));
}

bool TWClass_SVQ_Paket::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // "A name must be entered."
    if (PaketName().isEmpty())
        return validInfo.Refuse(this, 1643);
    // "The layer packet has to contain at least one layer classification."
    if (LayerList()->Count() == 0)
        return validInfo.Refuse(this, 4463);
    // Outside a query the ids go unchecked. The list is passed on as it stands: id 0 gets no
    // special treatment here, unlike in an operation.
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    // "Input fields contain invalid Layer classification ID's ..."
    if (query && !query->CheckLayerIDList(LayerList()->GetSeparatedIDs(u',')))
        return validInfo.Refuse(this, 4395);
    return TW_Borlex::ClassIsValid(validInfo);
}

TWClass_IDList* TWClass_SVQ_Paket::LayerList() const
{
    return ChildAs<TWClass_IDList>(PropLayerList);
}

TWClass_SVQ_PaketThickness* TWClass_SVQ_Paket::PaketThickness() const
{
    return ChildAs<TWClass_SVQ_PaketThickness>(PropPaketThickness);
}

TWClass_SVQ_PaketGeneral* TWClass_SVQ_Paket::PaketGeneral() const
{
    return ChildAs<TWClass_SVQ_PaketGeneral>(PropPaketGeneral);
}

TWClass_SVQ_Stockwerk* TWClass_SVQ_Paket::PaketStockwerk() const
{
    return ChildAs<TWClass_SVQ_Stockwerk>(PropPaketStockwerk);
}

TWClass_SVQ_ResultParams* TWClass_SVQ_Paket::PaketResult() const
{
    return ChildAs<TWClass_SVQ_ResultParams>(PropPaketResult);
}

void TWClass_SVQ_Paket::Prepare()
{
    // Without this reset, parameters and the storey number of an earlier evaluation would still be
    // there in the next one.
    ExprParams.clear();
    ActStockNr = 0;
}

bool TWClass_SVQ_Paket::IsPaketMaxMaechtOK(double maecht) const
{
    const TWClass_SVQ_PaketThickness& thickness = *PaketThickness();
    // The limit itself passes: with a fixed interval of 2 to 5, a thickness of 5 is accepted and
    // 5.1 is not.
    return !thickness.LegeMaechtFest() || thickness.MaxMaecht() >= maecht;
}

bool TWClass_SVQ_Paket::IsPaketMinMaechtOK(double maecht) const
{
    const TWClass_SVQ_PaketThickness& thickness = *PaketThickness();
    // The lower limit is inclusive as well: with 2 to 5, a thickness of 2 passes and 1.9 does not.
    return !thickness.LegeMaechtFest() || thickness.MinMaecht() <= maecht;
}

bool TWClass_SVQ_Paket::AllowEinSchalt() const
{
    const TWClass_SVQ_PaketGeneral& general = *PaketGeneral();
    // One switch is enough. The values behind the switches are not looked at; ClassIsValid of the
    // general settings is what refuses a 0 there.
    return general.UseMaechtEinzel() || general.UseMaechtSumme() || general.UseAnzahlEinzel();
}
