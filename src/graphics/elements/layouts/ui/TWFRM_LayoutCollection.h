#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>
#include <vector>

class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;

// The layouts of a layout list: new ones loaded from their files, duplicated, deleted, or one
// exchanged for a layout file under its id. The list keeps its last layout. Loading layouts needs
// the graphic-document layer's factory; without it New and Exchange stay disabled.
class TWFRM_LayoutCollection : public TW3PropertyFrame
{
public:
    explicit TWFRM_LayoutCollection(QWidget* owner = nullptr);
    ~TWFRM_LayoutCollection() override;

    void SetupEdits() override;

    // Each raises the error of a layout file that does not load; the list is then unchanged.
    void NewLayout();
    void DuplicateLayout();
    void DeleteLayouts();
    void ExchangeLayout();

    TBorlexLabel* LBLayouts() const { return FLBLayouts; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDuplicate() const { return FSBDuplicate; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBExchange() const { return FSBExchange; }
    TBorlexListView* LayoutView() const { return FLayoutView; }

private:
    std::vector<TW_Borlex*> SelectedLayouts() const;
    bool CanLoadLayouts() const;
    // The layout of the file the user chooses, named after the file when it has no name; none when
    // the dialog is cancelled.
    std::unique_ptr<TW_Borlex> ChooseLayoutFile() const;
    void SetStatus();
    // The list and the tree show the layouts again; the layout is selected when given.
    void Rebuild(const TW_Borlex* select);

    TBorlexLabel* FLBLayouts = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDuplicate = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBExchange = nullptr;
    TBorlexListView* FLayoutView = nullptr;
};
