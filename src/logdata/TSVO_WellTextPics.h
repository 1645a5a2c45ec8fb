#pragma once

#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_DepthSortedPics.h"

#include <QString>

#include <cstdint>

// One construction text of the well column at its depth; the drawing decides what the alignment,
// FolgDum and HalfDum mean.
class TSVO_WellTextPic
{
public:
    TSVO_WellTextPic(double teufe, int32_t align, int32_t folgDum, int32_t halfDum, const QString& beschrift,
                     bool drawMurmel);

    double Teufe = 0.0;
    int32_t Align = 0;
    int32_t FolgDum = -1;
    int32_t HalfDum = -1;
    QString Beschrift;
    bool DrawMurmel = false;
    int32_t DrawElType = 0;

    void RecalcBoreholeAngle(double angleFactor) { Teufe *= angleFactor; }
    // A text then above the top stands at 0 and is not drawn.
    void RecalcElevation(double offset);
};

// Ascending by depth; a text goes before those of equal depth.
class TSVO_WellTextPics : public TSVO_DepthSortedPics<TSVO_WellTextPic, &TSVO_WellTextPic::Teufe>
{
};
