/*
 * Builds the settings pages for a chart's background, its drawn elements and the options of its
 * types from constexpr tables, in which a row places one control and usually names the property it
 * edits. Each page passes its table to TWFRM_WellSamplePage and returns the same table from
 * Table(), so the two cannot drift apart. Rows marked Custom are filled by the page itself in
 * SetupPage and, where they can be edited, stored in ControlChanged. AfterWrite carries a stored
 * change on to what depends on it, such as the tree or an axis. The pages look controls up by the
 * row's Name, so a renamed row must be renamed in the methods too.
 */
#include "charts/ui/TWFRM_WDChartTypePages.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartRose.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexImageList.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace TWFRMWDChartTypePagesDetail {

// The one switch of both layouts: the background opaque.
constexpr TPageControl OpaqueRow(uint8_t property)
{
    // Designated initializers have to follow the order in which TPageControl declares its fields,
    // and fields left out keep their defaults. Only the property number varies between the
    // layouts.
    return {.Name = "CBOpaque",
            .Kind = pck_Check,
            .Left = 8,
            .Top = 8,
            .Width = 284,
            .Height = 20,
            .Caption = 3434,
            .Property = property,
            .Code = 201,
            .Help = "1"};
}

// The two layouts need separate tables because each takes the property number from its own model
// class, even though the row is otherwise the same.
constexpr TPageControl TemplateRows[] = {OpaqueRow(TWClass_WDChartTemplate::PropBackGroundOpaque)};
constexpr TPageControl TemplateSingleChartsRows[] = {
    OpaqueRow(TWClass_WDChartTemplateSingleCharts::PropBackGroundOpaque)};

// The rows are 22 apart (8, 30, 52). The last one ends at 72 and the page is 78 high, so a further
// row also needs a larger height in the constructor.
constexpr TPageControl DesignRows[] = {
    {.Name = "CBDrawPolys",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 284,
     .Height = 20,
     .Caption = 3201,
     .Property = TWClass_WDChartDesign::PropDrawPolys,
     .Code = 201,
     .Help = "1"},
    {.Name = "CBDrawText",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 30,
     .Width = 284,
     .Height = 20,
     .Caption = 3464,
     .Property = TWClass_WDChartDesign::PropDrawTexts,
     .Code = 201,
     .Help = "1"},
    {.Name = "CBDrawSymbols",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 52,
     .Width = 284,
     .Height = 20,
     .Caption = 3199,
     .Property = TWClass_WDChartDesign::PropDrawSymbols,
     .Code = 201,
     .Help = "1"},
};

// Both radio rows name the same property and differ in Value: RdB_Bar stands for wdbar and RdB_Pie
// for wdpie. Neither has a Help entry, so ShowHelpValues sets the help state by hand.
constexpr TPageControl SingleChartsRows[] = {
    {.Name = "GBChartTypes", .Kind = pck_Group, .Left = 8, .Top = 4, .Width = 284, .Height = 70},
    {.Name = "RdB_Bar",
     .Kind = pck_Radio,
     .Left = 30,
     .Top = 16,
     .Width = 240,
     .Height = 22,
     .Caption = 1290,
     .Property = TWClass_WDSingleCharts::PropChartType,
     .Code = 201,
     .Group = "GBChartTypes",
     .Value = wdbar},
    {.Name = "RdB_Pie",
     .Kind = pck_Radio,
     .Left = 30,
     .Top = 40,
     .Width = 240,
     .Height = 22,
     .Caption = 1007,
     .Property = TWClass_WDSingleCharts::PropChartType,
     .Code = 201,
     .Group = "GBChartTypes",
     .Value = wdpie},
};

// The two label rows have no Caption because the constructor composes their texts. They sit 4
// lower than their edit fields (60 against 56, 88 against 84) so that the text lines up with the
// field's content.
constexpr TPageControl SchoellerRows[] = {
    {.Name = "cbx_StartOnAxis",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 284,
     .Height = 20,
     .Caption = 5611,
     .Property = TWClass_WDChartSchoeller::PropStartOnAxis,
     .Code = 203},
    {.Name = "cbx_EndOnAxis",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 30,
     .Width = 284,
     .Height = 20,
     .Caption = 5612,
     .Property = TWClass_WDChartSchoeller::PropEndOnAxis,
     .Code = 203},
    {.Name = "lbl_XAchse", .Kind = pck_Label, .Left = 8, .Top = 60},
    {.Name = "tbx_XAchse",
     .Kind = pck_Edit,
     .Left = 110,
     .Top = 56,
     .Width = 182,
     .Height = 22,
     .Property = TWClass_WDChartSchoeller::PropXAxisLabel,
     .Code = 201},
    {.Name = "lbl_YAchse", .Kind = pck_Label, .Left = 8, .Top = 88},
    {.Name = "tbx_YAchse",
     .Kind = pck_Edit,
     .Left = 110,
     .Top = 84,
     .Width = 182,
     .Height = 22,
     .Property = TWClass_WDChartSchoeller::PropYAxisLabel,
     .Code = 201},
};

