#pragma once

#include "logs/ui/TLogTablePage.h"

class TWClass_DataSeqCurve;
class TWClass_DataSeqCurveLegend;

// The curve of a series: closed to its axis, broken over unmeasured stretches (unless the break is
// set for all series, which then shows here and cannot be changed), and coloured from a chart's
// series or from a colour data sequence.
class TWFRM_DataSeqCurve : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqCurve(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    TW_Borlex* RowObjectFor(const TLogPageRow& row) const override;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    TWClass_DataSeqCurve* Curve() const;
    TWClass_DataSeqCurveLegend* Legend() const;
    // The break for all series, with its distance; off and 0 outside a series arrangement.
    bool CutForAll(double& distance) const;
    bool Checked(const char* name) const;
    void EditDistance();
    void ChooseChart();
    void ChooseParameter();
};

// The size of a series' symbols in millimetres (stored in tenths).
class TWFRM_DataSeqSymbol : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqSymbol(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
};

// The link of a series with a second parameter: the differences labelled with their decimals, or,
// on a curve or bar series, a band up to the second parameter.
class TWFRM_DataSeqLink : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqLink(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    // Shows the page as the band of a curve or bar series, or as the labelled link.
    void ShowAsBand(bool band);
};

// The peak values of a series: shown or not, their font and their tag line.
class TWFRM_DataSeqPeakValues : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqPeakValues(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
};

// The angle of a series' symbols: the parameter (or formula) giving it, an optional formula on its
// values, where 0 degrees lies and the turning sense.
class TWfrm_DataSeqAngleParam : public TLogTablePage
{
public:
    explicit TWfrm_DataSeqAngleParam(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    void ChooseParameter();
    void EditFormula();
};
