/*
 * Works out macro texts against a record for three jobs: plausibility rules, calculation formulas,
 * and one formula over many records. The texts become macros and their distinct parameters are
 * gathered as references; bind passes settle where a token gets its value, evaluate passes fetch
 * the values, and the final texts are then decided or calculated. Macros, references and the
 * copied rules or formulas are state of the parser, so a job starts by clearing them or with a
 * fresh parser. During a formula run, parsers that are already bound are kept and reused for
 * further records.
 */
#include "measurementdata/evaluation/TW_MacroParser.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurementdata/evaluation/TW_Macros.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QSet>

#include <exception>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MacroParser, TW_Borlex)

namespace TWMacroParserDetail {

constexpr uint16_t TextPlausibilityWarnings = 3527;
constexpr uint16_t TextPlausibilityErrors = 7491;
const QString ParagraphBreak = u"\r\n\r\n"_s;

// The condition of a selection decided with its failures passed on (the plain test answers false
// for a condition it cannot decide, which would make a broken rule fire).
bool SelectionHolds(const QString& condition, const TWClass_Record* record,
                    const TWClass_FieldDefs* fieldDefs)
{
    // An empty condition or a missing record or field list counts as not holding and raises no
    // error, so the rule still gets an outcome. A failure in the two calls below reaches the
    // caller as an exception instead.
    if (condition.isEmpty() || !record || !fieldDefs)
        return false;
    QString prepared;
    QString resolved;
    int_OpParams operands;
    bool emptyValue = false;
    PrepareSelection(fieldDefs, brlxft_Unknown, condition, prepared, operands);
    return EvaluateSelection(prepared, operands, record, u'_', u'%', emptyValue, true, false, resolved);
}

QString ErrorText(const std::exception& e)
{
    // The program's own errors are shortened to a single line; other exceptions give their plain
    // text, read as UTF-8.
    if (dynamic_cast<const EBorlexError*>(&e))
        return GetErrorTextSingleLine(e);
    return QString::fromUtf8(e.what());
}

} // namespace TWMacroParserDetail

TMacroFormulaRun::TMacroFormulaRun() = default;
// A run owns the parsers in FParsers, so the pointers handed out by RunParser end with it.
TMacroFormulaRun::~TMacroFormulaRun() = default;

TWClass_MacroParser::TWClass_MacroParser() = default;
TWClass_MacroParser::~TWClass_MacroParser() = default;

void TWClass_MacroParser::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Macros>(PropMacros);
    InitBorlexClass<TWClass_MacroParameters>(PropParameterReferences);
    InitProperty<TW_PropertyString>(PropDataTypeDescriptor);
    InitBorlexClass<TWClass_Plausibilities>(PropPlausibilities);
    InitBorlexClass<TWClass_CalcFormulas>(PropFormulas);
    InitBorlexClass<TWClass_StringList>(PropFormulaActions);
}

void TWClass_MacroParser::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // ClearAll and WriteFormulaResult use this list without a test, so it has to exist for as long
    // as the parser works.
    FCalculatedFields = TW_Borlex::CreateRoot<TWClass_IDList>();
    FormulaCalculationOptions = {};
    FHasMissingParameters = false;
}

void TWClass_MacroParser::DoneRuntimeFields()
{
    // Released before the base class cleans up, the reverse of the order in InitRuntimeFields.
    FCalculatedFields.reset();
    TW_Borlex::DoneRuntimeFields();
}

TWClass_Macros* TWClass_MacroParser::Macros() const
{
    return ChildAs<TWClass_Macros>(PropMacros);
}

TWClass_MacroParameters* TWClass_MacroParser::ParameterReferences() const
{
    return ChildAs<TWClass_MacroParameters>(PropParameterReferences);
}

TWClass_Plausibilities* TWClass_MacroParser::Plausibilities() const
{
    return ChildAs<TWClass_Plausibilities>(PropPlausibilities);
}

TWClass_CalcFormulas* TWClass_MacroParser::Formulas() const
{
    return ChildAs<TWClass_CalcFormulas>(PropFormulas);
}

TWClass_StringList* TWClass_MacroParser::FormulaActions() const
{
    return ChildAs<TWClass_StringList>(PropFormulaActions);
}

// Hands on what a helper parser needs to find the same data: descriptor, definitions and
// callbacks. Macros, rules, formulas, FormulaCalculationOptions, DataBaseUserName and FormulaRun
// are not copied; RunParser sets the options and the user name itself.
void TWClass_MacroParser::CopySettingsTo(TWClass_MacroParser& destination) const
{
    destination.SetDataTypeDescriptor(DataTypeDescriptor());
    destination.MeasurementDescription = MeasurementDescription;
    destination.ObjectTypeDefinitions = ObjectTypeDefinitions;
    destination.OnGetBorlexObject = OnGetBorlexObject;
    destination.OnGetBorlexObjectDescriptor = OnGetBorlexObjectDescriptor;
    destination.OnGetOriginalRecord = OnGetOriginalRecord;
    destination.OnGetDataTypeData = OnGetDataTypeData;
}

