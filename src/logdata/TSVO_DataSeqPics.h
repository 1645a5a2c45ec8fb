#pragma once

#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>

#include <cstdint>
#include <memory>

// The nearest values outside the drawn depth range, so that a curve runs into and out of it.
class TSVO_DataSeqRangeInfo
{
public:
    bool AutoRange = true;
    double BeforeRangeDepth = 0.0;
    double BeforeRangeValue = 0.0;
    bool BeforeRangeFnd = false;
    double BeforeRangeSecValue = 0.0;
    bool BeforeRangeSecFnd = false;
    int32_t BeforeBegPicture = -1;
    double AfterRangeDepth = 1.7e38;
    double AfterRangeValue = 0.0;
    bool AfterRangeFnd = false;
    double AfterRangeSecValue = 0.0;
    bool AfterRangeSecFnd = false;

    void Reset() { *this = TSVO_DataSeqRangeInfo(); }
};

// One measured value of a data sequence over its range.
class TSVO_DataSeqPic
{
public:
    TSVO_DataSeqPic(double hg, double lg, double wert, bool wertOK, const QString& theText, int32_t angle)
        : HG(hg), LG(lg), Wert(wert), WertOK(wertOK), TheText(theText), Angle(angle)
    {
    }

    double HG = 0.0;
    double LG = 0.0;
    double Wert = 0.0;
    bool WertOK = false;
    QString TheText;
    double SecWert = 0.0;
    bool SecWertOK = false;
    double Angle = 0.0;
    bool HGCalculated = false;
    bool LGCalculated = false;
    uint32_t PicColor = 0xFFFFFF;

    // The value when present, else 0; wertWasOK tells which.
    double GetCalulationValue(bool& wertWasOK) const;
    void SetNewValue(double value);
    void RecalcBoreholeAngle(double angleFactor);
    // A top at 0 stays at 0: the first value of a curve starts at the top of the log.
    void RecalcElevation(double offset);
};

// Ascending by bottom, then by top; a picture goes before those of an equal place.
class TSVO_DataSeqPics : public TBorlexObjectCollection<TSVO_DataSeqPic>
{
public:
    TSVO_DataSeqPics() : FRangeInfo(std::make_unique<TSVO_DataSeqRangeInfo>()) {}

    bool Insert(TSVO_DataSeqPic* item) override;
    TSVO_DataSeqRangeInfo& RangeInfo() const { return *FRangeInfo; }
    void ResetRange() { FRangeInfo->Reset(); }
    // The first picture whose bottom equals the depth exactly; none when none does.
    TSVO_DataSeqPic* GetByLG(double depth) const;
    void RecalcBoreholeAngle(double angleFactor);
    void RecalcElevation(double offset);

private:
    std::unique_ptr<TSVO_DataSeqRangeInfo> FRangeInfo;
};
