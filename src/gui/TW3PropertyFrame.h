#pragma once

#include "foundation/model/TSelectTableOptions.h"
#include "gui/TBasicBorlexFrame.h"
// Frames put their controls on the panel FindFramePanel returns: they need the complete type.
#include "gui/TBorlexPanel.h"

#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <typeinfo>

class QLineEdit;
class TBorlexButtonEdit;
class TBorlexFrameHandler;
class TBorlexImage;
class TBorlexListView;
class TTW_ValidInfo;
class TW3PropertyFrame;
class TW_Borlex;

// A class reference of a property frame: makes a frame of one frame class with its owner. Frames
// are made only through it, so that the creation hooks reach the frame class.
struct TW3PropertyFrameClass
{
    TW3PropertyFrame* (*Create)(QWidget* owner) = nullptr;
    const char* Name = "";
};

// The class reference of the frame class T (one per class, so references compare by address).
template <class T> const TW3PropertyFrameClass& FrameClassOf();

// The property frame of one model object: a panel of input controls that shows the object's
// properties and writes every change straight back into it. One frame class per model class;
// the frame handler makes the frame of the object selected in a property tree.
//
// Design rules every frame class keeps:
// - Its controls sit on the panel "FramePanel" (made here; the frame class sets its design size
//   with SetDesignSize); the panel's width is the design width.
// - An input control that edits a numbered property carries that ident in the dynamic property
//   "borlexIdent" (SetControlIdent); highlighting finds controls by it.
// - Change handlers do nothing while InSetup (the frame fills its controls under a
//   TSetupGuard), and report a change through PropertyChange.
class TW3PropertyFrame : public TBasicBorlexFrame
{
public:
    explicit TW3PropertyFrame(QWidget* owner = nullptr);
    ~TW3PropertyFrame() override;

    // The frame fills its controls from the object while a guard lives; guards nest.
    class TSetupGuard
    {
    public:
        explicit TSetupGuard(TW3PropertyFrame* frame);
        ~TSetupGuard();
        TSetupGuard(const TSetupGuard&) = delete;
        TSetupGuard& operator=(const TSetupGuard&) = delete;

    private:
        TW3PropertyFrame* FFrame;
    };

