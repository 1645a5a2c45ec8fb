/*
 * Carries polylines from a file into the graphic in stages: they are read into a pending list
 * owned by the dialog, placed on the page, drawn over the preview and at last moved into the
 * graphic. LoadFile fills the list and CalculateCoordinates places it, again after a new unit
 * factor or projection, until AddPolylines hands it over. FPending, FileName and Result describe
 * the same file and change together. Result.HasCoordErr blocks both the preview and the adding
 * until a placement succeeds. RefreshLabels brings the controls back in line after an action.
 */
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportPoly.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphicswindow/surface/TWG_UngeneratePlacement.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ProjectionSystem.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexSpinEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <QTransform>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TDLGGRFImportPolyDetail {

constexpr uint16_t TextCaption = 1443;
constexpr uint16_t TextOverMaxPoints = 1444;
constexpr uint16_t TextCoordinateError = 1445;
constexpr uint16_t TextPolylines = 1446;
constexpr uint16_t TextPoints = 1447;
constexpr uint16_t TextStillClose = 1448;
constexpr uint16_t TextAdd = 1442;
constexpr uint16_t TextOneUnit = 1493;
constexpr uint16_t TextRecalculation = 1494;
constexpr uint16_t TextProjectionParams = 1251;
constexpr uint16_t TextDrawingLayer = 1083;
constexpr uint16_t TextFilter = 1714;
constexpr int32_t HelpTopic = 3486;
const QString FolderKey = u"Ungenerate"_s;

} // namespace TDLGGRFImportPolyDetail

TDLG_GRF_ImportPoly::TDLG_GRF_ImportPoly(TWClass_Graphic& graphic, QWidget* parent)
    : TBorlexDlgForm(parent), FGraphic(graphic)
{
    using namespace TDLGGRFImportPolyDetail;
    setObjectName(u"TDLG_GRF_ImportPoly"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(620, 420);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    FFileRows = AddUngenerateFileRows(this, left);
    // The two count rows take NextRow and NextRow + 1, so they continue the grid that
    // AddUngenerateFileRows began.
    FLBPolyC = AddUngenerateValueRow(this, FFileRows.Grid, FFileRows.NextRow, LocalizedString(TextPolylines),
                                     u"LBPolyC"_s);
    FLBPntC = AddUngenerateValueRow(this, FFileRows.Grid, FFileRows.NextRow + 1, LocalizedString(TextPoints),
                                    u"LBPntC"_s);
    auto* unitRow = new QHBoxLayout;
    auto* unitLabel = new QLabel(LocalizedString(TextOneUnit), this);
    unitLabel->setObjectName(u"LBEinh"_s);
    FREDel = new TBorlexSpinEdit(this);
    FREDel->setObjectName(u"REDel"_s);
    FREDel->SetSpinValueType(vtFloat);
    FREDel->SetFloatDecimals(4);
    FREDel->SetValue(1);
    unitLabel->setBuddy(FREDel);
    unitRow->addWidget(unitLabel);
    unitRow->addWidget(FREDel, 1);
    unitRow->addWidget(new QLabel(u"cm"_s, this));
    left->addLayout(unitRow);
    // The factor is taken as typed; the points move only with the recalculation.
    connect(FREDel, &QAbstractSpinBox::editingFinished, this, [this] {
        // DelUnit stays positive and finite whatever is typed: 2.5 is stored as 2.5, while 0 or -2
        // becomes 1.0.
        const double value = FREDel->Value();
        DelUnit = value > 0 && std::isfinite(value) ? value : 1.0;
    });
    FBTNewCalc = AddUngenerateButton(this, left, u"BTNewCalc"_s, TextRecalculation, GlyphI_Refresh);
    FBTPrjSys = AddUngenerateButton(this, left, u"BTPrjSys"_s, TextProjectionParams, GlyphI_WorldFolder);
    FBTNimmPl = AddUngenerateButton(this, left, u"BTNimmPl"_s, TextAdd, GlyphI_AddAll);
    FBTLayer = AddUngenerateButton(this, left, u"BTLayer"_s, TextDrawingLayer, GlyphI_SubLayer);
    FBTLayer->setVisible(false);
    left->addStretch(1);
    AddUngenerateCloseRow(this, left, HelpTopic, FBTEnd, FButtonHelp);
    layout->addLayout(left);
    FST1Mon = AddUngeneratePreview(this, graphic, [this](QPainter& painter, const QRect& rect) { PaintPending(painter, rect); });
    layout->addWidget(FST1Mon, 1);

    connect(FFileRows.BTLoadFile, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ChooseFile(); }); });
    connect(FBTNewCalc, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            // CalculateCoordinates changes positions and HasCoordErr but no control, so
            // RefreshLabels has to follow to set the add button and repaint the preview.
            CalculateCoordinates();
            RefreshLabels();
        });
    });
    connect(FBTPrjSys, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { EditProjection(); }); });
    connect(FBTNimmPl, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddPolylines(); }); });
    RefreshLabels();
}

