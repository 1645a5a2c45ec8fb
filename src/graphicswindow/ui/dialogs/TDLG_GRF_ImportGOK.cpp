/*
 * Reads 3-D points from an ungenerate file, places them on the page through the master cross
 * section and holds the outcome as a pending polyline until the user adds it as a line or as one
 * symbol per point. Loading runs from ChooseFile through LoadFile to Project, which fills
 * FPending; that in turn decides whether the add buttons work. The points, the pending line and
 * the file name are dropped together by ClearAll, and RefreshLabels has to follow to bring the
 * result values, buttons and both drawings into line. The small map shows the points as read, by X
 * and Y, while the preview shows the pending line over the graphic.
 */
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportGOK.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPaintBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TDLGGRFImportGOKDetail {

constexpr uint16_t TextCaption = 1496;
constexpr uint16_t TextAddBoundary = 1497;
constexpr uint16_t TextStillClose = 1498;
constexpr uint16_t TextNoValidPoints = 1499;
constexpr uint16_t TextAnchorPoints = 3328;
constexpr uint16_t TextOverMaxPoints = 1444;
constexpr uint16_t TextPoints = 1447;
constexpr uint16_t TextFilter = 1713;
constexpr int32_t HelpTopic = 3490;
// Pending boundaries are red (the stored colour value of pure red).
constexpr int32_t PendingColor = 255;
// Given to the boundary line and to the anchor symbols alike.
constexpr uint16_t StyleImported = 32;
const QString FolderKey = u"Ungenerate"_s;

} // namespace TDLGGRFImportGOKDetail

TDLG_GRF_ImportGOK::TDLG_GRF_ImportGOK(TWClass_Graphic& graphic, QWidget* parent)
    : TBorlexDlgForm(parent), FGraphic(graphic)
{
    using namespace TDLGGRFImportGOKDetail;
    setObjectName(u"TDLG_GRF_ImportGOK"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(640, 420);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    FFileRows = AddUngenerateFileRows(this, left);
    FLBPntC = AddUngenerateValueRow(this, FFileRows.Grid, FFileRows.NextRow, LocalizedString(TextPoints), u"LBPntC"_s);
    FBTNimmPl = AddUngenerateButton(this, left, u"BTNimmPl"_s, TextAddBoundary, GlyphI_DrawPolyLine);
    FBtNummPt = AddUngenerateButton(this, left, u"BtNummPt"_s, TextAnchorPoints, GlyphI_DrawSymbol);
    FMonLine = new TBorlexPaintBox(this);
    FMonLine->setObjectName(u"MonLine"_s);
    FMonLine->setMinimumSize(160, 120);
    FMonLine->OnPaint = [this](QPainter& painter, const QRect& rect) { PaintMap(painter, rect); };
    left->addWidget(FMonLine, 1);
    AddUngenerateCloseRow(this, left, HelpTopic, FBTEnd, FButtonHelp);
    layout->addLayout(left);
    FST1Mon = AddUngeneratePreview(this, graphic, [this](QPainter& painter, const QRect& rect) { PaintPending(painter, rect); });
    layout->addWidget(FST1Mon, 1);

    connect(FFileRows.BTLoadFile, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ChooseFile(); }); });
    connect(FBTNimmPl, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddBoundary(); }); });
    connect(FBtNummPt, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddAnchorPoints(); }); });
    // Comes last because it writes to the controls created above. With nothing loaded it also
    // disables both add buttons.
    RefreshLabels();
}