// Empties the work lists but keeps the settings, the callbacks, the calculation options and the
// formula run. The formulas are freed too, so a pointer to one from InitializeSingleFormula ends
// here.
void TWClass_MacroParser::ClearAll()
{
    Macros()->FreeAll();
    ParameterReferences()->FreeAll();
    ParameterReferences()->ForgetLookup();
    Plausibilities()->FreeAll();
    Formulas()->FreeAll();
    FormulaActions()->FreeAll();
    FCalculatedFields->FreeAll();
}

void TWClass_MacroParser::PrepareParameterReferences()
{
    TWClass_MacroParameters* references = ParameterReferences();
    references->FreeAll();
    // The keys of the distinct parameters so far: one look-up each while the list grows.
    QSet<QString> known;
    const TWClass_Macros* macros = Macros();
    for (qsizetype m = 0; m < macros->Count(); ++m) {
        TWClass_Macro* macro = macros->Macro(m);
        if (!macro)
            continue;
        // The macro has to split its text into parameters before they can be read in the loop
        // below.
        macro->PrepareMacroParameters();
        const TWClass_MacroParameters* parameters = macro->MacroParameters();
        for (qsizetype p = 0; p < parameters->Count(); ++p) {
            const TWClass_MacroParameter* parameter = parameters->Parameter(p);
            if (!parameter)
                continue;
            // The first occurrence wins and sets the place in the list: macros with the parameters
            // A, B and then B, C give the references A, B, C. The same name with another record
            // condition is a separate reference.
            const QString key = TWClass_MacroParameters::SameParameterKey(*parameter);
            if (known.contains(key))
                continue;
            known.insert(key);
            // The references hold copies, so freeing them leaves the parameters of the macros in
            // place.
            references->AddClassCopyToCollection(parameter);
        }
    }
    // A list refilled to its former size would pass the count test of the look-up, so the old
    // index is dropped explicitly.
    references->ForgetLookup();
}

void TWClass_MacroParser::RemoveParametersInState(TMacroParameterState state, bool ignoreTextParams)
{
    // The same state is removed from the references and from the macros. The last call then
    // compares the references with the macros that are left, so it has to follow both.
    ParameterReferences()->RemoveParametersByState(state, ignoreTextParams);
    Macros()->RemoveMacrosByState(state, ignoreTextParams);
    Macros()->RemoveUselessParameterReferences(*ParameterReferences());
}

void TWClass_MacroParser::RemoveParametersOfType(TMacroParameterType type)
{
    ParameterReferences()->RemoveParametersByType(type);
    Macros()->RemoveMacrosByType(type);
    Macros()->RemoveUselessParameterReferences(*ParameterReferences());
}

// --- Plausibility rules ---------------------------------------------------------------------------

void TWClass_MacroParser::InitializePlausibilities(const TWClass_Plausibilities& sourcePlausibilities,
                                                   TPlausiTypes plausiTypes)
{
    // Clearing first keeps macros and rules of an earlier set out of this one.
    ClearAll();
    TWClass_Plausibilities* rules = Plausibilities();
    for (qsizetype i = 0; i < sourcePlausibilities.Count(); ++i) {
        const TWClass_Plausibility* source = sourcePlausibilities.Plausibility(i);
        // The rule's type is tested as a bit in plausiTypes, so one call can take rules of several
        // types.
        if (!source || !source->PlausiEnabled() || !(plausiTypes & PlausiTypeSet(source->PlausiType())))
            continue;
        auto* rule = static_cast<TWClass_Plausibility*>(rules->AddClassCopyToCollection(source));
        // The results are kept in the copy and start from a neutral state; a rule that is never
        // decided stays pstate_notCalculated and is not reported.
        rule->DestFieldIndex = -1;
        rule->IsPlausible = true;
        rule->PlausiState = pstate_notCalculated;
        // The formula and the message are separate macros with separate parameters: a message that
        // drops out for a missing value does not take the condition with it.
        Macros()->CheckAddMacro(rule->Formula(), mpmact_Condition);
        Macros()->CheckAddMacro(rule->MessageMacro(), mpmact_Numeric);
    }
    if (rules->Count() > 0)
        PrepareParameterReferences();
}

// Adds to what the parser already holds, whereas EvaluateConditionOnce reads rule 0, so it is
// called there on a fresh parser.
void TWClass_MacroParser::InitializeSinglePlausibility(const QString& singlePlausibility)
{
    auto* rule = Plausibilities()->AddClassToCollection<TWClass_Plausibility>();
    // EvaluateConditionOnce reads IsPlausible as the answer that the condition holds, which rests
    // on this mode.
    rule->SetPlausiMode(pm_Plausible);
    rule->SetFormula(singlePlausibility);
    Macros()->CheckAddMacro(singlePlausibility, mpmact_Condition);
    PrepareParameterReferences();
}

