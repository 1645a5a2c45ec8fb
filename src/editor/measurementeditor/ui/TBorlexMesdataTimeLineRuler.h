#pragma once

#include "editor/measurementeditor/TMesdataTimeLineRulerGeometry.h"
#include "gui/TBorlexPanel.h"

#include <QImage>

#include <functional>

class QCalendarWidget;
class QLabel;
class TBorlexDateEdit;
class TBorlexSpeedButton;
class TMeasurementsPainter;

// The time-line ruler above a page of the measurement editor: how the records of the data type are
// spread over time (a strip of coloured columns with their hints), the range bar with its two
// handles on the track, the earlier and later steps, start and end dates entered by calendar,
// date dialog or date fields, and the estimates for the chosen range. Its geometry does the
// arithmetic; the owner reloads on OnRangeChanged and reports the loaded count back.
class TBorlexMesdataTimeLineRuler : public TBorlexPanel
{
public:
    explicit TBorlexMesdataTimeLineRuler(QWidget* parent = nullptr);
    ~TBorlexMesdataTimeLineRuler() override;

    void Connect(TWClass_MesdataDataTypeInfo* info);
    void DisConnect();
    bool IsConnected() const { return FGeometry.Info() != nullptr; }
    void LanguageChanged();
    void SetRulerRangeEditType(TMesEditRulerRangeEditType type);
    void SetLoadedRecordCount(int32_t count);
    // Why the records could not be counted to the end (empty: they were); Connect forgets it.
    void ShowLoadError(const QString& text);

    const TMesdataTimeLineRulerGeometry& Geometry() const { return FGeometry; }
    std::function<bool()> OnRangeChangeAllowed;
    std::function<void()> OnRangeChanged;

    // ---- What the ruler shows
    QWidget* Strip() const;
    TBorlexSpeedButton* Bar() const { return FRulerRange; }
    TBorlexSpeedButton* LeftHandle() const { return FRulerLeft; }
    TBorlexSpeedButton* RightHandle() const { return FRulerRight; }
    TBorlexSpeedButton* EarlierButton() const { return FButtonPrevInterval; }
    TBorlexSpeedButton* LaterButton() const { return FButtonNextInterval; }
    TBorlexSpeedButton* StartButton() const { return FButtonStartTimeStamp; }
    TBorlexSpeedButton* EndButton() const { return FButtonEndTimeStamp; }
    TBorlexDateEdit* StartEdit() const { return FStartTimeStampEdit; }
    TBorlexDateEdit* EndEdit() const { return FEndTimeStampEdit; }
    QLabel* RangeCaption() const { return FRulerLabelRange; }
    QLabel* CountLabel() const { return FCountLabel; }
    QLabel* MemoryLabel() const { return FMemoryLabel; }
    QLabel* TimeLabel() const { return FTimeLabel; }
    QLabel* StatCount() const { return FLabelRecordCount; }
    QLabel* StatMin() const { return FLabelMinDate; }
    QLabel* StatMax() const { return FLabelMaxDate; }
    // The open calendar of the calendar entry mode; none.
    QCalendarWidget* Calendar() const { return FCalendar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Guarded(const std::function<void()>& handler);
    void Arrange();
    void PlaceBar();
    void UpdateRangeInfo(int32_t recordCount, bool useStoredRange);
    void EnableRulerButtons();
    void WriteDateEdits();
    void ValidateDateEdits();
    void ButtonClicked(TBorlexSpeedButton* button);
    void AskDate(bool start);
    void OpenCalendar(bool start);
    void DateEntered(bool start, double date);
    void RangeChanged();
    void ShowStatCount();

    TMesdataTimeLineRulerGeometry FGeometry;
    QWidget* FPanelStat = nullptr;
    QLabel* FLabelMinDate = nullptr;
    QLabel* FLabelRecordCount = nullptr;
    QLabel* FLabelMaxDate = nullptr;
    TMeasurementsPainter* FMeasurementsPainter = nullptr;
    QWidget* FPanelRulerUI = nullptr;
    QWidget* FPanelRulerLeft = nullptr;
    QWidget* FPanelRulerRight = nullptr;
    QWidget* FRulerPanel = nullptr;
    QLabel* FRulerLabelRange = nullptr;
    QWidget* FRulerInfoPanel = nullptr;
    QLabel* FCountPicture = nullptr;
    QLabel* FCountLabel = nullptr;
    QLabel* FMemoryPicture = nullptr;
    QLabel* FMemoryLabel = nullptr;
    QLabel* FTimePicture = nullptr;
    QLabel* FTimeLabel = nullptr;
    QFrame* FRulerBevel = nullptr;
    TBorlexSpeedButton* FRulerRange = nullptr;
    TBorlexSpeedButton* FRulerLeft = nullptr;
    TBorlexSpeedButton* FRulerRight = nullptr;
    TBorlexSpeedButton* FButtonPrevInterval = nullptr;
    TBorlexSpeedButton* FButtonNextInterval = nullptr;
    TBorlexSpeedButton* FButtonStartTimeStamp = nullptr;
    TBorlexSpeedButton* FButtonEndTimeStamp = nullptr;
    TBorlexDateEdit* FStartTimeStampEdit = nullptr;
    TBorlexDateEdit* FEndTimeStampEdit = nullptr;
    QWidget* FRulerLeftShape = nullptr;
    QWidget* FRulerRightShape = nullptr;
    QCalendarWidget* FCalendar = nullptr;
    bool FInUpdateTimeStampEdit = false;
    QString FLoadError;
};
