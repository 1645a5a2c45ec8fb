#pragma once

#include <QString>

#include <cstdint>

// A text shown in place of a picture when a document cannot be previewed: a fixed note or the
// lines of the error that stopped the preparation.
class TADCInfo
{
public:
    QString ADC_Info;
    // The text number the text came from; 0 for error texts.
    uint16_t ADC_MsgID = 0;
};

// How a borehole picture maps onto depths (from its description record).
class TADCPicLogInfo
{
public:
    double DepthTop = 0;
    double DepthBottom = 0;
    // The part of the range shown on the current log page (set by the log).
    double OverFrom = 0;
    double OverTo = 0;
    int32_t Angle = 0;
    int32_t PixHeaderTop = 0;
    int32_t PixHeaderBottom = 0;
    int32_t PixTop = 0;
    // 0: the last row.
    int32_t PixBottom = 0;
    int32_t PixLeft = 0;
    // 0: the full width.
    int32_t PixRight = 0;
};

// A depth range recognised while files are imported; written into fields 2 and 3 of the item's
// description record.
class TADC_DepthInfo
{
public:
    double DepthTop = 0;
    double DepthBottom = 0;
};
