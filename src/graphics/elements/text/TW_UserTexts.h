#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_UserText;

// The free texts of a chart, edited as a collection.
class TWClass_UserTexts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserTexts)

    void InitProperties() override;
    // "Labeling".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 88; }
    int32_t ClassChangeMsg() const override { return 201; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UserText* UserText(qsizetype index) const;
};
