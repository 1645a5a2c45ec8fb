/*
 * Builds two property trees of a chart, the layout with its lines and label styles and the design
 * with the user's own drawings, and uses the design's polylines to classify the points of a
 * series. In the layout, InitProperties notes which children are new and CheckPropertyValues then
 * gives just those their defaults. In the design, both calculations prepare the polyline regions,
 * look up the polyline around each point and release the regions on return. One writes formula
 * results into a table, the other recolours legend pictures from the sign of the polyline's
 * outline.
 */
#include "charts/model/TW_WDChartTemplate.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "commands/TBorlexProgramFlags.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_UserSymbols.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WDChartTemplate, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartDesign, TW_Borlex)

namespace TWWDChartTemplateDetail {

// 0xC0C0C0 in decimal. The three colour bytes are equal, so the value reads the same in RGB and
// BGR order.
constexpr int32_t Silver = 12632256;

// Releases the prepared regions of the polylines however the classification ends.
class TRegionGuard
{
public:
    // Only a reference is kept, so the polylines must outlive the guard. The calculations below
    // call AreaOfValue only while a guard is alive.
    explicit TRegionGuard(TWClass_UserPolyLines& polyLines) : FPolyLines(polyLines) { FPolyLines.PrepareRegions1000(); }
    ~TRegionGuard() { FPolyLines.DeleteRegions1000(); }
    // A copy would run the destructor a second time and delete the regions while the first guard
    // is still in use.
    TRegionGuard(const TRegionGuard&) = delete;
    TRegionGuard& operator=(const TRegionGuard&) = delete;

private:
    TWClass_UserPolyLines& FPolyLines;
};

// The flag tells a missing sign from a sign whose colour is 0, since both return 0.
// CalculateLegend depends on that difference; ClassificationFormula accepts the 0 either way.
uint32_t MasterColorOf(const TWClass_UserPolyLine& polyLine, bool& found)
{
    const TWClass_SignOutLine* outline = polyLine.SignOutLine();
    const TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    found = sign != nullptr;
    return sign ? sign->GetMasterColor() : 0;
}

// Every occurrence of the marker, in any letter case.
void ReplaceMarker(QString& text, const QString& marker, const QString& value)
{
    text.replace(marker, value, Qt::CaseInsensitive);
}

} // namespace TWWDChartTemplateDetail

// --- Template ---

void TWClass_WDChartTemplate::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TextDrawOption>(PropLabels, 1);
    // The result is kept as a flag because the defaults are not set here but later, in
    // CheckPropertyValues.
    FNewParameters = InitBorlexClass<TWClass_TextDrawOption>(PropParameters, 2);
    InitBorlexClass<TWClass_Line>(PropContour, 3);
    FNewMainDivisions = InitBorlexClass<TWClass_Line>(PropMainDivisions, 4);
    // The number passed is not the property id: PropHelpDivisions is 5 and passes 6,
    // PropMainOuterLine is 7 and passes 5. Keep the two apart when adding a child.
    FNewHelpDivisions = InitBorlexClass<TWClass_Line>(PropHelpDivisions, 6);
    InitProperty<TW_PropertyByte>(PropBackGroundOpaque);
    FNewMainOuterLine = InitBorlexClass<TWClass_Line>(PropMainOuterLine, 5);
    FNewHelpOuterLine = InitBorlexClass<TWClass_Line>(PropHelpOuterLine, 7);
}

void TWClass_WDChartTemplate::CheckPropertyValues()
{
    using namespace TWWDChartTemplateDetail;
    TW_Borlex::CheckPropertyValues();
    // std::exchange reads and clears the flag in one step, so a second call leaves bold and size
    // as the user has set them. In the conditions below it also stands first, so a flag is cleared
    // even when its child is missing.
    if (std::exchange(FNewParameters, false))
        if (TWClass_Font* font = Parameters() ? Parameters()->Font() : nullptr) {
            font->SetFontBold(true);
            font->SetFontSize(9);
        }
    if (std::exchange(FNewMainDivisions, false) && MainDivisions())
        MainDivisions()->SetColor(Silver);
    if (std::exchange(FNewHelpDivisions, false) && HelpDivisions()) {
        HelpDivisions()->SetStyle(3);
        HelpDivisions()->SetColor(Silver);
    }
    // The outer line starts from the contour as it is at this moment; a later change of the
    // contour is not carried over here. Without a contour the line keeps its own values.
    if (std::exchange(FNewMainOuterLine, false) && MainOuterLine() && Contour())
        MainOuterLine()->AssignProperties(Contour());
    if (std::exchange(FNewHelpOuterLine, false) && HelpOuterLine() && Contour())
        HelpOuterLine()->AssignProperties(Contour());
}

QString TWClass_WDChartTemplate::GetUserClassName() const
{
    return LocalizedString(3312);
}

