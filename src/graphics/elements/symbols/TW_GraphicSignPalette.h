#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_NamedGraphicSign;

// A list of named fills (the fills of a user palette).
class TWClass_GraphicSignPalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicSignPalette)

    void InitProperties() override;
    // At least one entry ("untitled"); the entries are numbered in order.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Fill pattern".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 30; }

    TWClass_NamedGraphicSign* AddSign(const QString& name);
    TWClass_NamedGraphicSign* Sign(qsizetype index) const;
};
