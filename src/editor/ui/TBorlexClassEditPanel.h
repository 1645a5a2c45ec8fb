#pragma once

#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexPanel.h"

#include <QFlags>
#include <QRect>

#include <cstdint>
#include <memory>

class QSplitter;
class TBorlexScrollBox;
class TBorlexTreeView;
class TW_Borlex;

// How the property editor treats its object; bit n is member n.
enum TPropertyEditOption : uint16_t
{
    tprop_ShowStateImages = 1u << 0,      // check marks in the tree, written back on OK
    tprop_AllowUncheckDisabled = 1u << 1, // with the check marks: disabled nodes may be unchecked
    tprop_ShowDisabled = 1u << 2,         // frames read-only; the dialog offers only "Close"
    tprop_ShowSaveButton = 1u << 3,       // the dialog's OK reads "Save"
    trpop_CheckValidOKOnly = 1u << 4,     // the frames are checked on OK only
    trpop_EffectDesign = 1u << 5,         // the dialog fades in and out
    trpop_QuickSettings = 1u << 6,        // with tprop_ShowDisabled: OK and Cancel stay
    trpop_ConfirmAbort = 1u << 7,         // Cancel after changes asks first
    trpop_EditWithoutBackup = 1u << 8,    // every change stays; the dialog offers only "Close"
    trpop_RemoveTopPanel = 1u << 9,       // no caption line above the editor
};
Q_DECLARE_FLAGS(TPropertyEditOptions, TPropertyEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPropertyEditOptions)

// The generic editor of a persistent object: the tree of the object and its children on the left
// (with a preview below it for objects that draw one) and the property frames of the selected node
// on the right. The panel knows no class: the tree comes from the object, the frames from the frame
// registry through the frame handler it owns. It never owns the edited object.
class TBorlexClassEditPanel : public TBorlexPanel
{
public:
    explicit TBorlexClassEditPanel(QWidget* parent = nullptr);
    ~TBorlexClassEditPanel() override;

    TBorlexFrameHandler& FrameHandler() const { return *FFrameHandler; }
    TBorlexTreeView* PropertyTV() const { return FPropertyTV; }
    TBorlexPanel* PropertyPanel() const { return FPropertyPanel; }
    TBorlexPanel* PreviewPanel() const { return FPreviewPanel; }
    QWidget* PreviewBox() const { return FPreviewBox; }
    TBorlexPanel* FramePanel() const { return FFramePanel; }
    TBorlexScrollBox* FrameBox() const { return FFrameBox; }
    bool ShowStateImages() const { return FShowStateImages; }

    // The host hears the frames' notifications (property change, rebuilt selection, double click)
    // through notify; none: nobody hears them.
    void InitLink(TFrameNotifyHook notify, bool autoExpand);
    void PrepareEditOptions(TPropertyEditOptions editOptions);
    // Connects the object (none disconnects); an object that draws a preview gets the preview box.
    void InitClassConnection(TW_Borlex* propertyObject);
    void ClearClassConnection();
    // Expands the object's node one level and selects it; none: the first node of the tree.
    void CheckExpandNode(TW_Borlex* object);
    void SetEditMode(bool editMode);
    // The frames and objects are valid: text 1642; else the finding, with its node selected.
    void CheckSyntax();
    void GetStateIndexes();
    void ScrollFrameBox(int pixels);
    QRect FrameBoxScreenRectangle() const;

    // ---- Layout
    void SetPropertyPanelWidth(int width);
    void SetPropertyPanelHeight(int height);
    bool ClassTreeVisible() const;
    void SetClassTreeVisible(bool visible);
    bool PreviewVisible() const;
    // Shows or hides the preview, half as high as the tree panel.
    void SetPreviewVisible(bool visible);
    // The frames below the tree.
    void AlignVertical();

private:
    void PaintPreview();

    std::unique_ptr<TBorlexFrameHandler> FFrameHandler;
    TBorlexPanel* FPropertyPanel = nullptr;
    TBorlexTreeView* FPropertyTV = nullptr;
    TBorlexPanel* FPreviewPanel = nullptr;
    QWidget* FPreviewBox = nullptr;
    QSplitter* FSplitter = nullptr;
    TBorlexPanel* FFramePanel = nullptr;
    TBorlexScrollBox* FFrameBox = nullptr;
    bool FShowStateImages = false;
    TW_Borlex* FObject = nullptr;
};