// The area check box and its list have no Property; SetupPage fills them from the chart and the
// grain-size configuration. The two radio rows share PropDrawSum, where rbt_Summe stands for 1 and
// rbt_Verteilung for 0.
constexpr TPageControl GrainRows[] = {
    {.Name = "lbl_Hint", .Kind = pck_Label, .Left = 8, .Top = 6, .Width = 284, .Height = 64, .Caption = 5485},
    {.Name = "cbx_DrawCurveArea",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 74,
     .Width = 284,
     .Height = 20,
     .Caption = 5484,
     .Form = pcf_Colon,
     .Custom = true},
    {.Name = "ddl_CurveArea", .Kind = pck_ComboList, .Left = 8, .Top = 96, .Width = 284, .Height = 22, .Custom = true},
    {.Name = "rbt_Summe",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 128,
     .Width = 284,
     .Height = 20,
     .Caption = 5676,
     .Property = TWClass_WDChartGrain::PropDrawSum,
     .Code = 203,
     .Value = 1},
    {.Name = "rbt_Verteilung",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 150,
     .Width = 284,
     .Height = 20,
     .Caption = 5677,
     .Property = TWClass_WDChartGrain::PropDrawSum,
     .Code = 203,
     .Value = 0},
};

// The row names a property and is still Custom: SetupPage reads the value and ControlChanged
// writes it through SetFixedGrid.
constexpr TPageControl XYRows[] = {
    {.Name = "cbx_FixedGrid",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 284,
     .Height = 20,
     .Caption = 8739,
     .Property = TWClass_WDChartXY::PropFixedGrid,
     .Code = 202,
     .Custom = true,
     .Help = "1"},
};

// The distances are stored in tenths of a millimetre as 16-bit numbers: the fields take no more
// millimetres than that holds.
constexpr double LegendDistanceLimit = 3276.7;
using L = TWClass_Chart_ValueLegend;

// A distance of the legend: millimetres with one decimal in the field, tenths stored.
constexpr TPageControl MillimetreSpin(const char* name, int left, int top, uint8_t property, double min,
                                      const char* help, double max = LegendDistanceLimit, bool hidden = false)
{
    // With Scale 10, 12.5 in the field corresponds to a stored 125, and the limit 3276.7 to 32767,
    // the largest signed 16-bit number. A caller that passes a larger max would let the stored
    // number overflow.
    return {.Name = name,
            .Kind = pck_Spin,
            .Left = left,
            .Top = top,
            .Width = 90,
            .Height = 22,
            .Property = property,
            .Code = 201,
            .Min = min,
            .Max = max,
            .Decimals = 1,
            .Scale = 10,
            .Help = help,
            .Hidden = hidden};
}

