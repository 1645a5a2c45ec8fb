#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Font;
class TWClass_SectionObjectInfoOptions;
class TWClass_SectionObjectTexts;
class TWClass_SignOutLine;

// The parameters of a section's distance ruler: its labels, their options, font and the band's
// fill and outline.
class TWClass_SectionObjectInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObjectInfo)

    enum : uint8_t
    {
        PropSectionObjectTexts = 1,
        PropSectionObjectInfoOptions = 2,
        PropObjectsFont = 3,
        PropFrameStyle = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Distance ruler".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 407; }

    TWClass_SectionObjectTexts* SectionObjectTexts() const;
    TWClass_SectionObjectInfoOptions* SectionObjectInfoOptions() const;
    TWClass_Font* ObjectsFont() const;
    TWClass_SignOutLine* FrameStyle() const;
};