void TWClass_MacroParser::CalculateRecordPlausibilities(const TWClass_Record& record,
                                                        TPlausibilityCalculationOptions options)
{
    TWClass_Plausibilities* rules = Plausibilities();
    const TWClass_Table* table = record.OwningTable();
    if (rules->Count() == 0 || !table)
        return;
    const QString invid = record.GetValue(0);
    const bool dropEmpty = options.testFlag(tplclcopt_DontCalcEmptyParameters);
    // Silences progress reports until the method returns, by whichever way it leaves.
    const TProgressSilenceScope silence;

    // Binding, removing and evaluating alternate on purpose: a macro with a missing parameter
    // drops out before values are fetched for it. Tokens that a pass does not know stay undefined
    // for the passes after it, so the undefined ones are removed only once the last pass is
    // through.
    BindDataTypeParameters(false);
    RemoveParametersInState(mpast_ParameterMissing, false);
    EvaluateDataTypeParameters(record, false);
    // With this option a rule with an empty parameter is not decided; the argument true spares
    // parameters of text and memo fields, for which being empty can be what the rule tests.
    if (dropEmpty)
        RemoveParametersInState(mpast_EmptyValue, true);

    BindDataTypeParameters(true);
    RemoveParametersInState(mpast_ParameterMissing, false);
    EvaluateDataTypeParameters(record, true);
    if (dropEmpty)
        RemoveParametersInState(mpast_EmptyValue, true);

    const bool objectBound = BindObjectParameters(*table->TableStructure(), invid);
    RemoveParametersInState(mpast_ParameterMissing, false);
    if (objectBound) {
        if (TWClass_BorlexObject* object = OnGetBorlexObject ? OnGetBorlexObject(*this, invid) : nullptr) {
            EvaluateObjectParameters(*object, invid);
            EvaluateDesignProfileParameters(*object, record);
            EvaluateMapFunctionParameters(record);
        }
    }

    BindRecordStructureParameters(*table->TableStructure()->FieldDefs());
    RemoveParametersInState(mpast_ParameterMissing, false);
    EvaluateRecordStructureParameters(record);

    // A macro that still holds a token nothing could bind is not evaluated.
    RemoveParametersOfType(mpaty_undefined);
    if (dropEmpty)
        RemoveParametersInState(mpast_EmptyValue, true);

    TWClass_Macros* macros = Macros();
    // Values have to be formatted before the final texts are built from them.
    macros->FormatValues();
    macros->BuildFinalMacros();

    const TWClass_FieldDefs* tableFields = table->TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < rules->Count(); ++i) {
        TWClass_Plausibility* rule = rules->Plausibility(i);
        // Reset here so that a second call does not keep the outcome for the previous record when
        // the macro is gone.
        rule->PlausiState = pstate_notCalculated;
        const TWClass_Macro* macro = macros->FindMacro(rule->Formula());
        // The macro was removed by one of the passes above. The rule then stays uncalculated and
        // counts neither as kept nor as broken.
        if (!macro)
            continue;
        try {
            QString condition = macro->FinalMacro();
            // The condition is decided with decimal points, so 3,5 becomes 3.5. The replacement
            // works on the local copy and covers the whole text.
            condition.replace(u',', u'.');
            const bool holds = TWMacroParserDetail::SelectionHolds(condition, macro->SelectionRecord(),
                                                                   macro->SelectionFieldDefs());
            // What a holding condition means depends on the rule's mode, so the rule itself turns
            // it into plausible or not.
            rule->IsPlausible = rule->IsPlausibleCondition(holds);
            rule->PlausiState = pstate_Calculated;
        } catch (const std::exception&) {
            // A condition that cannot be decided leaves the rule out of the outcome.
            rule->PlausiState = pstate_CalcException;
            continue;
        }
        // From here on the rule carries the finished message. If the message macro has dropped
        // out, the text stays as it was written.
        if (const TWClass_Macro* message = macros->FindMacro(rule->MessageMacro()))
            rule->SetMessageMacro(message->FinalMacro());
        // A rule names the field it belongs to in square brackets in its own name: a name ending
        // in [DEPTH] leads to the index of the field DEPTH. Without brackets DestFieldIndex is
        // left as it was.
        const QString field = Ext_LastBracketContent(rule->Name(), u'[', u']');
        if (!field.isEmpty())
            rule->DestFieldIndex = static_cast<int32_t>(tableFields->FindFieldIndex(field));
    }
}

void TWClass_MacroParser::SetPlausibilityValidInfo(TTW_ValidInfo& validInfo) const
{
    using namespace TWMacroParserDetail;
    // Cleared even if no rule fails, while IsValid is set to false on a failure and otherwise left
    // alone, so an earlier failure of the caller survives.
    validInfo.ErrorMessage.clear();
    QString messages;
    bool failed = false;
    const TWClass_Plausibilities* rules = Plausibilities();
    for (qsizetype i = 0; i < rules->Count(); ++i) {
        const TWClass_Plausibility* rule = rules->Plausibility(i);
        // Rules that were not calculated or ended in an exception do not fail the record.
        if (rule->PlausiState != pstate_Calculated || rule->IsPlausible)
            continue;
        if (!messages.isEmpty())
            messages += ParagraphBreak;
        // A rule without message text still fails the record; its name says which rule it was.
        messages += rule->MessageMacro().isEmpty() ? rule->Name() : rule->MessageMacro();
        // With several broken rules the last one decides the field, while the messages of all of
        // them are joined.
        validInfo.InFieldIndex = rule->DestFieldIndex;
        failed = true;
    }
    if (!failed)
        return;
    // Two broken rules give the heading, a blank line, the first message, a blank line and the
    // second message. IsWarning selects the heading but the record is marked invalid either way.
    validInfo.ErrorMessage =
        LocalizedString(validInfo.IsWarning ? TextPlausibilityWarnings : TextPlausibilityErrors) +
        ParagraphBreak + messages;
    validInfo.IsValid = false;
}

