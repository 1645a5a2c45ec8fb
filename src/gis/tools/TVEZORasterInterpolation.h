#pragma once

#include "gis/kernel/TW_GisShape.h"
#include "gis/tools/TInterpolation.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TW_GisLayerVector;
class TWClass_VEZO_LayerElementar;

// The grid of one run: the estimate per node, indexed [column][row] with row 0 the southern row,
// and the cell size it was computed with.
struct TCalcResults
{
    std::vector<std::vector<double>> Grid;
    // Columns x rows; 0 while there is no result.
    int ResultCount = 0;
    int Width = 0;
    int Height = 0;
    double CellSize = 0;
};

// The raster interpolation without its window: a numeric field of a point layer of the map
// estimated on a regular grid over the layer's extent from the nearest points, the grid painted
// as a colour ramp and written as an ESRI ASCII grid. Everything is in the layer's own
// coordinates and extent, also when the map shows it in another system.
class TVEZORasterInterpolation
{
public:
    // The colours of the ramp, 0x00BBGGRR: RGB 0/128/255 and yellow.
    static constexpr uint32_t DefaultStartColor = 0x00FF8000;
    static constexpr uint32_t DefaultEndColor = 0x0000FFFF;

    TVEZORasterInterpolation();
    ~TVEZORasterInterpolation();

    // The number and float fields of a vector layer (none for another), its extent, count 10000
    // and a cell size of a hundredth of the width; no field is chosen and the table is empty.
    void SetupFromLayer(TWClass_VEZO_LayerElementar* layer);
    // The figures shown inside the online help, without a layer.
    void SetupHelpSample();

    const QStringList& FieldNames() const { return FFieldNames; }
    const TGisExtent& Extent() const { return FExtent; }
    double Width() const { return FExtent.XMax - FExtent.XMin; }
    double Height() const { return FExtent.YMax - FExtent.YMin; }
    // The EPSG code of the layer's own system; 0 for none.
    int32_t LayerEPSG() const { return FLayerEPSG; }

    // The resolution: the count of the grid cells and their size, coupled through the width.
    int GridCount = 0;
    double CellSize = 0;
    // A cell size above 0 sets the count to Round((W / c)^2), halves to even,; false (count unchanged) otherwise.
    bool CellSizeChanged(double cellSize);
    // A count above 0 sets the cell size to W / sqrt(n); false (cell size unchanged) otherwise.
    bool CountChanged(int count);

    // Loads the field's value of every shape into the table (an empty name empties it); each
    // shape is one point, at its last vertex. A value that is no number raises its conversion
    // error and leaves the table empty.
    void LoadPoints(const QString& fieldName);
    const QString& FieldName() const { return FFieldName; }
    // The smallest and largest value of the table; not a number without one.
    double MinVal() const { return FMinVal; }
    double MaxVal() const { return FMaxVal; }

    TInterpolation& Interpolation() { return FInterpolation; }
    const TInterpolation& Interpolation() const { return FInterpolation; }
    void SetWeightingMode(TWeightMode mode) { FInterpolation.WeightingMode = mode; }

    bool CanRun() const { return FInterpolation.Count() > 1; }
    bool CanSave() const { return FResults.ResultCount > 0; }

    // The grid over the extent at the cell size: Round(W / c) + 1 columns and Round(H / c) + 1
    // rows, each node estimated, and the picture painted. Row by row the progress hears the row
    // and the number of rows. A cell size of 0 or less, or a grid too large to hold, raises.
    void CalculateGrid(const std::function<void(int row, int rows)>& progress = {});
    const TCalcResults& Results() const { return FResults; }

    // The colours of the ramp; the picture is painted again from the stored grid.
    uint32_t StartColor() const { return FStartColor; }
    uint32_t EndColor() const { return FEndColor; }
    void SetColors(uint32_t start, uint32_t end);
    // The grid at one pixel per node, north up; a null image without a result.
    const QImage& OutImage() const { return FOutImage; }
    // The ramp sample: column a (1 .. width) blends start and end at a / width.
    QImage SampleImage(int width, int height) const;

    // The ESRI ASCII grid of the result, CR LF line ends.
    QByteArray GridFileText() const;
    // Writes it whole; a target that cannot be written raises and keeps its old content.
    void WriteGridFile(const QString& fileName) const;

private:
    void PaintImage();

    TW_GisLayerVector* FLayer = nullptr;
    QStringList FFieldNames;
    QString FFieldName;
    TGisExtent FExtent;
    int32_t FLayerEPSG = 0;
    double FMinVal;
    double FMaxVal;
    TInterpolation FInterpolation;
    TCalcResults FResults;
    uint32_t FStartColor = DefaultStartColor;
    uint32_t FEndColor = DefaultEndColor;
    QImage FOutImage;
};
