#pragma once

#include "database/schema/TPJO_MeasurementOptions.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"
#include "measurementdata/evaluation/TW_MacroTypes.h"
#include "schema/tables/TW_Plausibility.h"

#include <QFlags>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class TBorlexStringList;
class TTW_ValidInfo;
class TWClass_BorlexObject;
class TWClass_CalcFormula;
class TWClass_CalcFormulas;
class TWClass_FieldDefs;
class TWClass_IDList;
class TWClass_MacroParameter;
class TWClass_MacroParameters;
class TWClass_Macros;
class TWClass_MeasurementDescription;
class TWClass_ObjectTypeDefinitions;
class TWClass_Plausibilities;
class TWClass_Record;
class TWClass_StringList;
class TWClass_Table;
class TWClass_TableStructure;

enum TPlausibilityCalculationOption : uint32_t
{
    // Rules with an empty numeric parameter are not evaluated.
    tplclcopt_DontCalcEmptyParameters = 1u << 0,
};
Q_DECLARE_FLAGS(TPlausibilityCalculationOptions, TPlausibilityCalculationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPlausibilityCalculationOptions)

enum TFormulaCalculationOption : uint32_t
{
    // An empty value enters a single formula as 0 instead of stopping it.
    trecfcopt_EmptyValuesToZero = 1u << 0,
    // The record is a duplicate: the formulas meant for duplicates run too.
    trecfcopt_OnRecordDuplicate = 1u << 1,
    // Only destinations whose value a laboratory user created are calculated.
    trecfcopt_DataTypeLabCondition = 1u << 2,
    // No statistics over the detail records of sub data types.
    trecfcopt_WithoutChildDataTypes = 1u << 3,
};
Q_DECLARE_FLAGS(TFormulaCalculationOptions, TFormulaCalculationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFormulaCalculationOptions)

class TWClass_MacroParser;

// The formulas a calculation over many records has bound, kept while it runs: a formula whose
// tokens name fields (of the record, its data type, related or sub data types), constants or
// nothing known is parsed and bound once per formula text, data type, options and record layout;
// each record then only takes its values. A formula with a mean, a system value or an object's
// field is bound again for every record, as without a run.
class TMacroFormulaRun
{
public:
    TMacroFormulaRun();
    ~TMacroFormulaRun();
    TMacroFormulaRun(const TMacroFormulaRun&) = delete;
    TMacroFormulaRun& operator=(const TMacroFormulaRun&) = delete;

    // How many formulas were parsed and bound for the run (each key once).
    int32_t BoundFormulas() const { return FBoundFormulas; }

private:
    friend class TWClass_MacroParser;
    // Per key the bound parser, or none for a formula that is bound for every record.
    std::map<QString, std::unique_ptr<TWClass_MacroParser>> FParsers;
    int32_t FBoundFormulas = 0;
};

// The loaded location object of an investigation id; none.
using TMacroParser_OnGetBorlexObject =
    std::function<TWClass_BorlexObject*(TWClass_MacroParser& sender, const QString& invid)>;
// The object-type descriptor of the object of an investigation id; empty when unknown.
using TMacroParser_OnGetBorlexObjectDescriptor =
    std::function<QString(TWClass_MacroParser& sender, const QString& invid)>;
// The record as it was before the current edit; none.
using TMacroParser_OnGetOriginalRecord =
    std::function<const TWClass_Record*(TWClass_MacroParser& sender, const TWClass_Record& currentMesRecord)>;
// The loaded records of another data type for the object being edited (the table of its loaded
// data, with the data type's complete record layout); none.
using TMacroParser_OnGetDataTypeData = std::function<TWClass_Table*(
    TWClass_MacroParser& sender, const QString& parserDataTypeDescriptor, const QString& relatedDataTypeDescriptor)>;

