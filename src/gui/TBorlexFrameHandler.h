#pragma once

#include "foundation/model/TTW_ClipboardInfo.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexTreeView.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QTreeWidgetItem;
class QWidget;
class TBorlexCaptionPanel;
class TBorlexPanel;
class TBorlexScrollBox;
class TBorlexTreeView;
class TTW_ValidInfo;
class TW3PropertyFrame;
struct TW3PropertyFrameClass;
class TW_Borlex;
class TW_MetaClass;

// What the frame handler tells its host.
enum TFrameNotification : uint16_t
{
    fnt_PropertyChange = 100,  // a property of the sender changed; the parameter is the change code
    fnt_SelectionChange = 101, // another node was selected, or a new object connected
    fnt_DblClick = 102,        // a tree node was double-clicked
};

// The host's reaction to a notification: the notification, its parameter and the object concerned.
using TFrameNotifyHook = std::function<void(uint16_t notification, uint16_t param, TW_Borlex* sender)>;

// Shows the property frames of the object selected in a property tree. The host owns the tree,
// the panel and the scroll box; the handler fills the box with one caption panel per frame (the
// frame of the selected object, or those of its children when it has none) and tells the host
// what happened. Notifications are queued: the host hears them in order, after the frame's
// handler returned.
class TBorlexFrameHandler
{
public:
    TBorlexFrameHandler();
    ~TBorlexFrameHandler();
    TBorlexFrameHandler(const TBorlexFrameHandler&) = delete;
    TBorlexFrameHandler& operator=(const TBorlexFrameHandler&) = delete;

    // ---- Host settings
    TFrameNotifyHook OnNotify;
    TW_Borlex* FrameSenderClass = nullptr;
    // Repainted after every property change; none.
    QWidget* ClassEditPreview = nullptr;
    bool ShowDisabled = false;
    // The frames must be valid before another node may be selected.
    bool ChangingValidate = true;
    // Select the object's default node after connecting, else the first.
    bool SelectDefaultClass = true;
    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool value);

    // ---- State
    bool InBuildingTree = false;
    TW_Borlex* GoToThisNode = nullptr;
    // The class of the object whose node was selected when the object was last replaced.
    const TW_MetaClass* LastDisconnectClassType = nullptr;
    int MaxDesignWidth = 0;

    // ---- Link to the host
    // Binds the tree (through its view handler), the panel hidden while frames are rebuilt and
    // the scroll box the caption panels go in; gives the tree its pop-up menu.
    void InitTreeViewLink(TBorlexTreeView* treeView, TBorlexPanel* panel, TBorlexScrollBox* box);
    void DoneTreeViewLink();
    TBorlexTreeView* PropertyTreeView() const { return FPropertyTreeView; }
    TBorlexScrollBox* PropertyBox() const { return FPropertyBox; }
    QMenu* PopupMenu() const;

    // The root object whose tree is shown; connecting builds the tree.
    TW_Borlex* PropertyObject() const { return FPropertyObject; }
    void SetPropertyObject(TW_Borlex* value);
    // The object of the selected node.
    TW_Borlex* FrameSelectedClass() const;

    // ---- Frames
    // One caption panel for the object's frame, or one per child with a frame; the summed height.
    void MakePropertyFrame(QWidget* parent, TW_Borlex* forClass, const TW_Borlex* referenceType,
                           int& sumHeight);
    void ClearFrames();
    // The caption panels shown, in order.
    std::vector<TBorlexCaptionPanel*> ActivePropertyFrames() const;
    static TW3PropertyFrame* FrameOf(const QWidget* captionPanel);
    // The property frames of the caption panels shown, in order.
    std::vector<TW3PropertyFrame*> ActiveFrames() const;
    // Sum of the heights of the caption panels.
    int InputFramesHeight() const;
    // The caption panel takes the height plus 9; so does the box's scroll range.
    void AdjustScrollBoxHeight(QWidget* captionPanel, int newHeight);
    // Frames take the box's width again.
    void AdjustPropsBox();
    void ReCreatePropertyFrame();

    // ---- Validation
    // The active frames and the objects are valid; changes the frames make while checked are
    // notified before it returns.
    bool CheckValid();
    void ShowValidMsg(bool jumpToNode);
    bool ValidateContent(TTW_ValidInfo& validInfo);
    void ShowInValidateContent(TTW_ValidInfo& validInfo);
    // Whether the selection may leave the current node (the frames are valid, or no check).
    bool CanLeaveNode();

    bool EditFieldActive() const;
    bool MouseWheelFieldActive() const;
    void RefreshPropertyFrameData(int param);
    void RefreshPropertyClassObject(TW_Borlex* object);
    void RefreshFrameData(TW_Borlex* object);
    void RefreshCaptions();
    void SetFrameEditMode(bool editMode);
    void CancelFrameEditMode();
    void SetExecuteAsDialogButton(bool setVisible);
    void HighlightProperties(const QStringList& properties);
    int GetHelpID() const;
    void LanguageChanged();

    // ---- Tree
    static TW_Borlex* GetNodeBorlexClass(QTreeWidgetItem* node);
    TW_Borlex* GetFirstNodeBorlexClass() const;
    TW_Borlex* GetSelectedObjectClassByType(const TW_MetaClass& cls) const;
    TW_Borlex* GetParentClassOfSelected(const TW_MetaClass& cls) const;
    // Selects GoToThisNode's node (the deferred selection of the frames).
    void DoTVSelectNode();
    void DoTVSelectNodeByObject(TW_Borlex* object);
    void DoTVDblClick();

    // ---- Commands of the pop-up menu
    void CopyToClipboard();
    void PasteFromClipboard(TClipInsertOption insertOption);
    // Expand, collapse, insert new, add new, delete on the selected object.
    void ElementCommand(TClipInsertOption command);
    // Shows and captions the menu entries for the selected object.
    void UpdatePopupMenu();

    // Queues a notification to the host.
    void Notify(uint16_t notification, uint16_t param, TW_Borlex* sender);

private:
    class TContext;
    void TreeSelectionChanged(QTreeWidgetItem* current);
    void RefreshAfterChange(TW_Borlex* object);
    TBorlexCaptionPanel* MakeCaptionPanel(QWidget* parent, TW_Borlex* object,
                                          const TW3PropertyFrameClass& frameClass, int top);
    QWidget* BoxContent();
    void BuildPopupMenu();
    // Selects the object's node if leaving the current one is allowed; true when it is selected.
    bool SelectObjectNode(TW_Borlex* object);

    std::unique_ptr<TContext> FContext;
    std::vector<QPointer<TBorlexCaptionPanel>> FActivePropertyFrames;
    QPointer<TBorlexTreeView> FPropertyTreeView;
    QPointer<TBorlexPanel> FPropertyPanel;
    QPointer<TBorlexScrollBox> FPropertyBox;
    QPointer<QMenu> FPopupMenu;
    TW_Borlex* FPropertyObject = nullptr;
    bool FAutoExpand = true;
    int FSumHeight = 0;
};
