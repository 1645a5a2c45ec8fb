#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TSVO_DataSeqPic;
class TSVO_DataSeqPics;
class TSVO_DataSeqRangeInfo;
class TWClass_Table;

// What a data-sequence serie holds for one drawn object while it is calculated: the values loaded
// for it (column 0 the depth that ends an interval, 1 the value as text, 2 an annotation, 3 an
// angle), the values of the linked second parameter (0 depth, 1 value) and the pictures built
// from them. Never stored.
class TDataSequenceObjectData
{
public:
    TDataSequenceObjectData(const QString& invid, double elevation);
    ~TDataSequenceObjectData();
    TDataSequenceObjectData(const TDataSequenceObjectData&) = delete;
    TDataSequenceObjectData& operator=(const TDataSequenceObjectData&) = delete;

    TWClass_Table& LoadedData() const { return *FLoadedData; }
    TWClass_Table& LinkedData() const { return *FLinkedData; }
    TSVO_DataSeqPics& SONPics() const { return *FSONPics; }
    // The list takes the place of the pictures (the old ones are freed).
    void ReplaceSONPics(std::unique_ptr<TSVO_DataSeqPics> pictures);

    // The last picture; none for an empty list.
    TSVO_DataSeqPic* GetLastPic() const;
    // A value of the general data reaches down to the depth: a copy of the first record there.
    void SetGeneralDataMaxDepth(double maxDepth);
    // The picture's values; false (nothing set) for an index outside the list.
    bool GetSonYWert(qsizetype index, double& lg, double& value, bool& valueOK, QString& text,
                     double& secValue, bool& secValueOK, bool& lgCalculated, uint32_t& color) const;
    bool GetSonAngle(qsizetype index, double& angle) const;
    // The picture nearest above the page start (the deepest whose bottom lies above it) goes into
    // the range information, with the index of the first picture before the page; without one on
    // a list calculated for a page range, the list's own before-range values.
    void GetBeforePageRangeInfo(TSVO_DataSeqRangeInfo& pageRangeInfo, double pageStart) const;

    QString INVID;
    double MinValue = 0.0;
    double MaxValue = 0.0;
    double Elevation = 0.0;

private:
    std::unique_ptr<TWClass_Table> FLoadedData;
    std::unique_ptr<TWClass_Table> FLinkedData;
    std::unique_ptr<TSVO_DataSeqPics> FSONPics;
};
