/*
 * Describes a value range by two optional bounds and decides whether a value lies in it. The kind
 * of each bound is stored as a byte and read through CompOf, so the text, the validation and the
 * test only ever meet the three known kinds. Validation and Contains use the same tolerant
 * comparisons, so both agree on when two numbers are equal.
 */
#include "queries/layerqueries/TW_RangeLegendItem.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_SVQ_SignClass.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_RangeLegendItem, TW_Borlex)

namespace TWRangeLegendItemDetail {

// "And".
constexpr uint16_t TextAnd = 2402;
// "The range of values is given incorrectly."
constexpr uint16_t TextRangeWrong = 2281;

// The fallback is passed in because the sides differ: an unknown byte such as 7 reads as inclusive
// for the minimum but as strict for the maximum.
TRangeLegendItemComp CompOf(uint8_t value, TRangeLegendItemComp fallback)
{
    return value <= static_cast<uint8_t>(TRangeLegendItemComp::trltc_Equal)
               ? static_cast<TRangeLegendItemComp>(value)
               : fallback;
}

} // namespace TWRangeLegendItemDetail

void TWClass_RangeLegendItem::InitProperties()
{
    TW_Borlex::InitProperties();
    // Inclusive below and strict above by default, so adjoining ranges can share a bound: with
    // 0..1 and 1..2 the value 1 belongs to the second only.
    if (InitProperty<TW_PropertyByte>(PropMinState))
        SetMinState(TRangeLegendItemComp::trltc_Equal);
    InitProperty<TW_PropertyReal>(PropMinValue);
    if (InitProperty<TW_PropertyByte>(PropMaxState))
        SetMaxState(TRangeLegendItemComp::trltc_notEqual);
    InitProperty<TW_PropertyReal>(PropMaxValue);
    InitBorlexClass(SVQ_GraphicSignClass(), PropSign);
}

void TWClass_RangeLegendItem::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Uses the same replacements as MinState and MaxState, so correcting the stored byte does not
    // change what the getters return. Both places have to be changed together.
    if (GetPVByte(PropMinState) > static_cast<uint8_t>(TRangeLegendItemComp::trltc_Equal))
        SetMinState(TRangeLegendItemComp::trltc_Equal);
    if (GetPVByte(PropMaxState) > static_cast<uint8_t>(TRangeLegendItemComp::trltc_Equal))
        SetMaxState(TRangeLegendItemComp::trltc_notEqual);
}

TRangeLegendItemComp TWClass_RangeLegendItem::MinState() const
{
    return TWRangeLegendItemDetail::CompOf(GetPVByte(PropMinState), TRangeLegendItemComp::trltc_Equal);
}

TRangeLegendItemComp TWClass_RangeLegendItem::MaxState() const
{
    return TWRangeLegendItemDetail::CompOf(GetPVByte(PropMaxState), TRangeLegendItemComp::trltc_notEqual);
}

QString TWClass_RangeLegendItem::GetUserClassName() const
{
    // Stays empty only for a side without a bound, which is how the code below recognises one.
    QString lower;
    if (MinState() != TRangeLegendItemComp::trltc_no)
        lower = (MinState() == TRangeLegendItemComp::trltc_Equal ? u">= "_s : u"> "_s) +
                Ext_FloatToStrLocal(MinValue());
    QString upper;
    if (MaxState() != TRangeLegendItemComp::trltc_no)
        upper = (MaxState() == TRangeLegendItemComp::trltc_Equal ? u"<= "_s : u"< "_s) +
                Ext_FloatToStrLocal(MaxValue());
    if (!lower.isEmpty() && !upper.isEmpty())
        return lower + u"  "_s + LocalizedString(TWRangeLegendItemDetail::TextAnd) + u"  "_s + upper;
    return lower.isEmpty() ? upper : lower;
}

bool TWClass_RangeLegendItem::ClassIsValid(TTW_ValidInfo& validInfo)
{
    const bool noMin = MinState() == TRangeLegendItemComp::trltc_no;
    const bool noMax = MaxState() == TRangeLegendItemComp::trltc_no;
    // The values are compared only when both bounds are set, as the value of an unset side has no
    // meaning: ">= 0" without a maximum is valid even if MaxValue is 0 too. ">= 5" with "<= 5" is
    // refused.
    if ((noMin && noMax) || (!noMin && !noMax && GeothermicCompare::Equal(MinValue(), MaxValue())))
        return validInfo.Refuse(this, TWRangeLegendItemDetail::TextRangeWrong);
    return TW_Borlex::ClassIsValid(validInfo);
}

bool TWClass_RangeLegendItem::Contains(double value) const
{
    using namespace GeothermicCompare;
    // The minimum can only reject; a value that passes it still has to pass the maximum.
    switch (MinState()) {
    case TRangeLegendItemComp::trltc_notEqual:
        if (!Greater(value, MinValue()))
            return false;
        break;
    case TRangeLegendItemComp::trltc_Equal:
        if (!GreaterOrEqual(value, MinValue()))
            return false;
        break;
    case TRangeLegendItemComp::trltc_no:
        break;
    }
    // The maximum decides the result. With the default kinds and the range 0..1, the value 0 is
    // inside, while 1 and anything that Equal treats as 1 are outside.
    switch (MaxState()) {
    case TRangeLegendItemComp::trltc_notEqual:
        return Less(value, MaxValue());
    case TRangeLegendItemComp::trltc_Equal:
        return LessOrEqual(value, MaxValue());
    case TRangeLegendItemComp::trltc_no:
        break;
    }
    // Reached only without a maximum, once the minimum holds or is unset.
    return true;
}
