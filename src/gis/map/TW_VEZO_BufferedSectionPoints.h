#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_SectionPoints;

// The copies of the lines of section of one cross-section graphic, each a list of section points.
class TWClass_VEZO_BufferedSectionPoints : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_BufferedSectionPoints)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_SectionPoints* Line(qsizetype index) const;
    // A copy of the line appended.
    TWClass_SectionPoints* AddLine(const TWClass_SectionPoints& points);
};
