#include "dictionaries/TW_DictionaryTableServices.h"

#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TTW_ValidInfo.h"

using namespace Qt::StringLiterals;

TWDictionaryTableServices::TWDictionaryTableServices(const TWClass_DictionaryRegistration& registration,
                                                     const ITableValidationServices& otherValidation,
                                                     const ITableEditSupportServices& otherEditSupport)
    : FRegistration(registration), FOtherValidation(otherValidation), FOtherEditSupport(otherEditSupport)
{
}

void TWDictionaryTableServices::ValidateDictionary(const QString& content, int inputType,
                                                   TTW_ValidInfo& validInfo) const
{
    FRegistration.ValidateDictionary(inputType, content, validInfo);
}

void TWDictionaryTableServices::EvaluatePlausibilities(const QString& tableDescriptor, uint32_t typeMask,
                                                       TWClass_Record& record, TTW_ValidInfo& validInfo) const
{
    FOtherValidation.EvaluatePlausibilities(tableDescriptor, typeMask, record, validInfo);
}

std::vector<int32_t> TWDictionaryTableServices::EvaluateObjectFormulas(const QString& tableDescriptor,
                                                                       TWClass_Record& record,
                                                                       int32_t changedFieldIndex) const
{
    return FOtherEditSupport.EvaluateObjectFormulas(tableDescriptor, record, changedFieldIndex);
}

QString TWDictionaryTableServices::TRANSLATE_MultiCodeInputContent(const QString& dictionary,
                                                                   const QString& codes) const
{
    const TWClass_Dictionary* loaded = Loaded(dictionary);
    return loaded ? loaded->TRANSLATE_MultiCodeInputContent(codes) : codes;
}

void TWDictionaryTableServices::SYNTAX_CodeSpell(const QString& dictionary,
                                                 TBorlexEditSpellChecker& spellChecker,
                                                 TTW_ValidInfo& validInfo) const
{
    if (const TWClass_Dictionary* loaded = Loaded(dictionary))
        loaded->SYNTAX_CodeSpell(spellChecker, validInfo);
}

const TWClass_Dictionary* TWDictionaryTableServices::Loaded(const QString& dictionary) const
{
    return FRegistration.GetDictionaryByDescriptor(dictionary);
}

bool TWDictionaryTableServices::CodeExists(const QString& dictionary, const QString& code,
                                           const TTW_ValidInfo& validInfo) const
{
    const TWClass_Dictionary* loaded = Loaded(dictionary);
    if (!loaded)
        return false;
    TDictionaryQueryRestriction restriction;
    restriction.Assign(validInfo.InFieldDictionaryRestriction);
    QString fz;
    return loaded->SEARCH_CODEExistExt(code, fz, &restriction);
}

QString TWDictionaryTableServices::CodeDefaultLongText(const QString& dictionary, const QString& code) const
{
    const TWClass_Dictionary* loaded = Loaded(dictionary);
    return loaded ? loaded->SEARCH_DefaultLong(code, false) : QString();
}

bool TWDictionaryTableServices::CodeIsWellDesignPoint(const QString& dictionary, const QString& code) const
{
    return FRegistration.CODEIsWellDesignPoint(code, dictionary);
}

bool TWDictionaryTableServices::CodeIsMeasurementPoint(const QString& dictionary, const QString& code) const
{
    return FRegistration.CODEIsMeasurementPointCode(code, dictionary);
}

bool TWDictionaryTableServices::DictionaryIsRegistered(const QString& dictionary) const
{
    return FRegistration.HasRegistrationItem(dictionary);
}

bool TWDictionaryTableServices::YIRM_GetDGK5(double y, double x, QString& sheet) const
{
    const TWClass_Dictionary* sheets = Loaded(u"SHDGK5R"_s);
    if (!sheets)
        return false;
    sheet = sheets->YIRM_GetDGK5(y, x);
    return true;
}

QString TWDictionaryTableServices::SEARCH_DefaultLong(const QString& dictionary, const QString& code,
                                                      bool ignoreCase) const
{
    const TWClass_Dictionary* loaded = Loaded(dictionary);
    return loaded ? loaded->SEARCH_DefaultLong(code, ignoreCase) : QString();
}

bool TWDictionaryTableServices::SEARCH_InputLong(const QString& dictionary, const QString& code,
                                                 QString& text) const
{
    const TWClass_Dictionary* loaded = Loaded(dictionary);
    return loaded && loaded->SEARCH_InputLong(code, text);
}

bool TWDictionaryTableServices::SEARCH_CodeStringByInputLong(const QString& dictionary,
                                                             const QString& inputLong, QString& code) const
{
    const TWClass_Dictionary* loaded = Loaded(dictionary);
    if (!loaded)
        return false;
    bool emptyClass = false;
    return loaded->SEARCH_CodeStringByInputLong(inputLong, QString(), emptyClass, code);
}

int32_t TWDictionaryTableServices::TYPES_GetSampleTypeNumber(const QString& dictionary, const QString& code,
                                                             bool& subNumbering) const
{
    subNumbering = false;
    const TWClass_Dictionary* loaded = Loaded(dictionary);
    return loaded ? loaded->TYPES_GetSampleTypeNumber(code, subNumbering) : -1;
}

bool TWDictionaryTableServices::CodeHasInputCategory(const QString&, const TW_Borlex& code,
                                                     const QString& inputCategory) const
{
    const auto* dictionaryCode = dynamic_cast<const TWClass_DictionaryCode*>(&code);
    return !dictionaryCode || dictionaryCode->CodeHasInputCategory(inputCategory);
}
