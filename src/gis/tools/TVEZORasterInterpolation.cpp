/*
 * Estimates a numeric field of a layer on a regular grid, paints the grid as a colour ramp and
 * writes it as text. A setup method fixes the extent and resolution, LoadPoints then fills the
 * interpolation table and its value range, and CalculateGrid stores the nodes and has them
 * painted. Painting reads the current value range and the file text reads the current extent, so
 * both belong to a grid calculated after the latest setup and load.
 */
#include "gis/tools/TVEZORasterInterpolation.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/map/TW_VEZO_LayerElementar.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/symbols/Ext_Colors.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TVEZORasterInterpolationDetail {

constexpr uint16_t TextCellSizeNotPositive = 11276;
constexpr uint16_t TextGridTooLarge = 11277;
// More nodes than a picture and the grid of the window can hold in memory.
constexpr double MaxNodes = 25e6;

// Red is the lowest byte here: 0x00FF8000 gives red 0, green 128, blue 255.
QRgb ToRgb(uint32_t color)
{
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Padding the name to 13 characters lines the values up: "NCOLS" gets 8 spaces, and the 12
// characters of "NODATA_VALUE" with its one space fit the same column.
QByteArray HeaderLine(const char* key, const QString& value)
{
    return QByteArray(key).leftJustified(13, ' ') + value.toLatin1() + "\r\n";
}

// The number of a field value as stored; an empty value or a text that is no number raises the
// conversion error.
double NumberOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return Ext_StrToFloatStrict(QString());
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toDouble();
    default:
        return Ext_StrToFloatStrict(value.toString());
    }
}

} // namespace TVEZORasterInterpolationDetail

TVEZORasterInterpolation::TVEZORasterInterpolation()
    : FMinVal(std::numeric_limits<double>::quiet_NaN()), FMaxVal(std::numeric_limits<double>::quiet_NaN())
{
}

TVEZORasterInterpolation::~TVEZORasterInterpolation() = default;

// A layer that is not a vector layer still delivers its extent and EPSG code, but FLayer stays
// null, so it offers no fields and loads no points.
void TVEZORasterInterpolation::SetupFromLayer(TWClass_VEZO_LayerElementar* layer)
{
    FFieldNames.clear();
    FLayer = nullptr;
    FExtent = TGisExtent();
    FLayerEPSG = 0;
    if (layer && layer->TatukLayer()) {
        FExtent = layer->TatukLayer()->Extent();
        FLayerEPSG = layer->TatukLayer()->CRS().EPSG();
        if (layer->IsVectorLayer())
            FLayer = layer->TatukLayer()->AsVector();
    }
    for (qsizetype i = 0; FLayer && i < FLayer->FieldCount(); ++i) {
        const TGisField& field = FLayer->Field(i);
        if (!field.Deleted && (field.Type == TGisFieldType::Number || field.Type == TGisFieldType::Float))
            FFieldNames.append(field.Name);
    }
    GridCount = 10000;
    // This agrees with the count of 10000 set above, since CountChanged would give width /
    // sqrt(10000) = width / 100.
    CellSize = Width() / 100;
    // The empty name drops the table and value range of the previous layer, whose points have no
    // place in the new extent.
    LoadPoints(QString());
}

void TVEZORasterInterpolation::SetupHelpSample()
{
    FLayer = nullptr;
    FFieldNames.clear();
    FExtent = TGisExtent::Of(440340, 376209, 450356, 384294);
    GridCount = 10000;
    // The sample is 450356 - 440340 = 10016 wide, so this too is a hundredth of the width.
    CellSize = 100.16;
    LoadPoints(QString());
}

bool TVEZORasterInterpolation::CellSizeChanged(double cellSize)
{
    // The negated test also turns away a NaN, which "cellSize <= 0" would let through.
    if (!(cellSize > 0))
        return false;
    CellSize = cellSize;
    // With a width of 10016 and a cell size of 200 this is 50.08 squared, 2508.0064, so 2508. The
    // cell size stays as given and is not recomputed from the rounded count.
    GridCount = Ext_RoundEven32(std::pow(Width() / cellSize, 2));
    return true;
}

