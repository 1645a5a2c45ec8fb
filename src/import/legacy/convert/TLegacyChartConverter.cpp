#include "import/legacy/convert/TLegacyChartConverter.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "import/legacy/TColl.h"
#include "import/legacy/TLegacyScenes.h"
#include "import/legacy/convert/TLegacyDrawingConverter.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace TLegacyChartConverterDetail {

// A part the current chart makes itself: missing, the element is damaged.
template <class T> T& NeedChartPart(T* part)
{
    if (!part)
        TSReader::BadBlock();
    return *part;
}

// The series kinds of that generation's time-series charts.
enum : int16_t
{
    LegacyDataSerie = 0,
    LegacySumSerie = 1,
    LegacyMeanSerie = 2,
    LegacyMaxLine = 3,
    LegacyMeanLine = 4,
    LegacyMinLine = 5,
};

// The chart pens kept the pen styles of the platform: solid, dash, dot, dash-dot, dash-dot-dot,
// clear, inside frame. An invisible pen draws nothing.
void ConvertChartPen(const TCTO_WDChartPen* legacy, TWClass_Line* line)
{
    if (!legacy || !line)
        return;
    constexpr std::array<Qt::PenStyle, 7> Styles = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                                    Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                                    Qt::SolidLine};
    const Qt::PenStyle style = legacy->Style < Styles.size() ? Styles[legacy->Style] : Qt::SolidLine;
    line->SetDelphiStyle(legacy->Visible ? style : Qt::NoPen);
    line->SetExtendedPen(false);
    line->SetColor(int32_t(legacy->Color));
    line->SetWidth(uint8_t(std::clamp<int>(legacy->Width, 0, 255)));
}

// The brush styles of the platform (solid, clear, horizontal, vertical, forward and backward
// diagonal, cross, diagonal cross) as brushes of the palette; solid for any other.
int32_t BrushTypeOf(uint8_t style)
{
    constexpr std::array<int32_t, 8> Types = {1, 0, 6, 7, 5, 2, 3, 4};
    return style < Types.size() ? Types[style] : 1;
}

void ConvertChartBrush(const TCTO_WDChartBrush* legacy, TWClass_SignOutLine& fill)
{
    if (!legacy)
        return;
    fill.SetBrushSign(BrushTypeOf(legacy->Style), legacy->Color);
    NeedChartPart(NeedChartPart(fill.Sign()).Colors()).SetBackColor(legacy->Color);
}

// A fill with its outline: the brush as the fill, the pen as the outline.
void ConvertChartFill(const TCTO_WDChartBrush* brush, const TCTO_WDChartPen* pen, TW_Borlex* target)
{
    auto& fill = NeedChartPart(dynamic_cast<TWClass_SignOutLine*>(target));
    ConvertChartBrush(brush, fill);
    ConvertChartPen(pen, fill.OutLine());
}

// A chart font: face, styles, size (its height measured as the other fonts of that generation,
// whatever its sign), colour, and the angle in degrees of what it labels.
void ConvertChartFont(const TCTO_WDChartFont* legacy, TWClass_Font* font, int32_t angleDegrees = 0)
{
    if (!legacy || !font)
        return;
    font->SetFontName(legacy->Name);
    font->SetFontStyle(legacy->Style);
    font->SetFontSize(uint16_t(std::clamp(LegacyFontPoints(-std::abs(int32_t(legacy->Height))), 0, 0xFFFF)));
    font->SetFontColor(int32_t(legacy->Color));
    const int32_t angle = (angleDegrees * 10 % 3600 + 3600) % 3600;
    font->SetFontAngle(uint16_t(angle));
    font->CheckFontCharSet();
}

QString ParameterName(const QString& field)
{
    const qsizetype bar = field.indexOf(u'|');
    return bar < 0 ? field : field.left(bar);
}

