#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QDialog;
class QGridLayout;
class QLabel;
class QPainter;
class QRect;
class QTransform;
class QVBoxLayout;
class QWidget;
class TBorlexButton;
class TWClass_Graphic;
class TWClass_PolyPoints;
class TWL_GraphicPaintBox;
struct TWLU_UngResult;

// The parts that the dialogs reading and writing ungenerate files share.

// The head of a dialog's left column: the button that chooses the file, then the file's name and the
// extent of its coordinates, each a caption beside its value. Further rows go into Grid from
// NextRow on.
struct TUngenerateFileRows
{
    TBorlexButton* BTLoadFile = nullptr;
    QLabel* LBFName = nullptr;
    QLabel* LBMinX = nullptr;
    QLabel* LBMaxX = nullptr;
    QLabel* LBMinY = nullptr;
    QLabel* LBMaxY = nullptr;
    QGridLayout* Grid = nullptr;
    int NextRow = 0;

    // The file's name and the extent of the result (shortest form, the user's decimal separator).
    void Show(const QString& fileName, const TWLU_UngResult& result) const;
};
TUngenerateFileRows AddUngenerateFileRows(QWidget* parent, QVBoxLayout* column);
// A caption and its value label (named) in the grid's row; the value label.
QLabel* AddUngenerateValueRow(QWidget* parent, QGridLayout* grid, int row, const QString& caption,
                              const QString& name);
// Close and Help at the foot of the column: Close rejects the dialog (which may ask first), Help
// shows the topic.
void AddUngenerateCloseRow(QDialog* dialog, QVBoxLayout* column, int32_t helpTopic, TBorlexButton*& close,
                           TBorlexButton*& help);
// A button of its own row in the column, with the text and the picture of the glyph.
TBorlexButton* AddUngenerateButton(QWidget* parent, QVBoxLayout* column, const QString& name, uint16_t textNumber,
                                   int glyph);
// The preview of the graphic's page beside the column. With paintOver, the graphic's active layer is
// drawn and paintOver over it (what an import would add).
TWL_GraphicPaintBox* AddUngeneratePreview(QWidget* parent, TWClass_Graphic& graphic,
                                          std::function<void(QPainter&, const QRect&)> paintOver = {});
// How that preview lays the page into its rectangle: 10 pixels inside, fitted and centred.
QTransform UngeneratePreviewTransform(const TWClass_Graphic& graphic, const QRect& rect);
// A pending line through its paper points in red over the preview.
void PaintPendingLine(QPainter& painter, const TWClass_Graphic& graphic, const QRect& rect,
                      const TWClass_PolyPoints& points);
// Every element takes its world coordinates from the page's projection again.
void RecalculateWorldCoordinates(TWClass_Graphic& graphic);
