#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SampleDrawType;
class TWClass_SampleSourceOptions;
class TWClass_SampleText;

// The parameters of a sample column: data source, presentation and texts.
class TWClass_Samples : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Samples)

    enum : uint8_t
    {
        PropSampleSourceOptions = 2,
        PropSampleDrawType = 3,
        PropSampleText = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    // The property tree shows the parts that have pages.
    void TreeViewUI_CreateChildNodes() override;
    TWClass_SampleSourceOptions* SampleSourceOptions() const;
    TWClass_SampleDrawType* SampleDrawType() const;
    TWClass_SampleText* SampleText() const;
};
