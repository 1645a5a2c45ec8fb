/*
 * Converts values into chart angles from a stored zero position and turning sense, and spreads the
 * spokes of circular charts. TurnsBack settles the sign from the stored direction and the kind of
 * chart around the parameter; ZeroAngle and Angle both follow it and so stay consistent. The
 * surroundings are found by asking for parents by class number, so the same stored settings give
 * other angles inside a circle chart than outside.
 */
#include "logs/params/TW_AngleParam.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"

BORLEX_CLASS_IMPL(TWClass_AngleParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_DataSeqAngleParam, TW_Borlex)

namespace TWAngleParamDetail {

// "Angle".
constexpr uint16_t TextClassName = 1202;
constexpr int32_t HelpId = 8647;
// The circle chart, and the data-sequence serie whose symbols turn by the angle.
constexpr uint16_t CircleChartClassNumber = 1152;
constexpr uint16_t DataSeqSerieClassNumber = 131;

} // namespace TWAngleParamDetail

void TWClass_AngleParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyString>(PropTitle);
    InitBorlexClass<TWClass_SegmentDef>(PropSegmentDef, 0);
    if (InitProperty<TW_PropertyWord16>(PropZeroPosition))
        SetZeroPosition(270);
    if (InitProperty<TW_PropertyByte>(PropDirection))
        SetDirection(TRotationDir::rot_negativ);
}

void TWClass_AngleParam::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWAngleParamDetail::HelpId;
}

QString TWClass_AngleParam::GetUserClassName() const
{
    return LocalizedString(TWAngleParamDetail::TextClassName);
}

const TW_MetaClass& TWClass_AngleParam::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (HasAsParent(TWAngleParamDetail::DataSeqSerieClassNumber))
        return TWFrame_DataSeqAngleParam::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

TW_Borlex* TWClass_AngleParam::GetFrameInfoHandler()
{
    // The graphic element around the parameter takes this role; a parameter without one handles it
    // itself.
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_SegmentDef* TWClass_AngleParam::SegmentDef() const
{
    return ChildAs<TWClass_SegmentDef>(PropSegmentDef);
}

uint8_t TWClass_AngleParam::SimpleSegmentCount() const
{
    const TWClass_SegmentDef* segments = SegmentDef();
    const TWClass_SimpleSegmentDef* simple = segments ? segments->SimpleSegmentDef() : nullptr;
    return simple ? simple->SegmentCount() : 0;
}

std::vector<TSpacePoint> TWClass_AngleParam::SpokeEnds(const TSpacePoint& point) const
{
    const int32_t count = SimpleSegmentCount();
    std::vector<TSpacePoint> ends(static_cast<size_t>(count));
    // Four segments give turns of 0, 90, 180 and 270 degrees, so the first end is the point
    // itself. With a count of 0 the body never runs, which keeps the division by count from being
    // reached and returns an empty list.
    for (int32_t i = 0; i < count; ++i)
        Ext_RotatePoint(ends[size_t(i)].X, ends[size_t(i)].Y, point.X, point.Y, 0, 0, 360.0 / count * i);
    return ends;
}

TRotationDir TWClass_AngleParam::Direction() const
{
    // Checked before the cast so that callers meet only the two enumerators: a stored 7 reads as
    // rot_negativ, the same default that InitProperties sets.
    const uint8_t value = GetPVByte(PropDirection);
    return value <= static_cast<uint8_t>(TRotationDir::rot_negativ) ? static_cast<TRotationDir>(value)
                                                                    : TRotationDir::rot_negativ;
}

bool TWClass_AngleParam::IsCircleChart() const
{
    return HasAsParent(TWAngleParamDetail::CircleChartClassNumber);
}

bool TWClass_AngleParam::TurnsBack() const
{
    // The stored direction has the opposite effect in a circle chart: rot_negativ turns back
    // everywhere but there.
    return IsCircleChart() ? Direction() == TRotationDir::rot_positiv
                           : Direction() == TRotationDir::rot_negativ;
}

int32_t TWClass_AngleParam::ZeroAngle() const
{
    // Signed, because the unsigned stored position may be negated.
    const int32_t zero = ZeroPosition();
    return TurnsBack() ? -zero : zero;
}

double TWClass_AngleParam::Angle(double value) const
{
    // With zero position 270 and rot_negativ, a value of 30 gives 270 + 30 = 300 in a circle chart
    // and -270 - 30 = -300 elsewhere. The result is not brought into the range 0 to 360, so
    // callers must cope with negative angles and angles above 360.
    return TurnsBack() ? ZeroAngle() - value : value + ZeroAngle();
}
