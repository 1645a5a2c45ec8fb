/*
 * Lets the user draw and edit the line of a cross section on a map, in a grid of points and
 * through files. Buttons, mouse actions and cell edits are handed to FTool, and the grid, the
 * button states and the map are then refreshed from it. Scroll positions are held by FTool as well
 * as by the map box, so a change on one side has to be copied to the other. SetCurrentSection
 * binds the window to a section; StoreState writes scroll position and window bounds back to that
 * section and then lets it go.
 */
#include "sections/ui/TTool_CrossSection_Line.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexSpeedButton.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/ui/TSectionMapBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TTool_CrossSection_LineDetail {

constexpr uint16_t TextCrossSection = 2382;
constexpr uint16_t TextLineOfSection = 2776;
constexpr uint16_t TextWithThisTool = 1329;
constexpr uint16_t TextProjectTool = 1330;
constexpr uint16_t TextNodalPoints = 1331;
constexpr uint16_t TextBorehole = 1345;
constexpr uint16_t TextLineFilter = 1712;
// Both the open and the save dialog get this key.
const QString LineFolderKey = u"CrossSectionLine"_s;

} // namespace TTool_CrossSection_LineDetail

using namespace TTool_CrossSection_LineDetail;

// The button callbacks use FMap and FGrid, which are created further down; that works because they
// run on user action, after construction. LanguageChanged and UpdateLineControls come last since
// they write to the labels, grid and buttons made here.
TTool_CrossSection_Line::TTool_CrossSection_Line(QWidget* owner, TPost post)
    : TSectionToolWindow(owner, std::move(post), QSize(800, 600))
{
    setObjectName(u"Tool_CrossSection_Line"_s);
    FTool.SetBeeper([] { QApplication::beep(); });
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    layout->addLayout(tools);
    // The first map button is the pointer. It is kept so that it can be checked from code when the
    // controller goes back to that tool by itself.
    FPointer = MapButtons(tools, u"ST2"_s, [this](int tool) { SelectTool(TSectionMapToolType(tool)); }, [this] {
        FTool.ShowAll();
        FMap->SetScroll(0, 0);
    }).front();
    FLine = ToolButton(tools, u"ST2SpeedLine"_s, 1, 1394, GlyphI_DrawSectionLine,
                       [this] { SelectTool(TSectionMapToolType::DrawLine); });
    FProject = ToolButton(tools, u"ST2SpeedPrj"_s, 1, 1395, GlyphI_DrawSectionLineProjection,
                          [this] { SelectTool(TSectionMapToolType::DrawPrj); });
    // Unlike its two neighbours this button selects no tool: it projects at once and then
    // refreshes grid, buttons and map.
    FProjectAll = ToolButton(tools, u"ST2SpeedPrjAll"_s, 0, 4695, GlyphI_AllSectionLineProjection, [this] {
        ApplicationRunGuarded([this] { FTool.ProjectAll(); });
        AfterChange();
    });
    tools->addStretch(1);
    ToolButton(tools, u"BTObjects"_s, 0, 1408, GlyphI_Objects, [this] { ChangeTool(1); });
    TBorlexSpeedButton* scales = ToolButton(tools, u"BTScales"_s, 0, 3862, GlyphI_Scales, [this] { ChangeTool(3); });
    scales->setToolTip(LocalizedString(3862) + u" / "_s + LocalizedString(1256));
    ToolButton(tools, u"BTScenes"_s, 0, 3652, GlyphI_Scenes, [this] { ChangeTool(4); });
    FLine->setChecked(true);

    const TToolBody frame = BuildBody(layout, u"ST2LBCapt1"_s, u"ST2LBCapt2"_s);
    FCaption1 = frame.Caption1;
    FCaption2 = frame.Caption2;
    FMap = frame.Map;
    QVBoxLayout* side = frame.Side;
    FPointsLabel = new QLabel(this);
    FPointsLabel->setObjectName(u"ST2LBKnoten"_s);
    side->addWidget(FPointsLabel);
    FGrid = new QTableWidget(1, 3, this);
    FGrid->setObjectName(u"ST2PLGrid"_s);
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setDefaultSectionSize(20);
    for (int column = 0; column < 3; ++column)
        FGrid->setColumnWidth(column, 90);
    // Three columns of 90 pixels and 24 spare ones, 294 in all.
    FGrid->setMinimumWidth(3 * 90 + 24);
    side->addWidget(FGrid, 1);
    FRemovePoint = TextButton(side, u"ST2BTDelPunkt"_s, 1333, GlyphI_Delete, [this] {
        ApplicationRunGuarded([this] { FTool.RemovePoint(FGrid->currentRow()); });
        // Removing a point can leave the controller in the pointer tool, so the checked button has
        // to follow.
        if (FTool.Tool() == TSectionMapToolType::Zeiger)
            FPointer->setChecked(true);
        AfterChange();
    });
    FRemoveLine = TextButton(side, u"ST2BTDelSchnitt"_s, 1332, GlyphI_DeleteElement, [this] {
        ApplicationRunGuarded([this] { FTool.RemoveLine(); });
        AfterChange();
    });
    TextButton(side, u"ST2BtLoadLine"_s, 1491, GlyphI_FileOpen, [this] { LoadLine(); });
    FSaveLine = TextButton(side, u"ST2BtSaveLine"_s, 1492, GlyphI_Save, [this] { SaveLine(); });

    FMap->OnPaint = [this](QPainter& painter, const QSize& map) { FTool.Paint(painter, map); };
    // A press may move the view as well as change points, depending on the tool, so scroll
    // position, grid and button states are all read back from the controller.
    FMap->OnPress = [this](const QPoint& position) {
        ApplicationRunGuarded([&] { FTool.Press(position); });
        FMap->SetScroll(FTool.Horizontal.Position, FTool.Vertical.Position);
        FillPointGrid();
        UpdateLineControls();
    };
    FMap->OnMove = [this](const QPoint& position) {
        FTool.Move(position);
        // Panning is the one tool for which a mouse move is passed on to the scroll position.
        if (FTool.Tool() == TSectionMapToolType::Pan)
            FMap->SetScroll(FTool.Horizontal.Position, FTool.Vertical.Position);
    };
    FMap->OnRelease = [this](const QPoint&) {
        ApplicationRunGuarded([this] { FTool.Release(); });
        FMap->Repaint();
    };
    // The result tells the map box whether the wheel was used; the scroll position is copied only
    // in that case.
    FMap->OnWheel = [this](bool zoomIn, const QPoint& position) {
        const bool handled = FTool.Wheel(zoomIn, position, FMap->MapSize());
        if (handled)
            FMap->SetScroll(FTool.Horizontal.Position, FTool.Vertical.Position);
        return handled;
    };
    // The way back: scrolling in the map box updates the controller, whose next mouse action would
    // otherwise start from an outdated position.
    FMap->OnScroll = [this](int horizontal, int vertical) {
        FTool.Horizontal.Position = horizontal;
        FTool.Vertical.Position = vertical;
    };
    // Filling the grid emits cellChanged too. FFilling keeps those signals from being taken for
    // user input and written back to the section.
    connect(FGrid, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!FFilling)
            CellCommitted(row, column);
    });
    LanguageChanged();
    UpdateLineControls();
}

