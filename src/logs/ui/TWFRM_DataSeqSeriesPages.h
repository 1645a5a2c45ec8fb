#pragma once

#include "logs/ui/TLogTablePage.h"
#include "logs/ui/TWFRM_LayerColumnPage.h"

class TWClass_DataSeqSeriesOptions;

// One series of a measured-curve column: a title of its own in place of the parameter's name
// (change 202). The series type is fixed and not offered.
class TWFRM_DataSeqSerie : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_DataSeqSerie(QWidget* owner = nullptr);

    static std::span<const TLayerPageControl> ControlRows();

protected:
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
};

// How the series of a measured-curve column are arranged: original or stacked (to 100 %),
// superimposed or each in a column of its own with its width and spacing, and whether each
// series draws its own parameter axis.
class TWFRM_DataSeqDrawSeries : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqDrawSeries(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    TW_Borlex* RowObject() const override;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    TWClass_DataSeqSeriesOptions* Options() const;
    bool Checked(const char* name) const;
};

// The settings for all series of a measured-curve column: curves broken over unmeasured
// stretches from a distance on (entered in the number dialog), and the original drawing order.
class TWFRM_DataSeqSeriesExtOptions : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqSeriesExtOptions(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    void EditDistance();
};