// A data series reads its field with the factor for values below the limit, divided by the
// divisor and inverted as the chart said; an aggregation names the field only, to find its
// sources by.
QString DataFormula(const TCTO_WDBaseSeries& legacy)
{
    const QString field = legacy.DatTypDesc + u':' + ParameterName(legacy.FField);
    if (legacy.Typ != LegacyDataSerie)
        return field;
    QString formula = u'$' + field + u"@B"_s + Ext_FloatToStrFixedDot(legacy.Faktor, 2) + u'$';
    // A divisor of 0 was never set: it would divide by zero.
    if (legacy.UnderLimit != 1.0 && legacy.UnderLimit != 0.0)
        formula += u" / "_s + Ext_FloatToStrFixedDot(legacy.UnderLimit, 4);
    if (legacy.Invert)
        formula += u" * (-1)"_s;
    return formula;
}

// "INDEX=n": object n of the frame, 0 the object of the element's own data source.
void ConvertObjectIndex(const QString& text, TWClass_WDTimeLineDataSource& source)
{
    if (!text.startsWith(u"INDEX="_s))
        return;
    bool ok = false;
    const int index = text.mid(6).trimmed().toInt(&ok);
    if (!ok)
        return;
    if (index != 0)
        source.SetINVObjIndex(uint16_t(std::clamp(index, 0, 0xFFFF)));
    else
        source.SetDataSourceType(1);
}

// The symbols of that generation's series pointers (rectangle, circle, triangle, down triangle,
// cross, diagonal cross, star, diamond) in the symbol library; any other keeps its number.
uint16_t SymbolNumberOf(uint8_t style)
{
    constexpr std::array<uint16_t, 8> Numbers = {41, 56, 68, 69, 1, 2, 3, 52};
    return style < Numbers.size() ? Numbers[style] : style;
}

// The pointer of a line series, when it is drawn (type 9 is none).
void ConvertPointer(const TCTO_WDSeriesPointer* legacy, TWClass_WDTimeLineGraphic& graphic)
{
    if (!legacy || !legacy->Visible || legacy->Style == 9)
        return;
    graphic.SetDrawSymbols(true);
    auto& symbol = NeedChartPart(dynamic_cast<TWClass_DataSeqSymbol*>(graphic.Symbol()));
    TWClass_GraphicSymbol& body = NeedChartPart(symbol.Symbol());
    NeedChartPart(body.SymbolDefs()).SetIndex(SymbolNumberOf(legacy->Style));
    TWClass_SignOutLine& fill = NeedChartPart(body.SignOutLine());
    fill.SetBrushSign(1, legacy->Brush ? legacy->Brush->Color : 0);
    ConvertChartPen(legacy->Pen.get(), fill.OutLine());
    symbol.SetXWide(int16_t(std::clamp(legacy->HorizSize * 4, -32768, 32767)));
    symbol.SetYWide(int16_t(std::clamp(legacy->VertSize * 4, -32768, 32767)));
}

void ConvertSerieGraphic(const TCTO_WDBaseSeries& legacy, TWClass_WDTimeLineGraphic& graphic)
{
    if (const auto* line = dynamic_cast<const TCTO_WDLineSeries*>(&legacy)) {
        ConvertChartPen(
            line->LinePen.get(),
            NeedChartPart(dynamic_cast<TWClass_SignOutLine*>(graphic.CurveSignOutLine())).OutLine());
        ConvertPointer(line->Pointer.get(), graphic);
    } else if (const auto* bar = dynamic_cast<const TCTO_WDBarSeries*>(&legacy)) {
        graphic.SetDrawCurve(false);
        graphic.SetDrawBar(true);
        ConvertChartFill(bar->BarBrush.get(), bar->BarPen.get(), graphic.BarSignOutLine());
    } else if (const auto* area = dynamic_cast<const TCTO_WDAreaSeries*>(&legacy)) {
        ConvertChartFill(area->AreaBrush.get(), area->AreaPen.get(), graphic.CurveSignOutLine());
    }
}

