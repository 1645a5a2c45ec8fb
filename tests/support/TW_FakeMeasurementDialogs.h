#pragma once

#include "schema/tables/TW_MeasurementHooks.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The measurement windows for tests: every question answers as prepared and is kept.
class TW_FakeMeasurementDialogs : public IBorlexMeasurementDialogs
{
public:
    struct TQuestion
    {
        uint16_t Mode = 0;
        QString DataType;
    };

    bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType) override;
    // The file dialogs answer FileName, or cancel when it is empty; each filter is kept.
    bool ExecuteOpenDialog(const QString& filter, QString& fileName) override;
    bool ExecuteSaveDialog(const QString& filter, QString& fileName) override;
    // Runs Compare (when set) on the two sides and answers its result; false without one.
    bool CompareClassesDialog(const TCompareClassesDialogTexts& texts, TW_Borlex& own,
                              TW_Borlex& imported) override;

    bool Proceed = true;
    std::vector<TQuestion> Questions;
    QString FileName;
    QStringList Filters;
    std::function<bool(TW_Borlex& own, TW_Borlex& imported)> Compare;
    std::vector<TCompareClassesDialogTexts> Comparisons;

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
