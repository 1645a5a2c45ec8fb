#pragma once

#include "objects/TRecordEvaluationServices.h"
#include "schema/tables/TW_TableValidationHooks.h"

// The macro parser behind the hooks of the lower layers, so that one engine evaluates the rules
// and formulas of object tables and of measurement data types: the record checks of a table
// (EvaluatePlausibilities) and its editing support (EvaluateObjectFormulas) take the rules and
// formulas of the record's table from the object-type definitions of the record's location object
// (the system's when the record belongs to none), and the location objects calculate single
// formulas and read-only rules through it. Everything else the table hooks answer is handed on to
// the services installed before.
//
// The rules and formulas of a record are evaluated as far as they can be; a rule or formula that
// fails is left out (rules) or not written (formulas), and nothing raises out of the hooks.
class TMeasurementEvaluationServices : public ITableValidationServices,
                                       public ITableEditSupportServices,
                                       public IRecordEvaluationServices
{
public:
    TMeasurementEvaluationServices(const ITableValidationServices& otherValidation,
                                   const ITableEditSupportServices& otherEditSupport);

    // ITableValidationServices
    void ValidateDictionary(const QString& content, int inputType, TTW_ValidInfo& validInfo) const override;
    bool CodeExists(const QString& dictionary, const QString& code,
                    const TTW_ValidInfo& validInfo) const override;
    QString CodeDefaultLongText(const QString& dictionary, const QString& code) const override;
    bool CodeIsWellDesignPoint(const QString& dictionary, const QString& code) const override;
    bool CodeIsMeasurementPoint(const QString& dictionary, const QString& code) const override;
    // The rules of the types of typeMask; the outcome of rules of warnings alone is a warning.
    void EvaluatePlausibilities(const QString& tableDescriptor, uint32_t typeMask, TWClass_Record& record,
                                TTW_ValidInfo& validInfo) const override;

    // ITableEditSupportServices
    bool DictionaryIsRegistered(const QString& dictionary) const override;
    bool YIRM_GetDGK5(double y, double x, QString& sheet) const override;
    QString SEARCH_DefaultLong(const QString& dictionary, const QString& code,
                               bool ignoreCase) const override;
    bool SEARCH_InputLong(const QString& dictionary, const QString& code, QString& text) const override;
    bool SEARCH_CodeStringByInputLong(const QString& dictionary, const QString& inputLong,
                                      QString& code) const override;
    QString TRANSLATE_MultiCodeInputContent(const QString& dictionary, const QString& codes) const override;
    int32_t TYPES_GetSampleTypeNumber(const QString& dictionary, const QString& code,
                                      bool& subNumbering) const override;
    void SYNTAX_CodeSpell(const QString& dictionary, TBorlexEditSpellChecker& spellChecker,
                          TTW_ValidInfo& validInfo) const override;
    bool CodeHasInputCategory(const QString& dictionary, const TW_Borlex& code,
                              const QString& inputCategory) const override;
    std::vector<int32_t> EvaluateObjectFormulas(const QString& tableDescriptor, TWClass_Record& record,
                                                int32_t changedFieldIndex) const override;

    // IRecordEvaluationServices
    double EvaluateRecordFormulaOnce(const QString& formula, const TWClass_Record& record,
                                     const TWClass_FieldDefs& recordFields, bool emptyValuesToZero,
                                     bool& calculationOK) const override;
    std::unique_ptr<IRecordFormula> PrepareRecordFormula(const QString& formula,
                                                         const TWClass_FieldDefs& recordFields,
                                                         bool emptyValuesToZero) const override;
    bool RecordReadOnlyConditionHolds(const TWClass_Record& record) const override;
    std::vector<int32_t> CalculateObjectFormulas(TWClass_BorlexObject& object, TWClass_Record& record,
                                                 int32_t changedFieldIndex) const override;

private:
    const ITableValidationServices& FOtherValidation;
    const ITableEditSupportServices& FOtherEditSupport;
};

// Installs the services in place of those current now, which keep answering the rest, for the
// rest of the program's life; a second call changes nothing.
void InstallMeasurementEvaluationServices();