bool TWClass_MacroParser::HasPlausibleReadOnlyCondition() const
{
    const TWClass_Plausibilities* rules = Plausibilities();
    for (qsizetype i = 0; i < rules->Count(); ++i) {
        const TWClass_Plausibility* rule = rules->Plausibility(i);
        // One rule of this type with a true condition is enough; rules of other types do not
        // count.
        if (rule->PlausiType() == pt_RecordReadOnly && rule->RecordConditionTrue())
            return true;
    }
    return false;
}

// --- Calculation formulas ---------------------------------------------------------------------------

TWClass_CalcFormula* TWClass_MacroParser::InitializeSingleFormula(const QString& singleFormula,
                                                                  bool onlyComplete)
{
    auto* formula = Formulas()->AddClassToCollection<TWClass_CalcFormula>();
    formula->SetFormel(singleFormula);
    formula->SetOnlyComplete(onlyComplete);
    // The formula belongs to the parser's list; the caller gets a pointer to work with and must
    // not free it.
    return formula;
}

void TWClass_MacroParser::CalculateRecordFormulas(const TWClass_CalcFormulas& sourceFormulas,
                                                  TUnitType unitType, TWClass_Record& record,
                                                  int32_t fieldIndex, TMESSaveOptions& mesSaveOptions)
{
    ClearAll();
    const TWClass_Table* table = record.OwningTable();
    if (!table)
        return;
    const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    TWClass_CalcFormulas* formulas = Formulas();
    for (qsizetype i = 0; i < sourceFormulas.Count(); ++i) {
        const TWClass_CalcFormula* source = sourceFormulas.Formula(i);
        if (!source || source->Formel().isEmpty() || !source->Active() || !source->HasUnitType(unitType))
            continue;
        // Formulas meant for duplicating a record are left out unless the options say that this is
        // such a case.
        if (source->ExecuteOnDuplicate() && !FormulaCalculationOptions.testFlag(trecfcopt_OnRecordDuplicate))
            continue;
        // A formula tied to an event field runs only for a change of that field. A negative
        // fieldIndex means that no field triggered the call, so such formulas are skipped.
        if (!source->EventField().isEmpty() &&
            (fieldIndex < 0 || fields->FindFieldIndex(source->EventField()) != fieldIndex))
            continue;
        qsizetype destinationIndex = -1;
        const TWClass_FieldDef* destination = fields->FindFieldDef(source->Destination(), destinationIndex);
        if (!destination || destinationIndex < 0)
            continue;
        if (source->ExecuteOnDestReadOnly() && !destination->IsReadOnly())
            continue;
        // With this option a value is calculated only where the record reports the destination
        // field as created by the laboratory.
        if (FormulaCalculationOptions.testFlag(trecfcopt_DataTypeLabCondition) &&
            !record.MES_IsLabCreated(destinationIndex))
            continue;

        auto* formula = static_cast<TWClass_CalcFormula*>(formulas->AddClassCopyToCollection(source));
        // Definition and index go into the copy, as ApplyFormulaResult later writes by them. The
        // source formula stays untouched.
        formula->DestinationField()->AssignClass(destination);
        formula->DestinationFieldIndex = static_cast<int32_t>(destinationIndex);
        formula->CalculationResult.clear();
        formula->CalculationError.clear();
        formula->CalculationState = tfcalcs_Unknown;
        formula->ConditionState = tfcnds_WithoutCondition;
        // A failure stays with its formula: the error is noted in the copy and the loop goes on
        // with the next one.
        try {
            CalculateSingleFormula(*formula, record);
            // A formula for one of these three fields takes back the option to leave out the
            // update, whatever state the calculation ended in, provided it did not throw.
            if (destination->IsField(u"SMPNAME"_s) || destination->IsField(u"SMPDATE"_s) ||
                destination->IsField(u"SMPTIME"_s))
                mesSaveOptions.setFlag(msop_WithOutMESREGUpdate, false);
        } catch (const std::exception& e) {
            formula->CalculationError = TWMacroParserDetail::ErrorText(e);
            formula->CalculationState = tfcalcs_CalculatedError;
        }
        // Written at once, so that later formulas in the list calculate with the new value.
        // Formulas marked LastValid wait until it is known which of them is the last one with a
        // result.
        if (!formula->LastValid())
            ApplyFormulaResult(*formula, record);
    }
    MarkSupersededLastValid();
    for (qsizetype i = 0; i < formulas->Count(); ++i) {
        TWClass_CalcFormula* formula = formulas->Formula(i);
        if (formula->LastValid() && formula->CalculationState == tfcalcs_Calculated)
            ApplyFormulaResult(*formula, record);
    }
}