// The child widgets are deleted by the base class destructor, when the members of this class are
// already gone. A late editingFinished would then run its lambda on destroyed members.
TDLG_GRF_ImportPoly::~TDLG_GRF_ImportPoly()
{
    // Fields losing their focus while the dialog goes report nothing to it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// Drops the list together with the name and result that describe it, so an old HasCoordErr cannot
// block the next file. The labels are left alone; callers run RefreshLabels afterwards.
void TDLG_GRF_ImportPoly::ClearPending()
{
    FPending.reset();
    FileName.clear();
    Result = TWLU_UngResult();
}

void TDLG_GRF_ImportPoly::ChooseFile()
{
    using namespace TDLGGRFImportPolyDetail;
    // The file dialog works on a copy, so a cancelled choice leaves FileName and the pending
    // polylines as they were.
    QString fileName = FileName;
    if (!ExecuteOpenFileDialog(LocalizedString(TextFilter), fileName, FolderKey))
        return;
    LoadFile(fileName);
}

void TDLG_GRF_ImportPoly::LoadFile(const QString& fileName)
{
    using namespace TDLGGRFImportPolyDetail;
    ClearPending();
    // The file is read into locals. A read that throws halfway frees its partial list here, and
    // FPending never holds half a file.
    auto pending = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    TWLU_UngResult result;
    try {
        FGraphic.OBJECTS_LoadUngenerateLin(pending.get(), fileName, result, FGraphic.ActLayer());
    } catch (const std::exception& error) {
        // ClearPending has already emptied the state, but the labels still show the former file,
        // so they are refreshed before either way out. A cancel by the user ends quietly; other
        // errors go on to the caller with their type kept.
        RefreshLabels();
        if (IsUserCancelledError(error))
            return;
        throw;
    }
    // A file that yields no objects counts as not loaded: its name and result are dropped with the
    // local list.
    if (pending->Count() == 0) {
        RefreshLabels();
        return;
    }
    // The members must be set before the placement, which works on FPending and writes HasCoordErr
    // into Result. Assigning Result later would wipe out that flag.
    FPending = std::move(pending);
    FileName = fileName;
    Result = result;
    CalculateCoordinates();
    if (Result.OverMaxPP)
        MessageBoxResFmt(TextOverMaxPoints, {MaxPolyPoints}, TextCaption, mtWarning);
    RefreshLabels();
}

void TDLG_GRF_ImportPoly::CalculateCoordinates()
{
    using namespace TDLGGRFImportPolyDetail;
    if (!FPending)
        return;
    // The flag is cleared first so that a retry can succeed: after a failed placement, a new
    // factor or projection makes the polylines available again.
    Result.HasCoordErr = false;
    const TWClass_GraphicPage* page = FGraphic.Page();
    // A graphic without a page counts as a coordinate error too, and testing it first keeps the
    // null pointer from being dereferenced. The polylines stay pending after an error, ready for
    // another try.
    if (!page || !TWG_UngeneratePlacement::PlacePolylines(*page, *FPending, DelUnit))
        Result.HasCoordErr = true;
    if (Result.HasCoordErr)
        MessageBoxRes(TextCoordinateError, TextCaption, mtWarning);
}

void TDLG_GRF_ImportPoly::EditProjection()
{
    TWClass_GraphicPage* page = FGraphic.Page();
    if (!page)
        return;
    // The projection dialog writes into the page it is given while the user edits, so it gets a
    // copy; on Cancel the copy is simply dropped.
    std::unique_ptr<TW_Borlex> copy = page->CreateCopy();
    auto* edited = dynamic_cast<TWClass_GraphicPage*>(copy.get());
    if (edited && ExecuteProjectionSystemDialog(*edited, mapToGlobal(rect().center()), this)) {
        // The page must hold the new projection before anything is recalculated. The graphic's own
        // objects follow first, then the pending polylines, for which CalculateCoordinates returns
        // at once when there are none.
        page->AssignClass(edited);
        RecalculateWorldCoordinates(FGraphic);
        FGraphic.MarkChanged();
        CalculateCoordinates();
    }
    RefreshLabels();
}

void TDLG_GRF_ImportPoly::AddPolylines()
{
    // The same condition disables the button, but the method is public and can be called without
    // it.
    if (!FPending || Result.HasCoordErr)
        return;
    TWClass_GraphicObjects* objects = FGraphic.GraphicObjects();
    if (!objects)
        return;
    // Marks where the new objects begin, which relies on MoveStructureTo appending them. With 40
    // objects present and 3 pending, the loop below visits indexes 40 to 42 and leaves the older
    // ones untouched.
    const qsizetype first = objects->Count();
    const bool signDefs = Result.HasSignDefs;
    FPending->MoveStructureTo(objects);
    TWO_DeviceContext calcDC(nullptr);
    for (qsizetype i = first; i < objects->Count(); ++i) {
        auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(objects->ElementAt(i));
        if (!polyline)
            continue;
        // Pending lines show red; without a sign table they are added black.
        if (!signDefs)
            polyline->GetOutLine()->SetColor(0);
        polyline->CalcWorldCoord();
        polyline->CalcDraw(calcDC);
    }
    // Without this the file would still count as pending: it could be added a second time, and
    // closing would ask about it.
    ClearPending();
    FGraphic.MarkChanged();
    // Later loads do not reset this, so the caller learns of an import even when the last file was
    // abandoned.
    WasImported = true;
    RefreshLabels();
}

void TDLG_GRF_ImportPoly::RefreshLabels()
{
    if (!FPending) {
        Result = TWLU_UngResult();
        FileName.clear();
    }
    FFileRows.Show(FileName, Result);
    FLBPolyC->setText(QString::number(Result.PolyC));
    FLBPntC->setText(QString::number(Result.PntC));
    // Adding needs a valid placement, whereas recalculating needs only pending polylines, because
    // it is a way out of a coordinate error.
    FBTNimmPl->setEnabled(FPending && !Result.HasCoordErr);
    FBTNewCalc->setEnabled(FPending != nullptr);
    FST1Mon->PaintBox()->update();
}

void TDLG_GRF_ImportPoly::PaintPending(QPainter& painter, const QRect& rect) const
{
    // After a coordinate error some points have no valid place, so nothing is drawn rather than a
    // distorted line.
    if (!FPending || Result.HasCoordErr)
        return;
    for (const auto& item : FPending->Items()) {
        const auto* polyline = dynamic_cast<const TWClass_DrawPolyLine*>(item.get());
        if (const TWClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr)
            PaintPendingLine(painter, FGraphic, rect, *points);
    }
}

void TDLG_GRF_ImportPoly::reject()
{
    using namespace TDLGGRFImportPolyDetail;
    // Escape and the window's close button also arrive here through QDialog. Without pending
    // polylines the question is skipped, and an answer other than Yes keeps the dialog open.
    if (FPending && MessageDialogRes(TextStillClose, TextCaption, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    TBorlexDlgForm::reject();
}

bool ExecuteImportPolylinesDialog(TWClass_Graphic& graphic, const QPoint& screenPoint, QWidget* parent)
{
    TDLG_GRF_ImportPoly dialog(graphic, parent);
    CenterGRFDialog(&dialog, screenPoint);
    // The result of exec is ignored, since it tells only how the dialog was closed and not whether
    // something was added before.
    dialog.exec();
    return dialog.WasImported;
}
