/*
 * Defines one layer packet sequence: an id, a name, an ordered list of packet ids, and child
 * objects for its conditions, sign and result. Adding it to a collection assigns the id by which
 * other parts refer to it. Validation goes from cheap local tests on name and list to a lookup of
 * each packet in the enclosing query. Id 0 in the list is a placeholder and is exempt from that
 * lookup.
 */
#include "queries/layerqueries/TW_SVQ_Folge.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SignClass.h"
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Folge, TW_Borlex)

namespace TWSVQFolgeDetail {

// "A layer packet sequence has to consist of minimum 2 packets."
constexpr uint16_t TextTwoPackets = 4513;
// "The first and the last entry of a layer packet sequence cannot be the definition of an
// indirect sequence."
constexpr uint16_t TextIndirectAtEnd = 4514;
// "The layer packet ID: %d in the sequence is invalid."
constexpr uint16_t TextInvalidPacket = 4515;

} // namespace TWSVQFolgeDetail

void TWClass_SVQ_Folge::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropFolgeID);
    InitProperty<TW_PropertyString>(PropFolgeName);
    InitBorlexClass<TWClass_IDList>(PropPaketList);
    InitBorlexClass<TWClass_SVQ_FolgeDepth>(PropFolgeDepth, 1);
    InitBorlexClass<TWClass_SVQ_GroundWater>(PropFolgeGroundWater, 2);
    InitBorlexClass<TWClass_SVQ_Stockwerk>(PropFolgeStockwerk, 3);
    // The sign's class is supplied at run time by SVQ_GraphicSignClass(), not as a template
    // argument, so FolgeSign() returns the plain base type.
    InitBorlexClass(SVQ_GraphicSignClass(), PropFolgeSign, 4);
    InitBorlexClass<TWClass_SVQ_ResultParams>(PropFolgeResult);
    FolgeDepth()->SetHelpClassID(6623);
    FolgeStockwerk()->SetHelpClassID(6627);
    // Unlike the other children, the sign is tested for null before its help id is set.
    if (TW_Borlex* sign = FolgeSign())
        sign->SetHelpClassID(6631);
    FolgeResult()->SetHelpClassID(6635);
    FolgeGroundWater()->SetHelpClassID(6642);
}

QString TWClass_SVQ_Folge::GetUserClassName() const
{
    const QString name = FolgeName();
    // "not defined".
    return name.isEmpty() ? LocalizedString(3469) : name;
}

void TWClass_SVQ_Folge::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // The id has to be unique among the siblings, so it is requested from the parent collection.
    // Without a parent the id stays as it is.
    if (const TW_Borlex* collection = ParentBorlex())
        SetFolgeID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropFolgeID)));
}

bool TWClass_SVQ_Folge::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using namespace TWSVQFolgeDetail;
    // "A name must be entered."
    if (FolgeName().isEmpty())
        return validInfo.Refuse(this, 1643);
    const TWClass_IDList& pakete = *PaketList();
    // Placeholders count as entries here. The test also guarantees that the first and last entries
    // read next exist.
    if (pakete.Count() < 2)
        return validInfo.Refuse(this, TextTwoPackets);
    // The list 3, 0, 5 passes, while 0, 5 and 3, 0 are refused.
    if (pakete.GetID(0) == 0 || pakete.GetID(pakete.Count() - 1) == 0)
        return validInfo.Refuse(this, TextIndirectAtEnd);
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    // Outside a query there are no packets to compare with, so the ids are left unchecked.
    if (query) {
        for (qsizetype i = 0; i < pakete.Count(); ++i) {
            const uint32_t id = pakete.GetID(i);
            // List ids have 32 bits but packet ids 16. The size test must come before the cast:
            // 65537 would otherwise shrink to 1 and could match packet 1.
            if (id != 0 && (id > UINT16_MAX || !query->FindPaket(static_cast<uint16_t>(id)))) {
                validInfo.Refuse(this, TextInvalidPacket);
                // Assigned after Refuse so that the message shown names the offending id in place
                // of the %d in the text.
                validInfo.ErrorMessage = LocalizedStringFmt(TextInvalidPacket, {static_cast<long long>(id)});
                return false;
            }
        }
    }
    return TW_Borlex::ClassIsValid(validInfo);
}

TWClass_IDList* TWClass_SVQ_Folge::PaketList() const
{
    return ChildAs<TWClass_IDList>(PropPaketList);
}

TWClass_SVQ_FolgeDepth* TWClass_SVQ_Folge::FolgeDepth() const
{
    return ChildAs<TWClass_SVQ_FolgeDepth>(PropFolgeDepth);
}

TWClass_SVQ_GroundWater* TWClass_SVQ_Folge::FolgeGroundWater() const
{
    return ChildAs<TWClass_SVQ_GroundWater>(PropFolgeGroundWater);
}

TWClass_SVQ_Stockwerk* TWClass_SVQ_Folge::FolgeStockwerk() const
{
    return ChildAs<TWClass_SVQ_Stockwerk>(PropFolgeStockwerk);
}

TWClass_SVQ_ResultParams* TWClass_SVQ_Folge::FolgeResult() const
{
    return ChildAs<TWClass_SVQ_ResultParams>(PropFolgeResult);
}
