#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_InputPropertyNumeric;

// The further numeric definitions of an input property, one per further unit. In the tree it shows
// the property's main definition first, then its own items.
class TWClass_InputPropertyNumerics : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyNumerics)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Numeric".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;

    TWClass_InputPropertyNumeric* Definition(qsizetype index) const;
};
