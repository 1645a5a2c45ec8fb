#pragma once

#include "logs/ui/TLogTablePage.h"

class TWClass_GraphicElementar;

// The data source of a groundwater column: its layer table (automatic or chosen), the table in use,
// and the object of a multi-object frame. Every change is reported with 203.
class TWFRM_GWaterDataSource : public TLogTablePage
{
public:
    explicit TWFRM_GWaterDataSource(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    const TWClass_GraphicElementar* Element() const;
    void RefreshSelectedTable();
    void RefreshHint();
};

// How a groundwater column draws: description standard, legend, symbols, tags and their side,
// colours from the code list, the width.
class TWFRM_GWaterGraphicOptions : public TLogTablePage
{
public:
    explicit TWFRM_GWaterGraphicOptions(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
};

// The texts of a groundwater column: depth (to datum, inclination-adjusted), decimals, the two
// special texts and the font on the opaque font page.
class TWFRM_GWaterText : public TLogTablePage
{
public:
    explicit TWFRM_GWaterText(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    bool AngleFromGraphic() const;
};
