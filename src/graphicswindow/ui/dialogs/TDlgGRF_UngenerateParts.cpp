/*
 * Builds the pieces shared by the dialogs for ungenerate files: the file rows, single buttons, the
 * closing row and the preview. The Add functions put their widgets into the parent and layout they
 * are given and hand back the pointers the dialog needs later, such as the labels that Show fills.
 * A preview with an overlay draws the graphic first and then calls the overlay. PaintPendingLine
 * can serve as that overlay's drawing, since it places paper points with
 * UngeneratePreviewTransform. RecalculateWorldCoordinates stands apart and works on the graphic's
 * elements alone.
 */
#include "graphicswindow/ui/dialogs/TDlgGRF_UngenerateParts.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPaintBox.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace TDlgGRFUngeneratePartsDetail {

constexpr uint16_t TextImportFile = 1705;
constexpr uint16_t TextFile = 1708;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextHelp = 2684;

} // namespace TDlgGRFUngeneratePartsDetail

// Needs rows that came from AddUngenerateFileRows: in a default-made struct the label pointers are
// null, and they are used here without a test. It is const because only the labels change, not the
// pointers.
void TUngenerateFileRows::Show(const QString& fileName, const TWLU_UngResult& result) const
{
    LBFName->setText(fileName);
    LBMinX->setText(Ext_FloatToStrLocal(result.MinX));
    LBMaxX->setText(Ext_FloatToStrLocal(result.MaxX));
    LBMinY->setText(Ext_FloatToStrLocal(result.MinY));
    LBMaxY->setText(Ext_FloatToStrLocal(result.MaxY));
}

QLabel* AddUngenerateValueRow(QWidget* parent, QGridLayout* grid, int row, const QString& caption,
                              const QString& name)
{
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* value = new QLabel(parent);
    value->setObjectName(name);
    grid->addWidget(value, row, 1);
    return value;
}

TUngenerateFileRows AddUngenerateFileRows(QWidget* parent, QVBoxLayout* column)
{
    using namespace TDlgGRFUngeneratePartsDetail;
    TUngenerateFileRows rows;
    auto* fileRow = new QHBoxLayout;
    rows.BTLoadFile = AddGRFDialogButton(parent, fileRow, u"BTLoadFile"_s, TextImportFile,
                                         BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_FileOpen));
    // The stretch takes up the spare width, so the button stays at the left of its row.
    fileRow->addStretch(1);
    column->addLayout(fileRow);
    rows.Grid = new QGridLayout;
    rows.LBFName = AddUngenerateValueRow(parent, rows.Grid, 0, LocalizedString(TextFile), u"LBFName"_s);
    rows.LBMinX = AddUngenerateValueRow(parent, rows.Grid, 1, u"Min-X:"_s, u"LBMinX"_s);
    rows.LBMaxX = AddUngenerateValueRow(parent, rows.Grid, 2, u"Max-X:"_s, u"LBMaxX"_s);
    rows.LBMinY = AddUngenerateValueRow(parent, rows.Grid, 3, u"Min-Y:"_s, u"LBMinY"_s);
    rows.LBMaxY = AddUngenerateValueRow(parent, rows.Grid, 4, u"Max-Y:"_s, u"LBMaxY"_s);
    // Rows 0 to 4 are taken above. A dialog that adds its own rows starts at 5; a new row here
    // must raise this number too, or the two would share a grid cell.
    rows.NextRow = 5;
    column->addLayout(rows.Grid);
    return rows;
}

void AddUngenerateCloseRow(QDialog* dialog, QVBoxLayout* column, int32_t helpTopic, TBorlexButton*& close,
                           TBorlexButton*& help)
{
    using namespace TDlgGRFUngeneratePartsDetail;
    using P = TBorlexPictureList;
    auto* row = new QHBoxLayout;
    close = AddGRFDialogButton(dialog, row, u"BTEnd"_s, TextClose, BorlexListIcon(P::Glyphs, GlyphI_CloseSmall));
    help = AddGRFDialogButton(dialog, row, u"ButtonHelp"_s, TextHelp, BorlexListIcon(P::Glyphs, GlyphI_Help));
    column->addLayout(row);
    // reject is virtual, so the click runs the dialog's own override where it has one.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    // The topic is captured by value because the click comes long after this function and its
    // parameters are gone.
    QObject::connect(help, &QPushButton::clicked, dialog, [helpTopic] { ShowHelpTopic(helpTopic); });
}

