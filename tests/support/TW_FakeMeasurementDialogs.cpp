/*
 * Answers the measurement dialogs from prepared fields and records what was asked, without opening
 * a window. The fake takes effect as a hook only while a TScope holds it installed.
 */
#include "TW_FakeMeasurementDialogs.h"

#include "measurements/model/TW_MeasurementDataType.h"

bool TW_FakeMeasurementDialogs::AskDataTypeModelChange(uint16_t mode,
                                                       const TWClass_MeasurementDataType& dataType)
{
    // Only the descriptor text is kept, so the question can be checked without the data type
    // object.
    Questions.push_back({mode, dataType.Descriptor()});
    return Proceed;
}

bool TW_FakeMeasurementDialogs::ExecuteOpenDialog(const QString& filter, QString& fileName)
{
    Filters.append(filter);
    // Cancelling leaves the caller's fileName untouched.
    if (FileName.isEmpty())
        return false;
    fileName = FileName;
    return true;
}

bool TW_FakeMeasurementDialogs::ExecuteSaveDialog(const QString& filter, QString& fileName)
{
    // Open and save share FileName and Filters, so a test that uses both tells them apart only by
    // filter and order.
    return ExecuteOpenDialog(filter, fileName);
}

bool TW_FakeMeasurementDialogs::CompareClassesDialog(const TCompareClassesDialogTexts& texts, TW_Borlex& own,
                                                     TW_Borlex& imported)
{
    Comparisons.push_back(texts);
    // An unset std::function would throw when called, hence the test.
    return Compare ? Compare(own, imported) : false;
}

TW_FakeMeasurementDialogs::TScope::TScope(TW_FakeMeasurementDialogs& dialogs)
    : FPrevious(IBorlexMeasurementDialogs::Install(&dialogs))
{
}

TW_FakeMeasurementDialogs::TScope::~TScope()
{
    IBorlexMeasurementDialogs::Install(FPrevious);
}
