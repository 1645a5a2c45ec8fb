#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

#include <functional>

#include <cstdint>
#include <memory>
#include <vector>

class IBorlexQVNode;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QSpinBox;
class QRadioButton;
class TBorlexButton;
class TBorlexComboBox;
class TBorlexListView;
class TFRM_QVC_SaveSettings;
class TWFRM_GraphicQVConfig;
class TWClass_QVLayout;

// The change codes the quick-view layout pages send through the frame handler; the window that
// hosts them acts on them (the pages never print, save or redraw themselves).
enum TQVLayoutPageChange : uint16_t
{
    qvpc_ObjectListChanged = 280,  // reassign the objects and redraw
    qvpc_StartIndexChanged = 281,  // show the page of objects from ObjectStartIndex
    qvpc_MFrameSelection = 282,    // redraw the multi-object frames
    qvpc_Print = 283,              // run Print of the entry
    qvpc_SaveQuickSettings = 284,  // store the quick settings in the layout
    qvpc_MapPrint = 286,           // the map-print dialog prints the entry with dialogs
    qvpc_MapEditGraphic = 287,     // the map-print dialog opens the layout for editing
};

// The refresh requests the window passes to the layout page.
enum : int
{
    qvpr_SelectDisplayed = 3, // the list selects the objects now displayed
    qvpr_RefillSavePage = 4,  // the save page follows the layout's unsaved quick settings
};

// The page of a layout entry of the quick-view tree: the quick settings of the layout's graphic
// (the page of its quick-view configuration, which shows every quick setting that has a page,
// then the save page), the objects to display with their list work, paging through the objects
// and the output type with the print button.
class TWFRM_QVLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_QVLayout(QWidget* owner = nullptr);
    ~TWFRM_QVLayout() override;

    // Binds the entry (shown, not owned) and the handler the codes go through, builds the
    // sub-pages and fills the page.
    void SetLayoutEntry(TWClass_QVLayout* entry, TBorlexFrameHandler* handler);
    TWClass_QVLayout* LayoutEntry() const { return FEntry; }
    // A layout node of the quick-view tree binds its entry (the node stays the page's object).
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

    void SetupEdits() override;
    // Request 3 selects the displayed objects, request 4 refills the save page; every request
    // enables the buttons again and goes on to the sub-pages.
    void RefreshPropertyFrameData(int param) override;

    // ---- Fields
    // The page of the graphic's quick-view configuration; none without a graphic.
    TWFRM_GraphicQVConfig* ConfigFrame = nullptr;
    // The pages of the quick settings the configuration page shows, in order.
    const std::vector<TW3PropertyFrame*>& SubFrames() const;
    int32_t LastSingleSelectedIndex = -1;
    bool DisabledListWork = false;
    TFRM_QVC_SaveSettings* SaveFrame = nullptr;
    // The ids (text property 2) of the objects last selected for the multi-object frames.
    QStringList SelectedMFrameObjectIDs;

    // ---- Controls
    QLabel* CaptionLabel() const { return FCaption; }
    // The hint of the configuration page, or the page's own without one.
    QLabel* NoSettingsHint() const;
    TBorlexListView* ObjectList() const { return FObjects; }
    TBorlexButton* DeleteButton() const { return FDelete; }
    TBorlexButton* UpButton() const { return FUp; }
    TBorlexButton* DownButton() const { return FDown; }
    TBorlexButton* EditButton() const { return FEdit; }
    TBorlexButton* PreviousButton() const { return FPrevious; }
    TBorlexButton* NextButton() const { return FNext; }
    TBorlexComboBox* OutputType() const { return FOutputType; }
    TBorlexButton* PrintButton() const { return FPrint; }

    // The node of the object-manager tree a drag carries, when it is an elementary node whose
    // objects may be dragged; none otherwise. The shell installs it; without it nothing is dropped.
    static std::function<const IBorlexQVNode*(const QMimeData* data)> DraggedNodeOf;
    // A drag over the object list is taken while list work is allowed, the drag carries such a node
    // and Ctrl is held.
    bool AcceptsNodeDrag(const QMimeData* data, Qt::KeyboardModifiers modifiers) const;
    // The node's objects are appended to the result objects; code 280.
    void DropNode(const IBorlexQVNode& node);

    // ---- Actions (the buttons')
    void DeleteSelectedObjects();
    void MoveSelectedObjects(int step);
    void EditObjectsWithoutRefresh();
    void PreviousObjects();
    void NextObjects();
    void OutputTypeChanged(int index);
    void PrintClick();
    void ObjectSelectionChanged();
    void EnableButtons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSubFrames();
    void FillObjectList();
    void SelectDisplayedObjects();
    int ObjectCount() const;
    bool ShowsAllObjects() const;
    std::vector<int> SelectedIndexes() const;

    TWClass_QVLayout* FEntry = nullptr;
    TBorlexPanel* FSettingsPanel = nullptr;
    QLabel* FCaption = nullptr;
    QLabel* FHint = nullptr;
    TBorlexListView* FObjects = nullptr;
    TBorlexButton* FDelete = nullptr;
    TBorlexButton* FUp = nullptr;
    TBorlexButton* FDown = nullptr;
    TBorlexButton* FEdit = nullptr;
    TBorlexButton* FPrevious = nullptr;
    TBorlexButton* FNext = nullptr;
    TBorlexComboBox* FOutputType = nullptr;
    TBorlexButton* FPrint = nullptr;
    bool FFilling = false;
};

