/*
 * Declares a layer classification with its id, name and condition, and with child nodes for the
 * restrictions, groundwater, sign and result. Validation hands the condition to the enclosing
 * layer query, since the clauses and fields it refers to are known there. For a calculation, the
 * result node and the optional input values first turn a formula into plain text, which the
 * formula language then evaluates.
 */
#include "queries/layerqueries/TW_SVQ_Layer.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SignClass.h"
#include "schema/formula/FormulaLanguage.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Layer, TW_Borlex)

namespace TWSVQLayerDetail {

// "not defined".
constexpr uint16_t TextNotDefined = 3469;
// "A name must be entered."
constexpr uint16_t TextNeedsName = 1643;
// "A condition has to be entered."
constexpr uint16_t TextNeedsCondition = 4109;

} // namespace TWSVQLayerDetail

void TWClass_SVQ_Layer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropLayerID);
    InitProperty<TW_PropertyString>(PropLayerName);
    InitProperty<TW_PropertyString>(PropLayerDef);
    // The restrictions, the sign and the result are nodes of their own below the classification.
    InitBorlexClass<TWClass_SVQ_LayerSearch>(PropLayerSearch, 1);
    InitBorlexClass<TWClass_SVQ_GroundWater>(PropLayerGroundWater, 2);
    // The sign's class is supplied by a function rather than named as a type, so this child is
    // handled as a plain TW_Borlex and tested for null before its help id is set. The other three
    // children are used without a test.
    InitBorlexClass(SVQ_GraphicSignClass(), PropLayerSign, 3);
    InitBorlexClass<TWClass_SVQ_ResultParams>(PropLayerResult, 4);
    LayerSearch()->SetHelpClassID(6395);
    LayerGroundWater()->SetHelpClassID(6399);
    if (TW_Borlex* sign = LayerSign())
        sign->SetHelpClassID(6403);
    LayerResult()->SetHelpClassID(6407);
}

QString TWClass_SVQ_Layer::GetUserClassName() const
{
    const QString name = LayerName();
    return name.isEmpty() ? LocalizedString(TWSVQLayerDetail::TextNotDefined) : name;
}

void TWClass_SVQ_Layer::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // The id must be unique within the collection because conditions, lists and look-ups refer to
    // a classification by it. Without a parent the id stays unchanged.
    if (const TW_Borlex* collection = ParentBorlex())
        SetLayerID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropLayerID)));
}

bool TWClass_SVQ_Layer::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using namespace TWSVQLayerDetail;
    if (LayerName().isEmpty())
        return validInfo.Refuse(this, TextNeedsName);
    // An empty condition is refused here with its own text, so the syntax check below gets only
    // non-empty conditions.
    if (LayerDef().isEmpty())
        return validInfo.Refuse(this, TextNeedsCondition);
    // The syntax can be judged only with a query at hand. A classification outside one passes with
    // just a name and a condition.
    if (const auto* query =
            static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()))) {
        int32_t textNumber = 0;
        const QString message = query->GetLayerDefSyntaxMsg(LayerDef(), textNumber);
        if (!message.isEmpty()) {
            // The text number is reported first and ErrorMessage assigned afterwards, so the
            // query's specific message is the one that remains. For a reference to a clause that
            // does not exist, textNumber is 4379 and the message comes from the query.
            validInfo.Refuse(this, static_cast<uint16_t>(textNumber));
            validInfo.ErrorMessage = message;
            return false;
        }
    }
    return TW_Borlex::ClassIsValid(validInfo);
}

TWClass_SVQ_LayerSearch* TWClass_SVQ_Layer::LayerSearch() const
{
    return ChildAs<TWClass_SVQ_LayerSearch>(PropLayerSearch);
}

TWClass_SVQ_GroundWater* TWClass_SVQ_Layer::LayerGroundWater() const
{
    return ChildAs<TWClass_SVQ_GroundWater>(PropLayerGroundWater);
}

TWClass_SVQ_ResultParams* TWClass_SVQ_Layer::LayerResult() const
{
    return ChildAs<TWClass_SVQ_ResultParams>(PropLayerResult);
}

bool TWClass_SVQ_Layer::HasLinkToThisLayerID(uint32_t id) const
{
    // Sub-layer references are held by the layer search node, so the question is passed on to it;
    // the condition text is not examined.
    return LayerSearch()->HasLinkToThisLayerID(id);
}

double TWClass_SVQ_Layer::CalculateFormel(const QString& formel, bool& calcError,
                                          const TWClass_InputPropertiesValues* values) const
{
    // Starts as an error and is cleared only after a successful calculation, so a returned 0 with
    // calcError false is a real result.
    calcError = true;
    // The result's parameter lines go in first, so input-property names that they bring into the
    // text are still replaced in the next step. With the order reversed, those names would reach
    // the calculation unresolved.
    QString text = LayerResult()->SubstituteParams(formel);
    if (values)
        text = values->ReplaceFormelParams(text);
    double value = 0.0;
    if (!CalculateFormulaValue(text, value))
        return 0.0;
    calcError = false;
    return value;
}