    // ---- Hooks
    // Runs after the constructor of the most derived class (the frame class's Create).
    virtual void AfterCreate() {}
    // Binds the object; the handler is kept only when it is a frame handler.
    virtual void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler);
    // Fills the controls from the object (frames run it under a TSetupGuard).
    virtual void SetupEdits() {}
    // SetupEdits for 0, nothing for other parameters.
    virtual void RefreshPropertyFrameData(int param);
    virtual bool ValidateContent(TTW_ValidInfo& /*validInfo*/) { return true; }
    virtual void ShowInValidateContent(TTW_ValidInfo& /*validInfo*/) {}
    // CheckClassValid with AutoClassValid, else true.
    virtual bool FrameIsValid(bool showErrorMessage);
    // Enables or disables the input controls (labels and panels stay); sub-frames follow.
    virtual void SetFrameEditMode(bool editMode);
    // Passed to every sub-frame.
    virtual void SetHelpCtrlClassMode(bool helpCtrlClassMode);
    // Frames with label/input rows align their label column to maxLength; 0 in the base.
    virtual int HorAlignInputPropertyValue(int maxLength);
    // In a caption panel of a handler: the panel takes the frame's height.
    virtual void AdjustFrameHandlerHeight();

    // ---- Fields
    TW_Borlex* GetPropertyClassObject() const { return FPropBorlex; }
    TBorlexFrameHandler* ParentFrameHandler() const { return FParentFrameHandler; }
    TW3PropertyFrame* ParentPropertyFrame() const { return FParentPropertyFrame; }
    void SetParentPropertyFrame(TW3PropertyFrame* frame) { FParentPropertyFrame = frame; }
    bool InSetup() const { return FInCreation || FSetupDepth > 0; }
    bool AutoClassValid = false;
    // The frame fills the whole property box.
    bool AlignClient = false;
    bool PostPropertyChange = true;
    int IPVLabelLength = 0;
    int IPVInputStartLeft = 0;
    // The change code after editing in the frame dialog; above 0 the frame gets an
    // edit-as-dialog button.
    int ExecAsDialogMsg = 0;
    bool InDialog = false;
    bool ShowCompareFrame() const;

    // ---- Design
    TBorlexPanel* FindFramePanel() const { return FFramePanel; }
    // The first panel of that name, depth first.
    TBorlexPanel* FindPanel(const QString& panelName) const;
    // Sets the design size: the panel's size and the frame's.
    void SetDesignSize(int width, int height);
    int DesignWidth() const { return FDesignWidth; }
    int DesignHeight() const { return FDesignHeight; }
    // The panel fills the frame from now on (the owner places the frame).
    void ClientAlignFramePanel();
    bool ClientAligned() const { return FClientAligned; }
    int BottomEnd() const { return y() + height(); }
    // Ties the control to the property ident (0: none).
    static void SetControlIdent(QWidget* control, uint8_t ident);
    static int ControlIdent(const QWidget* control);

    // ---- Validation
    // True when read-only; else FrameIsValid and then every sub-frame's, stopping at the first
    // false.
    bool CheckFrameValid(bool showErrorMessage);
    // The object's own check; the message box names the finding.
    bool CheckClassValid(bool showErrorMessage);
    // Writes the trimmed name; another item of the collection with that name (ignoring case)
    // gives message 1036, the old name back and false.
    bool CheckDuplicateName(QLineEdit* edit, uint8_t propertyIdent, bool allowEmptyName);

    // ---- Controls
    // A text input of the frame has the focus (hosts then leave Delete and clipboard keys to it).
    bool EditFieldActive() const;
    // A control that uses the mouse wheel itself has the focus.
    bool MouseWheelFieldActive() const;
    // Grids of the frame cancel their pending cell edit.
    void CancelFrameEditMode();
    // Marks red the controls whose ident is listed.
    void HighlightProperties(const QStringList& properties);
    // Widened first when narrower; sub-frames follow.
    void SetNewWidth(int newWidth);

    // ---- Notifications
    // The handler's host hears the change (queued) and the preview is repainted.
    void PropertyChange(uint16_t changeType);
    void PostTVChangeMsg();
    void SetFocusToTreeView();
    // The tree selects the object's node after the current event (with a double click).
    void SelectTVNode(TW_Borlex* object, bool withDblClick);
    void SelectTVNode(const TBorlexListView* listView, bool withDblClick);
    QPoint GetCenterPos() const;
    bool ShowDisabled() const;
    bool ShowEnabled() const { return !ShowDisabled(); }
    void RefreshClassName();
    void RefreshClassNames();
    void RefreshClassImage();
    void RefreshClassNameImage();

    // ---- Table lists: entries "image index TAB text"
    void SetTableListEntry(const QString& entry, TBorlexButtonEdit* edTable, TBorlexImage* legend);
    void SetupTableListEntry(const QString& dataSource, int32_t defaultImageIndex, TBorlexButtonEdit* edTable,
                             TBorlexImage* legend, uint8_t propId, TSelectTableOptions selectTableOptions);

    // Edits the object in the frame dialog; true when the dialog was confirmed.
    bool ExecuteAsDialog(uint16_t changeMessage);

    // The bound controls, then SetupEdits, under a setup guard: the framework fills frames only
    // through it.
    void RunSetupEdits();

protected:
    void resizeEvent(QResizeEvent* event) override;

    TW_Borlex* FPropBorlex = nullptr;
    TBorlexFrameHandler* FParentFrameHandler = nullptr;

private:
    friend class TSetupGuard;

    TBorlexPanel* FFramePanel = nullptr;
    TW3PropertyFrame* FParentPropertyFrame = nullptr;
    bool FInCreation = true;
    int FSetupDepth = 0;
    bool FClientAligned = false;
    int FDesignWidth = 0;
    int FDesignHeight = 0;
};

template <class T> const TW3PropertyFrameClass& FrameClassOf()
{
    static const TW3PropertyFrameClass frameClass{[](QWidget* owner) -> TW3PropertyFrame* {
                                                      T* frame = new T(owner);
                                                      frame->AfterCreate();
                                                      return frame;
                                                  },
                                                  typeid(T).name()};
    return frameClass;
}

// A frame of the class on the parent: named, placed, as wide as the parent's frame panel (or the
// parent), its panel aligned to the top and its height the panel's.
TW3PropertyFrame* CreatePropertySubFrame(const TW3PropertyFrameClass& frameClass, QWidget* parent,
                                         const QString& name, int left, int top);
// The same on a panel of parentFrame, which becomes the new frame's parent frame.
TW3PropertyFrame* CreateChildPropertySubFrame(const TW3PropertyFrameClass& frameClass, QWidget* panel,
                                              TW3PropertyFrame* parentFrame, const QString& name, int left,
                                              int top);
