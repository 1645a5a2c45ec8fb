#pragma once

#include "measurements/TW_MeasurementHooks.h"

#include <QString>

#include <vector>

// The measurement windows for tests: the model-change question answers as prepared and every
// question is kept.
class TW_FakeMeasurementDialogs : public IBorlexMeasurementDialogs
{
public:
    struct TQuestion
    {
        uint16_t Mode = 0;
        QString DataType;
    };

    bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType) override;

    bool Proceed = true;
    std::vector<TQuestion> Questions;

    // Installs the fake for its lifetime and puts back the hook it replaced.
    class TScope
    {
    public:
        explicit TScope(TW_FakeMeasurementDialogs& dialogs);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        IBorlexMeasurementDialogs* FPrevious;
    };
};
