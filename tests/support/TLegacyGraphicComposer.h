#pragma once

#include "TLegacyStreamComposer.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Composes the records and roots of the older generation's graphic families (graphic documents,
// layout lists, log column elements, charts, scenes) on a TLegacyStreamComposer. The records take
// the graphic version (minor of "Borlex20-CADGRF") whose layout they are written in; the values not
// given are fixed and plain.
namespace LegacyGraphicComposer {

// A position or size: 32-bit from minor 10 on, else 16-bit.
void Coordinate(TLegacyStreamComposer& c, uint8_t minor, int32_t value);
void Rect(TLegacyStreamComposer& c, uint8_t minor, int left, int top, int right, int bottom);

void LogFont(TLegacyStreamComposer& c, const QString& face = QStringLiteral("Arial"), int32_t weight = 400);
void BaseLine(TLegacyStreamComposer& c, int16_t width = 1);
void FillSign(TLegacyStreamComposer& c, bool transparent = false);
void RasterFill(TLegacyStreamComposer& c, int16_t penInd = 1);
void BaseFill(TLegacyStreamComposer& c);
void TextParam(TLegacyStreamComposer& c, const QString& text = QStringLiteral("Text"));
void SymbolParam(TLegacyStreamComposer& c, int16_t number = 2);
// A picture record without a picture.
void NoPicture(TLegacyStreamComposer& c);
void ScaleP(TLegacyStreamComposer& c, uint16_t scale = 100);
// An empty selection list of its own family header.
void Selections(TLegacyStreamComposer& c);

struct TLogValues
{
    uint8_t TrcDrvBSArt = 1;
    int16_t SamplesWide = 25;
    uint8_t SamplesAlign = 1;
    int16_t PointWideX = 4;
    double ScaleFactor = 2.0;
    int16_t SpezCode = 3;
    int16_t Margins[4] = {5, 6, 7, 8};
};

void EDinColDP(TLegacyStreamComposer& c, uint8_t minor, const TLogValues& values = {});
void EProbenDP(TLegacyStreamComposer& c, const TLogValues& values = {});
void ESondiDP(TLegacyStreamComposer& c, uint8_t minor, const TLogValues& values = {});
void EAusbauDP(TLegacyStreamComposer& c, uint8_t minor);
void EGrundwDP(TLegacyStreamComposer& c);
void EMSkalaDP(TLegacyStreamComposer& c, const TLogValues& values = {});
void ESonderDP(TLegacyStreamComposer& c, const TLogValues& values = {});
void LTableParam(TLegacyStreamComposer& c, uint8_t minor, const TLogValues& values = {});
void ProfilDP(TLegacyStreamComposer& c, uint8_t minor);

// The base fields of an element, and of the rectangle-based ones.
void EBasis(TLegacyStreamComposer& c, uint8_t minor, uint8_t ident, int32_t x, int32_t y);
void BaseRectangle(TLegacyStreamComposer& c, uint8_t minor, uint8_t ident, int32_t x, int32_t y,
                   int32_t width, int32_t height);
// A filled rectangle element (class number and fields; the element kind as given).
void Rectangle(TLegacyStreamComposer& c, uint8_t minor, int32_t x, int32_t y, int32_t width, int32_t height,
               uint8_t ident = 1);
// A group of the class number holding the elements the callback writes (the element kind as given).
void Group(TLegacyStreamComposer& c, uint8_t minor, int16_t classNumber, uint32_t count,
           const std::function<void()>& elements, uint8_t ident = 0);
// A log element of the class number: the base fields (with the element kind) and the callback's
// parameter record.
void LogElement(TLegacyStreamComposer& c, uint8_t minor, int16_t classNumber,
                const std::function<void()>& record, uint8_t ident = 0);

// Section and site-plan parameters; the versioned tail follows the graphic major and minor.
void Section(TLegacyStreamComposer& c, uint8_t major, uint8_t minor, const std::vector<double>& xCoords = {});
void SitePlan(TLegacyStreamComposer& c, uint8_t major, uint8_t minor);

// A graphic document with the elements the callback writes; sections and site plans from the
// versions that hold them.
void Document(TLegacyStreamComposer& c, uint8_t major, uint8_t minor, uint32_t count,
              const std::function<void()>& elements);

// A section scene and a scene list; the records in the layout of graphicMinor.
void SectionScene(TLegacyStreamComposer& c, uint8_t sceneMinor, uint8_t graphicMinor,
                  const TLogValues& values = {});
void SectionScenes(TLegacyStreamComposer& c, uint8_t minor, uint8_t recordMinor, uint32_t count,
                   const TLogValues& values = {});
void SitePlanScenes(TLegacyStreamComposer& c, uint8_t minor, uint32_t count);
// A site-plan scene list of scenes of the names and kinds given, each with the records above.
struct TLegacySceneOfKind
{
    QString Name;
    uint8_t Kind = 0;
};
void SitePlanScenes(TLegacyStreamComposer& c, uint8_t minor, const std::vector<TLegacySceneOfKind>& scenes);

// A chart font (bold byte as given) and a time series chart with the two dates and one line
// series "Level" of "GW:LEVEL", its dates automatic, its bottom axis "Date" alone.
void ChartFont(TLegacyStreamComposer& c, uint8_t bold);
void TimeSeries(TLegacyStreamComposer& c, double firstDate, double lastDate, uint8_t titleBold = 1);

// An axis of a time-series chart; the other values fixed.
struct TChartAxis
{
    QString Caption = QStringLiteral("Date");
    bool Visible = true;
    bool Automatic = true;
    bool Logarithmic = false;
    double Minimum = 0;
    double Maximum = 100;
    int16_t LabelsAngle = 90;
};

// A series of a time-series chart: its class (3551 point, 3552 line, 3553 bar, 3554 area), kind
// (0 data, 1 sum, 2 mean, 3 maximum, 4 mean and 5 minimum line), id, title, data type, field,
// factor and divisor, statistic, axis, inversion and object index; the colour of its pen or brush,
// the pen style of a line and the pointer style (-1 none), the brush style of a bar or area.
struct TChartSeries
{
    int16_t ClassNumber = 3552;
    int16_t Kind = 0;
    int16_t Id = 0;
    QString Title;
    QString DataType = QStringLiteral("GW");
    QString Field = QStringLiteral("LEVEL");
    double Factor = 1;
    double Divisor = 0;
    int16_t Statistic = 0;
    int16_t RightAxis = 0;
    bool Invert = false;
    QString Index = QStringLiteral("GWM1");
    uint32_t Color = 0;
    uint8_t PenStyle = 0;
    int PointerStyle = -1;
    uint8_t BrushStyle = 0;
};

// The axes and background of a time-series chart: the bottom (time) axis, the value axes when
// given, the chart brush style (1 is clear) and whether the dates are automatic.
struct TTimeSeriesAxes
{
    TChartAxis Bottom;
    std::optional<TChartAxis> Left;
    std::optional<TChartAxis> Right;
    uint8_t BrushStyle = 1;
    bool DateAutomatic = true;
};
void TimeSeries(TLegacyStreamComposer& c, double firstDate, double lastDate,
                const std::vector<TChartSeries>& series, const TTimeSeriesAxes& axes = {},
                uint8_t titleBold = 1);

} // namespace LegacyGraphicComposer
