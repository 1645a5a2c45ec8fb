#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <functional>
#include <memory>

class QTimer;
class TPJO_Database;
class TWClass_MeasurementDataType;
class TWClass_MesdataDataTypeInfo;

// Counts the records of a time-series data type interval by interval for the time-line ruler of
// the measurement editor: it decides the range that is loaded first from the register statistics
// and a record limit, then counts one window of intervals after the other, newest first, each on
// the main thread after a pause of 200 ms so that the editor stays usable.
class TWClass_MesdataDataTypeInfoLoader : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesdataDataTypeInfoLoader)

    enum : uint8_t
    {
        PropDataTypeInfo = 1,
    };

    TWClass_MesdataDataTypeInfoLoader();
    ~TWClass_MesdataDataTypeInfoLoader() override;

    void InitProperties() override;

    TWClass_MesdataDataTypeInfo* DataTypeInfo() const;
    // Not owned.
    const TWClass_MeasurementDataType* DataType = nullptr;
    TPJO_Database* Database = nullptr;

    // The statistics and the first load range (a second call starts afresh).
    void Initalize();
    // Takes the user's last ruler range when it lies within the data (-1: none remembered).
    bool CheckAssignLastUserRulerInterval(double minDate, double maxDate, bool maxDateSet);
    // Schedules the next window, or classifies the intervals when all are counted.
    void ReadInfos();
    // Stops the counting: a pending window is not read.
    void Cancel();
    // A window is waiting for its timer.
    bool WindowPending() const;
    // Why the counting stopped early (a window could not be read); empty otherwise.
    QString LastLoadError;
    // Told at once when a window could not be read, with LastLoadError.
    std::function<void(const QString&)> OnLoadError;

private:
    void OnLoaderTimer();
    void LoadIntervalTimes();

    std::unique_ptr<QTimer> FLoaderTimer;
    bool FInCancel = false;
};