void TWClass_MacroParser::MarkSupersededLastValid()
{
    const TWClass_CalcFormulas* formulas = Formulas();
    for (qsizetype i = 0; i < formulas->Count(); ++i) {
        TWClass_CalcFormula* formula = formulas->Formula(i);
        if (!formula->LastValid() || formula->CalculationState != tfcalcs_Calculated)
            continue;
        // Any later formula with a result for the same field supersedes this one, whether or not
        // it is marked LastValid itself. With three marked formulas for field 5 that end as
        // calculated, error and calculated, the first is superseded and the third is written.
        for (qsizetype later = i + 1; later < formulas->Count(); ++later) {
            const TWClass_CalcFormula* other = formulas->Formula(later);
            if (other->DestinationFieldIndex == formula->DestinationFieldIndex &&
                other->CalculationState == tfcalcs_Calculated) {
                formula->CalculationState = tfcalcs_CalculatedNotLastValid;
                break;
            }
        }
    }
}

void TWClass_MacroParser::CalculateSingleFormula(TWClass_CalcFormula& formula, TWClass_Record& record)
{
    const TWClass_Table* table = record.OwningTable();
    if (!table)
        return;
    // This text is also the key under which FinishFormula and DecideFormulaCalculation find the
    // macro again, so it has to be the one passed on.
    const QString macroText = formula.MacroForParser();
    const TMacroType macroType = formula.ProvideText() ? mpmact_Text : mpmact_Numeric;
    if (FormulaRun) {
        // Null means that the formula cannot be bound once for several records; it is then worked
        // out in full below. The bound parser fills only the formula, and the record is written by
        // this parser in ApplyFormulaResult.
        if (TWClass_MacroParser* bound = RunParser(macroText, macroType, *table->TableStructure()->FieldDefs())) {
            bound->CalculateBoundFormula(formula, record, macroText);
            return;
        }
    }
    const QString invid = record.GetValue(0);
    TWClass_Macros* macros = Macros();
    // Clears the macros and references but not the formulas: the formula passed in may be an item
    // of Formulas(), which ClearAll would free.
    macros->FreeAll();
    ParameterReferences()->FreeAll();
    ParameterReferences()->ForgetLookup();
    macros->CheckAddMacro(macroText, macroType);
    PrepareParameterReferences();

    // RunParser and CalculateBoundFormula follow this order of passes, so a change here has to be
    // made there too, or results would differ inside and outside a run. Unlike for the rules,
    // nothing is removed between the passes: DecideFormulaCalculation needs to see missing and
    // empty parameters.
    EvaluateMeanParameters(record);
    BindSystemParameters(record);
    BindDataTypeParameters(false);
    EvaluateDataTypeParameters(record, false);
    if (!FormulaCalculationOptions.testFlag(trecfcopt_WithoutChildDataTypes)) {
        BindSubDataTypeParameters();
        EvaluateSubDataTypeStatistics(record);
    }
    if (BindObjectParameters(*table->TableStructure(), invid)) {
        if (TWClass_BorlexObject* object = OnGetBorlexObject ? OnGetBorlexObject(*this, invid) : nullptr) {
            EvaluateObjectParameters(*object, invid);
            EvaluateDesignProfileParameters(*object, record);
            EvaluateMapFunctionParameters(record);
        }
    }
    BindRecordStructureParameters(*table->TableStructure()->FieldDefs());
    EvaluateRecordStructureParameters(record);
    BindConstantParameters();
    macros->FormatValues();
    macros->BuildFinalMacros();
    FinishFormula(formula, record, macroText);
}

TWClass_MacroParser* TWClass_MacroParser::RunParser(const QString& macroText, TMacroType macroType,
                                                    const TWClass_FieldDefs& fields)
{
    // The record layout is part of the key by its field names in their order: a table loaded anew
    // during the run, or one with other fields, binds its own positions.
    QString key = macroText + QChar(0) + QString::number(int(macroType)) + QChar(0) + DataTypeDescriptor() +
                  QChar(0) + QString::number(uint32_t(FormulaCalculationOptions.toInt()));
    for (qsizetype i = 0; i < fields.Count(); ++i)
        key += QChar(0) + fields.GetFieldName(i);
    const auto found = FormulaRun->FParsers.find(key);
    // The stored entry may be null: the formula was refused earlier and is not tried again during
    // this run.
    if (found != FormulaRun->FParsers.end())
        return found->second.get();
    // The empty entry is made first. Each early return below leaves it null, which records the
    // refusal, and the parser is moved in only once it is fully bound.
    std::unique_ptr<TWClass_MacroParser>& entry = FormulaRun->FParsers[key];
    auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    CopySettingsTo(*parser);
    parser->FormulaCalculationOptions = FormulaCalculationOptions;
    parser->DataBaseUserName = DataBaseUserName;
    parser->Macros()->CheckAddMacro(macroText, macroType);
    parser->PrepareParameterReferences();
    // Counts each attempt to bind, including those refused below.
    ++FormulaRun->FBoundFormulas;
    // The binding passes in the order of a single formula. Means and system values are worked
    // out while they are bound, and the object pass binds by the record's object type: a token
    // that one of them would take keeps the formula bound for every record.
    const TWClass_MacroParameters* references = parser->ParameterReferences();
    for (qsizetype i = 0; i < references->Count(); ++i) {
        const TWClass_MacroParameter* reference = references->Parameter(i);
        if (reference->ParameterFormat() == mpfmt_CalcMean || reference->Parameter().startsWith(u'%'))
            return nullptr;
    }
    parser->BindDataTypeParameters(false);
    if (!FormulaCalculationOptions.testFlag(trecfcopt_WithoutChildDataTypes))
        parser->BindSubDataTypeParameters();
    // Tested after the data type passes, as a token they have bound no longer matters here. Of the
    // rest, a name such as TAB.FIELD has its dot at position 3 and is refused, while .5 has it at
    // 0 and passes.
    for (qsizetype i = 0; i < references->Count(); ++i) {
        const TWClass_MacroParameter* reference = references->Parameter(i);
        const QString name = reference->Parameter();
        if (reference->ParameterType() == mpaty_undefined &&
            (name.contains(u"%DP_"_s) || name.startsWith(u"VEZO"_s) || name.indexOf(u'.') > 0))
            return nullptr;
    }
    parser->BindRecordStructureParameters(fields);
    parser->BindConstantParameters();
    entry = std::move(parser);
    return entry.get();
}

