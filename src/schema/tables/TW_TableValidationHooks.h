#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TTW_ValidInfo;
class TWClass_Record;

// Services of later subsystems (dictionaries, plausibility macros) that the record
// checks of a table ask for. The program installs the real ones at start-up; until then the
// quiet defaults below let every check pass that depends on them, so a missing service never
// produces a finding of its own.
class ITableValidationServices
{
public:
    ITableValidationServices() = default;
    virtual ~ITableValidationServices() = default;
    ITableValidationServices(const ITableValidationServices&) = delete;
    ITableValidationServices& operator=(const ITableValidationServices&) = delete;

    // Checks content against the dictionary of validInfo as the given input type enters it; sets
    // IsValid and the message. Default: valid.
    virtual void ValidateDictionary(const QString& content, int inputType, TTW_ValidInfo& validInfo) const
    {
        (void)content;
        (void)inputType;
        (void)validInfo;
    }
    // The dictionary holds the code within the restriction of validInfo. Default: true.
    virtual bool CodeExists(const QString& dictionary, const QString& code,
                            const TTW_ValidInfo& validInfo) const
    {
        (void)dictionary;
        (void)code;
        (void)validInfo;
        return true;
    }
    // The code's default long text; empty by default.
    virtual QString CodeDefaultLongText(const QString& dictionary, const QString& code) const
    {
        (void)dictionary;
        (void)code;
        return {};
    }
    // The dictionary marks the code as a well-design point. Default: true, so the depth rules
    // of such codes are not applied without a dictionary service.
    virtual bool CodeIsWellDesignPoint(const QString& dictionary, const QString& code) const
    {
        (void)dictionary;
        (void)code;
        return true;
    }
    // The dictionary marks the code as a measurement point. Default: true.
    virtual bool CodeIsMeasurementPoint(const QString& dictionary, const QString& code) const
    {
        (void)dictionary;
        (void)code;
        return true;
    }
    // Evaluates the plausibility rules of the table descriptor selected by typeMask on the record
    // and writes the outcome into validInfo. Default: no rules.
    virtual void EvaluatePlausibilities(const QString& tableDescriptor, uint32_t typeMask,
                                        TWClass_Record& record, TTW_ValidInfo& validInfo) const
    {
        (void)tableDescriptor;
        (void)typeMask;
        (void)record;
        (void)validInfo;
    }

    // The installed services; the quiet defaults until one is installed.
    static const ITableValidationServices& Current();
    // Not owned; none restores the defaults.
    static void Install(const ITableValidationServices* services);
};

class TBorlexEditSpellChecker;
class TW_Borlex;

// Dictionary, map-sheet and formula services that the editing support of a table asks for while
// it fills dependent fields, proposes sample names, turns codes into input texts and marks
// spelling. Dictionaries are named by descriptor. The quiet defaults behave as if no dictionary
// knew anything beyond its codes: no texts are found, codes stay as they are, no sample type and
// no formula exists, and a rule that needs a missing service is skipped.
class ITableEditSupportServices
{
public:
    ITableEditSupportServices() = default;
    virtual ~ITableEditSupportServices() = default;
    ITableEditSupportServices(const ITableEditSupportServices&) = delete;
    ITableEditSupportServices& operator=(const ITableEditSupportServices&) = delete;

    // The dictionary registration lists the descriptor. Default: false.
    virtual bool DictionaryIsRegistered(const QString& dictionary) const
    {
        (void)dictionary;
        return false;
    }
    // The base-map (DGK 5) sheet of a position, empty when the position lies on none. False when no
    // map-sheet service is present; the caller then skips the look-up.
    virtual bool YIRM_GetDGK5(double y, double x, QString& sheet) const
    {
        (void)y;
        (void)x;
        (void)sheet;
        return false;
    }
    // The code's default long text, the code found ignoring case when asked; empty when absent.
    virtual QString SEARCH_DefaultLong(const QString& dictionary, const QString& code, bool ignoreCase) const
    {
        (void)dictionary;
        (void)code;
        (void)ignoreCase;
        return {};
    }
    // True with the code's input long text. Default: false.
    virtual bool SEARCH_InputLong(const QString& dictionary, const QString& code, QString& text) const
    {
        (void)dictionary;
        (void)code;
        (void)text;
        return false;
    }
    // True with the code whose input long text this is. Default: false.
    virtual bool SEARCH_CodeStringByInputLong(const QString& dictionary, const QString& inputLong,
                                              QString& code) const
    {
        (void)dictionary;
        (void)inputLong;
        (void)code;
        return false;
    }
    // The input text of a content of several codes. Default: the codes as they are.
    virtual QString TRANSLATE_MultiCodeInputContent(const QString& dictionary, const QString& codes) const
    {
        (void)dictionary;
        return codes;
    }
    // The sample type number of the code, -1 when it has none; subNumbering tells whether samples
    // of that type at one depth are told apart by letters. Default: -1.
    virtual int32_t TYPES_GetSampleTypeNumber(const QString& dictionary, const QString& code,
                                              bool& subNumbering) const
    {
        (void)dictionary;
        (void)code;
        subNumbering = false;
        return -1;
    }
    // Adds the spell elements of the checker's content as the dictionary reads it, within the
    // restriction of validInfo. Default: no element.
    virtual void SYNTAX_CodeSpell(const QString& dictionary, TBorlexEditSpellChecker& spellChecker,
                                  TTW_ValidInfo& validInfo) const
    {
        (void)dictionary;
        (void)spellChecker;
        (void)validInfo;
    }
    // The code object of the dictionary carries the input category. Default: true, so nothing is
    // marked without a dictionary service.
    virtual bool CodeHasInputCategory(const QString& dictionary, const TW_Borlex& code,
                                      const QString& inputCategory) const
    {
        (void)dictionary;
        (void)code;
        (void)inputCategory;
        return true;
    }
    // Evaluates the calculation formulas of the table descriptor on the record after the field
    // changed and answers the indexes of the fields it calculated. Default: no formulas.
    virtual std::vector<int32_t> EvaluateObjectFormulas(const QString& tableDescriptor,
                                                        TWClass_Record& record,
                                                        int32_t changedFieldIndex) const
    {
        (void)tableDescriptor;
        (void)record;
        (void)changedFieldIndex;
        return {};
    }

    // The installed services; the quiet defaults until one is installed.
    static const ITableEditSupportServices& Current();
    // Not owned; none restores the defaults.
    static void Install(const ITableEditSupportServices* services);
};
