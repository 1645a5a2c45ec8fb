#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_NamedSymbol;

// The named symbols of the editor's user palette.
class TWClass_SymbolPalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SymbolPalette)

    void InitProperties() override;
    // At least one entry ("untitled"); the entries are numbered in order.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 32; }

    TWClass_NamedSymbol* AddSymbol(const QString& name);
    TWClass_NamedSymbol* NamedSymbol(qsizetype index) const;
};
