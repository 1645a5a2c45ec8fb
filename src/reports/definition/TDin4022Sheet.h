#pragma once

#include "editor/dialogs/TDin4022Print.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "graphics/documents/hooks/IBorlexDIN4022Printer.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class IBorlexPrintTarget;
class QPainter;
class TSVO_GWaterPics;
class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// The layer-description sheet "Schichtenverzeichnis" of DIN 4022 for one loaded object: A4
// portrait pages with a fixed header and five blocks, one layer per block (a long layer goes on
// in the next blocks). World units are tenths of a millimetre from the paper's top-left corner.
class TDin4022Sheet
{
public:
    // Where a layer goes on in the next block: the next remark line and the next sample, 0 at the
    // start of a layer, -1 when that part is finished.
    struct TContinuation
    {
        int32_t Remarks = 0;
        int32_t Samples = 0;
    };

    TDin4022Sheet(TWClass_BorlexObject& object, const TDin4022Options& options);
    ~TDin4022Sheet();

    // World to device: device = (world - origin) * scale.
    void SetMapping(double scaleX, double scaleY, double originX, double originY);

    // Prints the sheet of the layer table (the copies, pages firstPage..lastPage, 0 for open
    // ends) into a running job whose current page is still empty. False when the table is no
    // DIN form layer table (nothing printed) or the job was cancelled.
    bool Print(const QString& tableDescriptor, IBorlexPrintTarget& target, int32_t copies, int32_t lastPage,
               int32_t firstPage);

    // Draws one layer into the block (1 to 5); true when the layer is complete.
    bool DrawLayer(TWO_DeviceContext& dc, bool drawLines, TContinuation& continuation, int32_t depthDecimals,
                   int32_t fontSize, int32_t block, int32_t translation, const TWClass_Table* samples,
                   double top, double bottom, bool subLayer, const TWClass_TableStructure& structure,
                   const TWClass_Record& record);

    // The layer (its number from 1 among the main layers) in block 1 of the preview, without the
    // block grid, with two depth decimals and font size 8; block is where block 1 lies on the
    // painter. False when the layer does not fit the block; true also when the table or the layer
    // is not there (nothing drawn).
    bool DrawPreview(QPainter& painter, const QRectF& block, const QString& tableDescriptor, int32_t layerNumber,
                     int32_t translation);

    void DrawPageFrame(TWO_DeviceContext& dc, int32_t page);
    void DrawBlockGrid(TWO_DeviceContext& dc, int32_t block);

    // The variant of the formula table by the layer table's descriptor (1 to 3).
    static int32_t Variant(const QString& tableDescriptor);
    // The remark text without the conversion messages that follow it.
    static QString CutConversionMessages(const QString& remarks);

    // The groundwater lines of a main layer from top (exclusive) to bottom in the remarks: for
    // the SEP3 layer table "S3SCHDAT" the sentences of the events of table "S3GRUNDW" met in the
    // layer, else the levels of the layer table that come with a text.
    QString GroundwaterText(const QString& tableDescriptor, double top, double bottom);

private:
    int32_t X(double x) const;
    int32_t Y(double y) const;
    void Line(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2);
    // A face of the size in points (bold when asked).
    TWO_FontFacePtr Face(double points, bool bold) const;
    void Text(TWO_DeviceContext& dc, double x, double y, const QString& text, uint32_t align);
    // The text broken into lines (explicit breaks first) no wider than width world units.
    QStringList WrapLines(TWO_DeviceContext& dc, const QString& text, double width) const;
    // Draws up to maxLines lines from the first one into the cell; returns how many it drew.
    int32_t DrawCellLines(TWO_DeviceContext& dc, const QStringList& lines, int32_t first, int32_t maxLines,
                          double left, double top);
    QString Expand(const QString& macro, int32_t translation, const TWClass_Record& record,
                   const TWClass_TableStructure& structure);

    // The groundwater levels the remarks use, read once per table.
    const TSVO_GWaterPics& Groundwater(const QString& tableDescriptor);

    TWClass_BorlexObject& FObject;
    TDin4022Options FOptions;
    QImage FLogo;
    int32_t FVariant = 1;
    double FScaleX = 1;
    double FScaleY = 1;
    double FOriginX = 0;
    double FOriginY = 0;
    std::unique_ptr<TSVO_GWaterPics> FGroundwater;
    QString FGroundwaterTable;
};

// The sheet's drawing of one layer for the preview of the layer page.
bool DrawDin4022SheetPreviewLayer(QPainter& painter, const QRectF& block, TWClass_BorlexObject& object,
                                  const QString& tableDescriptor, int32_t layerNumber, int32_t translation);

// The sheet for the graphic documents' DIN 4022 placeholder.
class TDin4022SheetPrinter : public IBorlexDIN4022Printer
{
public:
    bool PrintSheet(TWClass_Graphic& graphic, const TWClass_BorlexObject* object,
                    const QString& tableDescription, IBorlexPrintTarget& target) const override;
};