// Runs on the parser kept by the run, not on the one that owns the formula. The mean, system and
// object passes are left out because RunParser refuses formulas with tokens for them.
void TWClass_MacroParser::CalculateBoundFormula(TWClass_CalcFormula& formula, TWClass_Record& record,
                                                const QString& macroText)
{
    // The evaluation passes of a single formula; each sets the value of every token it looks at,
    // so nothing of the last record is left.
    EvaluateDataTypeParameters(record, false);
    if (!FormulaCalculationOptions.testFlag(trecfcopt_WithoutChildDataTypes))
        EvaluateSubDataTypeStatistics(record);
    EvaluateRecordStructureParameters(record);
    TWClass_Macros* macros = Macros();
    macros->FormatValues();
    macros->BuildFinalMacros();
    FinishFormula(formula, record, macroText);
}

void TWClass_MacroParser::FinishFormula(TWClass_CalcFormula& formula, const TWClass_Record& record,
                                        const QString& macroText)
{
    TWClass_Macros* macros = Macros();
    // The condition comes first because DecideFormulaCalculation reads its result. A formula that
    // is not started keeps the state that tells why.
    EvaluateFormulaCondition(formula, record);
    DecideFormulaCalculation(formula);
    if (formula.CalculationState != tfcalcs_CalculatedStarted)
        return;
    TWClass_Macro* macro = macros->FindMacro(macroText);
    if (!macro) {
        formula.DestinationFieldIndex = -1;
        formula.CalculationState = tfcalcs_Unknown;
        return;
    }
    QString calculation = macro->CalculationMacro();
    // Checked before the macro type, so it also works for numeric formulas.
    if (calculation.compare(u"NULL"_s, Qt::CaseInsensitive) == 0) {
        // Writing an empty text clears the destination.
        formula.CalculationResult.clear();
        formula.CalculationState = tfcalcs_Calculated;
        // ApplyFormulaResult skips an empty numeric result but writes an empty text, so without
        // this the destination would keep its value.
        formula.SetProvideText(true);
        return;
    }
    // A sum made up of nothing but detection limits gets a substitute instead of being added up.
    // The substitute becomes the final macro and takes the normal way to the result below.
    if (formula.IsSumFormula() && macro->MacroParameters()->HasOnlyDetectionLimits()) {
        const TWClass_MacroParameters* parameters = macro->MacroParameters();
        switch (formula.DTLType()) {
        // Limits are stored as negative values, so the names are crossed: for -0.5 and -0.2 the
        // largest limit is the minimum, -0.5, and tcfdtl_min takes the maximum, -0.2.
        case tcfdtl_max:
            macro->SetFinalMacro(Ext_FloatToStrGeneralDot(parameters->GetMinBelowDetectionValue()));
            break;
        case tcfdtl_min:
            macro->SetFinalMacro(Ext_FloatToStrGeneralDot(parameters->GetMaxBelowDetectionValue()));
            break;
        case tcfdtl_zero:
            macro->SetFinalMacro(u"0"_s);
            break;
        case tcfdtl_value: {
            const TWClass_FieldDef* destination = formula.DestinationField();
            QString value = formula.DetectionLimitValue();
            // A numeric destination needs a decimal point, so 0,5 becomes 0.5; for other fields
            // the text is taken as entered.
            if (destination && destination->FieldTypeNumeric())
                value = Ext_DecimalSeparatorToDot(value);
            macro->SetFinalMacro(value);
            break;
        }
        }
        // Read again, as the text fetched above still belongs to the macro before its replacement.
        calculation = macro->CalculationMacro();
    }
    // A text macro is finished once its values are filled in; calculating it would turn text into
    // an error.
    if (macro->MacroType() == mpmact_Text) {
        formula.CalculationResult = calculation;
        formula.CalculationState = tfcalcs_Calculated;
        return;
    }
    double value = 0.0;
    QString errorText;
    if (EvaluateFormulaText(calculation, value, errorText)) {
        formula.CalculationResult = Ext_FloatToStrGeneralDot(value);
        formula.CalculationState = tfcalcs_Calculated;
    } else {
        formula.CalculationError = errorText;
        formula.CalculationState = tfcalcs_CalculatedError;
    }
}

