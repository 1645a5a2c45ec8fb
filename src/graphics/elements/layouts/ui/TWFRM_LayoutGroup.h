#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>
#include <vector>

class TBorlexEdit;
class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;
class TWClass_IDList;
class TWClass_NamedIDList;

// A layout group or a layout report of a layout list: its name and its layouts, in the order in
// which they are offered or printed. Layouts are added from the list, removed and moved.
class TWFRM_LayoutGroup : public TW3PropertyFrame
{
public:
    explicit TWFRM_LayoutGroup(QWidget* owner = nullptr);
    ~TWFRM_LayoutGroup() override;

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    void AddLayouts();
    void DeleteLayouts();
    void MoveUp();
    void MoveDown();

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBUp() const { return FSBUp; }
    TBorlexSpeedButton* SBDown() const { return FSBDown; }
    TBorlexListView* LayoutView() const { return FLayoutView; }

private:
    TWClass_NamedIDList* NamedIDs() const;
    TWClass_IDList* IDs() const;
    // The list ids of the selected rows, top down.
    std::vector<uint32_t> SelectedIDs() const;
    void SetStatus();
    void NameChanged();
    // The selected ids move one place towards the front (-1) or the end (+1) of the id list.
    void MoveSelected(int direction);
    // The selected ids move as a block before the id shown in the row (the end past the last).
    void MoveSelectedTo(int row);
    void Rebuild(const std::vector<uint32_t>& select);

    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexLabel* FLBLayouts = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBUp = nullptr;
    TBorlexSpeedButton* FSBDown = nullptr;
    TBorlexListView* FLayoutView = nullptr;
};