// Done in this body because the children are destroyed only later, by the QWidget destructor,
// after the fields the handlers use.
TDLG_GRF_ImportGOK::~TDLG_GRF_ImportGOK()
{
    // Fields losing their focus while the dialog goes report nothing to it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// Project puts the polyline first in FPending, so element 0 is the one wanted. The pointer belongs
// to FPending and must not be used after ClearAll; null means nothing is pending.
TWClass_DrawPolyLine* TDLG_GRF_ImportGOK::Boundary() const
{
    return FPending && FPending->Count() > 0 ? dynamic_cast<TWClass_DrawPolyLine*>(FPending->ElementAt(0)) : nullptr;
}

// Leaves Result alone; RefreshLabels resets it once it finds FPoints empty.
void TDLG_GRF_ImportGOK::ClearAll()
{
    FPoints.reset();
    FPending.reset();
    FileName.clear();
}

void TDLG_GRF_ImportGOK::ChooseFile()
{
    using namespace TDLGGRFImportGOKDetail;
    // A local copy is needed: LoadFile takes the name by reference and clears FileName first, so
    // passing the field itself would empty the name before the file is read. Cancelling the dialog
    // keeps the boundary already pending.
    QString fileName = FileName;
    if (!ExecuteOpenFileDialog(LocalizedString(TextFilter), fileName, FolderKey))
        return;
    LoadFile(fileName);
}

// Drops the earlier boundary before reading, so a failed, cancelled or empty load leaves the
// dialog with nothing loaded and not with the previous file.
void TDLG_GRF_ImportGOK::LoadFile(const QString& fileName)
{
    ClearAll();
    auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    TWLU_UngResult result;
    try {
        points->LoadFromUngenerateTin(fileName, result);
    } catch (const std::exception& error) {
        // Runs before the exception goes on, so that the labels and buttons already match the
        // cleared state. A cancel by the user ends quietly; other errors are thrown on to the
        // caller.
        RefreshLabels();
        if (IsUserCancelledError(error))
            return;
        throw;
    }
    if (points->Count() > 0) {
        // The points and Result must be stored before Project, which reads both.
        FPoints = std::move(points);
        FileName = fileName;
        Result = result;
        Project();
    }
    RefreshLabels();
}

void TDLG_GRF_ImportGOK::Project()
{
    using namespace TDLGGRFImportGOKDetail;
    TW_Borlex* section = FGraphic.MasterCross();
    const TWClass_GraphicPage* page = FGraphic.Page();
    // Built in a local collection and moved to FPending only on success, so Boundary never returns
    // a half-filled line.
    auto pending = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto* boundary = pending->AddClassToCollection<TWClass_DrawPolyLine>();
    boundary->Basic()->SetLayer(FGraphic.ActLayer());
    boundary->Basic()->SetStyle(StyleImported);
    boundary->GetOutLine()->SetColor(PendingColor);
    // The tests run from left to right, so LoadTin is reached only with a section, a page and its
    // projection. If one is missing, the user gets the same warning as for points that could not
    // be placed.
    const bool placed = section && page && page->GetProjectionParams() &&
                        IBorlexSections::Current().LoadTin(*section, *FPoints, *page->GetProjectionParams(), *boundary);
    if (!placed || boundary->PolyPoints()->Count() == 0) {
        ClearAll();
        MessageBoxRes(TextNoValidPoints, TextCaption, mtWarning);
        return;
    }
    boundary->SetExtention();
    FPending = std::move(pending);
    // Compares the count read from the file, not the points in the polyline. This only warns: the
    // boundary stays pending and can still be added. A count equal to MaxPolyPoints gives no
    // warning.
    if (Result.PntC > MaxPolyPoints)
        MessageBoxResFmt(TextOverMaxPoints, {MaxPolyPoints}, TextCaption, mtWarning);
}

void TDLG_GRF_ImportGOK::AddBoundary()
{
    TWClass_DrawPolyLine* boundary = Boundary();
    TWClass_GraphicObjects* objects = FGraphic.GraphicObjects();
    if (!boundary || !objects)
        return;
    // Replaces the red of the pending state before the line becomes part of the graphic.
    boundary->GetOutLine()->SetColor(0);
    // Taken before the move, when the count is the index the next element will get: with 12
    // objects present, the line is looked up at index 12. This relies on MoveStructureTo
    // appending.
    const qsizetype index = objects->Count();
    FPending->MoveStructureTo(objects);
    TWO_DeviceContext calcDC(nullptr);
    if (auto* added = dynamic_cast<TWClass_DrawPolyLine*>(objects->ElementAt(index))) {
        added->CalcDraw(calcDC);
        added->CalcWorldCoord();
    }
    // Nothing is pending after this, so the same boundary cannot be added twice and closing asks
    // no question.
    ClearAll();
    FGraphic.MarkChanged();
    WasImported = true;
    RefreshLabels();
}

// Uses the pending line only for its positions: a boundary of 40 points gives 40 symbols on the
// active layer, and the line itself is dropped and not added.
void TDLG_GRF_ImportGOK::AddAnchorPoints()
{
    using namespace TDLGGRFImportGOKDetail;
    const TWClass_DrawPolyLine* boundary = Boundary();
    TWClass_GraphicObjects* objects = FGraphic.GraphicObjects();
    if (!boundary || !objects)
        return;
    TWO_DeviceContext calcDC(nullptr);
    const TWClass_PolyPoints* points = boundary->PolyPoints();
    for (qsizetype i = 0; i < points->Count(); ++i) {
        auto* symbol = objects->AddClassToCollection<TWClass_DrawSymbol>();
        symbol->Basic()->SetLayer(FGraphic.ActLayer());
        symbol->Basic()->SetStyle(StyleImported);
        symbol->SetElementPosition(points->PointAt(i)->X(), points->PointAt(i)->Y(), AnchorSize, AnchorSize);
        symbol->CalcDraw(calcDC);
        symbol->CalcWorldCoord();
    }
    // Must wait until the loop ends, since the points being read belong to FPending.
    ClearAll();
    FGraphic.MarkChanged();
    WasImported = true;
    RefreshLabels();
}

// FPoints is the deciding state: without it the result and the file name are reset before they are
// shown.
void TDLG_GRF_ImportGOK::RefreshLabels()
{
    if (!FPoints) {
        Result = TWLU_UngResult();
        FileName.clear();
    }
    FFileRows.Show(FileName, Result);
    FLBPntC->setText(QString::number(Result.PntC));
    // With a coordinate error the file's values and the small map stay visible, but neither way of
    // adding is offered.
    const bool ready = Boundary() != nullptr && !Result.HasCoordErr;
    FBTNimmPl->setEnabled(ready);
    FBtNummPt->setEnabled(ready);
    FST1Mon->PaintBox()->update();
    FMonLine->update();
}

// Gives world units per pixel, the same for both axes so that shapes keep their proportions. The
// 20 pixels are a margin of 10 on each side. A range of 1000 by 300 in a box of 220 by 120 gives
// max(1000 / 200, 300 / 100) = 5. The inner max keeps the divisor at 1 or more in very small
// boxes.
double TDLG_GRF_ImportGOK::MapScale(double eastingRange, double northingRange, int width, int height)
{
    const double scale = std::max(eastingRange / std::max(width - 20, 1), northingRange / std::max(height - 20, 1));
    // A single point, or points along one line, have no extent: one unit per pixel then.
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

void TDLG_GRF_ImportGOK::PaintMap(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, Qt::white);
    if (!FPoints || FPoints->Count() == 0)
        return;
    // Starting from the opposite extremes lets the first point set all four limits.
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double minY = minX;
    double maxY = maxX;
    for (qsizetype i = 0; i < FPoints->Count(); ++i) {
        minX = std::min(minX, FPoints->Point(i)->X());
        maxX = std::max(maxX, FPoints->Point(i)->X());
        minY = std::min(minY, FPoints->Point(i)->Y());
        maxY = std::max(maxY, FPoints->Point(i)->Y());
    }
    const double scale = MapScale(maxX - minX, maxY - minY, rect.width(), rect.height());
    painter.setPen(Qt::black);
    // The frame lies 5 pixels outside the points. With a range of 1000 and a scale of 5, the
    // points run from 10 to 210 and the frame from 5 to 215.
    painter.drawRect(QRectF(5, 5, (maxX - minX) / scale + 10, (maxY - minY) / scale + 10));
    const auto at = [&](qsizetype i) {
        const double x = (FPoints->Point(i)->X() - minX) / scale + 10;
        // Screen Y grows downwards, so the distance is taken from maxY and the northernmost point
        // lands at 10.
        const double y = (maxY - FPoints->Point(i)->Y()) / scale + 10;
        const double limit = std::numeric_limits<int>::max();
        // A value that is not finite, or is larger than an int can hold, is set to the largest
        // int.
        return QPointF(std::isfinite(x) ? std::min(x, limit) : limit, std::isfinite(y) ? std::min(y, limit) : limit);
    };
    painter.setPen(Qt::red);
    QPolygonF line;
    for (qsizetype i = 0; i < FPoints->Count(); ++i)
        line.append(at(i));
    // A polyline of one point draws nothing in Qt, so a single point is drawn as such.
    if (line.size() == 1)
        painter.drawPoint(line.front());
    else
        painter.drawPolyline(line);
    painter.setPen(Qt::black);
}

// Called by the preview with its painter; draws nothing while no boundary is pending or the file
// had a coordinate error.
void TDLG_GRF_ImportGOK::PaintPending(QPainter& painter, const QRect& rect) const
{
    const TWClass_DrawPolyLine* boundary = Boundary();
    if (boundary && !Result.HasCoordErr)
        PaintPendingLine(painter, FGraphic, rect, *boundary->PolyPoints());
}

// QDialog also comes here for Escape and the window's close button, so those ask as well while a
// boundary is pending. Only Yes closes; No is the default answer.
void TDLG_GRF_ImportGOK::reject()
{
    using namespace TDLGGRFImportGOKDetail;
    if (Boundary() && MessageDialogRes(TextStillClose, TextCaption, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    TBorlexDlgForm::reject();
}

bool ExecuteImportLayerBoundariesDialog(TWClass_Graphic& graphic, const QPoint& screenPoint, QWidget* parent)
{
    TDLG_GRF_ImportGOK dialog(graphic, parent);
    CenterGRFDialog(&dialog, screenPoint);
    dialog.exec();
    // Tells whether something was added, not how the dialog was closed. One addition is enough,
    // even if a later file was loaded and then abandoned.
    return dialog.WasImported;
}
