#include "queries/layerqueries/TW_SVQ_Clausel.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Clausel, TW_Borlex)

namespace TWSVQClauselDetail {

// "not defined".
constexpr uint16_t TextNotDefined = 3469;
// "A name must be entered."
constexpr uint16_t TextNeedsName = 1643;
// "The data field must be determined."
constexpr uint16_t TextNeedsField = 4090;
// "The use of punctuation marks (P:,S:...) is not allowed."
constexpr uint16_t TextPunctuation = 4449;

} // namespace TWSVQClauselDetail

void TWClass_SVQ_Clausel::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropClauselID);
    InitProperty<TW_PropertyString>(PropClauselName);
    InitProperty<TW_PropertyString>(PropClauselField);
    InitBorlexClass<TWClass_SVQ_SearchDef>(PropClauselDef);
    InitBorlexClass<TWClass_SVQ_ClauselTreePos>(PropClauselTreePos);
    InitBorlexClass<TWClass_SVQ_ClauselTransition>(PropClauselTransition);
    InitBorlexClass<TWClass_SVQ_ClauselAttributes>(PropClauselAttributes);
    ClauselTreePos()->SetHelpClassID(6371);
    ClauselTransition()->SetHelpClassID(6375);
    ClauselAttributes()->SetHelpClassID(6379);
}

QString TWClass_SVQ_Clausel::GetUserClassName() const
{
    const QString name = ClauselName();
    return name.isEmpty() ? LocalizedString(TWSVQClauselDetail::TextNotDefined) : name;
}

void TWClass_SVQ_Clausel::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    if (const TW_Borlex* collection = ParentBorlex())
        SetClauselID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropClauselID)));
}

bool TWClass_SVQ_Clausel::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using namespace TWSVQClauselDetail;
    if (ClauselName().isEmpty())
        return validInfo.Refuse(this, TextNeedsName);
    if (ClauselField().isEmpty())
        return validInfo.Refuse(this, TextNeedsField);
    if (ClauselDef()->HasPunctuationMark())
        return validInfo.Refuse(this, TextPunctuation);
    return TW_Borlex::ClassIsValid(validInfo);
}

TWClass_SVQ_SearchDef* TWClass_SVQ_Clausel::ClauselDef() const
{
    return ChildAs<TWClass_SVQ_SearchDef>(PropClauselDef);
}

TWClass_SVQ_ClauselTreePos* TWClass_SVQ_Clausel::ClauselTreePos() const
{
    return ChildAs<TWClass_SVQ_ClauselTreePos>(PropClauselTreePos);
}

TWClass_SVQ_ClauselTransition* TWClass_SVQ_Clausel::ClauselTransition() const
{
    return ChildAs<TWClass_SVQ_ClauselTransition>(PropClauselTransition);
}

TWClass_SVQ_ClauselAttributes* TWClass_SVQ_Clausel::ClauselAttributes() const
{
    return ChildAs<TWClass_SVQ_ClauselAttributes>(PropClauselAttributes);
}

bool TWClass_SVQ_Clausel::DefIsEmpty() const
{
    return ClauselDef()->DefIsEmpty();
}

void TWClass_SVQ_Clausel::Prepare()
{
    ClauselDef()->Prepare();
    ClauselTransition()->Prepare();
    ClauselAttributes()->Prepare();
}
