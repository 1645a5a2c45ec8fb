#pragma once

// The page of the time-line assistant of the quick view: the time window, the Y scale, breaks,
// symbols, the two line switches and the free lines of the working copy. Changes reach the
// chart only while "Refresh automatically" is ticked, or when "Refresh" is pressed.

#include "logs/ui/TLogTablePage.h"

#include <QList>

class QListWidget;
class TBorlexButton;
class TBorlexGDIComboBox;
class TBorlexPageControl;
class TBorlexSpeedButton;
class TWClass_Line;
class TWClass_QVC_TimeLine_Wizzard;
class TWClass_WDTimeLineFixedLine;
class TWClass_WDTimeLineSerie;

class TWFRM_QVC_TimeLine_Wizzard : public TLogTablePage
{
public:
    explicit TWFRM_QVC_TimeLine_Wizzard(QWidget* owner = nullptr);

    void SetupEdits() override;

    QListWidget* FreeLines() const { return FCheckLBFreeLines; }

protected:
    TW_Borlex* RowObjectFor(const TLogPageRow& row) const override;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;

private:
    TWClass_QVC_TimeLine_Wizzard* Selector() const;
    TWClass_WDTimeLineSerie* CurrentSerie() const;
    // The free line of the list's row; none.
    TWClass_WDTimeLineFixedLine* FixedLineAt(int row) const;
    void Report(uint16_t code);
    void EditDate(const char* name, uint8_t ident);
    void TakeAutomaticScale();
    void ShowFreeLine(int row);
    void FreeLineChecked(int row);

    TBorlexPageControl* FTabs = nullptr;
    TBorlexSpeedButton* FSBtn1 = nullptr;
    QListWidget* FCheckLBFreeLines = nullptr;
    TBorlexGDIComboBox* FColorBox = nullptr;
    TBorlexGDIComboBox* FTypeBox = nullptr;
    TBorlexButton* FBtnRefresh = nullptr;
    QList<TW_Borlex*> FFreeLineSeries;
    TWClass_Line* FCurrentLine = nullptr;
    bool FShowingLine = false;
};
