/*
 * Holds one plausibility rule: its stored name, condition, message, type, mode and enabled flag,
 * plus run-time fields for the outcome of an evaluation. The rule does not evaluate its condition
 * here; IsPlausibleCondition only translates a condition result into "plausible" according to the
 * mode. Where the rule sits in the object tree decides how it behaves: the parents select its
 * frame, the parameters offered for its condition and the list against which its name is checked.
 */
#include "schema/tables/TW_Plausibility.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/tables/IBorlexFormulaParameterOwner.h"
#include "schema/tables/TWFrame_PlausibilityReport.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_TableStructure.h"

BORLEX_CLASS_IMPL(TWClass_Plausibility, TW_Borlex)

namespace TWPlausibilityDetail {

constexpr uint16_t TextUntitled = 1042;
constexpr uint16_t TextPlausibility = 7895;
constexpr uint16_t ClassTableReport = 249;
constexpr uint16_t ClassMeasurementDataType = 578;
constexpr uint16_t ClassObjectTypeDefinitions = 1256;

} // namespace TWPlausibilityDetail

void TWClass_Plausibility::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropName))
        SetName(LocalizedString(TWPlausibilityDetail::TextUntitled));
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyString>(PropMessageMacro);
    // No default is set for the type, because the byte 0 already means pt_Error. The mode below
    // needs one, since 0 would mean pm_Plausible.
    InitProperty<TW_PropertyByte>(PropPlausiType);
    if (InitProperty<TW_PropertyByte>(PropPlausiMode))
        SetPlausiMode(pm_UnPlausible);
    if (InitProperty<TW_PropertyByte>(PropPlausiEnabled))
        SetPlausiEnabled(true);
}

void TWClass_Plausibility::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FMacroVars.Clear();
    // MacroVariables relies on this setup: it simply adds the names of both texts, and a name used
    // in condition and message still appears once.
    FMacroVars.SetSorted(true);
    FMacroVars.SetDuplicates(dupIgnore);
    DestFieldIndex = -1;
    IsPlausible = true;
    PlausiState = pstate_notCalculated;
}

void TWClass_Plausibility::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8075;
}

QString TWClass_Plausibility::GetUserClassName() const
{
    return TextOrLocalized(Name(), TWPlausibilityDetail::TextPlausibility);
}

bool TWClass_Plausibility::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(Name());
    return true;
}

const TW_MetaClass& TWClass_Plausibility::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (IsReportPlausibility())
        return TWFrame_PlausibilityReport::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

bool TWClass_Plausibility::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (Name().isEmpty())
        return validInfo.Refuse(this, 7042, true);
    // A rule outside a rule list skips the duplicate check. The comparison ignores case, so
    // "Level" and "LEVEL" in one list refuse each other.
    if (const auto* rules = dynamic_cast<const TWClass_Plausibilities*>(ParentBorlex())) {
        for (qsizetype i = 0; i < rules->Count(); ++i) {
            const TWClass_Plausibility* other = rules->Plausibility(i);
            if (other && other != this && Ext_SameTextAZ(other->Name(), Name()))
                return validInfo.Refuse(this, 1644);
        }
    }
    if (Formula().isEmpty())
        return validInfo.Refuse(this, 6065, true);
    return true;
}

TW_Borlex* TWClass_Plausibility::GetFrameInfoHandler()
{
    if (TW_Borlex* element = GetParentGraphicElementar())
        return element;
    return this;
}

bool TWClass_Plausibility::BuildParameterTree(TW_Borlex* /*source*/, uint8_t /*propId*/,
                                              QString& /*infoHint*/, TWClass_BorlexTree* tree)
{
    using namespace TWPlausibilityDetail;
    if (HasAsParent(ClassObjectTypeDefinitions)) {
        // Without a table structure above, the search goes on to the data type below instead of
        // ending here.
        if (const auto* structure = static_cast<const TWClass_TableStructure*>(
                GetParentClass(TWClass_TableStructure::StaticClass()))) {
            structure->AddFieldDefsParams(tree, false);
            return true;
        }
    }
    // The cast goes from the parent class to an interface, so it must be dynamic; it also turns a
    // missing parent into null.
    if (auto* dataType = dynamic_cast<IBorlexFormulaParameterOwner*>(GetParentClass(ClassMeasurementDataType))) {
        // A null tree still yields true, so a caller can ask whether the data type offers
        // parameters without building them.
        if (tree)
            dataType->BuildOwnerFormulaParameters(*tree, false);
        return true;
    }
    return false;
}

// The result refers to a member that every call clears and refills, even though the method is
// const. Copy the list if it must outlive the next call.
const TBorlexStringList& TWClass_Plausibility::MacroVariables() const
{
    TBorlexStringListUpdate update(FMacroVars);
    FMacroVars.Clear();
    for (const QString& text : {Formula(), MessageMacro()}) {
        QStringList names;
        Ext_ParseMacros(text, names, nullptr, true, false, true);
        for (const QString& name : names)
            FMacroVars.Add(name);
    }
    return FMacroVars;
}

bool TWClass_Plausibility::IsReportPlausibility() const
{
    return HasAsParent(TWPlausibilityDetail::ClassTableReport);
}

bool TWClass_Plausibility::IsDataType() const
{
    return HasAsParent(TWPlausibilityDetail::ClassMeasurementDataType);
}

bool TWClass_Plausibility::IsPlausibleCondition(bool conditionTrue) const
{
    // Example: with pm_UnPlausible and the condition "depth > 100", a depth of 120 makes the
    // condition true and the result false. With pm_Plausible the same input gives true.
    return (PlausiMode() == pm_UnPlausible && !conditionTrue) ||
           (PlausiMode() == pm_Plausible && conditionTrue);
}

void TWClass_Plausibility::GetUsedDatTypes(TBorlexStringList& list) const
{
    // Nothing is cleared first, so the prefixes of several rules can be gathered in one list.
    Ext_MacroTablePrefixes(Formula(), list);
    Ext_MacroTablePrefixes(MessageMacro(), list);
}
