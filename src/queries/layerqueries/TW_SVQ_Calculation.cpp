/*
 * Keeps one calculation of a layer query as typed properties and judges whether it is complete
 * enough to use. The calculation basis steers the rest: ClassIsValid picks the required properties
 * by it, and PassesFilter uses it to split several-classification calculations from the others. A
 * basis byte above the last known choice counts as qlc_layer, both when it is read and when
 * CheckPropertyValues rewrites it. The id is drawn from the parent collection once the item has
 * been added.
 */
#include "queries/layerqueries/TW_SVQ_Calculation.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Calculation, TW_Borlex)

void TWClass_SVQ_Calculation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropCalculationID);
    InitProperty<TW_PropertyString>(PropCalculationName);
    InitProperty<TW_PropertyByte>(PropCalculationBasis);
    InitProperty<TW_PropertyWord16>(PropBasisID);
    InitProperty<TW_PropertyWord16>(PropGeneralID);
    InitProperty<TW_PropertyString>(PropExpression);
    InitBorlexClass<TWClass_IDList>(PropMultiClassification);
}

void TWClass_SVQ_Calculation::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropCalculationBasis) > static_cast<uint8_t>(TSVQ_CalcBasis::qlc_MultiClassification))
        SetCalculationBasis(TSVQ_CalcBasis::qlc_layer);
}

QString TWClass_SVQ_Calculation::GetUserClassName() const
{
    const QString name = CalculationName();
    // "not defined".
    return name.isEmpty() ? LocalizedString(3469) : name;
}

void TWClass_SVQ_Calculation::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // Without a parent collection the id keeps its value, as there are no siblings to be unique
    // among.
    if (const TW_Borlex* collection = ParentBorlex())
        SetCalculationID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropCalculationID)));
}

bool TWClass_SVQ_Calculation::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // "A name must be entered."
    if (CalculationName().isEmpty())
        return validInfo.Refuse(this, 1643);
    // The first refusal ends the checks: a packet basis with neither generalisation nor packet
    // reports 4565, not 4540.
    const TSVQ_CalcBasis basis = CalculationBasis();
    // "A generalisation has to be selected."
    if (basis == TSVQ_CalcBasis::qlc_paket && GeneralID() == 0)
        return validInfo.Refuse(this, 4565);
    // This basis needs only a name and a filled id list here, so it returns before BasisID and
    // Expression are looked at.
    if (basis == TSVQ_CalcBasis::qlc_MultiClassification) {
        // "Please enter a comma-separated list of required classification."
        if (MultiClassification()->Count() == 0)
            return validInfo.Refuse(this, 8383);
        return TW_Borlex::ClassIsValid(validInfo);
    }
    // "A layer classification has to be selected." / "You must select a layer packet."
    if (BasisID() == 0)
        return validInfo.Refuse(this, basis == TSVQ_CalcBasis::qlc_layer ? 4564 : 4540);
    // "You must enter a calculation formula."
    if (Expression().isEmpty())
        return validInfo.Refuse(this, 4541);
    return TW_Borlex::ClassIsValid(validInfo);
}

TSVQ_CalcBasis TWClass_SVQ_Calculation::CalculationBasis() const
{
    // A basis added after qlc_MultiClassification would be read as qlc_layer unless the bound
    // moves here and in CheckPropertyValues.
    const uint8_t value = GetPVByte(PropCalculationBasis);
    return value <= static_cast<uint8_t>(TSVQ_CalcBasis::qlc_MultiClassification) ? static_cast<TSVQ_CalcBasis>(value)
                                                                                   : TSVQ_CalcBasis::qlc_layer;
}

TWClass_IDList* TWClass_SVQ_Calculation::MultiClassification() const
{
    return ChildAs<TWClass_IDList>(PropMultiClassification);
}

bool TWClass_SVQ_Calculation::PassesFilter(TSVQ_CalculationBasis filter) const
{
    const bool multi = CalculationBasis() == TSVQ_CalcBasis::qlc_MultiClassification;
    switch (filter) {
    case TSVQ_CalculationBasis::qlcb_normal:
        return !multi;
    case TSVQ_CalculationBasis::qlcb_MultiClassifications:
        return multi;
    case TSVQ_CalculationBasis::qlcb_all:
        break;
    }
    return true;
}
