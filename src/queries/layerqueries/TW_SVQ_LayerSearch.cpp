#include "queries/layerqueries/TW_SVQ_LayerSearch.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_LayerSearch, TW_Borlex)

namespace TWSVQLayerSearchDetail {

// "Input fields contain invalid Layer classification ID's ..."
constexpr uint16_t TextInvalidIDs = 4395;
// "This layer classification is used to confine sublayers in the layer classification: %s ..."
constexpr uint16_t TextUsedToConfine = 4409;
// "You cannot use the layer classification: %s to confine sub-layers, ..."
constexpr uint16_t TextSearchesMainOnly = 4410;

bool RefuseNaming(TTW_ValidInfo& validInfo, TW_Borlex* item, uint16_t textNumber, const QString& layerID)
{
    validInfo.Refuse(item, textNumber);
    validInfo.ErrorMessage = LocalizedStringFmt(textNumber, {layerID});
    return false;
}

} // namespace TWSVQLayerSearchDetail

void TWClass_SVQ_LayerSearch::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropLayerSearch);
    InitProperty<TW_PropertyByte>(PropLayerSub);
    InitBorlexClass<TWClass_IDList>(PropLayerSubMust);
    InitProperty<TW_PropertyByte>(PropLayerSubOE);
    InitBorlexClass<TWClass_IDList>(PropLayerSubOEDef);
}

void TWClass_SVQ_LayerSearch::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropLayerSearch) > static_cast<uint8_t>(TSVQ_LayerSearch::qls_mainonly))
        SetLayerSearch(TSVQ_LayerSearch::qls_egal);
    if (GetPVByte(PropLayerSub) > static_cast<uint8_t>(TSVQ_LayerSub::qsu_must))
        SetLayerSub(TSVQ_LayerSub::qsu_egal);
    if (GetPVByte(PropLayerSubOE) > static_cast<uint8_t>(TSVQ_LayerSubOnlyExcl::qsu_excl))
        SetLayerSubOE(TSVQ_LayerSubOnlyExcl::qsu_only);
}

QString TWClass_SVQ_LayerSearch::GetUserClassName() const
{
    return LocalizedString(2101);
}

bool TWClass_SVQ_LayerSearch::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using namespace TWSVQLayerSearchDetail;
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    if (!query)
        return TW_Borlex::ClassIsValid(validInfo);
    const TSVQ_LayerSearch search = LayerSearch();
    const TSVQ_LayerSub sub = LayerSub();
    if (search != TSVQ_LayerSearch::qls_subonly && (sub == TSVQ_LayerSub::qsu_can || sub == TSVQ_LayerSub::qsu_must)) {
        const QChar comma = u',';
        if (!query->CheckLayerIDList(LayerSubMust()->GetSeparatedIDs(comma)) ||
            !query->CheckLayerIDList(LayerSubOEDef()->GetSeparatedIDs(comma)))
            return validInfo.Refuse(this, TextInvalidIDs);
        QString layerID;
        for (const TWClass_IDList* list : {LayerSubMust(), LayerSubOEDef()}) {
            if (query->HasLayerWithSearchMain(list->GetSeparatedIDs(comma), layerID))
                return RefuseNaming(validInfo, this, TextSearchesMainOnly, layerID);
        }
    }
    if (search == TSVQ_LayerSearch::qls_mainonly) {
        const auto* owner = dynamic_cast<const TWClass_SVQ_Layer*>(ParentBorlex());
        QString layerID;
        if (owner && query->IsThisLayerIDInSubLayerDef(owner->LayerID(), layerID))
            return RefuseNaming(validInfo, this, TextUsedToConfine, layerID);
    }
    return TW_Borlex::ClassIsValid(validInfo);
}

TSVQ_LayerSearch TWClass_SVQ_LayerSearch::LayerSearch() const
{
    const uint8_t value = GetPVByte(PropLayerSearch);
    return value <= static_cast<uint8_t>(TSVQ_LayerSearch::qls_mainonly) ? static_cast<TSVQ_LayerSearch>(value)
                                                                          : TSVQ_LayerSearch::qls_egal;
}

TSVQ_LayerSub TWClass_SVQ_LayerSearch::LayerSub() const
{
    const uint8_t value = GetPVByte(PropLayerSub);
    return value <= static_cast<uint8_t>(TSVQ_LayerSub::qsu_must) ? static_cast<TSVQ_LayerSub>(value)
                                                                  : TSVQ_LayerSub::qsu_egal;
}

TWClass_IDList* TWClass_SVQ_LayerSearch::LayerSubMust() const
{
    return ChildAs<TWClass_IDList>(PropLayerSubMust);
}

TSVQ_LayerSubOnlyExcl TWClass_SVQ_LayerSearch::LayerSubOE() const
{
    return GetPVByte(PropLayerSubOE) == static_cast<uint8_t>(TSVQ_LayerSubOnlyExcl::qsu_excl)
               ? TSVQ_LayerSubOnlyExcl::qsu_excl
               : TSVQ_LayerSubOnlyExcl::qsu_only;
}

TWClass_IDList* TWClass_SVQ_LayerSearch::LayerSubOEDef() const
{
    return ChildAs<TWClass_IDList>(PropLayerSubOEDef);
}

bool TWClass_SVQ_LayerSearch::HasLinkToThisLayerID(uint32_t id) const
{
    return LayerSubMust()->HasID(id) || LayerSubOEDef()->HasID(id);
}