// Pass 1: a data, sum or mean series of the legacy chart.
TWClass_WDTimeLineSerie& ConvertSerie(const TCTO_WDBaseSeries& legacy, TWClass_WDTimeLineSeries& series)
{
    const bool aggregation = legacy.Typ == LegacySumSerie || legacy.Typ == LegacyMeanSerie;
    TWClass_WDTimeLineSerie& serie =
        NeedChartPart(series.AddSerie(aggregation ? wdtlsAggregation : wdtlsData, legacy.Name));
    serie.ConvertIDIndex = legacy.IdIndex;
    TWClass_WDTimeLineDataSource& source = NeedChartPart(serie.DataSource());
    source.SetFormula(DataFormula(legacy));
    ConvertObjectIndex(legacy.InvId, source);
    TWClass_WDTimeLineCalculation& calculation = NeedChartPart(serie.Calculation());
    if (legacy.Aggregation == 1 || legacy.Aggregation == 2) {
        calculation.SetCalcType(tlca_CStatistic);
        calculation.SetTimeRangeType(tiaxrt_months);
        calculation.SetStatisticType(legacy.Aggregation == 1 ? tsm_Mean : tsm_Sum);
    }
    if (legacy.VertAxis == 1)
        calculation.SetAxisType(tlca_aRight);
    if (aggregation)
        NeedChartPart(dynamic_cast<TWClass_WDTimeLineAggregation*>(serie.Aggregation()))
            .SetStatisticType(legacy.Typ == LegacySumSerie ? tsm_Sum : tsm_Mean);
    ConvertSerieGraphic(legacy, NeedChartPart(serie.Graphic()));
    return serie;
}

// Pass 2: an aggregation combines the other series that read its field; it reads none itself.
void ConnectAggregations(TWClass_WDTimeLineSeries& series)
{
    for (qsizetype i = 0; i < series.Count(); ++i) {
        TWClass_WDTimeLineSerie& aggregation = NeedChartPart(series.Serie(i));
        if (aggregation.SerieType() != wdtlsAggregation)
            continue;
        TWClass_WDTimeLineDataSource& source = NeedChartPart(aggregation.DataSource());
        const QString formula = source.Formula();
        TWClass_IDList& sources = NeedChartPart(
            NeedChartPart(dynamic_cast<TWClass_WDTimeLineAggregation*>(aggregation.Aggregation()))
                .SourceSeries());
        sources.Clear();
        for (qsizetype j = 0; j < series.Count(); ++j) {
            const TWClass_WDTimeLineSerie& other = NeedChartPart(series.Serie(j));
            if (j != i && other.SerieType() != wdtlsAggregation &&
                NeedChartPart(other.DataSource()).Formula().contains(formula))
                sources.AddID(uint32_t(j + 1));
        }
        source.SetFormula(QString());
    }
}

// Pass 3: a maximum, mean or minimum line belongs to every series of its id.
void ConvertStatisticLine(const TCTO_WDBaseSeries& legacy, TWClass_WDTimeLineSeries& series)
{
    const TtlsLine type = legacy.Typ == LegacyMaxLine    ? tlsl_max
                          : legacy.Typ == LegacyMeanLine ? tlsl_mean
                                                         : tlsl_min;
    const auto* line = dynamic_cast<const TCTO_WDLineSeries*>(&legacy);
    for (qsizetype i = 0; i < series.Count(); ++i) {
        TWClass_WDTimeLineSerie& serie = NeedChartPart(series.Serie(i));
        if (serie.ConvertIDIndex != legacy.IdIndex)
            continue;
        auto& lines = NeedChartPart(dynamic_cast<TWClass_WDTimeLineSpecials*>(serie.CalculatedLines()));
        TWClass_WDTimeLineSpecial& added =
            NeedChartPart(lines.AddClassToCollection<TWClass_WDTimeLineSpecial>());
        added.SetSLineType(type);
        if (line)
            ConvertChartPen(line->LinePen.get(), added.Line());
    }
}

// A value axis: shown, titled, its range where the legacy one had one, logarithmic.
void ConvertValueAxis(const TCTO_WDChartAxis* legacy, TWClass_WDTimeLineYAxis* axis)
{
    if (!legacy || !axis)
        return;
    axis->SetDrawAxis(legacy->Visible);
    if (legacy->Title)
        axis->SetTitle(legacy->Title->Caption);
    TWClass_ValueAxisParams& params = NeedChartPart(axis->AxisParams());
    if (legacy->Minimum != 0.0)
        params.SetUserVon(legacy->Minimum);
    if (legacy->Maximum != 0.0)
        params.SetUserBis(legacy->Maximum);
    params.SetUserRange(!legacy->Automatic && (legacy->Minimum != 0.0 || legacy->Maximum != 0.0));
    params.SetLogScale(legacy->Logarithmic);
}