// ED_Width and ED_Height occupy the same place, and ED_Height is marked hidden, so showing both
// would make them overlap. The width stops at 1000 mm, stored as 10000, well below the 16-bit
// limit. Offsets may be negative, while width and height start at 1. The alignment buttons stand
// for 0 and 2, not for consecutive numbers.
constexpr TPageControl ValueLegendRows[] = {
    {.Name = "CBDrawLegend",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 284,
     .Height = 20,
     .Caption = 1179,
     .Property = L::PropDrawLegend,
     .Code = 201,
     .Help = "1"},
    {.Name = "LBS", .Kind = pck_Label, .Left = 8, .Top = 38, .Caption = 2471, .Suffix = " (mm):"},
    {.Name = "LBX", .Kind = pck_Label, .Left = 8, .Top = 62, .Literal = "X:"},
    MillimetreSpin("ED_X", 30, 58, L::PropXOffset, -LegendDistanceLimit, "0"),
    {.Name = "LBY", .Kind = pck_Label, .Left = 150, .Top = 62, .Literal = "Y:"},
    MillimetreSpin("ED_Y", 172, 58, L::PropYOffset, -LegendDistanceLimit, "0"),
    {.Name = "LB_Width", .Kind = pck_Label, .Left = 8, .Top = 92, .Caption = 1050, .Form = pcf_Colon},
    MillimetreSpin("ED_Width", 150, 88, L::PropXWidth, 1, nullptr, 1000),
    MillimetreSpin("ED_Height", 150, 88, L::PropYHeight, 1, nullptr, LegendDistanceLimit, true),
    {.Name = "LB_Decimals", .Kind = pck_Label, .Left = 8, .Top = 120, .Caption = 7086, .Form = pcf_Colon},
    {.Name = "ED_Decimals",
     .Kind = pck_Spin,
     .Left = 150,
     .Top = 116,
     .Width = 90,
     .Height = 22,
     .Property = L::PropDecimals,
     .Code = 201,
     .Min = 0,
     .Max = 10},
    {.Name = "LB_Align", .Kind = pck_Label, .Left = 8, .Top = 148, .Caption = 1168, .Form = pcf_Colon},
    {.Name = "RBtn_Left",
     .Kind = pck_Radio,
     .Left = 150,
     .Top = 146,
     .Width = 70,
     .Height = 20,
     .Caption = 1017,
     .Property = L::PropAlign,
     .Code = 201,
     .Value = 0},
    {.Name = "RBtn_Right",
     .Kind = pck_Radio,
     .Left = 222,
     .Top = 146,
     .Width = 70,
     .Height = 20,
     .Caption = 1019,
     .Property = L::PropAlign,
     .Code = 201,
     .Value = 2},
};

} // namespace TWFRMWDChartTypePagesDetail

// ---- Layout and design ----------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartTemplate::Table()
{
    // The span only views the array. That is sound because a constexpr array at namespace scope
    // lives as long as the program, and being static the method needs no page.
    return TWFRMWDChartTypePagesDetail::TemplateRows;
}

// The size follows from the table: the row ends at 292 across and 28 down, which leaves margins of
// 8 and 6 in 300 by 34.
TWFRM_WDChartTemplate::TWFRM_WDChartTemplate(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::TemplateRows, 300, 34)
{
}

std::span<const TPageControl> TWFRM_WDChartTemplateSingleCharts::Table()
{
    return TWFRMWDChartTypePagesDetail::TemplateSingleChartsRows;
}

TWFRM_WDChartTemplateSingleCharts::TWFRM_WDChartTemplateSingleCharts(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::TemplateSingleChartsRows, 300, 34)
{
}

std::span<const TPageControl> TWFRM_WDChartDesign::Table()
{
    return TWFRMWDChartTypePagesDetail::DesignRows;
}

TWFRM_WDChartDesign::TWFRM_WDChartDesign(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::DesignRows, 300, 78)
{
}

// ---- Pie or bar -----------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDSingleCharts::Table()
{
    return TWFRMWDChartTypePagesDetail::SingleChartsRows;
}

TWFRM_WDSingleCharts::TWFRM_WDSingleCharts(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::SingleChartsRows, 300, 80)
{
    // Without an image list the buttons simply keep their captions. The bar icon has the higher
    // number, 262, although its row comes first.
    if (TBorlexImageList* images = PropImages()) {
        ControlAs<QRadioButton>("RdB_Bar")->setIcon(images->Icon(262));
        ControlAs<QRadioButton>("RdB_Pie")->setIcon(images->Icon(261));
    }
}

// The row is not checked because the only property on this page is the chart type, so any write
// calls for both refreshes. Without an edited object the tree step is skipped, but the class image
// is still refreshed.
void TWFRM_WDSingleCharts::AfterWrite(const TPageControl& /*row*/)
{
    if (TW_Borlex* charts = EditedObject())
        charts->TreeViewUI_RefreshChildNodes(false);
    RefreshClassImage();
}

void TWFRM_WDSingleCharts::ShowHelpValues()
{
    // Only the button is set here; this method does not itself write to the edited object.
    ControlAs<QRadioButton>("RdB_Pie")->setChecked(true);
}

// ---- Schoeller ------------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartSchoeller::Table()
{
    return TWFRMWDChartTypePagesDetail::SchoellerRows;
}

TWFRM_WDChartSchoeller::TWFRM_WDChartSchoeller(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::SchoellerRows, 300, 112)
{
    // "Text X-axis:" and "Text Y-axis:".
    ControlAs<QLabel>("lbl_XAchse")->setText(LocalizedString(1118) + u' ' + LocalizedStringColon(1279));
    ControlAs<QLabel>("lbl_YAchse")->setText(LocalizedString(1118) + u' ' + LocalizedStringColon(1275));
}

