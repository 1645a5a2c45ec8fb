#pragma once

#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexPanel.h"

#include <cstdint>

class QLabel;
class QSplitter;
class TBorlexClassEditPanel;
class TBorlexScrollBox;
class TBorlexSpeedButton;
class TBorlexTreeView;
class TWClass_Graphic;
class TW_Borlex;
struct TGraphicsWindowSettings;

// What the property panel needs of the window that shows it: the document of the active page, the
// quick-view state, and the surface operations around a connection. The defaults are those of a
// window without quick view and without section tool windows.
class IWGPropertyPanelHost
{
public:
    virtual ~IWGPropertyPanelHost() = default;

    // The document of the active page; none without an active page.
    virtual TWClass_Graphic* ActiveGraphic() const = 0;
    virtual bool QuickViewMode() const { return false; }
    // The object the panel shows in quick-view mode (the quick-view tree); none.
    virtual TW_Borlex* QuickViewObject() const { return nullptr; }
    // The full-screen button of the quick view is down.
    virtual bool QuickViewFullScreen() const { return false; }
    // The surface stops highlighting an element.
    virtual void ClearSurfaceHighlight() {}
    // The surface finishes what the open frame was doing with its object (a pending change of an
    // element becomes an undo step).
    virtual void CheckClosePropsElementConnection(TW_Borlex* /*object*/) {}
    // The tool windows of cross sections and site plans are hidden.
    virtual void HideSectionToolWindows() {}
    // Home (goHome): the surface selects nothing; up: it selects the group that holds the selected
    // element. The default works on the active document.
    virtual void PropUpper(bool goHome);
    // The window's help for its current help id.
    virtual void ShowPanelHelp() {}
    // A notification of the frame handler (property change 100, node change 101, double click 102)
    // with its detail and the object of the frame that sent it.
    virtual void PropertyNotification(uint16_t /*code*/, uint16_t /*detail*/, TW_Borlex* /*sender*/) {}
    // The panel's close button (the window switches the panel off and hides its splitter).
    virtual void PropertyPanelCloseRequested() {}
};

// The property panel of the graphics window: a header with the title and the help, home, up,
// compact-view and close buttons, the property tree of the panel's object above the box with the
// frame of the tree's selected node. It is the class-edit panel of the object editor laid out
// vertically, so the panel edits with the same frames as the class-property dialog. The panel
// follows the selection of the active document: the selected element, the multi-selection when
// two or more elements are selected, the document itself when none is, and the host's quick-view
// object in quick-view mode.
//
// Every operation that replaces or frees elements runs between StopPropsElementConnection and
// StartPropsElementConnection (TConnectionPause does both, also when an error passes), so the
// panel never shows an element that was freed. The window closes the panel (Props_Close) before
// the documents it may show go.
class TWGPropertyPanel : public TBorlexPanel
{
public:
    // The splitter minimums: the property tree's height and the panel's width.
    static constexpr int MinTreeHeight = 120;
    static constexpr int MinPanelWidth = 255;
    // The frames are designed 320 pixels wide: the panel shows them whole beside the vertical
    // scroll bar.
    static constexpr int DesignWidth = 345;
    static constexpr int DesignTreeHeight = 180;

    explicit TWGPropertyPanel(IWGPropertyPanelHost& host, QWidget* parent = nullptr);
    ~TWGPropertyPanel() override;

    TBorlexFrameHandler& FrameHandler() const;
    TBorlexClassEditPanel* ClassEditPanel() const { return FClassEdit; }
    TBorlexTreeView* PropsTV() const;
    TBorlexScrollBox* PropsBox() const;
    QLabel* TitleLabel() const { return FTitle; }
    TBorlexSpeedButton* HelpButton() const { return FHelp; }
    TBorlexSpeedButton* HomeButton() const { return FHome; }
    TBorlexSpeedButton* UpButton() const { return FUp; }
    TBorlexSpeedButton* ExpandButton() const { return FExpand; }
    TBorlexSpeedButton* CloseButton() const { return FCloser; }

