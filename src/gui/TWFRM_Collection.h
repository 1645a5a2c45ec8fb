#pragma once

#include "foundation/model/TCollectionOptions.h"
#include "gui/TW3PropertyFrame.h"

#include <array>

class QLabel;
class TBorlexEdit;
class TBorlexImage;
class TBorlexListView;
class TBorlexPanel;
class TBorlexSpeedButton;

// The generic editor of a collection: the items in a list with add, insert, duplicate, delete,
// move, import, export and search, each asking the collection object. The collection's options
// choose the buttons, the limits and the hint.
class TWFRM_Collection : public TW3PropertyFrame
{
public:
    // The buttons in their design order (their places 1 to 10 from the top).
    enum TButton : uint8_t
    {
        cb_Add,
        cb_Insert,
        cb_Duplicate,
        cb_Delete,
        cb_Up,
        cb_Down,
        cb_Work,
        cb_Import,
        cb_ImportCol,
        cb_Export,
        cb_Count,
    };

    explicit TWFRM_Collection(QWidget* owner = nullptr);
    ~TWFRM_Collection() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // Shows, hides and places the buttons by the options.
    void SetupOptions();
    // Enables the buttons by the selection and the limits.
    void SetStatus();
    // After a change: the tree shows the items again and the change is reported.
    void RefreshTree();
    // Adds an item as the options say (the new-item dialog at the position where asked); the new
    // item, none when nothing was added.
    TW_Borlex* AddNewElement(const QPoint& popupPosition);
    void InsertElement();
    void DuplicateElement();
    void DeleteElements();
    void MoveUp();
    void MoveDown();
    void ImportElement();
    void ImportCollection();
    void ExportElements();
    void WorkInDialog();
    void Search(const QString& text);

    // After a change, refresh the tree and report it (false in the collection dialog).
    bool DoRefresh = true;
    const TCollectionOptions& CollectionOptions() const { return FCollectionOptions; }
    void SetHintHeight(int height);

    TBorlexSpeedButton* Button(TButton button) const { return FButtons[button]; }
    TBorlexListView* SeriesView() const { return FSeriesView; }
    QLabel* LBHint() const;
    TBorlexPanel* PNBt() const { return FPNBt; }
    TBorlexPanel* PNSearch() const { return FPNSearch; }
    TBorlexEdit* EdSearch() const { return FEdSearch; }
    // The place (1 to 10) the button is shown at; 0 when hidden.
    int ButtonPlace(TButton button) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TW_Borlex* Collection() const { return FPropBorlex; }
    // The maximum item count is reached: message 4244, true.
    bool MaximumReached();
    void SelectItem(const TW_Borlex* item);
    void AfterItemMade(const TW_Borlex* item);
    std::vector<int> SelectedIndexes() const;
    // Not shown read-only, and not switched out of edit mode.
    bool Writable() const { return !ShowDisabled() && FEditMode; }
    void PlaceButton(TButton button, int place);

    TCollectionOptions FCollectionOptions;
    bool FEditMode = true;
    std::array<TBorlexSpeedButton*, cb_Count> FButtons{};
    std::array<int, cb_Count> FPlaces{};
    TBorlexPanel* FPNBt = nullptr;
    TBorlexPanel* FPNList = nullptr;
    TBorlexPanel* FPNSearch = nullptr;
    class TBorlexLabel* FLBHint = nullptr;
    TBorlexListView* FSeriesView = nullptr;
    TBorlexImage* FImSearch = nullptr;
    TBorlexEdit* FEdSearch = nullptr;
};