// The save page of the quick settings, a sub-page of the layout page: the hint and "Save",
// enabled while the layout's graphic has unsaved quick-setting changes. It takes no room when the
// layout's quick-view configuration is write-protected.
class TFRM_QVC_SaveSettings : public TW3PropertyFrame
{
public:
    explicit TFRM_QVC_SaveSettings(QWidget* owner = nullptr);

    void SetLayoutEntry(TWClass_QVLayout* entry, TBorlexFrameHandler* handler);
    void SetupEdits() override;
    void RefreshPropertyFrameData(int param) override;
    bool WriteProtected() const;

    QLabel* Hint() const { return FHint; }
    TBorlexButton* SaveButton() const { return FSave; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TWClass_QVLayout* FEntry = nullptr;
    QLabel* FHint = nullptr;
    TBorlexButton* FSave = nullptr;
};

// The page of a layout entry whose loading failed: the hint and the entry's load failure.
class TWFRM_QVErrorLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_QVErrorLayout(QWidget* owner = nullptr);

    void SetLayoutEntry(TWClass_QVLayout* entry, TBorlexFrameHandler* handler);
    // A layout node of the quick-view tree binds its entry.
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    QPlainTextEdit* Problem() const { return FProblem; }

private:
    TWClass_QVLayout* FEntry = nullptr;
    QPlainTextEdit* FProblem = nullptr;
};

// The page of a map-print layout in the map-print dialog: the output type (printer, PNG, EMF), the
// picture resolution with its DPI for PNG, and the print and edit buttons.
class TWFRM_VEZO_PrintLayout : public TW3PropertyFrame
{
public:
    static constexpr int DefaultDPI = 300;

    explicit TWFRM_VEZO_PrintLayout(QWidget* owner = nullptr);

    // The entry and the largest extent of its graphic in tenths of a millimetre.
    void SetLayoutEntry(TWClass_QVLayout* entry, int32_t largestExtent, TBorlexFrameHandler* handler);
    void SetupEdits() override;

    // The largest picture side the picture writers use, set by every new resolution.
    static int32_t MaxPictureSide();

    QRadioButton* PrinterOption() const { return FPrinter; }
    QRadioButton* PngOption() const { return FPng; }
    QRadioButton* EmfOption() const { return FEmf; }
    QSpinBox* Resolution() const { return FResolution; }
    QSpinBox* DPI() const { return FDPI; }
    TBorlexButton* PrintButton() const { return FPrint; }
    TBorlexButton* EditButton() const { return FEditGraphic; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OptionClicked();
    void DPIChanged(int dpi);
    void ResolutionChanged(int resolution);
    void EnableResolution();

    TWClass_QVLayout* FEntry = nullptr;
    int32_t FExtent = 0;
    QRadioButton* FPrinter = nullptr;
    QRadioButton* FPng = nullptr;
    QRadioButton* FEmf = nullptr;
    QSpinBox* FResolution = nullptr;
    QSpinBox* FDPI = nullptr;
    TBorlexButton* FPrint = nullptr;
    TBorlexButton* FEditGraphic = nullptr;
    bool FRecomputing = false;
};
