#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QString>

// One of the user's own texts in one language.
class TWClass_LocalizeString : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LocalizeString)

    enum : uint8_t
    {
        Language = 1,
        Content = 2,
    };

    void InitProperties() override;
    // The name of the language.
    QString GetUserClassName() const override;
    // Items of one language pair up when translations are compared.
    bool CollectionCompareItemID(TWVariant& id) const override;

    TResourceLanguage GetLanguage() const { return static_cast<TResourceLanguage>(GetPVByte(Language)); }
    void SetLanguage(TResourceLanguage language) { SetPVByte(Language, language); }
    QString GetContent() const { return GetPVString(Content); }
    void SetContent(const QString& text) { SetPVString(Content, text); }
};
