/*
 * Declares a container whose own part is three Prop ids and a typed getter for each, with the
 * children reached through the base class.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Forward declarations are enough because the getters only return pointers; a caller that uses a
// child must include its header.
class TWClass_DataSeqSeries;
class TWClass_DataSeqSeriesExtOptions;
class TWClass_DataSeqSeriesOptions;

// The series of a measured-curve element with how they share its width and are drawn.
class TWClass_DataSeqDrawSeries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqDrawSeries)

    enum : uint8_t
    {
        // The ids must stay distinct, since each one picks the child for its getter.
        PropSeries = 1,
        PropSeriesOptions = 2,
        PropSeriesExtOptions = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Series".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 8; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_DataSeqSeries* Series() const;
    TWClass_DataSeqSeriesOptions* SeriesOptions() const;
    TWClass_DataSeqSeriesExtOptions* SeriesExtOptions() const;
};
