#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListBox;
class TBorlexListView;
class TWClass_Database;

// The dictionary comparison from the dictionaries node: a registered database and its code-list
// table are chosen, and the agency's layer-description dictionaries are renewed from the table.
class TKWEPDictDlg : public TBorlexMethodForm
{
public:
    explicit TKWEPDictDlg(QWidget* parent = nullptr);
    ~TKWEPDictDlg() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void SetControlStatus() override;

    // The database of the name becomes the source: opened when closed, its tables listed.
    void DBListViewClick(const QString& databaseName);
    void ButtonOKClick();

    TBorlexListView* DBListView() const { return FDBListView; }
    TBorlexListBox* TabList() const { return FTabList; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void FillDatabases();
    // Closes the source when this window opened it.
    void ReleaseSource();

    TWClass_Database* FQuellDB = nullptr;
    bool FOpenedHere = false;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBDB = nullptr;
    TBorlexListView* FDBListView = nullptr;
    TBorlexLabel* FLBTB = nullptr;
    TBorlexListBox* FTabList = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
