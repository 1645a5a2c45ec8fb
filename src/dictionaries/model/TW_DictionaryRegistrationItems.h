#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_DictionaryRegistrationItem;

// The registration items of the dictionary registration.
class TWClass_DictionaryRegistrationItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryRegistrationItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Dictionary registration".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 168; }
    // The user may delete the item when no object type and no measurement data type uses its
    // dictionary; then the dictionary's file is deleted and the registration saved.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_DictionaryRegistrationItem* Item(qsizetype index) const;
};
