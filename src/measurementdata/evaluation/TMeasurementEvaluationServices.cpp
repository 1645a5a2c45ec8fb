/*
 * Evaluates the plausibility rules and formulas defined for object tables and hands the remaining
 * validation and editing questions to the services that were current before it. For rules and
 * table formulas, a fresh parser is set up with the definitions of the object that owns the
 * record, or the system's if there is none; the table's definitions are loaded and the parser's
 * outcome is passed back. A prepared record formula keeps its own parser for repeated use. The
 * installer puts one object in place for three service interfaces and has to run after the
 * services it forwards to.
 */
#include "measurementdata/evaluation/TMeasurementEvaluationServices.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"

#include <exception>

namespace TMeasurementEvaluationServicesDetail {

// The location object the record belongs to; none for a record of a table of its own.
TWClass_BorlexObject* OwningObject(const TWClass_Record& record)
{
    // Starts at the parent, not at the record, and stops at the nearest location object. The class
    // check is what makes the static_cast valid.
    for (TW_Borlex* parent = record.ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_BorlexObject::StaticClass()))
            return static_cast<TWClass_BorlexObject*>(parent);
    }
    return nullptr;
}

// A parser set up for the records of the object's tables: object tokens are bound through the
// object's own definitions, or the system's without an object.
std::unique_ptr<TWClass_MacroParser> ObjectTableParser(TWClass_BorlexObject* object)
{
    auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    parser->ObjectTypeDefinitions = object ? object->ObjectTypeDefinitions() : SystemObjectTypeDefinitions();
    if (object) {
        parser->DataBaseUserName = object->DatabaseUserName();
        // Both callbacks ignore the name they are asked for and answer for this one object. They
        // hold a bare pointer, so the parser must not outlive the object; the callers here keep
        // the parser in a local variable and drop it on return.
        parser->OnGetBorlexObjectDescriptor = [object](TWClass_MacroParser&, const QString&) {
            return object->ObjectDescriptor();
        };
        parser->OnGetBorlexObject = [object](TWClass_MacroParser&, const QString&) { return object; };
    }
    return parser;
}

// Null stands for nothing to check: there are no definitions, or they yield no rules for this
// table. Callers must test for it before handing the rules to the parser.
std::unique_ptr<TWClass_Plausibilities> TableRules(const TWClass_MacroParser& parser,
                                                   const QString& descriptor)
{
    auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    if (!parser.ObjectTypeDefinitions ||
        !parser.ObjectTypeDefinitions->GetObjectPlausibilities(descriptor, *rules))
        return nullptr;
    return rules;
}

// Keeps one parser with the formula already set up, so that Calculate can run over many records
// without repeating that step. The records need the field layout given to the constructor. An
// exception during the setup reaches the caller, as nothing here catches it.
class TParserRecordFormula : public IRecordFormula
{
public:
    TParserRecordFormula(const QString& formula, const TWClass_FieldDefs& recordFields,
                         bool emptyValuesToZero)
        : FParser(TW_Borlex::CreateRoot<TWClass_MacroParser>())
    {
        TFormulaCalculationOptions options;
        options.setFlag(trecfcopt_EmptyValuesToZero, emptyValuesToZero);
        FParser->InitializeRecordFormula(formula, recordFields, options);
    }

    double Calculate(const TWClass_Record& record, bool& calculationOK) override
    {
        return FParser->CalculateRecordFormula(record, calculationOK);
    }

private:
    std::unique_ptr<TWClass_MacroParser> FParser;
};

// The formulas of the table on the record after the field changed; the fields written.
std::vector<int32_t> ObjectFormulas(TWClass_BorlexObject* object, const QString& tableDescriptor,
                                    TWClass_Record& record, int32_t changedFieldIndex)
{
    // Declared outside the try so that a failure still returns what was collected up to then. A
    // failure before the copying gives an empty list, even if the parser had already written to
    // the record.
    std::vector<int32_t> calculated;
    try {
        const auto parser = ObjectTableParser(object);
        auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
        if (!parser->ObjectTypeDefinitions ||
            !parser->ObjectTypeDefinitions->GetObjectFormulas(tableDescriptor, *formulas))
            return calculated;
        TMESSaveOptions saveOptions;
        parser->CalculateRecordFormulas(*formulas, tuc_original, record, changedFieldIndex, saveOptions);
        // The list comes from the parser by pointer, so its ids are copied out while the parser is
        // still alive.
        const TWClass_IDList* fields = parser->CalculatedFields();
        for (qsizetype i = 0; i < fields->Count(); ++i)
            calculated.push_back(static_cast<int32_t>(fields->GetID(i)));
    } catch (const std::exception&) {
        // Each formula catches its own failures; what is left (no memory) calculates nothing more.
    }
    return calculated;
}

} // namespace TMeasurementEvaluationServicesDetail

