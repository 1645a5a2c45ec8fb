#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QString>

#include <cstdint>

class TWClass_LocalizeString;

// The user's own texts (display names, help texts) in several languages, at most one item per
// language. GetUIString and the Build* operations pick the text a user sees or enters.
class TWClass_LocalizeStrings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LocalizeStrings)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    int32_t ClassImageIndex() const override { return 369; }
    int32_t ClassChangeMsg() const override { return 201; }
    // "Translations"; below a mask edit item "Property description" (ident 14) or "Help"; directly
    // below an object type "Display name".
    QString GetUserClassName() const override;
    // The parent's; automatic without parent.
    int32_t HiddenResourceLanguage() const override;
    // The items are shown only while translations are being compared.
    void TreeViewUI_CreateChildNodes() override;

    // True when the texts are multi-line: ident 15 below a mask edit item, ident 3 below a publication.
    bool MemoContent() const;

    // The item of the language, none when there is none.
    TWClass_LocalizeString* LanguageItem(TResourceLanguage language) const;
    // Appends an item, whether or not the language has one.
    void AddString(TResourceLanguage language, const QString& text);
    // An empty text frees the language's item; otherwise its text is replaced or an item appended.
    void SetString(TResourceLanguage language, const QString& text);
    // Empty when the language has no item.
    QString GetString(TResourceLanguage language) const;
    // The text of the language (automatic: the user language), else the English, else the German,
    // else the first item's text; an empty text counts as missing.
    QString GetUIString(TResourceLanguage language) const;
    // The user language's text (by GetUIString) when that language is not defaultLanguage and the
    // text is not empty; otherwise defaultText.
    QString BuildUIString(TResourceLanguage defaultLanguage, const QString& defaultText) const;
    // The same for the effective data-input language.
    QString BuildIPString(TResourceLanguage defaultLanguage, const QString& defaultText) const;
    // Every language with a text for the text number takes that text; the others stay as they are.
    void SetupFromResource(uint16_t resourceId);

private:
    QString BuildString(TResourceLanguage language, TResourceLanguage defaultLanguage,
                        const QString& defaultText) const;
};