    // ---- Showing
    bool Props_PageActive() const { return FShown; }
    // Shown: the panel visible and connected to the current selection; closed: disconnected and
    // hidden.
    void Props_Show();
    void Props_Close();
    void Props_SwitchVisible();
    // The side the panel takes beside the pages: "PropertyAlign" 0 left, otherwise right. In a
    // splitter the panel becomes its first or last widget.
    void PROP_SetPanelPos(int32_t propertyAlign);
    bool AlignedRight() const { return FAlignRight; }

    // ---- Stored sizes
    // At first show: the compact view, the tree height and the panel width from the settings; a
    // height below the splitter minimum or above the window's height less it is ignored, and so is
    // such a width.
    void Props_PreparePanel(const TGraphicsWindowSettings& settings, int windowWidth, int windowHeight);
    void Props_WriteRegEntries(TGraphicsWindowSettings& settings) const;
    int TreeHeight() const { return FTreeHeight; }
    int PanelWidth() const { return FPanelWidth; }

    // ---- The connection
    void CheckPropsElement();
    void ConnectPropsElement(TW_Borlex* element);
    void ClosePropsElementConnection();
    void StopPropsElementConnection();
    void StartPropsElementConnection();
    bool PropConnectionStopped() const { return FConnectionStopped; }
    void BeforePropsElementDelete();
    void BeforePropsElementDataChange();
    TW_Borlex* PropertyObject() const;

    // Stops the connection while it lives and starts it again when it ends, also when an error
    // passes.
    class TConnectionPause
    {
    public:
        explicit TConnectionPause(TWGPropertyPanel& panel) : FPanel(panel) { FPanel.StopPropsElementConnection(); }
        ~TConnectionPause() { FPanel.StartPropsElementConnection(); }
        TConnectionPause(const TConnectionPause&) = delete;
        TConnectionPause& operator=(const TConnectionPause&) = delete;

    private:
        TWGPropertyPanel& FPanel;
    };

    // ---- Refreshing
    // While shown (or in quick-view mode with the full-screen button down) and connected: the
    // frames refresh their data with the parameter.
    void RefreshPropsData(int param);
    // While shown: disconnects and connects again, which rebuilds the tree.
    void RefreshPropsTree();
    bool PropsEditFieldActive() const;
    // Home and up enabled by the document's selection and the tree's first node.
    void UpdateNavigationButtons();

    // ---- Quick view
    // Entering stores nothing here (the window stores the settings first): the compact view is
    // switched on and the header keeps only the help button. Leaving takes the compact view from
    // the settings again.
    void EnterQuickViewMode();
    void LeaveQuickViewMode(const TGraphicsWindowSettings& settings);

    // ---- Header buttons
    void PNPropExpandClick();
    void PNPropUpClick(bool goHome);
    void PNPropHelpClick();
    void PNPropCloserClick();

    void SetTitle(const QString& title);

private:
    void Notified(uint16_t code, uint16_t detail, TW_Borlex* sender);
    void SetHeaderButtonsVisible(bool visible);
    void ApplyPanelWidth();

    IWGPropertyPanelHost& FHost;
    TBorlexPanel* FHeader = nullptr;
    QLabel* FTitle = nullptr;
    TBorlexSpeedButton* FHelp = nullptr;
    TBorlexSpeedButton* FHome = nullptr;
    TBorlexSpeedButton* FUp = nullptr;
    TBorlexSpeedButton* FExpand = nullptr;
    TBorlexSpeedButton* FCloser = nullptr;
    TBorlexClassEditPanel* FClassEdit = nullptr;
    QSplitter* FVerSplitter = nullptr;
    bool FShown = false;
    bool FPrepared = false;
    bool FConnectionStopped = false;
    bool FAlignRight = true;
    int FPanelWidth = DesignWidth;
    int FTreeHeight = DesignTreeHeight;
};
