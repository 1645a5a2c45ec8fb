#pragma once

#include "gui/TBorlexPanel.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class TBorlexClassEditPanel;
class TBorlexSpeedButton;
class TGO_LinkJumpHistory;
class TGO_LinkJumpItem;
class TW_Borlex;
class TWClass_FavouredLayout;
class TWClass_FavouredLayouts;
class TWClass_Graphic;
class TWClass_WQResult;
class TWGPaintForm;
class TWOM_Elementar;

// The portal display: beside another view (the map window's object details) it shows the portal
// layouts of the node selected in the object-manager tree, drawn by the graphic view: the node's
// favoured layouts, the start layout (or the one shown before) filled with the node's objects.
// The user follows the layout's links to other layouts or pages, goes back and forward through
// them, pages through tiled layouts, zooms, prints, exports the reports to a workbook and changes
// the layout's quick settings in the panel at the left. The tool bar comes from
// TWL_PortalDisplayCommands.
class TWL_BorlexPortalDisplay : public TBorlexPanel
{
public:
    explicit TWL_BorlexPortalDisplay(QWidget* owner = nullptr);
    ~TWL_BorlexPortalDisplay() override;

    // Asks the owner to hide the panel; without it the hide button is not shown.
    std::function<void()> OnHide;

    // Starts the view empty with the panel as its listener and links the settings panel;
    // databasesRoot is the object-manager tree the nodes come from.
    void InitGraphicDisplay(TWOM_Elementar* databasesRoot);
    // The node's favoured layouts: the one shown before (unless the start layout is asked for)
    // or the start layout, with the node's objects; without a node the view stays as it is with
    // no objects.
    void WOMNodeToPortalDisplay(TWOM_Elementar* node, bool clearHistory, bool navigateToStartLayout);
    void FavouredLayoutToPortalDisplay(const TWClass_FavouredLayout& favoured, TWOM_Elementar* node);
    void LoadLayout(const QString& fileName);
    void LoadLayoutList(const QString& fileName, int32_t layoutNumber);
    // The node's objects from ObjectStartIndex on into the frames of the shown layout.
    void WOMClassToLayout(TWOM_Elementar* node);
    // The graphic view's client area on the screen.
    QRect GraphicDisplayRect() const;
    void Scroll(int deltaX, int deltaY);
    // Follows a jump of the shown layout; with addHistory it becomes the history's newest entry.
    void ExecuteJump(const TGO_LinkJumpItem& jump, bool addHistory);
    // The click of the tool-bar button of the tag.
    void ButtonClick(int32_t tag);
    // Enables the buttons and sets their hints as the view and the history stand.
    void RefreshToolBar();

    // ---- What the panel shows, for the table's rules and the tests
    TWGPaintForm* GraphicDisplay() const { return FGraphicDisplay; }
    TWClass_Graphic* Graphic() const;
    TBorlexPanel* TopPanel() const { return FTopPanel; }
    TBorlexClassEditPanel* ClassEditPanel() const { return FClassEditPanel; }
    TBorlexSpeedButton* Button(int32_t tag) const;
    TGO_LinkJumpHistory& PortalHistory() const { return *FHistory; }
    TWClass_WQResult& WOMObjects() const { return *FWOMObjects; }
    TWClass_FavouredLayouts* WOMFavLayouts() const { return FWOMFavLayouts; }
    TW_Borlex* ConnectedWOM() const { return FConnectedWOM; }
    int32_t ObjectStartIndex() const { return FObjectStartIndex; }
    const QString& CurrentFavouredLayout() const { return FCurrentFavouredLayout; }
    int32_t WOMObjectCount() const;
    // The shown graphic tiles its single frames (the panel pages through the node's objects).
    int32_t SingleFrames() const;
    bool CanNextPage() const;
    bool CanPrevPage() const;
    QString PageHint(bool next) const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // The history's previous or next jump and its hint.
    bool CanGoHistory(bool next, QString& hint) const;
    // The node selected in the databases tree; none.
    TWOM_Elementar* SelectedNode() const;

    // ---- The buttons' work
    void SelectLayout();
    void ShowStartLayout();
    void HistoryStep(bool next);
    void SetZoomTool(int32_t tag, bool down);
    void ZoomPage();
    void TurnPage(bool next);
    void ShowSettings(bool show);
    void PrintGraphic();
    void ReportsToExcel();
    void Hide();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildToolBar();
    // Before another layout is loaded and when the panel goes.
    void ReleaseShownLayout();
    void HandleNotice(int32_t code, int32_t detail);
    void HistoryJump(const TGO_LinkJumpItem& jump);
    // The buttons that would touch the hide button are hidden, from the right.
    void ArrangeButtons();
    // The settings panel shows the quick settings of the shown graphic (none: nothing).
    void AttachSettings();
    void DetachSettings();

    TBorlexPanel* FTopPanel = nullptr;
    TBorlexPanel* FGraphicPanel = nullptr;
    TWGPaintForm* FGraphicDisplay = nullptr;
    TBorlexClassEditPanel* FClassEditPanel = nullptr;
    std::map<int32_t, TBorlexSpeedButton*> FButtons;
    std::unique_ptr<TGO_LinkJumpHistory> FHistory;
    std::unique_ptr<TWClass_WQResult> FWOMObjects;
    // A copy of the node's favoured layouts: the tree may build its nodes anew meanwhile.
    std::unique_ptr<TW_Borlex> FFavouredCopy;
    TWOM_Elementar* FDatabasesRoot = nullptr;
    TW_Borlex* FConnectedWOM = nullptr;
    TWClass_FavouredLayouts* FWOMFavLayouts = nullptr;
    int32_t FObjectStartIndex = 0;
    QString FCurrentFavouredLayout;
};
