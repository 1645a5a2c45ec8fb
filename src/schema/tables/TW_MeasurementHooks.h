#pragma once

#include <QString>

#include <cstdint>

class TW_Borlex;
class TWClass_MeasurementDataType;

// The texts of a comparison of two collections in which the user takes over items from the
// right side into the left one.
struct TCompareClassesDialogTexts
{
    QString Caption;
    QString Title;
    QString HintTitle;
    QString LeftCaption;
    QString RightCaption;
    int32_t HelpId = 0;
};

// What the measurement data model and the database layer ask of the measurement windows: the
// question before the data model of a data type changes, the file dialogs of the exchange files
// and the comparison in which imported definitions are taken over. The measurement frames install
// the windows at start-up; the quiet default declines or cancels every one, so a model never
// changes without the user.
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

    // The open and save dialogs with one filter ("description|pattern"); true with the chosen
    // file. Default: cancelled.
    virtual bool ExecuteOpenDialog(const QString& filter, QString& fileName);
    virtual bool ExecuteSaveDialog(const QString& filter, QString& fileName);

    // Shows own (left) against imported (right); the user may take over items of the right side
    // into own. True when the user confirmed; when not, own is as it was before the dialog.
    // Default: cancelled.
    virtual bool CompareClassesDialog(const TCompareClassesDialogTexts& texts, TW_Borlex& own,
                                      TW_Borlex& imported);

    // The installed hook, else the quiet default.
    static IBorlexMeasurementDialogs& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static IBorlexMeasurementDialogs* Install(IBorlexMeasurementDialogs* hook);
};

// The model-change question through the installed hook.
bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType);
