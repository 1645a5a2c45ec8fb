#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <cstdint>

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexListView;

// Lets the user choose one registered database (ADO and FireDAC kinds; database-server entries
// are never listed). OK is enabled only while an item is selected; a double-click acts as OK.
class TDlg_Allg_SelectDB : public TBorlexDlgForm
{
public:
    explicit TDlg_Allg_SelectDB(QWidget* parent = nullptr);
    ~TDlg_Allg_SelectDB() override;

    // Lists the registered databases of the kinds offered.
    void FillDatabases();
    // Stores the selected item's caption as the result and closes with OK.
    void ButtonOkClick();
    QString SelectedDatabase() const { return FSelected; }

    TBorlexListView* DBListView() const { return FDBListView; }
    TBorlexButton* ButtonOk() const { return FButtonOk; }

private:
    void UpdateButtons();

    QString FSelected;
    TBorlexListView* FDBListView = nullptr;
    TBorlexButton* FButtonOk = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The selection dialog with the caption's text: true with the chosen name on OK, false on cancel.
bool SelectDatabaseDialog(uint16_t captionId, QString& databaseName);