bool TVEZORasterInterpolation::CountChanged(int count)
{
    if (count <= 0)
        return false;
    GridCount = count;
    // A width of 10016 and a count of 2500 give 10016 / 50 = 200.32.
    CellSize = Width() / std::sqrt(double(count));
    return true;
}

void TVEZORasterInterpolation::LoadPoints(const QString& fieldName)
{
    using namespace TVEZORasterInterpolationDetail;
    FFieldName = fieldName;
    FInterpolation.SetCount(0);
    FMinVal = std::numeric_limits<double>::quiet_NaN();
    FMaxVal = FMinVal;
    const qsizetype field = FLayer && !fieldName.isEmpty() ? FLayer->FindField(fieldName) : -1;
    // Without a layer, a name or a matching field the table stays empty and the range stays NaN.
    if (field < 0)
        return;
    // Only the shapes there are take part: a layer whose uids have gaps gets no points at (0, 0).
    FInterpolation.SetCount(int(FLayer->ShapeCount()));
    // Counts the points stored, apart from the shape index: if one of 5 shapes is empty, entries 0
    // to 3 are filled and the SetCount after the loop drops the spare fifth.
    int count = 0;
    try {
        for (qsizetype i = 0; i < FLayer->ShapeCount(); ++i) {
            const TW_GisShape& shape = *FLayer->Shape(i);
            // Shapes without points must be skipped, because "last" is dereferenced below without
            // a check.
            if (shape.PointCount() == 0)
                continue;
            // One point a shape, its last vertex: the shapes of a point layer have just one.
            const TGisPoint3D* last = nullptr;
            // Each part that has points replaces the one before, so an empty final part does not
            // matter.
            for (const std::vector<TGisPoint3D>& part : shape.Parts())
                if (!part.empty())
                    last = &part.back();
            FInterpolation.AddXYZ(count, last->X, last->Y, NumberOf(shape.Attribute(field)));
            ++count;
        }
    } catch (...) {
        // A half-filled table must not remain, as CanRun looks only at its count. The range is
        // still NaN at this point.
        FInterpolation.SetCount(0);
        throw;
    }
    FInterpolation.SetCount(count);
    FInterpolation.GetMinMaxRange(FMinVal, FMaxVal);
}

void TVEZORasterInterpolation::CalculateGrid(const std::function<void(int row, int rows)>& progress)
{
    using namespace TVEZORasterInterpolationDetail;
    const double c = CellSize;
    // NaN fails the first test and infinity the second.
    if (!(c > 0) || !std::isfinite(c))
        throw EBorlexError::CreateRes(TextCellSizeNotPositive);
    // Beyond the 32-bit range the count stays that bound, which is too large all the same.
    const double columns = double(Ext_RoundEven32(Width() / c)) + 1;
    // The rounding can put the last node up to half a cell inside or beyond the extent. In the
    // help sample 8085 / 100.16 is 80.72, so there are 82 rows and the last lies 8112.96 above the
    // first.
    const double rows = double(Ext_RoundEven32(Height() / c)) + 1;
    // The product is taken in double, so it cannot overflow before the check; afterwards the int
    // product below is at most 25 million.
    if (columns * rows > MaxNodes)
        throw EBorlexError::CreateResFmt(TextGridTooLarge,
                                         {TWVariant::FromString(Ext_FloatToStrGeneralDot(columns)),
                                          TWVariant::FromString(Ext_FloatToStrGeneralDot(rows))});
    // The run fills a local that replaces the stored result only at the end, so an exception from
    // the progress callback or an estimate keeps the previous grid and picture.
    TCalcResults results;
    results.Width = int(columns);
    results.Height = int(rows);
    results.ResultCount = results.Width * results.Height;
    results.CellSize = c;
    results.Grid.assign(size_t(results.Width), std::vector<double>(size_t(results.Height)));
    TInterpolation::TEstimateBuffer buffer;
    for (int r = 0; r < results.Height; ++r) {
        // Reported before the row is computed, so the last position heard is rows - 1.
        if (progress)
            progress(r, results.Height);
        const double y = FExtent.YMin + c * r;
        // Each node is placed by multiplication from the edge; adding c step by step would pile up
        // rounding errors.
        for (int i = 0; i < results.Width; ++i)
            results.Grid[size_t(i)][size_t(r)] =
                FInterpolation.EstimateAtPoint(FExtent.XMin + c * i, y, buffer);
    }
    FResults = std::move(results);
    PaintImage();
}

