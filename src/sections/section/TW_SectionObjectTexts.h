#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SectionObjectText;

// The labels of the distance ruler, one per object in the section's order.
class TWClass_SectionObjectTexts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObjectTexts)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_SectionObjectText* Text(qsizetype index) const;
    TWClass_SectionObjectText* AddText(int32_t position, const QString& text);
};
