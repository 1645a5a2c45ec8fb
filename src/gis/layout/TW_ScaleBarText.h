/*
 * Declares the label part of a scale bar, which owns no text itself: it holds a font child and
 * hands it out through a typed accessor.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Font;

// The font of a scale bar's label.
class TWClass_ScaleBarText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ScaleBarText)

    enum : uint8_t
    {
        PropFont = 1,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 202; }

    TWClass_Font* Font() const;
};