// The evaluation engine of the rules and formulas of measurement data types and of object tables.
// It takes the macro texts of one data type (or table), binds every parameter token against the
// current record, the other records of its table, related and sub data types, the record's
// location object, the system and a map function, and then decides which rules the record breaks
// or calculates the formulas and writes their results into the record.
//
// A parser serves one task: a caller creates it, fills the settings and events, loads rules or
// formulas and evaluates record by record, then frees it. Only the parser's copies of the rules
// and formulas carry the outcome; the record changes only where a formula writes its result.
//
// Bad data never raises out of an evaluation: a rule whose condition cannot be decided is left
// out of the outcome, a formula that fails ends in tfcalcs_CalculatedError with its text.
class TWClass_MacroParser : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MacroParser)

    TWClass_MacroParser();
    ~TWClass_MacroParser() override;

    enum : uint8_t
    {
        PropMacros = 1,
        PropParameterReferences = 2,
        PropDataTypeDescriptor = 3,
        PropPlausibilities = 4,
        PropFormulas = 5,
        PropFormulaActions = 6,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;

    // --- Children ---
    TWClass_Macros* Macros() const;
    // One copy of every distinct parameter (same name and record condition) of all macros:
    // binding and evaluation work on these and pass the outcome to the macros.
    TWClass_MacroParameters* ParameterReferences() const;
    TWClass_Plausibilities* Plausibilities() const;
    TWClass_CalcFormulas* Formulas() const;
    // The action identifiers of the formulas that changed the record in the last calculation.
    TWClass_StringList* FormulaActions() const;

    // --- Settings ---
    // The data type whose records are evaluated; empty for object tables.
    QString DataTypeDescriptor() const { return GetPVString(PropDataTypeDescriptor); }
    void SetDataTypeDescriptor(const QString& descriptor) { SetPVString(PropDataTypeDescriptor, descriptor); }
    TFormulaCalculationOptions FormulaCalculationOptions;
    // The user of the open database, for "%USERNAME".
    QString DataBaseUserName;
    // Where data types are looked up (not owned); without it no data-type token is bound.
    TWClass_MeasurementDescription* MeasurementDescription = nullptr;
    // Where object tables are looked up (not owned); without it no object token is bound.
    TWClass_ObjectTypeDefinitions* ObjectTypeDefinitions = nullptr;
    TMacroParser_OnGetBorlexObject OnGetBorlexObject;
    TMacroParser_OnGetBorlexObjectDescriptor OnGetBorlexObjectDescriptor;
    TMacroParser_OnGetOriginalRecord OnGetOriginalRecord;
    TMacroParser_OnGetDataTypeData OnGetDataTypeData;
    // The run whose bound formulas this parser shares (none: each formula is bound anew).
    std::shared_ptr<TMacroFormulaRun> FormulaRun;
    // The field indexes the last CalculateRecordFormulas changed, each once.
    TWClass_IDList* CalculatedFields() const { return FCalculatedFields.get(); }

    // --- Plausibility rules ---
    // Clears the parser and loads copies of the enabled rules of the types.
    void InitializePlausibilities(const TWClass_Plausibilities& sourcePlausibilities, TPlausiTypes plausiTypes);
    // Adds one rule of the condition (describing plausible records, no message).
    void InitializeSinglePlausibility(const QString& singlePlausibility);
    // Evaluates the loaded rules on the record; the outcome is in each rule copy. The macros of a
    // record are consumed: the next record needs InitializePlausibilities again (or a new parser).
    void CalculateRecordPlausibilities(const TWClass_Record& record, TPlausibilityCalculationOptions options);
    // The messages of the rules that fired, joined by an empty line, under text 3527 (IsWarning
    // set) or 7491; the focus is the field of the last one.
    void SetPlausibilityValidInfo(TTW_ValidInfo& validInfo) const;
    // A rule of kind pt_RecordReadOnly fired.
    bool HasPlausibleReadOnlyCondition() const;

    // --- Calculation formulas ---
    // Adds a formula of the text and returns it.
    TWClass_CalcFormula* InitializeSingleFormula(const QString& singleFormula, bool onlyComplete);
    // Calculates the formulas of the list that apply to the record (fieldIndex: the field that
    // changed, -1 for none) and writes their results. A result written to SMPNAME, SMPDATE or
    // SMPTIME drops msop_WithOutMESREGUpdate from the save options.
    void CalculateRecordFormulas(const TWClass_CalcFormulas& sourceFormulas, TUnitType unitType,
                                 TWClass_Record& record, int32_t fieldIndex, TMESSaveOptions& mesSaveOptions);
    // Appends the collected actions that the list does not hold yet.
    void AddActions(TBorlexStringList& destinationList) const;

    // --- One formula over many records ---
    // Binds the formula once against the field list; names that are no field enter it as 0.
    void InitializeRecordFormula(const QString& formel, const TWClass_FieldDefs& recordFields,
                                 TFormulaCalculationOptions calculationOptions);
    // The formula's value on a record of that field list; 0 and not OK when it cannot be
    // calculated (an empty value without trecfcopt_EmptyValuesToZero, a formula error).
    double CalculateRecordFormula(const TWClass_Record& record, bool& calculationOK);

private:
    void CopySettingsTo(TWClass_MacroParser& destination) const;
    void ClearAll();
    void PrepareParameterReferences();
    void RemoveParametersInState(TMacroParameterState state, bool ignoreTextParams);
    void RemoveParametersOfType(TMacroParameterType type);

    // Binding passes: each looks only at references not bound yet.
    void BindDataTypeParameters(bool withStatistics);
    void BindSubDataTypeParameters();
    bool BindObjectParameters(const TWClass_TableStructure& tableStructure, const QString& invid);
    void BindRecordStructureParameters(const TWClass_FieldDefs& fieldDefs);
    void BindSystemParameters(const TWClass_Record& record);
    void BindConstantParameters();

    // Evaluation passes.
    void TakeRecordValue(TWClass_MacroParameter& reference, const TWClass_Record& record) const;
    void EvaluateDataTypeParameters(const TWClass_Record& record, bool withStatistics);
    void EvaluateRelatedDataTypeParameter(TWClass_MacroParameter& reference, const TWClass_Table& relatedData,
                                          const TWClass_Record& record) const;
    void EvaluateTableStatistic(TWClass_MacroParameter& reference, const TWClass_Record& record,
                                bool sameINVID) const;
    void EvaluateSubDataTypeStatistics(const TWClass_Record& record);
    void EvaluateRecordStructureParameters(const TWClass_Record& record);
    void EvaluateOriginalValueParameters(const TWClass_Record& record);
    void EvaluateObjectParameters(TWClass_BorlexObject& object, const QString& invid);
    // The design-profile tokens ("%DP_COLUMN:PROFILE", "@AREA" for the area) at the record's depth.
    void EvaluateDesignProfileParameters(TWClass_BorlexObject& object, const TWClass_Record& record);
    void EvaluateMapFunctionParameters(const TWClass_Record& record);
    void EvaluateMeanParameters(TWClass_Record& record);
    QString EvaluateFreeID(const TWClass_MacroParameter& reference, const TWClass_Record& record,
                           bool firstFree) const;

    // The formula path of one formula copy.
    void CalculateSingleFormula(TWClass_CalcFormula& formula, TWClass_Record& record);
    // The run's parser bound to the formula's macro on the record layout; none when its tokens
    // need the record to be bound.
    TWClass_MacroParser* RunParser(const QString& macroText, TMacroType macroType, const TWClass_FieldDefs& fields);
    // The bound macro of this parser takes the record's values and calculates the formula.
    void CalculateBoundFormula(TWClass_CalcFormula& formula, TWClass_Record& record, const QString& macroText);
    // From the condition on: the macros hold the record's values.
    void FinishFormula(TWClass_CalcFormula& formula, const TWClass_Record& record, const QString& macroText);
    void EvaluateFormulaCondition(TWClass_CalcFormula& formula, const TWClass_Record& record);
    bool EvaluateConditionOnce(const QString& condition, const TWClass_Record& record) const;
    void DecideFormulaCalculation(TWClass_CalcFormula& formula) const;
    void ApplyFormulaResult(TWClass_CalcFormula& formula, TWClass_Record& record);
    void WriteFormulaResult(TWClass_CalcFormula& formula, TWClass_Record& record, const QString& value);
    void MarkSupersededLastValid();

    std::unique_ptr<TWClass_IDList> FCalculatedFields;
    bool FHasMissingParameters = false;
};

// The value of a formula on one record: a parser of its own binds the formula against the field
// list and calculates it once.
double EvaluateRecordFormulaOnce(const QString& formel, const TWClass_Record& record,
                                 const TWClass_FieldDefs& recordFields,
                                 TFormulaCalculationOptions calculationOptions, bool& calculationOK);

// "CA+MG" as the formula "$CA$+$MG$": every name between the operators + - * / made a token.
QString FieldListToMacro(const QString& text);
