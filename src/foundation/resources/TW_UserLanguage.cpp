/*
 * Keeps three language settings in one shared state object and derives the language for data input
 * from them. The setters write straight into that state and the getters return copies, without a
 * lock, so writes must not run alongside reads on other threads. LocalePrimaryLanguageID yields a
 * number that UserLanguageFromPrimaryLanguageID can turn into a user language.
 */
#include "foundation/resources/TW_UserLanguage.h"

#include <QLocale>

namespace TWUserLanguageDetail {

struct LanguageState
{
    TResourceLanguage User = gstr_german;
    TResourceLanguage DataInput = gstr_automatic;
    uint32_t PreviewTranslation = 0;
};

LanguageState& State()
{
    // Built at the first call, so the defaults are in place even for code that runs during static
    // initialisation.
    static LanguageState state;
    return state;
}

constexpr int32_t LangEnglish = 9;

} // namespace TWUserLanguageDetail

TResourceLanguage UserLanguage()
{
    return TWUserLanguageDetail::State().User;
}

void SetUserLanguageValue(TResourceLanguage language)
{
    TWUserLanguageDetail::State().User = language;
}

TResourceLanguage UserDataInputLanguage()
{
    return TWUserLanguageDetail::State().DataInput;
}

void SetUserDataInputLanguage(int32_t language)
{
    // The test works on the integer before the cast, so 12 or -1 is stored as automatic and never
    // reaches the enumeration.
    if (language < 0 || language > TResourceLanguageLast)
        language = gstr_automatic;
    TWUserLanguageDetail::State().DataInput = static_cast<TResourceLanguage>(language);
}

uint32_t UserDataPreviewTranslation()
{
    return TWUserLanguageDetail::State().PreviewTranslation;
}

void SetUserDataPreviewTranslation(uint32_t translationType)
{
    TWUserLanguageDetail::State().PreviewTranslation = translationType;
}

TResourceLanguage EffectiveLanguageID()
{
    const TResourceLanguage input = UserDataInputLanguage();
    return input != gstr_automatic ? input : UserLanguage();
}

TResourceLanguage UserLanguageFromPrimaryLanguageID(int32_t primaryLanguageId)
{
    switch (primaryLanguageId) {
    case 7:
        return gstr_german;
    case 10:
        return gstr_spanish;
    case 12:
        return gstr_france;
    case 16:
        return gstr_italian;
    case 22:
        return gstr_portugese;
    case 25:
        return gstr_russian;
    case 31:
        return gstr_turkish;
    default:
        return gstr_english;
    }
}

int32_t LocalePrimaryLanguageID()
{
    // A French locale gives 12, which UserLanguageFromPrimaryLanguageID maps to gstr_france; 9 has
    // no case there and ends in its default, English. A new language needs the same number in both
    // switches.
    switch (QLocale::system().language()) {
    case QLocale::German:
        return 7;
    case QLocale::Spanish:
        return 10;
    case QLocale::French:
        return 12;
    case QLocale::Italian:
        return 16;
    case QLocale::Portuguese:
        return 22;
    case QLocale::Russian:
        return 25;
    case QLocale::Turkish:
        return 31;
    default:
        return TWUserLanguageDetail::LangEnglish;
    }
}
