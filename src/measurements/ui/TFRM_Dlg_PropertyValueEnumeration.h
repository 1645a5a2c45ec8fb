#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

#include <memory>

class QMimeData;
class TBorlexButton;
class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;
class TWClass_InputPropertyValue;
class TW_Borlex;

// The choice of a subset from a list of possible entries: the possible entries on the left, the
// chosen ones on the right, moved across by button, double click or drag. An entry whose display
// name is chosen already cannot be chosen a second time. With an input property value, its pick
// list can be set to all or to its default entries at once (and back as it was on Cancel).
class TFRM_Dlg_PropertyValueEnumeration : public TBorlexDlgForm
{
public:
    // The dialog changes currentItems in place; callers pass working copies.
    TFRM_Dlg_PropertyValueEnumeration(TWClass_InputPropertyValue* inputPropertyValue, TW_Borlex* currentItems,
                                      TW_Borlex* possibleItems, QWidget* parent = nullptr);
    ~TFRM_Dlg_PropertyValueEnumeration() override;

    TBorlexListView* LVPossible() const { return FLVPossible; }
    TBorlexListView* LVCurrent() const { return FLVCurrent; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBAddAll() const { return FSBAddAll; }
    TBorlexSpeedButton* SBDefault() const { return FSBDefault; }
    TBorlexButton* BtOK() const { return FBtOK; }
    TBorlexButton* BtCancel() const { return FBtCancel; }

    // The selected possible entry can be chosen: its display name is not chosen yet.
    bool CanAdd() const;
    bool CanDelete() const;
    void AddSelected();
    void DeleteSelected();
    // The data a drag of the selected entries of the list carries (owned by the caller).
    QMimeData* DragData(const TBorlexListView* from) const;
    // Cancel also puts back the value's pick list that all or default entries replaced.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateButtons();
    void RebuildCurrent();
    void SelectAllOrDefault(bool defaults);
    // Where the drag comes from: the possible list 1, the chosen list 2, anything else 0.
    static int DragSide(const QMimeData* data);

    TWClass_InputPropertyValue* FInputPropertyValue;
    TW_Borlex* FCurrentItems;
    TW_Borlex* FPossibleItems;
    bool FBuilt = false;
    std::unique_ptr<TW_Borlex> FPickListBefore;
    TBorlexLabel* FLB1 = nullptr;
    TBorlexLabel* FLB2 = nullptr;
    TBorlexListView* FLVPossible = nullptr;
    TBorlexListView* FLVCurrent = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBAddAll = nullptr;
    TBorlexSpeedButton* FSBDefault = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
};

// Shows the dialog with the width and its top-left corner at the screen point; the buttons for all
// and default entries only with an input property value. True when closed with OK; currentItems
// is changed in place either way, so callers pass working copies and take them over only on OK.
// The value's own pick list, changed at once by the all and default buttons, is put back on Cancel.
bool ExecutePropertyValueEnumeration(TWClass_InputPropertyValue* inputPropertyValue, TW_Borlex* currentItems,
                                     TW_Borlex* possibleItems, int width, const QPoint& position);
