/*
 * Owns the object data of one serie and a separate stack of pictures, and hands out plain pointers
 * and references to them. The object data added first is the master, whose pictures
 * StapelToSONPics replaces with the stack. The stack is exchanged for an empty list and never left
 * null, which StapelPics() relies on.
 */
#include "logs/params/TDataSequenceSeriesData.h"

#include "logdata/TSVO_DataSeqPics.h"
#include "logs/params/TDataSequenceObjectData.h"

#include <algorithm>

TDataSequenceSeriesData::TDataSequenceSeriesData() : FStapelPics(std::make_unique<TSVO_DataSeqPics>()) {}
TDataSequenceSeriesData::~TDataSequenceSeriesData() = default;

TDataSequenceObjectData* TDataSequenceSeriesData::AddObjectData(const QString& invid, double objectElevation)
{
    // The vector stores owning pointers, so its growth does not move the objects: the returned
    // address stays valid until ClearPictures() or the destructor.
    FObjectData.push_back(std::make_unique<TDataSequenceObjectData>(invid, objectElevation));
    return FObjectData.back().get();
}

TDataSequenceObjectData* TDataSequenceSeriesData::GetMasterObjectData() const
{
    return FObjectData.empty() ? nullptr : FObjectData.front().get();
}

TSVO_DataSeqPics* TDataSequenceSeriesData::GetMasterSONPics() const
{
    const TDataSequenceObjectData* master = GetMasterObjectData();
    return master && master->SONPics().Count() > 0 ? &master->SONPics() : nullptr;
}

TWClass_Table* TDataSequenceSeriesData::GetParamValueTab(qsizetype index) const
{
    if (index < 0 || index >= static_cast<qsizetype>(FObjectData.size()))
        return nullptr;
    return &FObjectData[size_t(index)]->LoadedData();
}

void TDataSequenceSeriesData::ClearPictures()
{
    FObjectData.clear();
    FStapelPics = std::make_unique<TSVO_DataSeqPics>();
}

bool TDataSequenceSeriesData::GetMinMaxData(double& minData, double& maxData)
{
    // The first object data with pictures replaces both start values; if there is none, they
    // remain and the method returns false.
    MinValue = 1.7e38;
    MaxValue = -1.7e38;
    bool any = false;
    for (const auto& data : FObjectData) {
        // Without pictures the extremes may still be the initial 0 and would falsely pull the
        // range to zero.
        if (data->SONPics().Count() == 0)
            continue;
        any = true;
        MinValue = std::min(MinValue, data->MinValue);
        MaxValue = std::max(MaxValue, data->MaxValue);
        // The caller's range is never reset, so it can be carried over several series: 5 to 10
        // passed in and 3 to 8 here gives 3 to 10.
        minData = std::min(minData, data->MinValue);
        maxData = std::max(maxData, data->MaxValue);
    }
    return any;
}

void TDataSequenceSeriesData::StapelToSONPics()
{
    TDataSequenceObjectData* master = GetMasterObjectData();
    std::unique_ptr<TSVO_DataSeqPics> stacked = std::move(FStapelPics);
    FStapelPics = std::make_unique<TSVO_DataSeqPics>();
    if (master)
        master->ReplaceSONPics(std::move(stacked));
}
