#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_NamedLine;

// The named lines of a user palette.
class TWClass_LinePalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LinePalette)

    void InitProperties() override;
    // At least one entry ("untitled"); the entries are numbered in order.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Line types".
    QString GetUserClassName() const override;

    TWClass_NamedLine* AddLine(const QString& name);
    TWClass_NamedLine* NamedLine(qsizetype index) const;
    // An empty palette gets one entry named "untitled".
    void CheckMinOneLine();
};
