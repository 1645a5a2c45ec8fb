#pragma once

#include "logs/ui/TLogTablePage.h"

#include <QStringList>

class TWClass_GraphicElementar;
class TWClass_ScaleParams;

// The depth-range pop-up of the scale parameters: "from", "to" and "automatic". It is accepted when
// "to" lies above "from" or "automatic" is on (else text 1037); with "automatic" on the fields
// show 0 and the automatic end, and typing in a field switches it off.
class TFRM_DLG_ScaleRange : public TLogRangePopup
{
public:
    TFRM_DLG_ScaleRange(double from, double to, bool automatic, double automaticEnd,
                        const QPoint& screenPoint, QWidget* parent = nullptr);
};

// The page-break pop-up: "User-defined" and the depth per page, which must lie above 0 while the
// box is ticked (text 2603).
class TFRMDLG_PageWrap : public TLogRangePopup
{
public:
    TFRMDLG_PageWrap(bool userBreak, double depth, const QPoint& screenPoint, QWidget* parent = nullptr);
};

// The scale of a log frame: 1 : n with its unit, a field the scale is read from, automatic
// correction and fitting, the depth range (range pop-up), page breaks (page-break pop-up), the
// dynamic ground level and the factor for depths (number pop-up).
class TWFRM_ScaleParams : public TLogTablePage
{
public:
    explicit TWFRM_ScaleParams(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;
    // Parameter 2 reloads the page.
    void RefreshPropertyFrameData(int param) override;

    // The automatic end of the range: the largest depth the enclosing group reports, 0 outside one.
    double AutomaticEnd() const;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    TWClass_ScaleParams* Scale() const;
    const TWClass_GraphicElementar* Element() const;
    void EditRange(bool focusTo, bool automatic);
    void EditPageBreak(bool userBreak);
    void EditFactor();
    void Reload();
};

// The inclination of the scale parameters: the field holding the borehole inclination, whether
// the graphic uses it, and whether 0° is vertical or horizontal.
class TWFRM_ScaleParamsAngle : public TLogTablePage
{
public:
    explicit TWFRM_ScaleParamsAngle(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    // The parent scale parameters.
    TW_Borlex* RowObject() const override;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
};

// The field names of the general-data tables of the element's object, plain and as "$" macros;
// none without an object.
QStringList ScaleFieldNames(const TWClass_GraphicElementar* element);
