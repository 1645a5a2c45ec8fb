#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TDrawSign.h"
#include "logdata/TSVO_BackFillPics.h"

#include <QString>

#include <cstdint>

// One piece of the well column: a pipe piece, a special installation, a filter mark for legends or
// a groundwater mark of a pipe string.
class TSVO_WellPic
{
public:
    TSVO_WellPic() { FillSign.Reset(); }
    // A groundwater mark of the pipe string at the depth.
    static TSVO_WellPic* CreateGW(int32_t folge, int32_t boreholeDiameter, double depth);

    int32_t Folge = 0;
    double HG = 0.0;
    // Never above HG.
    double LG = 0.0;
    int32_t Dum = 0;
    int32_t HGBLDum = 0;
    // Negative: minus the intensity of the code's sign.
    int32_t Ws = 0;
    TDrawSign FillSign;
    int32_t DrawType = 0;
    int32_t DrawOrder = 0;
    int32_t LineType = 0;
    int32_t SymbolNr = 0;
    int32_t DrawElType = 0;
    QString LegendText;

    void RecalcBoreholeAngle(double angleFactor);
    // A piece then reaching above the top is clipped to 0, or not drawn when wholly above.
    void RecalcElevation(double offset);
};

// Ascending by pipe string, then by top; a picture goes before those of equal place.
class TSVO_WellPics : public TBorlexObjectCollection<TSVO_WellPic>
{
public:
    bool Insert(TSVO_WellPic* item) override;
    // The length of one pipe string from its highest top to its lowest bottom; 0 without pieces.
    double GetRohrFolgenLen(int32_t folgeNr) const;
    void RecalcBoreholeAngle(double angleFactor) { RecalcPicsBoreholeAngle(*this, angleFactor); }
    void RecalcElevation(double offset) { RecalcPicsElevation(*this, offset); }
};

// The depths of the column that get depth labels.
class TSVO_WellDepthPics : public QList<double>
{
public:
    void RecalcBoreholeAngle(double angleFactor);
    // A depth then above the top becomes the no-depth mark.
    void RecalcElevation(double offset);

    static constexpr double NoDepth = -9999.0;
};