// Uses a parser of its own because deciding a rule removes and rebuilds macros, which would
// destroy those of the formula being calculated. A condition that cannot be decided, or a record
// without a table, gives false.
bool TWClass_MacroParser::EvaluateConditionOnce(const QString& condition, const TWClass_Record& record) const
{
    const auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    CopySettingsTo(*parser);
    parser->InitializeSinglePlausibility(condition);
    parser->CalculateRecordPlausibilities(record, {});
    const TWClass_Plausibility* rule = parser->Plausibilities()->Plausibility(0);
    return rule && rule->PlausiState == pstate_Calculated && rule->IsPlausible;
}

void TWClass_MacroParser::EvaluateFormulaCondition(TWClass_CalcFormula& formula, const TWClass_Record& record)
{
    const QString condition = formula.Condition();
    if (condition.isEmpty()) {
        formula.ConditionState = tfcnds_WithoutCondition;
        return;
    }
    const bool holds = EvaluateConditionOnce(condition, record);
    formula.ConditionState = holds ? tfcnds_ConditionTrue : tfcnds_ConditionFalse;
    // The original record matters only if the condition holds now and the formula is to run when
    // that result changes.
    if (!holds || !formula.ExecOnCondResChange() || !OnGetOriginalRecord)
        return;
    const TWClass_Record* original = OnGetOriginalRecord(*this, record);
    if (!original)
        return;
    // The original is decided within the current record's table, and given back to its owner
    // as it was.
    auto* originalRecord = const_cast<TWClass_Record*>(original);
    TW_Borlex* owner = originalRecord->ParentBorlex();
    // The record finds its table through its parent, and without a table no rule is decided. Both
    // ways out of the block below put the former owner back, so the caller's record is not left in
    // the wrong table.
    originalRecord->SetParentBorlex(record.ParentBorlex());
    bool heldBefore = false;
    try {
        heldBefore = EvaluateConditionOnce(condition, *originalRecord);
    } catch (...) {
        originalRecord->SetParentBorlex(owner);
        throw;
    }
    originalRecord->SetParentBorlex(owner);
    // True before and true now means no change, and the formula is not run. False before and true
    // now keeps tfcnds_ConditionTrue.
    if (heldBefore)
        formula.ConditionState = tfcnds_ConditionNotChanged;
}

void TWClass_MacroParser::DecideFormulaCalculation(TWClass_CalcFormula& formula) const
{
    formula.CalculationState = tfcalcs_Unknown;
    const TWClass_Macro* macro = Macros()->FindMacro(formula.MacroForParser());
    if (!macro)
        return;
    const TWClass_MacroParameters* parameters = macro->MacroParameters();
    // A macro without parameters, such as a plain number, depends on its condition alone.
    if (parameters->Count() > 0) {
        // For A + B with A = 3 and B empty, a formula with OnlyComplete stops here; without it the
        // calculation goes on, as A has a record value.
        if (formula.OnlyComplete() && (parameters->HasParametersState(mpast_undefined) ||
                                       parameters->HasParametersState(mpast_ParameterMissing) ||
                                       parameters->HasParametersState(mpast_EmptyValue))) {
            formula.CalculationState = tfcalcs_NotCalculatedOnlyComplete;
            return;
        }
        // A numeric formula needs at least one value from a record: constants alone would write a
        // result for a record that has no data.
        if (macro->MacroType() == mpmact_Numeric && !parameters->HasParametersState(mpast_RecordValue)) {
            formula.CalculationState = tfcalcs_NotCalculatedNoRecordValues;
            return;
        }
    }
    switch (formula.ConditionState) {
    case tfcnds_ConditionFalse:
        formula.CalculationState = tfcalcs_NotCalculatedConditionFalse;
        break;
    case tfcnds_ConditionNotChanged:
        formula.CalculationState = tfcalcs_NotCalculatedConditionNotChanged;
        break;
    case tfcnds_WithoutCondition:
    case tfcnds_ConditionTrue:
        formula.CalculationState = tfcalcs_CalculatedStarted;
        break;
    }
}

void TWClass_MacroParser::ApplyFormulaResult(TWClass_CalcFormula& formula, TWClass_Record& record)
{
    if (formula.CalculationState != tfcalcs_Calculated)
        return;
    const QString old = record.GetValue(formula.DestinationFieldIndex);
    if (formula.ProvideText()) {
        // An equal value is not written, so the record is not marked as updated and no action is
        // noted.
        if (formula.CalculationResult != old)
            WriteFormulaResult(formula, record, formula.CalculationResult);
        return;
    }
    // An empty numeric result leaves the destination as it is; clearing it takes the NULL formula,
    // which FinishFormula turns into a text result.
    if (formula.CalculationResult.isEmpty())
        return;
    QString value = formula.CalculationResult;
    const TWClass_FieldDef* destination = formula.DestinationField();
    double number = 0.0;
    // Brought into the field's own format before the comparison, so that decimals the field does
    // not keep are no reason to write. A value that is no number stays as it is.
    if (destination && !destination->EditFullDecimals() && Ext_TryStrToFloat(value, number))
        value = destination->GetRealFormatIString(number);
    if (old.isEmpty() || !Ext_SameFloatText(old, value))
        WriteFormulaResult(formula, record, value);
}

