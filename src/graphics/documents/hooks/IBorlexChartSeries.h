#pragma once

#include <QString>

#include <cstdint>

class TSVO_DataSeqPics;
class TW_Borlex;
class TWClass_GraphicElementar;
class TWClass_GraphicGroup;

// How a graphic document lets the charts of a frame calculate the data sequences of one object
// for another subsystem. The charts install theirs; until then the quiet default connects nothing
// and calculates nothing, so the document answers that no series was calculated.
class IBorlexChartSeries
{
public:
    IBorlexChartSeries() = default;
    virtual ~IBorlexChartSeries() = default;
    IBorlexChartSeries(const IBorlexChartSeries&) = delete;
    IBorlexChartSeries& operator=(const IBorlexChartSeries&) = delete;

    // The object of the registered database of the name becomes the frame's object for the
    // calculation of data sequences; false when it cannot.
    virtual bool ConnectSeriesObject(TWClass_GraphicGroup& /*frame*/, const QString& /*databaseName*/,
                                     TW_Borlex& /*object*/) const
    {
        return false;
    }
    // The chart calculates its data sequence for the frame's object; true when it did.
    virtual bool CalculateSeries(TWClass_GraphicElementar& /*chart*/) const { return false; }
    // The chart colours the pictures of a measured curve by the legend of its series (from 0);
    // the default leaves their colours.
    virtual void CalculateLegend(TWClass_GraphicElementar& /*chart*/, int32_t /*serieIndex*/,
                                 TSVO_DataSeqPics& /*pictures*/) const
    {
    }

    static const IBorlexChartSeries& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexChartSeries* Install(const IBorlexChartSeries* hook);
};
