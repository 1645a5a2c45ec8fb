#include "logs/params/TW_CurveVisualResult.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"

BORLEX_CLASS_IMPL(TWClass_CurveVisualResult, TW_Borlex)

namespace TWCurveVisualResultDetail {

constexpr uint16_t TextUntitled = 1042;
// A confidence of 95 per cent, the level a new band is drawn at.
constexpr double DefaultLevel = 0.95;

} // namespace TWCurveVisualResultDetail

void TWClass_CurveVisualResult::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropShowLine))
        SetShowLine(true);
    InitProperty<TW_PropertyByte>(PropShowSymbol);
    InitBorlexClass<TWClass_SignOutLine>(PropCurveLine);
    InitBorlexClass<TWClass_DataSeqSymbol>(PropCurveSymbol);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetShowInLegend(true);
    if (InitProperty<TW_PropertyReal>(PropLevelValue))
        SetLevelValue(TWCurveVisualResultDetail::DefaultLevel);
    if (InitProperty<TW_PropertyByte>(PropLevelType))
        SetLevelType(tlt_BothBand);
    if (InitProperty<TW_PropertyString>(PropDisplayName))
        SetDisplayName(LocalizedString(TWCurveVisualResultDetail::TextUntitled));
    if (InitProperty<TW_PropertyByte>(PropCalculationMode))
        SetCalculationMode(clm_ConfidenceTolmbund);
}

QString TWClass_CurveVisualResult::GetUserClassName() const
{
    return DisplayName();
}

void TWClass_CurveVisualResult::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (ShowLine())
        if (TWClass_SignOutLine* line = CurveLine())
            TreeViewUI_AddChildClass(line);
    if (ShowSymbol())
        if (TWClass_DataSeqSymbol* symbol = CurveSymbol())
            TreeViewUI_AddChildClass(symbol);
}

TWClass_SignOutLine* TWClass_CurveVisualResult::CurveLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropCurveLine);
}

TWClass_DataSeqSymbol* TWClass_CurveVisualResult::CurveSymbol() const
{
    return ChildAs<TWClass_DataSeqSymbol>(PropCurveSymbol);
}

uint16_t TWClass_CurveVisualResult::OwnerClassNumber() const
{
    // Asked by number, so that an owner of a class the registry does not know raises nothing.
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const TW_MetaClass* regression = registry.GetBorlexClass(RegressionClassNumber);
    const TW_MetaClass* generator = registry.GetBorlexClass(GeneratorClassNumber);
    for (const TW_Borlex* owner = ParentBorlex(); owner; owner = owner->ParentBorlex()) {
        if (regression && owner->InheritsFrom(*regression))
            return RegressionClassNumber;
        if (generator && owner->InheritsFrom(*generator))
            return GeneratorClassNumber;
    }
    return 0;
}
