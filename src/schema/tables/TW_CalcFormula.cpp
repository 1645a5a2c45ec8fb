/*
 * Models one named formula of a table: its persistent settings live in properties, while the
 * outcome of a calculation lives in runtime fields that InitRuntimeFields resets and AssignRuntime
 * copies. The formula is not evaluated here; the class hands out the macro text, offers the
 * parameters for editing and turns the stored state and result into an image, a hint and a display
 * text. Several settings are packed into option flags or paired booleans, so their getters and
 * setters have to agree on the encoding. Validation looks at the sibling formulas through the
 * parent collection.
 */
#include "schema/tables/TW_CalcFormula.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/IBorlexFormulaParameterOwner.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemsHolder.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_CalcFormula, TW_Borlex)

namespace TWCalcFormulaDetail {

constexpr uint16_t TextFormula = 6948;
constexpr uint16_t ClassMeasurementDataType = 578;
constexpr uint8_t ActionNumberMask = 0x7F;

} // namespace TWCalcFormulaDetail

TWClass_CalcFormula::TWClass_CalcFormula() = default;
TWClass_CalcFormula::~TWClass_CalcFormula() = default;

void TWClass_CalcFormula::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropFormel);
    InitProperty<TW_PropertyString>(PropCondition);
    InitProperty<TW_PropertyInt32>(PropOptions);
    InitProperty<TW_PropertyString>(PropDestination);
    InitProperty<TW_PropertyByte>(PropProvideText);
    InitProperty<TW_PropertyByte>(PropExecOnCondResChange);
    InitProperty<TW_PropertyString>(PropDestinationDataType);
    InitProperty<TW_PropertyInt16>(PropAction);
    InitProperty<TW_PropertyString>(PropEventField);
    InitProperty<TW_PropertyString>(PropDetectionLimitValue);
}

// The destination field is a private root object, not a reference into a table structure. The
// index starts at -1, which is no valid position, and the state starts as unknown without a
// condition.
void TWClass_CalcFormula::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FDestinationField = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    DestinationFieldIndex = -1;
    CalculationResult.clear();
    CalculationError.clear();
    CalculationState = tfcalcs_Unknown;
    ConditionState = tfcnds_WithoutCondition;
    ForExport = false;
}

// Afterwards FDestinationField is null, which is why its users here test it first.
void TWClass_CalcFormula::DoneRuntimeFields()
{
    FDestinationField.reset();
    TW_Borlex::DoneRuntimeFields();
}

// Copies the last outcome along with the destination. A source of another class contributes only
// what the base copies, and ForExport is not taken over.
void TWClass_CalcFormula::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    const auto* formula = dynamic_cast<const TWClass_CalcFormula*>(source);
    if (!formula)
        return;
    DestinationFieldIndex = formula->DestinationFieldIndex;
    // The contents are copied into the field this formula owns, so the two formulas never share
    // one object.
    if (FDestinationField && formula->FDestinationField)
        FDestinationField->AssignClass(formula->FDestinationField.get());
    CalculationResult = formula->CalculationResult;
    CalculationError = formula->CalculationError;
    CalculationState = formula->CalculationState;
    ConditionState = formula->ConditionState;
}

void TWClass_CalcFormula::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8072;
}

QString TWClass_CalcFormula::GetUserClassName() const
{
    return TextOrLocalized(Name(), TWCalcFormulaDetail::TextFormula);
}

bool TWClass_CalcFormula::ExportBorlexClass()
{
    ForExport = true;
    return true;
}

bool TWClass_CalcFormula::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(Name());
    return true;
}

// A formula needs a name, and one that no sibling has under Ext_SameTextAZ. Without a parent
// collection only the empty name is refused.
bool TWClass_CalcFormula::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (Name().isEmpty())
        return validInfo.Refuse(this, 7042, true);
    if (const TWClass_CalcFormulas* formulas = FormulaCollection()) {
        for (qsizetype i = 0; i < formulas->Count(); ++i) {
            // The formula itself is in the list it searches, so it must be skipped or it would
            // count as its own duplicate.
            const TWClass_CalcFormula* other = formulas->Formula(i);
            if (other && other != this && Ext_SameTextAZ(other->Name(), Name()))
                return validInfo.Refuse(this, 1644);
        }
    }
    return true;
}

bool TWClass_CalcFormula::BuildParameterTree(TW_Borlex* /*source*/, uint8_t /*propId*/, QString& /*infoHint*/,
                                             TWClass_BorlexTree* tree)
{
    if (!tree)
        return true;
    // An owning data type takes precedence over a table structure. The interface is reached by
    // dynamic_cast, so a null parent, or one without the interface, falls through to the
    // structure.
    if (auto* dataType = dynamic_cast<IBorlexFormulaParameterOwner*>(
            GetParentClass(TWCalcFormulaDetail::ClassMeasurementDataType))) {
        dataType->BuildOwnerFormulaParameters(*tree, true);
    } else if (auto* structure = static_cast<TWClass_TableStructure*>(
                   GetParentClass(TWClass_TableStructure::StaticClass()))) {
        structure->AddFieldDefsParams(tree, false);
    }
    return true;
}

