#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_SampleTextMacro;
class TWClass_SampleTextOptions;

// The texts of a sample column: options, macro and font.
class TWClass_SampleText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleText)

    enum : uint8_t
    {
        PropSampleTextOptions = 1,
        PropSampleTextMacro = 2,
        PropSchriftart = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 203; }

    // The property tree shows the parts that have pages.
    void TreeViewUI_CreateChildNodes() override;
    TWClass_SampleTextOptions* SampleTextOptions() const;
    TWClass_SampleTextMacro* SampleTextMacro() const;
    TWClass_Font* Schriftart() const;
};