void TVEZORasterInterpolation::SetColors(uint32_t start, uint32_t end)
{
    FStartColor = start;
    FEndColor = end;
    PaintImage();
}

void TVEZORasterInterpolation::PaintImage()
{
    using namespace TVEZORasterInterpolationDetail;
    if (FResults.ResultCount <= 0) {
        FOutImage = QImage();
        return;
    }
    FOutImage = QImage(FResults.Width, FResults.Height, QImage::Format_RGB32);
    const uint32_t ramp[] = {FStartColor, FEndColor};
    const double range = FMaxVal - FMinVal;
    for (int r = 0; r < FResults.Height; ++r)
        for (int i = 0; i < FResults.Width; ++i) {
            // Equal values give no fraction: the start colour stands for them.
            const double value = FResults.Grid[size_t(i)][size_t(r)];
            // A NaN range, as an empty table leaves it, also fails the comparison and takes the
            // start colour. With a range of 200 to 400 the value 250 gives 0.25.
            const double fraction = range > 0 ? (value - FMinVal) / range : 0;
            // Image rows count from the top and grid rows from the south: with 82 rows, grid row 0
            // goes to pixel row 81.
            FOutImage.setPixel(i, FResults.Height - 1 - r, ToRgb(Ext_ColorRampAt(ramp, fraction)));
        }
}

QImage TVEZORasterInterpolation::SampleImage(int width, int height) const
{
    using namespace TVEZORasterInterpolationDetail;
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int a = 1; a <= width; ++a) {
        // Since a starts at 1, the last column is the pure end colour, while the first is already
        // one step past the start colour.
        const QRgb color = ToRgb(Ext_BlendColors(FStartColor, FEndColor, double(a) / width));
        for (int y = 0; y < height; ++y)
            image.setPixel(a - 1, y, color);
    }
    return image;
}

QByteArray TVEZORasterInterpolation::GridFileText() const
{
    using namespace TVEZORasterInterpolationDetail;
    // The size stored with the result is used, because CellSize may have been changed since the
    // run.
    const double c = FResults.CellSize;
    QByteArray text;
    text += HeaderLine("NCOLS", QString::number(FResults.Width));
    text += HeaderLine("NROWS", QString::number(FResults.Height));
    // The nodes are cell centres, while the header names the outer corner, half a cell further
    // out: 440340 with cells of 100.16 gives 440289.92.
    text += HeaderLine("XLLCORNER", Ext_FloatToStrGeneralDot(FExtent.XMin - c / 2));
    text += HeaderLine("YLLCORNER", Ext_FloatToStrGeneralDot(FExtent.YMin - c / 2));
    text += HeaderLine("CELLSIZE", Ext_FloatToStrGeneralDot(c));
    text += "NODATA_VALUE -9999\r\n";
    // The northern row first.
    for (int r = FResults.Height - 1; r >= 0; --r) {
        QByteArray line;
        for (int i = 0; i < FResults.Width; ++i) {
            // The file keeps two decimals of each estimate; the grid in memory keeps full
            // precision.
            line += Ext_FloatToStrFixedDot(FResults.Grid[size_t(i)][size_t(r)], 2).toLatin1();
            line += ' ';
        }
        text += line + "\r\n";
    }
    return text;
}

void TVEZORasterInterpolation::WriteGridFile(const QString& fileName) const
{
    // The text is complete before the writer is called, so a failure while building it touches no
    // file.
    TSafeFileWriter::WriteFile(fileName, GridFileText());
}
