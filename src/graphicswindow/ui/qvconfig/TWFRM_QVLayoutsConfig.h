#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;
class TWClass_QVLayouts;
class TWClass_QVLayoutsConfig;

// The page of the quick-view tree's root: the configured layout lists and layout folders, each
// with New, Remove and Refresh, and the display options of quick layouts. Lists and folders the
// main INI file prescribes for all users are shown but can't be removed. A change reaches the
// program's tree at once (when there is one) and the configuration's lists; the configuration is
// saved with the tree. The display options are written to the settings at once.
class TWFRM_QVLayoutsConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_QVLayoutsConfig(QWidget* owner = nullptr);

    void SetupEdits() override;

    // The buttons' actions.
    void NewList();
    void RemoveList();
    void RefreshList();
    void NewFolder();
    void RemoveFolder();
    void RefreshFolder();

    TBorlexListView* ListsView() const { return FListsView; }
    TBorlexListView* FoldersView() const { return FFoldersView; }
    TBorlexSpeedButton* SBNewList() const { return FSBNewList; }
    TBorlexSpeedButton* SBRemoveList() const { return FSBRemoveList; }
    TBorlexSpeedButton* SBRefreshList() const { return FSBRefreshList; }
    TBorlexSpeedButton* SBNewFolder() const { return FSBNewFolder; }
    TBorlexSpeedButton* SBRemoveFolder() const { return FSBRemoveFolder; }
    TBorlexSpeedButton* SBRefreshFolder() const { return FSBRefreshFolder; }
    TBorlexCheckBox* CBDisplayGroups() const { return FCBDisplayGroups; }
    TBorlexCheckBox* CBDisplayEmpty() const { return FCBDisplayEmpty; }

private:
    TWClass_QVLayoutsConfig* Config() const;
    void SetStatus();
    // The root rebuilds its children and the tree hears of the change.
    void AfterTreeChange();
    static QString SelectedText(const TBorlexListView* view);

    TBorlexListView* FListsView = nullptr;
    TBorlexListView* FFoldersView = nullptr;
    TBorlexSpeedButton* FSBNewList = nullptr;
    TBorlexSpeedButton* FSBRemoveList = nullptr;
    TBorlexSpeedButton* FSBRefreshList = nullptr;
    TBorlexSpeedButton* FSBNewFolder = nullptr;
    TBorlexSpeedButton* FSBRemoveFolder = nullptr;
    TBorlexSpeedButton* FSBRefreshFolder = nullptr;
    TBorlexCheckBox* FCBDisplayGroups = nullptr;
    TBorlexCheckBox* FCBDisplayEmpty = nullptr;
};
