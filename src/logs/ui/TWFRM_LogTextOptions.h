#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <span>

class TWClass_DrawLog;
class TWClass_Log;

// The page of a layer column's texts: which translation they are written in, whether depths
// (absolute, corrected for the inclination, with fixed decimals) and layer data are written, the
// remarks of the components at their depths and where a text stands at its layer. Bound to the
// texts object, it edits their options; the owning column and its parameter tree decide what can
// be chosen.
class TWFRM_LogTextOptions : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_LogTextOptions(QWidget* owner = nullptr);
    static std::span<const TPageControl> Controls();

    TW_Borlex* EditedObject() const override;
    // Bound to an object of another class the page stores nothing but still reports.
    bool ReportsWithoutEditedObject() const override { return true; }

protected:
    void SetupPage() override;
    bool ControlChanged(const TPageControl& row) override;
    void AfterWrite(const TPageControl& row) override;
    void RefreshStates() override;
    void ShowHelpValues() override;

private:
    // The column that owns the texts, the parameters above them.
    TWClass_DrawLog* Column() const;
    TWClass_Log* LogParams() const;
    // The column's scale parameters correct depths for the inclination.
    bool ColumnUsesAngle() const;
    // The translation type of the column's loaded object; 0 without one.
    int ObjectTranslationType() const;
    void FillTranslations(uint8_t selected);
    void FillSelectedTranslation();
};
