#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "logdata/TSVO_DepthSortedPics.h"

#include <QString>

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
};

// Ascending by sort depth; a text goes before those of equal sort depth.
class TSVO_SubLayerTexts : public TSVO_DepthSortedPics<TSVO_SubLayerText, &TSVO_SubLayerText::SortTiefe>
{
};
