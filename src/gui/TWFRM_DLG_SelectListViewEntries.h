#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

#include <vector>

class TBorlexButton;
class TBorlexLabel;
class TBorlexListView;
class TW_Borlex;

// A choice among the entries an object lists in its list view: one or, unless switched off,
// several of them.
class TWFRM_DLG_SelectListViewEntries : public TBorlexDlgForm
{
public:
    TWFRM_DLG_SelectListViewEntries(TW_Borlex* source, const QString& caption, const QString& label,
                                    bool multiSelect, QWidget* parent = nullptr);
    ~TWFRM_DLG_SelectListViewEntries() override;

    TBorlexLabel* LBEntries() const { return FLBEntries; }
    TBorlexListView* EntriesView() const { return FEntriesView; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // The objects of the selected entries, in list order.
    std::vector<TW_Borlex*> Chosen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TW_Borlex* FPropBorlex = nullptr;
    // The entries are built when the dialog first shows.
    bool FInSetup = true;
    TBorlexLabel* FLBEntries = nullptr;
    TBorlexListView* FEntriesView = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// Shows the entries of source centred on the screen point; on OK chosen holds the objects of the
// selected entries in list order and the result is true; on Cancel chosen stays as it was.
bool SelectListViewEntries(TW_Borlex* source, const QString& title, const QString& caption,
                           const QPoint& screenPoint, std::vector<TW_Borlex*>& chosen, bool multiSelect);
