#pragma once

#include "foundation/model/TW_Borlex.h"

class TBorlexStringList;

// A collection of objects of any registered class; every stored item is rebuilt with its own
// class number.
class TWClass_BorlexCollection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCollection)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    int32_t ClassImageIndex() const override { return 58; }
    // The items are of any class, so the clipboard offers nothing for the collection.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    // Appends one TWClass_String per line, in order.
    void BuildStringCollection(const TBorlexStringList& items);
};
