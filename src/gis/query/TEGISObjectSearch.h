#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TW_GisLayerVector;

// Which objects of its layer a layer source takes.
enum TTSQLayerSourceType : uint8_t
{
    lst_activeSelection,
    lst_Condition,
    lst_allObjects,
};

// What a search of a layer source delivers: the uids of the source layer's objects found, or the
// one merged shape of them (then HasGeneratedResult). Each search writes its own.
struct TThreadResultObj
{
    std::vector<int64_t> ResultUIDs;
    bool HasGeneratedResult = false;
    std::unique_ptr<TW_GisShape> Merged;
    int ResultCounter() const { return static_cast<int>(ResultUIDs.size()); }
};

// The objects of a layer as a search sees them, taken on the main thread when the search starts:
// the worker never reads the layer itself, which the user may change meanwhile.
struct TGisLayerSnapshot
{
    struct TObject
    {
        int64_t Uid = 0;
        bool Selected = false;
        TGisShapeType Type = TGisShapeType::Unknown;
        std::vector<std::vector<TGisPoint3D>> Parts;
        std::vector<QVariant> Values;
    };
    QStringList FieldNames;
    std::vector<TObject> Objects;

    // The objects that are not hidden by the layer's scope, each with its field values.
    static std::shared_ptr<const TGisLayerSnapshot> Take(const TW_GisLayerVector& layer);
};

// The worker that collects the objects of a layer source (the selected ones, those meeting the
// condition, or all) from a snapshot, and merges them into one shape when asked. Told to stop, it
// ends after the current object and delivers nothing. The finish is told on the main thread.
class TEGISObjectSearch : public QThread
{
public:
    TEGISObjectSearch(std::shared_ptr<const TGisLayerSnapshot> snapshot, TTSQLayerSourceType sourceType,
                      const QString& condition, bool merge);
    ~TEGISObjectSearch() override;

    void Stop() { FStopped = true; }
    bool Stopped() const { return FStopped; }
    // The result; read only after the thread has ended.
    std::shared_ptr<TThreadResultObj> Result() const { return FResult; }
    // The error text of a condition that does not read; read after the end.
    const QStringList& Errors() const { return FErrors; }
    // Runs on the main thread once the thread has ended (queued to the application object).
    std::function<void()> OnFinishedMainThread;
    // The number its layer source gave it.
    uint64_t SearchId = 0;

protected:
    void run() override;

private:
    std::shared_ptr<const TGisLayerSnapshot> FSnapshot;
    TTSQLayerSourceType FSourceType;
    QString FCondition;
    bool FMerge;
    std::atomic<bool> FStopped{false};
    std::shared_ptr<TThreadResultObj> FResult;
    QStringList FErrors;
};
