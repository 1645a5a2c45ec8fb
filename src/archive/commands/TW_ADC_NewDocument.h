#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <memory>
#include <vector>

// The template of a new RTF document: an empty page in the program's font.
class TWClass_ADC_NewRTFTemplate : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ADC_NewRTFTemplate)

    // "RTF document".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 100; }
    QString GetDocumentType() const override { return QStringLiteral("RTF"); }
    // The RTF text a new document holds.
    QString RTFText() const;
};

// The kinds of document "Create document" makes: offered as the new items of this collection, a
// new map, a new graphic and an RTF document.
class TWClass_ADC_NewDocument : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ADC_NewDocument)

    void InitProperties() override;
    // "Create document".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 100; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses) override;
};