// SetXAxis takes no arguments and so depends on what the chart already holds, which is why it is
// called after the write. Editing an axis text leaves the axis alone. The cast gives null for a
// missing object or one of another class, and then nothing happens.
void TWFRM_WDChartSchoeller::AfterWrite(const TPageControl& row)
{
    auto* chart = dynamic_cast<TWClass_WDChartSchoeller*>(EditedObject());
    if (chart && (row.Property == TWClass_WDChartSchoeller::PropStartOnAxis ||
                  row.Property == TWClass_WDChartSchoeller::PropEndOnAxis))
        chart->SetXAxis();
}

// ---- Grain size -----------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartGrain::Table()
{
    return TWFRMWDChartTypePagesDetail::GrainRows;
}

TWFRM_WDChartGrain::TWFRM_WDChartGrain(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::GrainRows, 300, 176)
{
}

void TWFRM_WDChartGrain::SetupPage()
{
    const auto* chart = dynamic_cast<const TWClass_WDChartGrain*>(EditedObject());
    // Without a grain-size chart the controls stay as they are, including entries from an earlier
    // call.
    if (!chart)
        return;
    // Only the value 1 ticks the box; any other number shows it unticked.
    ControlAs<QCheckBox>("cbx_DrawCurveArea")->setChecked(chart->DrawCurveArea() == 1);
    auto* curves = ControlAs<TBorlexComboBox>("ddl_CurveArea");
    // Clearing first keeps a repeated call from listing the curves twice.
    curves->clear();
    if (const TWClass_GrainConfCurvesAreas* configured = SharedGrainConfiguration().CurvesAreas())
        for (qsizetype i = 0; i < configured->Count(); ++i)
            if (const TWClass_GrainConfCurveAreas* curve = configured->Item(i))
                curves->addItem(curve->Name());
    // The stored curve is looked up by name, not by its position in the configuration, because
    // null entries are skipped above. If the second of three items is null, the third becomes list
    // entry 1, not 2.
    const QString stored = chart->CurveArea() ? chart->CurveArea()->Name() : QString();
    int index = curves->findText(stored);
    if (index < 0 && !stored.isEmpty()) {
        // A curve the configuration does not hold (or not yet) is shown by its stored name.
        curves->addItem(stored);
        // The added name is the last entry: with three configured curves it gets index 3.
        index = curves->count() - 1;
    }
    // An index of -1, when no curve is stored and no entry matches, leaves the list without a
    // selection.
    curves->setCurrentIndex(index);
}

void TWFRM_WDChartGrain::RefreshStates()
{
    // The area curve is chosen where the configuration is edited; here it is only shown.
    Control(u"cbx_DrawCurveArea"_s)->setEnabled(false);
    // The page has no ControlChanged of its own and these rows have no property, so a choice made
    // here would have nowhere to go.
    Control(u"ddl_CurveArea"_s)->setEnabled(false);
}

// ---- XY -------------------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartXY::Table()
{
    return TWFRMWDChartTypePagesDetail::XYRows;
}

TWFRM_WDChartXY::TWFRM_WDChartXY(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::XYRows, 300, 34)
{
}

void TWFRM_WDChartXY::SetupPage()
{
    const auto* chart = dynamic_cast<const TWClass_WDChartXY*>(EditedObject());
    // Without an XY chart the box is shown unticked.
    ControlAs<QCheckBox>("cbx_FixedGrid")->setChecked(chart && chart->FixedGrid());
}

bool TWFRM_WDChartXY::ControlChanged(const TPageControl& row)
{
    // The row serves only to find the check box, and its state always goes to the fixed grid. A
    // second Custom row on this page would need its own branch here.
    auto* chart = dynamic_cast<TWClass_WDChartXY*>(EditedObject());
    const bool fixed = ControlAs<QCheckBox>(row.Name)->isChecked();
    // An unchanged value counts as no change. This also covers a signal raised when SetupPage sets
    // the box, since the box then already agrees with the chart.
    if (!chart || chart->FixedGrid() == fixed)
        return false;
    chart->SetFixedGrid(fixed);
    return true;
}

// ---- Value legend ---------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_Chart_ValueLegend::Table()
{
    return TWFRMWDChartTypePagesDetail::ValueLegendRows;
}

// The table alone describes this page, with no overrides. Its lowest controls, the alignment
// buttons, end at 166, which leaves 8 below them in the height of 174.
TWFRM_Chart_ValueLegend::TWFRM_Chart_ValueLegend(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartTypePagesDetail::ValueLegendRows, 300, 174)
{
}