void TWClass_MacroParser::WriteFormulaResult(TWClass_CalcFormula& formula, TWClass_Record& record,
                                             const QString& value)
{
    const int32_t index = formula.DestinationFieldIndex;
    // The record may refuse the change, depending on Overwrite. The formula then gets its own
    // state, and neither the record state nor the lists below are touched.
    if (!record.ChangeValue(index, value, formula.Overwrite())) {
        formula.CalculationState = tfcalcs_CalculatedNoOverwrite;
        return;
    }
    record.SetRecordState(trst_update);
    FCalculatedFields->AddNotExistingID(static_cast<uint32_t>(index));
    const QString action = formula.ActionIdent();
    // Several formulas may share an action; it is noted once.
    if (!action.isEmpty() && !FormulaActions()->HasString(action, true))
        FormulaActions()->AddString(action);
    // The cast gives null for records without import data, and for those there is nothing to note.
    if (auto* importInfo = dynamic_cast<TWClass_GMesImportRecordInfo*>(record.RecordClassData()))
        importInfo->ValueInfos()->AddUpdateInfo(index, gmius_Calculate);
}

void TWClass_MacroParser::AddActions(TBorlexStringList& destinationList) const
{
    const TWClass_StringList* actions = FormulaActions();
    for (qsizetype i = 0; i < actions->Count(); ++i) {
        const QString action = actions->GetString(i);
        // The target list may already hold actions of other parsers; new ones are added at the end
        // in their order here.
        if (destinationList.IndexOf(action) < 0)
            destinationList.Add(action);
    }
}

// --- One formula over many records ---------------------------------------------------------------------

void TWClass_MacroParser::InitializeRecordFormula(const QString& formel,
                                                  const TWClass_FieldDefs& recordFields,
                                                  TFormulaCalculationOptions calculationOptions)
{
    TWClass_Macros* macros = Macros();
    // CalculateRecordFormula works with macro 0, so this formula has to be the first one added to
    // the parser.
    macros->CheckAddMacro(formel, mpmact_Numeric);
    if (macros->Count() > 0) {
        PrepareParameterReferences();
        BindRecordStructureParameters(recordFields);
    }
    FormulaCalculationOptions = calculationOptions;
    const TWClass_Macro* first = macros->Macro(0);
    // Missing fields depend on the layout and not on the single record, so they are tested once
    // here. The records passed later must have the layout given in recordFields.
    FHasMissingParameters = first && first->MacroParameters()->HasParametersState(mpast_ParameterMissing);
}

double TWClass_MacroParser::CalculateRecordFormula(const TWClass_Record& record, bool& calculationOK)
{
    calculationOK = false;
    TWClass_Macro* macro = Macros()->Macro(0);
    const bool emptyToZero = FormulaCalculationOptions.testFlag(trecfcopt_EmptyValuesToZero);
    // The 0.0 returned here and below is a result only if calculationOK is true. With
    // trecfcopt_EmptyValuesToZero missing and empty parameters do not stop the calculation.
    if (!macro || (FHasMissingParameters && !emptyToZero))
        return 0.0;
    // The parser serves many records, so the value information of the previous one is reset before
    // the new values are read.
    macro->ResetValueInfo();
    EvaluateRecordStructureParameters(record);
    if (macro->MacroParameters()->HasParametersState(mpast_EmptyValue) && !emptyToZero)
        return 0.0;
    macro->FormatValues();
    macro->BuildFinalMacro();
    double value = 0.0;
    QString errorText;
    if (!EvaluateFormulaText(macro->CalculationMacro(), value, errorText))
        return 0.0;
    calculationOK = true;
    return value;
}

double EvaluateRecordFormulaOnce(const QString& formel, const TWClass_Record& record,
                                 const TWClass_FieldDefs& recordFields,
                                 TFormulaCalculationOptions calculationOptions, bool& calculationOK)
{
    // Binds the formula anew on each call. For many records, one parser with
    // InitializeRecordFormula and repeated CalculateRecordFormula saves that work.
    const auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    parser->InitializeRecordFormula(formel, recordFields, calculationOptions);
    return parser->CalculateRecordFormula(record, calculationOK);
}

QString FieldListToMacro(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // The outer signs open the first token and close the last, and each operator closes one token
    // and opens the next: A+B becomes $A$+$B$.
    QString result = u"$"_s;
    result.reserve(text.size() * 2 + 2);
    for (const QChar c : text) {
        if (c == u'+' || c == u'-' || c == u'*' || c == u'/')
            result += u'$' + QString(c) + u'$';
        else
            result += c;
    }
    result += u'$';
    return result;
}
