#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What a rule does when it fires.
enum TPlausiType : uint8_t
{
    pt_Error,          // an error: the record is invalid
    pt_Message,        // a warning
    pt_RecordReadOnly, // the record is locked
};
using TPlausiTypes = uint8_t; // a set of TPlausiType, one bit per value
constexpr TPlausiTypes PlausiTypeSet(TPlausiType type)
{
    return static_cast<TPlausiTypes>(1u << type);
}

// How the condition is read.
enum TPlausiMode : uint8_t
{
    pm_Plausible,   // the condition describes plausible records: the rule fires when it fails
    pm_UnPlausible, // the condition describes implausible records: the rule fires when it holds
};

enum TPlausiState : uint8_t
{
    pstate_notCalculated,
    pstate_Calculated,
    pstate_CalcException,
};

// Which rows a report with rules shows.
enum TPlausiPresentation : uint8_t
{
    pp_ShowAll,
    pp_ShowPlausible,
    pp_ShowImplausible,
};

// A plausibility rule: a named condition over the fields of a record with a message and an
// action. A field name in square brackets at the end of the name ("Low level [WASSPNN]") names the
// field to focus when the rule fires. Rules belong to measurement data types, object tables and
// table reports; the macro parser evaluates copies and leaves the outcome in their run-time
// fields.
class TWClass_Plausibility : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Plausibility)

    enum : uint8_t
    {
        PropName = 1,
        PropFormula = 2,
        PropMessageMacro = 3,
        // 4, 7 and 8 are not used.
        PropPlausiType = 5,
        PropPlausiMode = 6,
        PropPlausiEnabled = 9,
    };

    // --- Object-model hooks ---
    // A new rule is named "untitled", reports an error, describes implausible records and is
    // enabled.
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AfterComplete() override;
    // The name, text 7895 "Plausibility" when it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 284; }
    bool CollectionCompareItemID(TWVariant& id) const override;
    // The report rules' frame for a rule of a table report.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // 7042 without a name, 1644 for a name another rule of the list has (ignoring case), 6065
    // without a condition.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // The nearest graphic element above, else the rule.
    TW_Borlex* GetFrameInfoHandler() override;
    // Below object-type definitions the fields of the rule's table structure, below a data type
    // its formula parameters; false otherwise.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;

    // --- Stored items ---
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& formula) { SetPVString(PropFormula, formula); }
    QString MessageMacro() const { return GetPVString(PropMessageMacro); }
    void SetMessageMacro(const QString& message) { SetPVString(PropMessageMacro, message); }
    TPlausiType PlausiType() const { return static_cast<TPlausiType>(GetPVByte(PropPlausiType)); }
    void SetPlausiType(TPlausiType type) { SetPVByte(PropPlausiType, type); }
    TPlausiMode PlausiMode() const { return static_cast<TPlausiMode>(GetPVByte(PropPlausiMode)); }
    void SetPlausiMode(TPlausiMode mode) { SetPVByte(PropPlausiMode, mode); }
    bool PlausiEnabled() const { return GetPVBoolean(PropPlausiEnabled); }
    void SetPlausiEnabled(bool value) { SetPVBoolean(PropPlausiEnabled, value); }

    // --- Run-time fields (not stored) ---
    int32_t DestFieldIndex = -1;
    bool IsPlausible = true;
    TPlausiState PlausiState = pstate_notCalculated;

    // --- Derived ---
    // The token names of the condition and then of the message, sorted, each once.
    const TBorlexStringList& MacroVariables() const;
    // The rule belongs to a table report.
    bool IsReportPlausibility() const;
    // The rule belongs to a measurement data type.
    bool IsDataType() const;
    // The rule was evaluated and is not plausible: it fires.
    bool RecordConditionTrue() const { return PlausiState == pstate_Calculated && !IsPlausible; }

    // True for (pm_UnPlausible and not conditionTrue) or (pm_Plausible and conditionTrue).
    bool IsPlausibleCondition(bool conditionTrue) const;
    // Adds the distinct three-character prefixes of the DDD:FIELD tokens of condition and message.
    void GetUsedDatTypes(TBorlexStringList& list) const;

private:
    mutable TBorlexStringList FMacroVars;
};