// Pass 4: the time axis from the bottom axis and the chart's dates, the value axes, the fonts of
// the template and its background.
void ConvertAxes(const TCTO_WDZeitreihe& legacy, TWClass_WDTimeLineChart& timeLine,
                 TWClass_WDChartTemplate& chartTemplate)
{
    TWClass_WDTimeLineAxis& axis = NeedChartPart(timeLine.TimeAxis());
    TWClass_WDTimeAxisText& text = NeedChartPart(axis.AxisText());
    if (const TCTO_WDChartAxis* bottom = legacy.BottomAxis.get()) {
        if (bottom->Title)
            axis.SetTitle(bottom->Title->Caption);
        text.SetDateTimeFormat(bottom->DateTimeFormat);
        ConvertChartFont(bottom->LabelsFont.get(), text.Font(), bottom->LabelsAngle);
    }
    TWClass_WDTimeAxisRange& range = NeedChartPart(axis.AxisRange());
    const TTisType end = legacy.DateAutomatic ? tiaxt_auto : tiaxt_absolut;
    range.SetStartType(end);
    range.SetEndType(end);
    range.SetStartAbsolute(legacy.FirstDate);
    range.SetEndAbsolute(legacy.LastDate);
    TWClass_WDTimeAxisScale& scale = NeedChartPart(axis.AxisScale());
    scale.SetAnzahlHaupt(5);
    scale.SetAnzahlTeil(0);

    ConvertValueAxis(legacy.LeftAxis.get(), timeLine.LeftYAxis());
    ConvertValueAxis(legacy.RightAxis.get(), timeLine.RightYAxis());
    if (const TCTO_WDChartAxis* left = legacy.LeftAxis.get()) {
        ConvertChartFont(left->LabelsFont.get(), NeedChartPart(chartTemplate.Labels()).Font());
        if (left->Title && left->Title->Font) {
            TWClass_Font* parameters = NeedChartPart(chartTemplate.Parameters()).Font();
            ConvertChartFont(left->Title->Font.get(), parameters);
            if (parameters)
                parameters->SetFontColor(0);
        }
    }
    // Brush style 1 was the clear background.
    chartTemplate.SetBackGroundOpaque(!legacy.Brush || legacy.Brush->Style != 1);
}

void ConvertTimeSeries(const TCTO_WDZeitreihe& legacy, TWClass_WDChartParams& params)
{
    TWClass_WDTimeLineSeries& series = NeedChartPart(NeedChartPart(params.TimeLineDrawSeries()).Series());
    series.Clear();
    std::vector<const TCTO_WDBaseSeries*> lines;
    for (int i = 0; legacy.SeriesList && i < legacy.SeriesList->Count(); ++i) {
        const auto* serie = legacy.SeriesList->AtAs<TCTO_WDBaseSeries>(i);
        if (!serie)
            continue;
        if (serie->Typ >= LegacyDataSerie && serie->Typ <= LegacyMeanSerie)
            ConvertSerie(*serie, series);
        else if (serie->Typ >= LegacyMaxLine && serie->Typ <= LegacyMinLine)
            lines.push_back(serie);
    }
    ConnectAggregations(series);
    for (const TCTO_WDBaseSeries* line : lines)
        ConvertStatisticLine(*line, series);
    ConvertAxes(legacy, NeedChartPart(NeedChartPart(params.WDChart()).TimeLineChart()),
                NeedChartPart(params.ChartTemplate()));
}

} // namespace TLegacyChartConverterDetail

void ConvertLegacyChart(const TSObject* legacy, TWClass_DrawWDChart& chart)
{
    using namespace TLegacyChartConverterDetail;
    TWClass_WDChartParams& params = NeedChartPart(chart.WDChartParams());
    NeedChartPart(params.WDChart()).SetChartType(wdtTimeLine);
    if (const auto* timeSeries = dynamic_cast<const TCTO_WDZeitreihe*>(legacy))
        ConvertTimeSeries(*timeSeries, params);
}
