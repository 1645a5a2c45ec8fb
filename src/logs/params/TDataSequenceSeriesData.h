#pragma once

#include <QString>

#include <memory>
#include <vector>

class TDataSequenceObjectData;
class TSVO_DataSeqPics;
class TWClass_Table;

// What a data-sequence serie holds while it is calculated: one object data per drawn object (the
// first is the master) and the pictures collected while series are stacked. Never stored.
class TDataSequenceSeriesData
{
public:
    TDataSequenceSeriesData();
    ~TDataSequenceSeriesData();
    TDataSequenceSeriesData(const TDataSequenceSeriesData&) = delete;
    TDataSequenceSeriesData& operator=(const TDataSequenceSeriesData&) = delete;

    TDataSequenceObjectData* AddObjectData(const QString& invid, double objectElevation);
    const std::vector<std::unique_ptr<TDataSequenceObjectData>>& ObjectData() const { return FObjectData; }
    TDataSequenceObjectData* GetMasterObjectData() const;
    // The master's pictures when it holds any; none otherwise.
    TSVO_DataSeqPics* GetMasterSONPics() const;
    // The values loaded for the object data; none beyond the end.
    TWClass_Table* GetParamValueTab(qsizetype index) const;
    // Frees every object data and the stacked pictures.
    void ClearPictures();
    // Widens its own extremes (reset first) and the caller's by every object data that holds
    // pictures; whether any did.
    bool GetMinMaxData(double& minData, double& maxData);
    TSVO_DataSeqPics& StapelPics() const { return *FStapelPics; }
    // The stacked pictures become the master's; a new empty stack begins.
    void StapelToSONPics();

    double MinValue = 0.0;
    double MaxValue = 0.0;

private:
    std::vector<std::unique_ptr<TDataSequenceObjectData>> FObjectData;
    std::unique_ptr<TSVO_DataSeqPics> FStapelPics;
};