void TTool_CrossSection_Line::LanguageChanged()
{
    setWindowTitle(LocalizedString(TextCrossSection) + u": "_s + LocalizedString(TextLineOfSection));
    FCaption1->setText(LocalizedString(TextWithThisTool));
    FCaption2->setText(LocalizedString(TextProjectTool));
    FPointsLabel->setText(LocalizedString(TextNodalPoints) + u':');
    FGrid->setHorizontalHeaderLabels({LocalizedString(TextBorehole), u"X"_s, u"Y"_s});
}

// With null the bounds and scroll position stay as they are, but grid and buttons are still
// refreshed for the state without a section.
void TTool_CrossSection_Line::SetCurrentSection(TWClass_Section* section)
{
    FTool.SetCurrentSection(section);
    if (section) {
        RestoreBounds(section->ToolScreenRect);
        FMap->SetScroll(FTool.Horizontal.Position, FTool.Vertical.Position);
    }
    FillPointGrid();
    UpdateLineControls();
}

void TTool_CrossSection_Line::ChangeTool(int tool)
{
    if (FTool.CurrentSection() && FPost)
        FPost(36, tool);
}

// Everything is written before the section is released. A second call finds no section and
// returns, so stored values are not overwritten.
void TTool_CrossSection_Line::StoreState()
{
    TWClass_Section* section = FTool.CurrentSection();
    if (!section)
        return;
    section->MapScrollX = FMap->HorizontalPosition();
    section->MapScrollY = FMap->VerticalPosition();
    section->ToolScreenRect = geometry();
    FTool.SetCurrentSection(nullptr);
}

