#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TDrawSign.h"
#include "logdata/TSVO_DepthSortedPics.h"

#include <QString>

#include <cstdint>

// The picture of one sample in the sample column of a log: its sign from the sample kind's code,
// the symbol and draw type of the code's graphic, the code's long text, the label text, and the
// range it is drawn over.
class TSVO_SamplePic
{
public:
    TSVO_SamplePic(const TDrawSign& sign, int32_t symbolNumber, const QString& longText,
                   const QString& labelText, int32_t length, int32_t drawType, double hg, double lg)
        : Sign(sign), SymbolNumber(symbolNumber), LongText(longText), LabelText(labelText), Length(length),
          DrawType(drawType), HG(hg), LG(lg)
    {
    }

    TDrawSign Sign;
    int32_t SymbolNumber = 0;
    QString LongText;
    QString LabelText;
    int32_t Length = 1;
    int32_t DrawType = 0;
    double HG = 0.0;
    double LG = 0.0;

    void RecalcBoreholeAngle(double angleFactor)
    {
        HG *= angleFactor;
        LG *= angleFactor;
    }
    void RecalcElevation(double offset)
    {
        HG += offset;
        LG += offset;
    }
};

// In the order the samples were chosen.
class TSVO_SamplePics : public TBorlexObjectCollection<TSVO_SamplePic>
{
public:
    void RecalcBoreholeAngle(double angleFactor) { RecalcPicsBoreholeAngle(*this, angleFactor); }
    void RecalcElevation(double offset) { RecalcPicsElevation(*this, offset); }
};
