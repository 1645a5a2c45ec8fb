/*
 * Keeps a collection of texts, found by language, and picks the one to show. SetString maintains
 * the collection through LanguageItem and AddString, while GetString reads exactly one language
 * and GetUIString falls back to others. The Build functions put a default text held outside the
 * collection on top of that look-up. SetupFromResource fills the collection from the global text
 * table.
 */
#include "foundation/resources/TW_LocalizeStrings.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeString.h"
#include "foundation/resources/TW_UserLanguage.h"

BORLEX_CLASS_IMPL(TWClass_LocalizeStrings, TW_Borlex)

namespace TWLocalizeStringsDetail {

constexpr uint16_t MaskItemEditClassNumber = 637;
constexpr uint16_t ObjectTypeClassNumber = 818;
constexpr uint16_t PublicationClassNumber = 1184;

} // namespace TWLocalizeStringsDetail

void TWClass_LocalizeStrings::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LocalizeString::StaticClass());
}

void TWClass_LocalizeStrings::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_LocalizeString::StaticClass();
    // Items are found by their language and not by position, so a different order is no
    // difference.
    options.OrderImportant = false;
}

QString TWClass_LocalizeStrings::GetUserClassName() const
{
    using namespace TWLocalizeStringsDetail;
    // The direct parent is tested before the wider parent test, so the object type's name wins if
    // both apply.
    if (HasAsDirectParent(ObjectTypeClassNumber))
        return LocalizedString(5519);
    if (HasAsParent(MaskItemEditClassNumber))
        return LocalizedString(Ident() == 14 ? 2237 : 3005);
    return LocalizedString(1880);
}

int32_t TWClass_LocalizeStrings::HiddenResourceLanguage() const
{
    // The question is passed up the parent chain; without a parent the answer is gstr_automatic.
    return ParentBorlex() ? ParentBorlex()->HiddenResourceLanguage() : gstr_automatic;
}

void TWClass_LocalizeStrings::TreeViewUI_CreateChildNodes()
{
    // The languages appear as child nodes only while comparison data is present.
    if (Compare_HasCompareInfo())
        TW_Borlex::TreeViewUI_CreateChildNodes();
}

bool TWClass_LocalizeStrings::MemoContent() const
{
    using namespace TWLocalizeStringsDetail;
    return (Ident() == 15 && HasAsParent(MaskItemEditClassNumber)) ||
           (Ident() == 3 && HasAsParent(PublicationClassNumber));
}

// Returns the first item of the language, or null. The item still belongs to the collection, and
// SetString with an empty text frees it, so the pointer must not be kept across such a call.
TWClass_LocalizeString* TWClass_LocalizeStrings::LanguageItem(TResourceLanguage language) const
{
    for (const auto& item : Items()) {
        TW_Borlex* child = item->AsBorlex();
        if (child && child->InheritsFrom(TWClass_LocalizeString::StaticClass())) {
            auto* localized = static_cast<TWClass_LocalizeString*>(child);
            if (localized->GetLanguage() == language)
                return localized;
        }
    }
    return nullptr;
}

// Adds without looking for an existing item. A second item of the same language would stay hidden
// behind the first in LanguageItem, so SetString is the form to use when the language may already
// be present.
void TWClass_LocalizeStrings::AddString(TResourceLanguage language, const QString& text)
{
    auto* item = AddClassToCollection<TWClass_LocalizeString>();
    item->SetLanguage(language);
    item->SetContent(text);
}

// An empty text removes the language instead of storing an empty item; for a language that is not
// present it does nothing.
void TWClass_LocalizeStrings::SetString(TResourceLanguage language, const QString& text)
{
    TWClass_LocalizeString* item = LanguageItem(language);
    if (text.isEmpty()) {
        if (item)
            FreeCollectionItem(item);
    } else if (item) {
        item->SetContent(text);
    } else {
        AddString(language, text);
    }
}

QString TWClass_LocalizeStrings::GetString(TResourceLanguage language) const
{
    const TWClass_LocalizeString* item = LanguageItem(language);
    return item ? item->GetContent() : QString();
}

QString TWClass_LocalizeStrings::GetUIString(TResourceLanguage language) const
{
    if (language == gstr_automatic)
        language = UserLanguage();
    // Empty contents are skipped like missing ones. With French asked for and only English and
    // German filled, the English text is returned.
    for (TResourceLanguage candidate : {language, gstr_english, gstr_german}) {
        const QString text = GetString(candidate);
        if (!text.isEmpty())
            return text;
    }
    // Reached when the requested language, English and German all give nothing: a list with only
    // Italian then answers in Italian. The first item's content is returned as it is, even when
    // empty.
    for (const auto& item : Items()) {
        const TW_Borlex* child = item->AsBorlex();
        if (child && child->InheritsFrom(TWClass_LocalizeString::StaticClass()))
            return static_cast<const TWClass_LocalizeString*>(child)->GetContent();
    }
    return QString();
}

// The default text is already in defaultLanguage, so for that language the collection is not
// consulted. For another one the whole fallback of GetUIString comes first: with French wanted, a
// German default and only an English item, the English text wins over the default.
QString TWClass_LocalizeStrings::BuildString(TResourceLanguage language, TResourceLanguage defaultLanguage,
                                             const QString& defaultText) const
{
    if (language != defaultLanguage) {
        const QString text = GetUIString(language);
        if (!text.isEmpty())
            return text;
    }
    return defaultText;
}

QString TWClass_LocalizeStrings::BuildUIString(TResourceLanguage defaultLanguage,
                                               const QString& defaultText) const
{
    return BuildString(UserLanguage(), defaultLanguage, defaultText);
}

QString TWClass_LocalizeStrings::BuildIPString(TResourceLanguage defaultLanguage,
                                               const QString& defaultText) const
{
    return BuildString(EffectiveLanguageID(), defaultLanguage, defaultText);
}

void TWClass_LocalizeStrings::SetupFromResource(uint16_t resourceId)
{
    // Starts after gstr_automatic, which is no language of its own. The look-up has no fallback,
    // so English is not copied into untranslated languages, and a language without a resource text
    // keeps the item it already has.
    for (int language = gstr_german; language <= TResourceLanguageLast; ++language) {
        const auto resourceLanguage = static_cast<TResourceLanguage>(language);
        const QString text = ResourceStringInLanguage(resourceId, resourceLanguage);
        if (!text.isEmpty())
            SetString(resourceLanguage, text);
    }
}