void TTool_CrossSection_Line::ResetView()
{
    if (FTool.CurrentSection())
        FTool.ShowAll();
    FMap->SetScroll(0, 0);
}

void TTool_CrossSection_Line::SelectTool(TSectionMapToolType tool)
{
    FTool.SetTool(tool);
    // A cross cursor marks the two drawing tools; the others get the arrow.
    FMap->Map()->setCursor(tool == TSectionMapToolType::DrawLine || tool == TSectionMapToolType::DrawPrj
                               ? Qt::CrossCursor
                               : Qt::ArrowCursor);
}

// Builds all rows anew from the controller. setItem hands each item to the grid, which deletes the
// one it replaces, so item pointers must not be kept across this call.
void TTool_CrossSection_Line::FillPointGrid()
{
    FFilling = true;
    const std::vector<TSectionLineToolController::TRow> rows = FTool.Rows();
    FGrid->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const QString texts[] = {rows[size_t(row)].Borehole, rows[size_t(row)].X, rows[size_t(row)].Y};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // The borehole column is read-only, and its tooltip repeats the text in case the
            // column is too narrow for it.
            if (column == 0) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                item->setToolTip(texts[column]);
            }
            FGrid->setItem(row, column, item);
        }
    }
    // Moves to the last row and keeps the current column, or takes column 1 (X) if there is none:
    // with four rows the current cell is in row 3. Without points the current cell is left alone.
    if (FTool.CurrentSection() && FTool.CurrentSection()->SectionPoints()->Count() > 0)
        FGrid->setCurrentCell(int(rows.size()) - 1, FGrid->currentColumn() < 0 ? 1 : FGrid->currentColumn());
    FFilling = false;
}

void TTool_CrossSection_Line::UpdateLineControls()
{
    const TSectionLineToolController::TControlStates states = FTool.ControlStates();
    FProject->setEnabled(states.Project);
    FProjectAll->setEnabled(states.Project);
    FSaveLine->setEnabled(states.SaveLine);
    FRemoveLine->setEnabled(states.RemoveLine);
    FRemovePoint->setEnabled(states.EditPoints);
    // Without editable points the grid ignores every edit trigger, so no cell can be opened for
    // input.
    FGrid->setEditTriggers(states.EditPoints ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TTool_CrossSection_Line::AfterChange()
{
    FillPointGrid();
    UpdateLineControls();
    FMap->Repaint();
}

// The refresh is queued because it replaces the grid items, including the one whose cellChanged
// signal is still being handled. With this window as context object, the call is dropped if the
// window is destroyed first.
void TTool_CrossSection_Line::CellCommitted(int row, int column)
{
    const QTableWidgetItem* item = FGrid->item(row, column);
    const QString text = item ? item->text() : QString();
    ApplicationRunGuarded([&] { FTool.EditCoordinate(row, column, text); });
    // The cell shows the stored value again (a refused text goes).
    QMetaObject::invokeMethod(this, [this] { AfterChange(); }, Qt::QueuedConnection);
}

// Cancelling the dialog leaves line and view untouched. After a load the map goes back to the
// origin, as the old scroll position belonged to the previous line.
void TTool_CrossSection_Line::LoadLine()
{
    if (!FTool.CurrentSection())
        return;
    QString fileName;
    if (!ExecuteOpenFileDialog(LocalizedString(TextLineFilter), fileName, LineFolderKey))
        return;
    ApplicationRunGuarded([&] { FTool.LoadLine(fileName); });
    FMap->SetScroll(0, 0);
    AfterChange();
}

// Saving changes nothing on screen, so no refresh follows.
void TTool_CrossSection_Line::SaveLine()
{
    if (!FTool.CurrentSection())
        return;
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(TextLineFilter), fileName, LineFolderKey, true))
        return;
    ApplicationRunGuarded([&] { FTool.SaveLine(fileName); });
}
