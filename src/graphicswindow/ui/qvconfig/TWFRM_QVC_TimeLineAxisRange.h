#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexLabel;
class TWClass_QVC_TimeLineAxisRange;

// The quick setting of a time line's time range: start and end as date, hours and minutes, each
// chosen in the date-time dialog that entering the field or its button opens (change 203 on OK).
class TWFRM_QVC_TimeLineAxisRange : public TW3PropertyFrame
{
public:
    static constexpr uint16_t RangeChange = 203;

    explicit TWFRM_QVC_TimeLineAxisRange(QWidget* owner = nullptr);

    void SetupEdits() override;
    // A date of the previous year and the first day of the current year.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The date-time dialog of the start (or the end), as entering its field opens it.
    void EditTime(bool end);

    TBorlexButtonEdit* EdVon() const { return FEdVon; }
    TBorlexButtonEdit* EdBis() const { return FEdBis; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_QVC_TimeLineAxisRange* Setting() const;
    TBorlexButtonEdit* MakeTimeEdit(const QString& name, const QString& labelName, uint16_t caption, int top);

    TBorlexButtonEdit* FEdVon = nullptr;
    TBorlexButtonEdit* FEdBis = nullptr;
    bool FInDialog = false;
};
