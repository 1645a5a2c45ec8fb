#pragma once

#include "logs/ui/TLogTablePage.h"

#include <span>

class TBorlexSpinEdit;
class TWClass_DrawDataSequence;
class TWClass_ExtValueAxisRange;
class TWClass_ValueAxis;
class TWClass_ValueAxisParams;
class TWClass_ValueAxisText;

// The range pop-up of a value axis: "from", "to" (−500,000,000 to 500,000,000, eight decimals)
// and "User-defined". Without the tick the fields show the automatic range; unticking shows it
// again and typing in a field ticks the box. OK refuses "to" not above "from" while the box is
// ticked (text 1222) and stays open.
class TFRMDLG_SondUserRange : public TLogRangePopup
{
public:
    static constexpr double Limit = 500000000;

    TFRMDLG_SondUserRange(double from, double to, bool userRange, double autoFrom, double autoTo,
                          bool focusTo, const QPoint& screenPoint, QWidget* parent = nullptr);
};

// The choice between one axis for all series and an axis of each series, and whether the axis is
// offered as a quick setting.
class TWFRM_ValueAxis : public TLogTablePage
{
public:
    explicit TWFRM_ValueAxis(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// What the scale pages of a value axis share: the step and its bounds, the number of main
// divisions, the user range through its pop-up, the fixed spacing, the logarithm and the number
// format of a series axis.
class TWFRM_ValueAxisScalePage : public TLogTablePage
{
public:
    TWFRM_ValueAxisScalePage(QWidget* owner, std::span<const TLogPageRow> rows, int width, int height);

    void SetupEdits() override;

    // The bounds of a typed step: 1 to 100 on a logarithmic axis; else at most 1,000,000 and at
    // least a hundredth of a user range (0 without one).
    static void StepBounds(const TWClass_ValueAxisParams& params, double& minimum, double& maximum);
    // The step field takes those bounds.
    static void SetStepBounds(const TWClass_ValueAxisParams& params, TBorlexSpinEdit& step);
    // The measured-curve element the axis belongs to; none outside one.
    TWClass_DrawDataSequence* Element() const;

protected:
    TWClass_ValueAxisParams* Params() const;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
    // Where the range pop-up opens.
    virtual QPoint RangePoint() const;
    // The number-format panel shows only on the axis of a series; without it the page is shorter.
    virtual void ShowNumberFormat(bool shown);
    void EditUserRange(bool focusTo);

private:
    void UpdateStepBounds();
};

// The full scale page of a value axis.
class TWFRM_ValueAxisParams : public TWFRM_ValueAxisScalePage
{
public:
    explicit TWFRM_ValueAxisParams(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();
};

// The range of a superimposed series' axis.
class TWFRM_ValueAxisRange : public TWFRM_ValueAxisScalePage
{
public:
    explicit TWFRM_ValueAxisRange(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    QPoint RangePoint() const override;
    void ShowHelpValues() override;
};

// The axis of a further superimposed series with an axis of its own: the number format, the main
// divisions, the range and where the axis is drawn.
class TWFRM_DataSeqValueAxisEachSerie : public TWFRM_ValueAxisScalePage
{
public:
    explicit TWFRM_DataSeqValueAxisEachSerie(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowNumberFormat(bool shown) override;
};

// The labels of the common parameter axis: drawn or not, their number format (from the series'
// axes while they have their own) and their font.
class TWFRM_ValueAxisText : public TLogTablePage
{
public:
    explicit TWFRM_ValueAxisText(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// The extended range of a value axis: a least interval, and limits calculated from macros over
// the values of one series.
class TWFRM_ExtValueAxisRange : public TLogTablePage
{
public:
    explicit TWFRM_ExtValueAxisRange(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;

private:
    void EditLimitMacro(bool upper);
};

// The division of the depth axis of a measured-curve column: a step in metres or a number of main
// divisions, and the help ticks.
class TWFRM_DepthAxisParams : public TLogTablePage
{
public:
    explicit TWFRM_DepthAxisParams(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// The labels of the depth axis of a measured-curve column: drawn or not, as heights above datum,
// turned with the inclination (fixed when the frame draws the inclination), decimals and font.
class TWFRM_DepthAxisText : public TLogTablePage
{
public:
    explicit TWFRM_DepthAxisText(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;
    // The frame of the column draws the inclination: the labels follow it whatever is stored.
    bool AngleFromGraphic() const;

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};
