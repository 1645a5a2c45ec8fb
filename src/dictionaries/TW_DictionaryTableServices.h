#pragma once

#include "schema/tables/TW_TableValidationHooks.h"

class TWClass_Dictionary;
class TWClass_DictionaryRegistration;

// The services the record checks and the editing support of tables ask for, in one: the dictionary
// look-ups, checks of coded input, translations and spelling marks are answered by a dictionary
// registration from its loaded dictionaries (nothing is loaded here); plausibility
// rules and calculation formulas are handed on to their own providers (the services installed
// before, or the quiet defaults).
class TWDictionaryTableServices : public ITableValidationServices, public ITableEditSupportServices
{
public:
    TWDictionaryTableServices(const TWClass_DictionaryRegistration& registration,
                              const ITableValidationServices& otherValidation,
                              const ITableEditSupportServices& otherEditSupport);

    // ITableValidationServices
    void ValidateDictionary(const QString& content, int inputType, TTW_ValidInfo& validInfo) const override;
    bool CodeExists(const QString& dictionary, const QString& code,
                    const TTW_ValidInfo& validInfo) const override;
    QString CodeDefaultLongText(const QString& dictionary, const QString& code) const override;
    bool CodeIsWellDesignPoint(const QString& dictionary, const QString& code) const override;
    bool CodeIsMeasurementPoint(const QString& dictionary, const QString& code) const override;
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
    int32_t TYPES_GetSampleTypeNumber(const QString& dictionary, const QString& code,
                                      bool& subNumbering) const override;
    QString TRANSLATE_MultiCodeInputContent(const QString& dictionary, const QString& codes) const override;
    void SYNTAX_CodeSpell(const QString& dictionary, TBorlexEditSpellChecker& spellChecker,
                          TTW_ValidInfo& validInfo) const override;
    bool CodeHasInputCategory(const QString& dictionary, const TW_Borlex& code,
                              const QString& inputCategory) const override;
    std::vector<int32_t> EvaluateObjectFormulas(const QString& tableDescriptor, TWClass_Record& record,
                                                int32_t changedFieldIndex) const override;

private:
    const TWClass_Dictionary* Loaded(const QString& dictionary) const;

    const TWClass_DictionaryRegistration& FRegistration;
    const ITableValidationServices& FOtherValidation;
    const ITableEditSupportServices& FOtherEditSupport;
};
