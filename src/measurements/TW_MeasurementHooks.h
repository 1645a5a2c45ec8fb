#pragma once

#include <cstdint>

class TWClass_MeasurementDataType;

// What the measurement data model and the database layer ask of the measurement windows: the
// question before the data model of a data type changes. The measurement frames install the
// dialog at start-up; the quiet default declines, so a model never changes without the user.
class IBorlexMeasurementDialogs
{
public:
    IBorlexMeasurementDialogs() = default;
    virtual ~IBorlexMeasurementDialogs() = default;
    IBorlexMeasurementDialogs(const IBorlexMeasurementDialogs&) = delete;
    IBorlexMeasurementDialogs& operator=(const IBorlexMeasurementDialogs&) = delete;

    // The question of the mode (6293 small to large model, 6292 large to small, 7982 a new data
    // type too wide for the small model) for the data type; true when the user chose to proceed.
    // Default: declined.
    virtual bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType);

    // The installed hook, else the quiet default.
    static IBorlexMeasurementDialogs& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static IBorlexMeasurementDialogs* Install(IBorlexMeasurementDialogs* hook);
};

// The model-change question through the installed hook.
bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType);
