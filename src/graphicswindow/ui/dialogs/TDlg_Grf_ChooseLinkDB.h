#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <functional>

class QLabel;
class TBorlexButton;
class TBorlexListView;
class TWE_CustomListViewHandler;

// Fills a list with the registered databases, one item per database captioned with its name; the
// release is told when the list goes, so that the databases forget their items in it.
using TLinkDatabaseListFill = std::function<void(TWE_CustomListViewHandler& handler)>;
using TLinkDatabaseListRelease = std::function<void(const TWE_CustomListViewHandler& handler)>;

// Asks which registered database stands for one a loaded layout names but that is not registered
// (renamed or moved). OK is offered only while a database is selected.
class TDlg_Grf_ChooseLinkDB : public TBorlexDlgForm
{
public:
    TDlg_Grf_ChooseLinkDB(TLinkDatabaseListFill fill, TLinkDatabaseListRelease release,
                          QWidget* parent = nullptr);
    ~TDlg_Grf_ChooseLinkDB() override;

    // The explanation shown above the list.
    void SetHint(const QString& hint);
    // The database chosen; before showing, the one to preselect.
    QString SelectedName;

    QLabel* LBHint() const { return FLBHint; }
    TBorlexListView* DBListView() const { return FDBListView; }
    TBorlexButton* ButtonOk() const { return FButtonOk; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList();
    void SelectionChanged();
    void Confirm();

    TLinkDatabaseListFill FFill;
    TLinkDatabaseListRelease FRelease;
    bool FFilled = false;
    QLabel* FLBHint = nullptr;
    TBorlexListView* FDBListView = nullptr;
    TBorlexButton* FButtonOk = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The question for the missing database: the hint names it, the dialog preselects newName; on OK
// newName becomes the chosen database and the result is true. While an automation request runs
// nothing is shown and the answer is false.
bool ExecuteChooseGraphicLinkDatabase(const QString& databaseName, QString& newName,
                                      const TLinkDatabaseListFill& fill,
                                      const TLinkDatabaseListRelease& release, QWidget* parent);
