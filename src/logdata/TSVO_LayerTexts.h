#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "logdata/TSVO_DepthSortedPics.h"

#include <QString>

#include <cstdint>

class TWClass_Record;

// The text of one layer in the text column: the bottom of the layer it belongs to and its record
// (none for a filler); the record is not owned.
class TSVO_LayerText
{
public:
    TSVO_LayerText(TWClass_Record* layerRecord, double lg) : LG(lg), LayerRecord(layerRecord) {}

    QString TheText;
    double LG = 0.0;
    TWClass_Record* LayerRecord = nullptr;
};

class TSVO_LayerTexts : public TBorlexObjectCollection<TSVO_LayerText>
{
public:
    // Ascending by bottom; texts of equal bottom end up in the reverse of their former order.
    void SortUp();
    // True when no text has any characters.
    bool IsEmptyText() const;
};

// The text of a sub-layer: its range, the depth it stands at and its sort key.
class TSVO_SubLayerText
{
public:
    TSVO_SubLayerText(double hg, double lg, double beiTiefe, double sortTiefe)
        : HG(hg), LG(lg), BeiTiefe(beiTiefe), SortTiefe(sortTiefe)
    {
    }

    double HG = 0.0;
    double LG = 0.0;
    double BeiTiefe = 0.0;
    double SortTiefe = 0.0;
    QString TheText;

    // The sort depth stays: it orders the texts, not where they stand.
    void RecalcBoreholeAngle(double angleFactor);
    void RecalcElevation(double offset);
};

// Ascending by sort depth; a text goes before those of equal sort depth.
class TSVO_SubLayerTexts : public TSVO_DepthSortedPics<TSVO_SubLayerText, &TSVO_SubLayerText::SortTiefe>
{
};

// One placed text box of the layer column's text column, made while it lays out a page.
class TSVO_UserBreakText
{
public:
    QString TheText;
    // False for a sub-layer text placed below the text of its layer.
    bool IsMain = false;
    // The text box in device units.
    int32_t MainTop = 0;
    int32_t MainBottom = 0;
    int32_t MainRight = 0;
    // The layer's own top and bottom in device units; 0 for sub-layer texts.
    int32_t RealTop = 0;
    int32_t RealBottom = 0;
    // The depths of the page section drawn; 0 for sub-layer texts.
    double RHG = 0.0;
    double RLG = 0.0;
    double PicHG = 0.0;
    double PicLG = 0.0;
};
