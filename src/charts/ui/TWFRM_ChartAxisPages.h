#pragma once

#include "logs/ui/TLogTablePage.h"

#include <cstdint>
#include <span>

class TWClass_DiagParam;
class TWClass_ValueAxisParams;
class TWClass_WDChartParameter;

// Which controls of the axis-scale page take input: the range fields only with a user range, the
// rounding only with an automatic one, its minimum only while rounding is on too.
struct TChartAxisRangeEnabling
{
    bool UserEdits = false;
    bool Round = false;
    bool MinPercent = false;
};
TChartAxisRangeEnabling ChartAxisRangeEnabling(bool userRange, bool roundAuto);

// The formula edit of an XY chart's X axis serves only while the records do not build the
// categories; the category controls only while they do.
struct TChartCategoryEnabling
{
    bool Formula = true;
    bool Categories = false;
};
TChartCategoryEnabling ChartCategoryEnabling(bool recordsBuildCategories);

// The label angle in whole degrees from tenths of a degree, the remainder dropped (455 is 45).
int ChartAngleDegrees(uint16_t tenths);
// The parameter name a typed assignment stands for: the trimmed text inside its last pair of
// square brackets ("Nitrat   [WAN:NO3]" is "WAN:NO3").
QString ChartDiagParameterName(const QString& typed);

// The scale of a chart's value axis: automatic or user range (edited in the range dialog), the
// main divisions by interval or by number, help ticks, logarithm, mirroring and the number format.
class TWFRM_WDChartAxisScale : public TLogTablePage
{
public:
    explicit TWFRM_WDChartAxisScale(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    TWClass_ValueAxisParams* Params() const;
    void SetMainIntervalLimits();
    void EditUserRange(bool focusTo);
};

// The formula and labelling of a chart parameter, and at which edges an axis is drawn. Bound to an
// axis it edits the axis' parameter.
class TWFRM_WDChartParameter : public TLogTablePage
{
public:
    explicit TWFRM_WDChartParameter(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    TWFRM_WDChartParameter(QWidget* owner, std::span<const TLogPageRow> rows, int width, int height);
    TW_Borlex* RowObject() const override;
    TWClass_WDChartParameter* Parameter() const;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
    // The draw panel and the labelling panel follow the parameter's place.
    virtual void ArrangePanels();
    // The macro editor on the text property; on OK the field shows it and it is stored.
    void EditMacro(const char* field, uint8_t ident, const QString& caption, uint8_t macroType);
};

// The X axis of an XY chart: the parameter page with the categories the records may build.
class TWFRM_WDXYChartXAxisParameter : public TWFRM_WDChartParameter
{
public:
    explicit TWFRM_WDXYChartXAxisParameter(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
};

// The axis of a Stiff chart: its right and left labels and the edges it is drawn at.
class TWFRM_WDStiffChartXAxisParameter : public TWFRM_WDChartParameter
{
public:
    explicit TWFRM_WDStiffChartXAxisParameter(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
    void ArrangePanels() override;
};

// A parameter that is a formula with a title: of a Schoeller chart, of a pie or bar chart (or a
// row of a Stiff chart). The formula is edited only in the macro editor.
class TWFRM_FormulaTitleParam : public TLogTablePage
{
public:
    TWFRM_FormulaTitleParam(QWidget* owner, std::span<const TLogPageRow> rows, uint16_t hintText = 3366);

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
    // After the formula editor has closed, confirmed or not.
    virtual void AfterFormulaEdit() = 0;
    void EditFormula();
};

class TWFRM_SchoellerChartParam : public TWFRM_FormulaTitleParam
{
public:
    explicit TWFRM_SchoellerChartParam(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void AfterFormulaEdit() override;
};

class TWFRM_SingleChartParam : public TWFRM_FormulaTitleParam
{
public:
    explicit TWFRM_SingleChartParam(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void AfterFormulaEdit() override;

private:
    bool UnderStiffChart() const;
};

// The value parameter of a rose chart: its label and its formula.
class TWFRM_ValueParam : public TWFRM_FormulaTitleParam
{
public:
    explicit TWFRM_ValueParam(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override {}
    void AfterFormulaEdit() override {}
};

// Which database parameter one value of a water analysis is read from: shown as "[name]", typed
// as "long name [name]" or chosen in the parameter picker.
class TWFRM_DiagParam : public TLogTablePage
{
public:
    explicit TWFRM_DiagParam(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;

private:
    void PickParameter();
};
