#pragma once

#include "logdata/TSVO_DepthSortedPics.h"

#include <QString>

#include <cstdint>

// One groundwater level: its depth, kind (the symbol), texts shown beside it, the number of the
// observation it belongs to and a colour (-1: the default colour).
class TSVO_GWaterPic
{
public:
    TSVO_GWaterPic(double lg, uint8_t gwType, const QString& gwTypeText, const QString& txt,
                   const QString& txt2, int32_t sNumb, int32_t gwColor);

    double LG = 0.0;
    uint8_t GWType = 0;
    QString GWTypeText;
    // A leading carriage return puts a text on a line of its own.
    QString Txt;
    QString Txt2;
    int32_t SNumb = -1;
    int32_t GWColor = -1;

    void RecalcBoreholeAngle(double angleFactor) { LG *= angleFactor; }
    void RecalcElevation(double offset) { LG += offset; }
};

// Ascending by depth; a picture goes before those of equal depth.
class TSVO_GWaterPics : public TSVO_DepthSortedPics<TSVO_GWaterPic, &TSVO_GWaterPic::LG>
{
public:
    // The level of the same observation that a level pairs with: the level before a fall, after a
    // rise, the counterpart of a seeped, mountain or cleft water level; none when there is none.
    const TSVO_GWaterPic* FindSecondGW(const TSVO_GWaterPic* forGW) const;
};
