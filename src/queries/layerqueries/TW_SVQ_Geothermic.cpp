/*
 * Declares one geothermal evaluation as stored properties plus two child nodes, the input
 * properties and the legend. The evaluation takes its id from the collection it is added to, and
 * validation later insists on a name, a classification and three formulas. Accessors read straight
 * from the property store, except that the basis is range-checked on the way out.
 */
#include "queries/layerqueries/TW_SVQ_Geothermic.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "queries/layerqueries/TW_RangeLegendItems.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SVQ_Geothermic, TW_Borlex)

void TWClass_SVQ_Geothermic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGeothermicID);
    InitProperty<TW_PropertyString>(PropGeothermicName);
    InitProperty<TW_PropertyByte>(PropGeothermicBasis);
    InitProperty<TW_PropertyWord16>(PropBasisID);
    InitProperty<TW_PropertyString>(PropExpressionWithoutWater);
    InitProperty<TW_PropertyString>(PropExpressionWithWater);
    InitBorlexClass<TWClass_InputProperties>(PropInputProperties, 1);
    InitBorlexClass<TWClass_RangeLegendItems>(PropLegend, 2);
    InitProperty<TW_PropertyString>(PropExpressionUnknownWater);
    // The child exists only once InitBorlexClass has declared it, so this call has to stay below
    // that line.
    InputProperties()->SetHelpClassID(6713);
}

QString TWClass_SVQ_Geothermic::GetUserClassName() const
{
    const QString name = GeothermicName();
    // "not defined".
    return name.isEmpty() ? LocalizedString(3469) : name + u" ["_s + QString::number(GeothermicID()) + u']';
}

void TWClass_SVQ_Geothermic::AfterAddCollectionItem()
{
    // The id is drawn from the parent collection, so an evaluation without a parent keeps the id
    // it already has.
    TW_Borlex::AfterAddCollectionItem();
    if (const TW_Borlex* collection = ParentBorlex())
        SetGeothermicID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropGeothermicID)));
}

// The first missing entry ends the check, so the user sees one message at a time, in the order
// name, classification, formulas. BasisID 0 stands for no selection. The base class is asked last,
// when the evaluation's own entries are complete.
bool TWClass_SVQ_Geothermic::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // "A name must be entered."
    if (GeothermicName().isEmpty())
        return validInfo.Refuse(this, 1643);
    // "A classification has to be selected."
    if (BasisID() == 0)
        return validInfo.Refuse(this, 2257);
    // "All formulas should be entered."
    if (ExpressionWithoutWater().isEmpty() || ExpressionWithWater().isEmpty() ||
        ExpressionUnknownWater().isEmpty())
        return validInfo.Refuse(this, 2260);
    return TW_Borlex::ClassIsValid(validInfo);
}

// A stored byte above qlc_MultiClassification reads as qlc_layer, so callers get an enumerator
// within the accepted range. The stored byte itself stays as it is.
TSVQ_CalcBasis TWClass_SVQ_Geothermic::GeothermicBasis() const
{
    const uint8_t value = GetPVByte(PropGeothermicBasis);
    return value <= static_cast<uint8_t>(TSVQ_CalcBasis::qlc_MultiClassification)
               ? static_cast<TSVQ_CalcBasis>(value)
               : TSVQ_CalcBasis::qlc_layer;
}

TWClass_InputProperties* TWClass_SVQ_Geothermic::InputProperties() const
{
    return ChildAs<TWClass_InputProperties>(PropInputProperties);
}

TWClass_RangeLegendItems* TWClass_SVQ_Geothermic::Legend() const
{
    return ChildAs<TWClass_RangeLegendItems>(PropLegend);
}