TBorlexButton* AddUngenerateButton(QWidget* parent, QVBoxLayout* column, const QString& name, uint16_t textNumber,
                                   int glyph)
{
    auto* row = new QHBoxLayout;
    TBorlexButton* button =
        AddGRFDialogButton(parent, row, name, textNumber, BorlexListIcon(TBorlexPictureList::Glyphs, glyph));
    column->addLayout(row);
    return button;
}

TWL_GraphicPaintBox* AddUngeneratePreview(QWidget* parent, TWClass_Graphic& graphic,
                                          std::function<void(QPainter&, const QRect&)> paintOver)
{
    auto* preview = new TWL_GraphicPaintBox(parent);
    preview->setObjectName(u"ST1Mon"_s);
    preview->setMinimumSize(260, 260);
    preview->SetBorlexGraphic(&graphic);
    // Without an overlay the box keeps its own draw options and its own paint handler.
    if (!paintOver)
        return preview;
    InitDrawOptions(graphic.ActLayer(), preview->DrawOpt);
    // Set after InitDrawOptions, so that filling in the options cannot overwrite it.
    preview->DrawOpt.OnlyLayer = graphic.ActLayer();
    // This handler takes the place of the one the paint box had, so it must call PaintPreview
    // itself, and before the overlay, which would otherwise be covered. The overlay is moved into
    // the handler because the parameter ends with this call.
    preview->PaintBox()->OnPaint = [preview, paintOver = std::move(paintOver)](QPainter& painter,
                                                                                  const QRect& rect) {
            preview->PaintPreview(painter, rect);
            paintOver(painter, rect);
        };
    return preview;
}

// Example: a rectangle of 260 x 260 at 0,0 leaves an area of 240 x 240 from 10,10. A page of 2000
// x 1000 gives the scales 0.12 and 0.24; the smaller one fits both directions. The page is then
// 240 x 120 pixels, its origin lies at 10,70 and its far corner at 250,190.
QTransform UngeneratePreviewTransform(const TWClass_Graphic& graphic, const QRect& rect)
{
    const QRect area = rect.adjusted(10, 10, -10, -10);
    // At least 1, so that a page size of zero does not lead to a division by zero.
    const double pageX = std::max(graphic.GetPageSizeX(), 1);
    const double pageY = std::max(graphic.GetPageSizeY(), 1);
    const double scale = std::min(area.width() / pageX, area.height() / pageY);
    QTransform transform;
    // QTransform applies the later call to a point first: points are scaled, then shifted. In the
    // reverse order the pixel offset would be scaled as well.
    transform.translate(area.left() + (area.width() - pageX * scale) / 2,
                        area.top() + (area.height() - pageY * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

void PaintPendingLine(QPainter& painter, const TWClass_Graphic& graphic, const QRect& rect,
                      const TWClass_PolyPoints& points)
{
    painter.save();
    // This replaces the painter's transform instead of adding to it; save and restore keep that
    // change and the red pen from reaching later painting.
    painter.setTransform(UngeneratePreviewTransform(graphic, rect));
    // Width 0 is a cosmetic pen, one pixel wide at every scale; a width of 1 would shrink with the
    // page.
    painter.setPen(QPen(Qt::red, 0));
    QPolygonF line;
    for (qsizetype i = 0; i < points.Count(); ++i)
        line.append(QPointF(points.PointAt(i)->X(), points.PointAt(i)->Y()));
    // With fewer than two points Qt draws nothing, so an empty or just begun line needs no test.
    painter.drawPolyline(line);
    painter.restore();
}

void RecalculateWorldCoordinates(TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return;
    // Null entries are passed over. Only the list's own entries are visited; whatever an element
    // contains is left to its CalcWorldCoord.
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->CalcWorldCoord();
}
