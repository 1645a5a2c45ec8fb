/*
 * Keeps one object's loaded values, linked values and pictures during a calculation and answers
 * questions about the pictures by index or by depth. The constructor creates both tables and an
 * empty picture list, and ReplaceSONPics never stores null, so the other methods dereference them
 * unchecked. The search by depth relies on the pictures standing in order of rising LG.
 */
#include "logs/params/TDataSequenceObjectData.h"

#include "logdata/TSVO_DataSeqPics.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

TDataSequenceObjectData::TDataSequenceObjectData(const QString& invid, double elevation)
    : INVID(invid), Elevation(elevation), FLoadedData(TW_Borlex::CreateRoot<TWClass_Table>()),
      FLinkedData(TW_Borlex::CreateRoot<TWClass_Table>()), FSONPics(std::make_unique<TSVO_DataSeqPics>())
{
}

TDataSequenceObjectData::~TDataSequenceObjectData() = default;

void TDataSequenceObjectData::ReplaceSONPics(std::unique_ptr<TSVO_DataSeqPics> pictures)
{
    // Null becomes an empty list. References from SONPics() and picture pointers taken earlier
    // dangle after this call.
    FSONPics = pictures ? std::move(pictures) : std::make_unique<TSVO_DataSeqPics>();
}

TSVO_DataSeqPic* TDataSequenceObjectData::GetLastPic() const
{
    return FSONPics->Count() > 0 ? FSONPics->At(FSONPics->Count() - 1) : nullptr;
}

void TDataSequenceObjectData::SetGeneralDataMaxDepth(double maxDepth)
{
    if (FLoadedData->RecordCount() == 0)
        return;
    // Only column 0 is overwritten; the other columns keep what record 0 holds. A first record of
    // depth 0 and value 12 with maxDepth 50 gives a further record of depth 50 and value 12.
    TWClass_Record* copy = FLoadedData->AddRecord(FLoadedData->GetRecord(0));
    if (copy)
        copy->SetValueReal(0, maxDepth);
}

bool TDataSequenceObjectData::GetSonYWert(qsizetype index, double& lg, double& value, bool& valueOK,
                                          QString& text, double& secValue, bool& secValueOK,
                                          bool& lgCalculated, uint32_t& color) const
{
    if (index < 0 || index >= FSONPics->Count())
        return false;
    const TSVO_DataSeqPic* picture = FSONPics->At(index);
    lg = picture->LG;
    value = picture->Wert;
    valueOK = picture->WertOK;
    text = picture->TheText;
    secValue = picture->SecWert;
    secValueOK = picture->SecWertOK;
    lgCalculated = picture->LGCalculated;
    color = picture->PicColor;
    return true;
}

bool TDataSequenceObjectData::GetSonAngle(qsizetype index, double& angle) const
{
    if (index < 0 || index >= FSONPics->Count())
        return false;
    angle = FSONPics->At(index)->Angle;
    return true;
}

void TDataSequenceObjectData::GetBeforePageRangeInfo(TSVO_DataSeqRangeInfo& pageRangeInfo,
                                                     double pageStart) const
{
    bool before = false;
    for (qsizetype i = 0; i < FSONPics->Count(); ++i) {
        const TSVO_DataSeqPic* picture = FSONPics->At(i);
        // The first deeper picture ends the search, while one exactly at the page start still
        // counts as before it. With LG 10, 20, 30, a start of 20 and an incoming depth of 0, the
        // loop takes 10, then 20, and stops at 30 with index 1.
        if (picture->LG > pageStart)
            break;
        // Set even if the comparison below rejects the picture, so a single picture before the
        // page is enough to rule out the list's own values.
        before = true;
        // The depth passed in takes part in the comparison, so the caller must initialise it, and
        // a nearer value already there survives. Of two pictures at the same depth the later one
        // wins.
        if (picture->LG >= pageRangeInfo.BeforeRangeDepth) {
            pageRangeInfo.BeforeRangeDepth = picture->LG;
            pageRangeInfo.BeforeRangeValue = picture->Wert;
            pageRangeInfo.BeforeRangeFnd = picture->WertOK;
            pageRangeInfo.BeforeRangeSecValue = picture->SecWert;
            pageRangeInfo.BeforeRangeSecFnd = picture->SecWertOK;
            pageRangeInfo.BeforeBegPicture = static_cast<int32_t>(i);
        }
    }
    const TSVO_DataSeqRangeInfo& own = FSONPics->RangeInfo();
    if (!before && !own.AutoRange) {
        pageRangeInfo.BeforeRangeDepth = own.BeforeRangeDepth;
        pageRangeInfo.BeforeRangeValue = own.BeforeRangeValue;
        pageRangeInfo.BeforeRangeFnd = own.BeforeRangeFnd;
        pageRangeInfo.BeforeRangeSecValue = own.BeforeRangeSecValue;
        pageRangeInfo.BeforeRangeSecFnd = own.BeforeRangeSecFnd;
        // -1 tells the caller that the values belong to no picture of this list.
        pageRangeInfo.BeforeBegPicture = -1;
    }
}
