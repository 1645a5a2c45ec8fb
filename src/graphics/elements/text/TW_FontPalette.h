#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_NamedFont;

// The named fonts of the editor's user palette.
class TWClass_FontPalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FontPalette)

    void InitProperties() override;
    // At least one entry ("untitled"); the entries are numbered in order.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 88; }

    TWClass_NamedFont* AddFont(const QString& name);
    TWClass_NamedFont* NamedFont(qsizetype index) const;
};