TMeasurementEvaluationServices::TMeasurementEvaluationServices(
    const ITableValidationServices& otherValidation, const ITableEditSupportServices& otherEditSupport)
    : FOtherValidation(otherValidation), FOtherEditSupport(otherEditSupport)
{
}

// --- The rules and formulas of object tables ---------------------------------------------------------

void TMeasurementEvaluationServices::EvaluatePlausibilities(const QString& tableDescriptor, uint32_t typeMask,
                                                            TWClass_Record& record,
                                                            TTW_ValidInfo& validInfo) const
{
    using namespace TMeasurementEvaluationServicesDetail;
    try {
        const auto parser = ObjectTableParser(OwningObject(record));
        const auto rules = TableRules(*parser, tableDescriptor);
        if (!rules)
            return;
        parser->InitializePlausibilities(*rules, static_cast<TPlausiTypes>(typeMask));
        parser->CalculateRecordPlausibilities(record, {});
        // The table marks the outcome of warnings as one after the call; the text is chosen here.
        const bool previousWarning = validInfo.IsWarning;
        // Applies if messages are the sole kind asked for; a mask that combines pt_Message with
        // another kind leaves the flag as it came. It has to be set before
        // SetPlausibilityValidInfo, which chooses the text by it.
        if (typeMask == PlausiTypeSet(pt_Message))
            validInfo.IsWarning = true;
        parser->SetPlausibilityValidInfo(validInfo);
        // With a valid outcome there is no warning to mark, so the flag returns to its old value:
        // false before, true during the call, false again.
        if (validInfo.IsValid)
            validInfo.IsWarning = previousWarning;
    } catch (const std::exception&) {
        // A rule that cannot be evaluated (a record condition that does not parse) finds nothing.
    }
}

// The caller names the table, while the object is looked up through the record's parents. A record
// without an owning object is calculated with the system definitions.
std::vector<int32_t> TMeasurementEvaluationServices::EvaluateObjectFormulas(const QString& tableDescriptor,
                                                                            TWClass_Record& record,
                                                                            int32_t changedFieldIndex) const
{
    return TMeasurementEvaluationServicesDetail::ObjectFormulas(
        TMeasurementEvaluationServicesDetail::OwningObject(record), tableDescriptor, record,
        changedFieldIndex);
}

// Here the object is given and the table follows from the record, so the record's parents are not
// searched.
std::vector<int32_t> TMeasurementEvaluationServices::CalculateObjectFormulas(TWClass_BorlexObject& object,
                                                                             TWClass_Record& record,
                                                                             int32_t changedFieldIndex) const
{
    return TMeasurementEvaluationServicesDetail::ObjectFormulas(&object, record.TableDescriptor(), record,
                                                                changedFieldIndex);
}

// Reads the answer from the parser after a run set up for the read-only rules. A table without
// rules and a condition that fails with an exception both count as not read-only.
bool TMeasurementEvaluationServices::RecordReadOnlyConditionHolds(const TWClass_Record& record) const
{
    using namespace TMeasurementEvaluationServicesDetail;
    try {
        const auto parser = ObjectTableParser(OwningObject(record));
        const auto rules = TableRules(*parser, record.TableDescriptor());
        if (!rules)
            return false;
        parser->InitializePlausibilities(*rules, PlausiTypeSet(pt_RecordReadOnly));
        parser->CalculateRecordPlausibilities(record, {});
        return parser->HasPlausibleReadOnlyCondition();
    } catch (const std::exception&) {
        return false;
    }
}

// Suited to a single record, as this object keeps nothing prepared between calls.
// PrepareRecordFormula is the choice for many records.
double TMeasurementEvaluationServices::EvaluateRecordFormulaOnce(const QString& formula,
                                                                 const TWClass_Record& record,
                                                                 const TWClass_FieldDefs& recordFields,
                                                                 bool emptyValuesToZero,
                                                                 bool& calculationOK) const
{
    TFormulaCalculationOptions options;
    options.setFlag(trecfcopt_EmptyValuesToZero, emptyValuesToZero);
    // The leading :: is needed, as the plain name would find this member function before the free
    // one.
    return ::EvaluateRecordFormulaOnce(formula, record, recordFields, options, calculationOK);
}

// The caller owns the returned formula, which holds its own parser and nothing of this service
// object.
std::unique_ptr<IRecordFormula> TMeasurementEvaluationServices::PrepareRecordFormula(
    const QString& formula, const TWClass_FieldDefs& recordFields, bool emptyValuesToZero) const
{
    return std::make_unique<TMeasurementEvaluationServicesDetail::TParserRecordFormula>(formula, recordFields,
                                                                                        emptyValuesToZero);
}

