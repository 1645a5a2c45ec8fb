#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexDataGrid;
class TBorlexEdit;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_CompList;
class TWClass_Table;

// The frame of one comparison list: its names and revision date, its comparison values in a grid
// (added and edited in the value dialog, deleted, moved up and down) and the exchange of the list
// with its text file. Without the right to edit the system configuration it only shows the list.
class TWFRM_CompList : public TW3PropertyFrame
{
public:
    explicit TWFRM_CompList(QWidget* owner = nullptr);
    ~TWFRM_CompList() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexEdit* TbxListName() const { return FTbxListName; }
    TBorlexEdit* TbxShort() const { return FTbxShort; }
    TBorlexEdit* TbxStand() const { return FTbxStand; }
    TBorlexSpeedButton* BtnImport() const { return FBtnImport; }
    TBorlexSpeedButton* BtnExport() const { return FBtnExport; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBUp() const { return FSBUp; }
    TBorlexSpeedButton* SBDown() const { return FSBDown; }
    TBorlexDataGrid* Grid() const { return FGrid; }
    TWClass_Table* Table() const { return FTable.get(); }

    void AddClick();
    void EditFocused();
    void DeleteClick();
    void MoveFocused(int step);
    void ExportClick();
    void ImportClick();

private:
    TWClass_CompList* List() const;
    void BuildGrid();
    void FreeGrid();
    void WriteBack();
    void UpdateMoveButtons();

    TBorlexEdit* FTbxListName = nullptr;
    TBorlexEdit* FTbxShort = nullptr;
    TBorlexEdit* FTbxStand = nullptr;
    TBorlexSpeedButton* FBtnImport = nullptr;
    TBorlexSpeedButton* FBtnExport = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBUp = nullptr;
    TBorlexSpeedButton* FSBDown = nullptr;
    TBorlexPanel* FPanGrid = nullptr;
    TBorlexDataGrid* FGrid = nullptr;
    std::unique_ptr<TWClass_Table> FTable;
};