// The flags are tested in a fixed order: zero wins over min, and min over value, if several are
// set. Maximum has no flag of its own and is what remains when none is set.
TCalcFormulaDTL TWClass_CalcFormula::DTLType() const
{
    if (Option(cfopt_DTLZero))
        return tcfdtl_zero;
    if (Option(cfopt_DTLMin))
        return tcfdtl_min;
    if (Option(cfopt_DTLValue))
        return tcfdtl_value;
    return tcfdtl_max;
}

// Writes all three flags so that at most one stays set; tcfdtl_max clears them all, which DTLType
// reads back as maximum.
void TWClass_CalcFormula::SetDTLType(TCalcFormulaDTL type)
{
    SetOption(cfopt_DTLMin, type == tcfdtl_min);
    SetOption(cfopt_DTLZero, type == tcfdtl_zero);
    SetOption(cfopt_DTLValue, type == tcfdtl_value);
}

QString TWClass_CalcFormula::MacroForParser() const
{
    return ProvideText() ? QString::fromUtf16(TextFormulaMarker) + Formel() : Formel();
}

// Judges the characters only, without parsing: "A+B" is a sum, "A" and "A+B*2" are not, and a
// minus inside a name or literal also rules it out.
bool TWClass_CalcFormula::IsSumFormula() const
{
    const QString formula = Formel();
    return formula.contains(u'+') && !formula.contains(u'-') && !formula.contains(u'*') &&
           !formula.contains(u'/');
}

QString TWClass_CalcFormula::ActionIdent() const
{
    if (Action() == tcfa_Nothing)
        return QString();
    // Only the low seven bits of the action enter the identifier: 0x83 with data type "X" gives
    // "3|X".
    return QString::number(Action() & TWCalcFormulaDetail::ActionNumberMask) + u'|' + DestinationDataType();
}

int32_t TWClass_CalcFormula::GetUnitsIndex() const
{
    if (!UnitSensitive())
        return 0;
    return FpsUnits() ? 2 : 1;
}

// Inverse of GetUnitsIndex for 0 (not unit sensitive), 1 (sensitive, not FPS) and 2 (FPS). Any
// other value is stored like 1, and 0 also clears the FPS flag.
void TWClass_CalcFormula::SetUnitsIndex(int32_t index)
{
    SetUnitSensitive(index != 0);
    SetFpsUnits(index == 2);
}

// A formula that is not unit sensitive fits every unit type. A sensitive one is turned down only
// for the opposite system, so a type that is neither imperial nor metric is accepted.
bool TWClass_CalcFormula::HasUnitType(TUnitType unitType) const
{
    if (!UnitSensitive())
        return true;
    if (unitType == tuc_imperial && !FpsUnits())
        return false;
    if (unitType == tuc_metric && FpsUnits())
        return false;
    return true;
}

int32_t TWClass_CalcFormula::GetCalculationStateImage() const
{
    switch (CalculationState) {
    case tfcalcs_NotCalculatedOnlyComplete:
    case tfcalcs_NotCalculatedNoRecordValues:
        return 264;
    case tfcalcs_NotCalculatedConditionFalse:
    case tfcalcs_NotCalculatedConditionNotChanged:
    case tfcalcs_CalculatedNotLastValid:
        return 432;
    case tfcalcs_Calculated:
        return 46;
    case tfcalcs_CalculatedError:
        return 93;
    case tfcalcs_CalculatedNoOverwrite:
        return 38;
    default:
        return 382;
    }
}

// An error shows its own stored text instead of a localized one. A plain successful calculation
// and the unknown state give no hint.
QString TWClass_CalcFormula::GetCalculationStateHint() const
{
    switch (CalculationState) {
    case tfcalcs_NotCalculatedOnlyComplete:
        return LocalizedString(5297);
    case tfcalcs_NotCalculatedNoRecordValues:
        return LocalizedString(5298);
    case tfcalcs_NotCalculatedConditionFalse:
        return LocalizedString(5299);
    case tfcalcs_NotCalculatedConditionNotChanged:
        return LocalizedString(5300);
    case tfcalcs_CalculatedError:
        return CalculationError;
    case tfcalcs_CalculatedNoOverwrite:
        return LocalizedString(8801);
    case tfcalcs_CalculatedNotLastValid:
        return LocalizedString(8802);
    default:
        return QString();
    }
}

// The stored result is in basic units and stays untouched; only the returned text is converted.
// Empty results and destinations that are not floating-point numbers are returned as they are.
QString TWClass_CalcFormula::UICalculationResult() const
{
    if (CalculationResult.isEmpty() || !FDestinationField || !FDestinationField->IsDouble())
        return CalculationResult;
    // Fetched once so that the number and its unit symbol refer to the same system.
    const QString unitSystem = CurrentUserUnitSystemGUID();
    return FDestinationField->UnitConvertFromBasic(CalculationResult, unitSystem, false) + u' ' +
           FDestinationField->GetShortUnitSymbol(unitSystem, gstr_automatic);
}

bool TWClass_CalcFormula::IsDataTypeFormula() const
{
    return HasAsParent(TWCalcFormulaDetail::ClassMeasurementDataType);
}

// Null when the formula has no parent or its parent is another kind of object, so callers must
// test the result.
TWClass_CalcFormulas* TWClass_CalcFormula::FormulaCollection() const
{
    return dynamic_cast<TWClass_CalcFormulas*>(ParentBorlex());
}