void TWClass_WDChartTemplate::TreeViewUI_CreateChildNodes()
{
    // The chart type decides which nodes make sense, and it is reached through the enclosing
    // parameters. A layout without them shows no child nodes.
    const auto* params = static_cast<const TWClass_WDChartParams*>(GetParentClass(TWClass_WDChartParams::StaticClass()));
    if (!params)
        return;
    const TWClass_WDChart* chart = params->WDChart();
    // Without a chart the type is neither rose nor circle, so all seven children are offered.
    const TCTO_DiagrammTyp type = chart ? chart->ChartType() : wdtUnknown;
    const bool rose = type == wdtRose;
    const bool circle = type == wdtCircle;
    const auto add = [this](TW_Borlex* child) {
        if (child)
            TreeViewUI_AddChildClass(child);
    };
    if (!rose)
        add(Labels());
    if (!circle)
        add(Parameters());
    add(Contour());
    add(MainDivisions());
    add(HelpDivisions());
    if (!rose && !circle) {
        add(MainOuterLine());
        add(HelpOuterLine());
    }
}

TWClass_TextDrawOption* TWClass_WDChartTemplate::Labels() const
{
    return ChildAs<TWClass_TextDrawOption>(PropLabels);
}

TWClass_TextDrawOption* TWClass_WDChartTemplate::Parameters() const
{
    return ChildAs<TWClass_TextDrawOption>(PropParameters);
}

TWClass_Line* TWClass_WDChartTemplate::Contour() const
{
    return ChildAs<TWClass_Line>(PropContour);
}

TWClass_Line* TWClass_WDChartTemplate::MainDivisions() const
{
    return ChildAs<TWClass_Line>(PropMainDivisions);
}

TWClass_Line* TWClass_WDChartTemplate::HelpDivisions() const
{
    return ChildAs<TWClass_Line>(PropHelpDivisions);
}

TWClass_Line* TWClass_WDChartTemplate::MainOuterLine() const
{
    return ChildAs<TWClass_Line>(PropMainOuterLine);
}

TWClass_Line* TWClass_WDChartTemplate::HelpOuterLine() const
{
    return ChildAs<TWClass_Line>(PropHelpOuterLine);
}

// --- Design ---

void TWClass_WDChartDesign::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default depends on InitProperty's result, so drawing that was switched off earlier is
    // not switched on again. The texts and symbols below follow the same pattern.
    if (InitProperty<TW_PropertyByte>(PropDrawPolys))
        SetPVBoolean(PropDrawPolys, true);
    InitBorlexClass<TWClass_UserPolyLines>(PropUserPolyLines, 1);
    if (InitProperty<TW_PropertyByte>(PropDrawTexts))
        SetPVBoolean(PropDrawTexts, true);
    InitBorlexClass<TWClass_UserTexts>(PropUserTexts, 2);
    if (InitProperty<TW_PropertyByte>(PropDrawSymbols))
        SetPVBoolean(PropDrawSymbols, true);
    InitBorlexClass<TWClass_UserSymbols>(PropUserSymbols, 3);
}

void TWClass_WDChartDesign::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(1673);
    if (UserPolyLines())
        UserPolyLines()->SetHelpClassID(1678);
    if (UserTexts())
        UserTexts()->SetHelpClassID(1679);
    if (UserSymbols())
        UserSymbols()->SetHelpClassID(5780);
}

QString TWClass_WDChartDesign::GetUserClassName() const
{
    return LocalizedString(3456);
}

TWClass_UserPolyLines* TWClass_WDChartDesign::UserPolyLines() const
{
    return ChildAs<TWClass_UserPolyLines>(PropUserPolyLines);
}

TWClass_UserTexts* TWClass_WDChartDesign::UserTexts() const
{
    return ChildAs<TWClass_UserTexts>(PropUserTexts);
}

TWClass_UserSymbols* TWClass_WDChartDesign::UserSymbols() const
{
    return ChildAs<TWClass_UserSymbols>(PropUserSymbols);
}

// Builds only the text; CalculateDataSequence evaluates it. For example, "K = $XVALUE$ / $yvalue$"
// with the values "12" and "3.5" gives "12 / 3.5".
QString TWClass_WDChartDesign::ClassificationFormula(const TWClass_UserPolyLine& polyLine, const QString& xValue,
                                                     const QString& yValue)
{
    using namespace TWWDChartTemplateDetail;
    const QString formula = polyLine.Formula();
    // Only the first equals sign separates the name from the formula, so later ones survive: "K =
    // A=B" gives "A=B".
    const qsizetype equals = formula.indexOf(u'=');
    if (equals < 0)
        return QString();
    QString text = formula.mid(equals + 1).trimmed();
    if (text.isEmpty())
        return text;
    ReplaceMarker(text, u"$XVALUE$"_s, xValue);
    ReplaceMarker(text, u"$YVALUE$"_s, yValue);
    // The colour is looked up only when the formula asks for it. It goes in as a decimal number,
    // and a polyline without a sign contributes "0".
    if (text.contains(u"$RGBCOLOR$"_s, Qt::CaseInsensitive)) {
        bool found = false;
        const uint32_t color = MasterColorOf(polyLine, found);
        ReplaceMarker(text, u"$RGBCOLOR$"_s, QString::number(color));
    }
    return text;
}