// --- Handed on ---------------------------------------------------------------------------------------

void TMeasurementEvaluationServices::ValidateDictionary(const QString& content, int inputType,
                                                        TTW_ValidInfo& validInfo) const
{
    // From here on, arguments and results pass through unchanged. This object takes the place of
    // the earlier service for the whole interface, so a member it does not evaluate itself must be
    // forwarded or the earlier answer would be lost.
    FOtherValidation.ValidateDictionary(content, inputType, validInfo);
}

bool TMeasurementEvaluationServices::CodeExists(const QString& dictionary, const QString& code,
                                                const TTW_ValidInfo& validInfo) const
{
    return FOtherValidation.CodeExists(dictionary, code, validInfo);
}

QString TMeasurementEvaluationServices::CodeDefaultLongText(const QString& dictionary,
                                                            const QString& code) const
{
    return FOtherValidation.CodeDefaultLongText(dictionary, code);
}

bool TMeasurementEvaluationServices::CodeIsWellDesignPoint(const QString& dictionary,
                                                           const QString& code) const
{
    return FOtherValidation.CodeIsWellDesignPoint(dictionary, code);
}

bool TMeasurementEvaluationServices::CodeIsMeasurementPoint(const QString& dictionary,
                                                            const QString& code) const
{
    return FOtherValidation.CodeIsMeasurementPoint(dictionary, code);
}

bool TMeasurementEvaluationServices::DictionaryIsRegistered(const QString& dictionary) const
{
    // Questions of the edit support start here and go to the second service, which is held apart
    // from the validation service because the two may be different objects.
    return FOtherEditSupport.DictionaryIsRegistered(dictionary);
}

bool TMeasurementEvaluationServices::YIRM_GetDGK5(double y, double x, QString& sheet) const
{
    return FOtherEditSupport.YIRM_GetDGK5(y, x, sheet);
}

QString TMeasurementEvaluationServices::SEARCH_DefaultLong(const QString& dictionary, const QString& code,
                                                           bool ignoreCase) const
{
    return FOtherEditSupport.SEARCH_DefaultLong(dictionary, code, ignoreCase);
}

bool TMeasurementEvaluationServices::SEARCH_InputLong(const QString& dictionary, const QString& code,
                                                      QString& text) const
{
    return FOtherEditSupport.SEARCH_InputLong(dictionary, code, text);
}

bool TMeasurementEvaluationServices::SEARCH_CodeStringByInputLong(const QString& dictionary,
                                                                  const QString& inputLong,
                                                                  QString& code) const
{
    return FOtherEditSupport.SEARCH_CodeStringByInputLong(dictionary, inputLong, code);
}

QString TMeasurementEvaluationServices::TRANSLATE_MultiCodeInputContent(const QString& dictionary,
                                                                        const QString& codes) const
{
    return FOtherEditSupport.TRANSLATE_MultiCodeInputContent(dictionary, codes);
}

int32_t TMeasurementEvaluationServices::TYPES_GetSampleTypeNumber(const QString& dictionary,
                                                                  const QString& code,
                                                                  bool& subNumbering) const
{
    return FOtherEditSupport.TYPES_GetSampleTypeNumber(dictionary, code, subNumbering);
}

void TMeasurementEvaluationServices::SYNTAX_CodeSpell(const QString& dictionary,
                                                      TBorlexEditSpellChecker& spellChecker,
                                                      TTW_ValidInfo& validInfo) const
{
    // Spell checker and validInfo are the caller's own objects, so what the other service changes
    // in them reaches the caller directly.
    FOtherEditSupport.SYNTAX_CodeSpell(dictionary, spellChecker, validInfo);
}

bool TMeasurementEvaluationServices::CodeHasInputCategory(const QString& dictionary, const TW_Borlex& code,
                                                          const QString& inputCategory) const
{
    return FOtherEditSupport.CodeHasInputCategory(dictionary, code, inputCategory);
}

// Has to run after the other services are installed, since those current at this moment are the
// ones forwarded to.
void InstallMeasurementEvaluationServices()
{
    // Static, so that the object outlives the function: the interfaces are given a bare pointer to
    // it.
    static std::unique_ptr<TMeasurementEvaluationServices> installed;
    // A second pass would take the installed object as its own predecessor, and the assignment
    // below would then delete the very object to forward to.
    if (installed)
        return;
    // Both current services are fetched before the first Install. Afterwards Current would return
    // this object, and forwarding would lead back to itself.
    installed = std::make_unique<TMeasurementEvaluationServices>(ITableValidationServices::Current(),
                                                                 ITableEditSupportServices::Current());
    ITableValidationServices::Install(installed.get());
    ITableEditSupportServices::Install(installed.get());
    IRecordEvaluationServices::Install(installed.get());
}
