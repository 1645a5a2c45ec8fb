#pragma once

#include "logs/ui/TLogTablePage.h"

#include <span>

class IChartDesignAxes;

// What the design pages share: the chart that places the edited element (none outside a chart),
// found when the element is bound.
class TWFRM_ChartDesignPage : public TLogTablePage
{
public:
    TWFRM_ChartDesignPage(QWidget* owner, std::span<const TLogPageRow> rows, int width, int height);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    IChartDesignAxes* DesignAxes() const { return FDesignAxes; }

protected:
    // The absolute-coordinates box shows the stored flag only where the chart allows axis values.
    void ShowAbsoluteBox(const char* name, bool stored);
    // The name field: trailing blanks removed, the tree caption refreshed.
    bool StoreName(const TLogPageRow& row, TW_Borlex& object);

private:
    IChartDesignAxes* FDesignAxes = nullptr;
};

// A free polyline (area) of a chart: name, the formula and decimals of its label, axis values or
// relative positions for its points, and clipping at the chart border.
class TWFRM_UserPolyline : public TWFRM_ChartDesignPage
{
public:
    explicit TWFRM_UserPolyline(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
};

// A free symbol of a chart: name, position, size, axis values or relative position, clipping.
class TWFRM_UserSymbol : public TWFRM_ChartDesignPage
{
public:
    explicit TWFRM_UserSymbol(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    void SetPositionIncrement(bool absolute);
};

// A point of a polyline at a relative position of the chart area; beside it the same point in
// the values of the chart's design axes, where the chart has them.
class TWFRM_PolyPointR01 : public TWFRM_ChartDesignPage
{
public:
    explicit TWFRM_PolyPointR01(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    void ShowAxisValues();
};
