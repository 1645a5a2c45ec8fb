#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;

// The layouts of a layout list: duplicate and delete them. The list keeps its last layout.
// Loading a layout from its file (new, exchange) needs the graphic-document layer's layouts and is
// offered once that layer makes them.
class TWFRM_LayoutCollection : public TW3PropertyFrame
{
public:
    explicit TWFRM_LayoutCollection(QWidget* owner = nullptr);
    ~TWFRM_LayoutCollection() override;

    void SetupEdits() override;

    void DuplicateLayout();
    void DeleteLayouts();

    TBorlexLabel* LBLayouts() const { return FLBLayouts; }
    TBorlexSpeedButton* SBDuplicate() const { return FSBDuplicate; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexListView* LayoutView() const { return FLayoutView; }

private:
    std::vector<TW_Borlex*> SelectedLayouts() const;
    void SetStatus();
    // The list and the tree show the layouts again; the layout is selected when given.
    void Rebuild(const TW_Borlex* select);

    TBorlexLabel* FLBLayouts = nullptr;
    TBorlexSpeedButton* FSBDuplicate = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexListView* FLayoutView = nullptr;
};
