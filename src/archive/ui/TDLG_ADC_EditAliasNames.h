#pragma once

#include "archive/commands/TAliasNamesController.h"
#include "gui/TBorlexDlgForm.h"

#include <memory>

class TBorlexButton;
class TBorlexDataGrid;
class TBorlexLabel;
class TWClass_Database;

// Edits the folder aliases of a database in a grid of names and folders: each row is stored as
// it is posted, a deleted one at once.
class TDLG_ADC_EditAliasNames : public TBorlexDlgForm
{
public:
    explicit TDLG_ADC_EditAliasNames(QWidget* parent = nullptr);
    ~TDLG_ADC_EditAliasNames() override;

    void CreateHintsAndTags() override;
    int32_t GetHelpID() const override { return 2024; }
    void Setup(TWClass_Database& database);

    TBorlexDataGrid* EditGrid() const { return FEditGrid; }
    TBorlexButton* BtInsert() const { return FBtInsert; }
    TBorlexButton* BtDelete() const { return FBtDelete; }
    TBorlexButton* ButtonClose() const { return FButtonClose; }

private:
    void CloseClicked();

    std::unique_ptr<TAliasNamesController> FController;
    TBorlexLabel* FCPan = nullptr;
    QWidget* FPNGrid = nullptr;
    TBorlexDataGrid* FEditGrid = nullptr;
    TBorlexButton* FBtInsert = nullptr;
    TBorlexButton* FBtDelete = nullptr;
    TBorlexButton* FButtonClose = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

void ExecuteEditAliasNamesDialog(TWClass_Database& database, QWidget* parent);