void TWClass_WDChartDesign::CalculateDataSequence(const TWClass_WDChartSerie& serie, TWClass_Table& dataSequenceTable)
{
    using namespace TWWDChartTemplateDetail;
    TWClass_UserPolyLines* polyLines = UserPolyLines();
    const TWClass_Table* pictures = serie.Pictures();
    if (!polyLines || polyLines->Count() == 0 || !pictures)
        return;
    // Created after the early return, so regions are prepared only when there is something to
    // classify. They stay valid for each AreaOfValue call in the loop.
    const TRegionGuard regions(*polyLines);
    for (int32_t i = 0; i < pictures->RecordCount(); ++i) {
        const TWClass_Record* point = pictures->GetRecord(i);
        // Appended before the point is checked, so a missing point still takes up a record, one
        // without values.
        TWClass_Record* record = dataSequenceTable.AppendObjectRecord(false);
        if (!point || !record)
            continue;
        record->SetValue(3, point->GetValue(3));
        // Columns 0 and 1 locate the point, while columns 4 and 5 supply the texts for the
        // formula's markers. A point outside the polylines keeps its key but gets no value in
        // column 4.
        const TWClass_UserPolyLine* area = polyLines->AreaOfValue(point->GetValueReal(0), point->GetValueReal(1));
        if (!area)
            continue;
        const QString formula = ClassificationFormula(*area, point->GetValue(4), point->GetValue(5));
        double value = 0.0;
        // An empty or failing formula leaves column 4 unset instead of writing 0, which keeps it
        // distinct from a calculated 0. The polyline decides the number of decimals.
        if (!formula.isEmpty() && CalculateFormulaValue(formula, value))
            record->SetValueReal(4, area->Decimals(), value);
    }
    // Runs once after the loop and covers the whole table, including records it held before the
    // call. After the early return above, the table is left in its old order.
    dataSequenceTable.SortByField(3, -1, false);
}

void TWClass_WDChartDesign::CalculateLegend(const TWClass_WDChartSerie& serie, TSVO_DataSeqPics& pictures)
{
    using namespace TWWDChartTemplateDetail;
    TWClass_UserPolyLines* polyLines = UserPolyLines();
    const TWClass_Table* points = serie.Pictures();
    if (!polyLines || polyLines->Count() == 0 || !points)
        return;
    const TRegionGuard regions(*polyLines);
    // Pairs the sort key, read once, with a borrowed record. The records must stay in the series
    // table until the loop over the pictures has ended.
    struct TKeyedPoint
    {
        double Key;
        const TWClass_Record* Record;
    };
    std::vector<TKeyedPoint> sorted;
    sorted.reserve(size_t(points->RecordCount()));
    for (int32_t i = 0; i < points->RecordCount(); ++i)
        if (const TWClass_Record* record = points->GetRecord(i))
            sorted.push_back({record->GetValueReal(3), record});
    // The binary search below needs ascending keys. The stable sort keeps records with equal keys
    // in table order, so the earliest of them is the one found.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TKeyedPoint& a, const TKeyedPoint& b) { return a.Key < b.Key; });
    for (qsizetype i = 0; i < pictures.Count(); ++i) {
        // Handling pending messages lets a cancel arrive during the loop, which is why the flag is
        // read right afterwards. Pictures coloured before the cancel keep their new colour, and
        // the guard still releases the regions.
        AppProcessMessages();
        if (BorlexProgramFlags().ActionCancelRequested)
            return;
        TSVO_DataSeqPic* picture = pictures.At(i);
        if (!picture)
            continue;
        // Finds the first key not below LG, so equality has to be tested separately. With the keys
        // 1.5, 2.0 and 2.0, an LG of 2.0 finds the second entry, 1.8 also stops there but is
        // skipped as unequal, and 2.5 reaches the end. The comparison is exact, without a
        // tolerance.
        const auto found = std::lower_bound(sorted.begin(), sorted.end(), picture->LG,
                                            [](const TKeyedPoint& a, double key) { return a.Key < key; });
        if (found == sorted.end() || found->Key != picture->LG)
            continue;
        const TWClass_UserPolyLine* area =
            polyLines->AreaOfValue(found->Record->GetValueReal(0), found->Record->GetValueReal(1));
        bool hasSign = false;
        const uint32_t color = area ? MasterColorOf(*area, hasSign) : 0;
        // A sign with the colour 0 is applied like any other; a point without a polyline, or a
        // polyline without a sign, leaves the picture's colour as it was.
        if (area && hasSign)
            picture->PicColor = color;
    }
}
