#pragma once

#include "gui/TW3PropertyFrame.h"

class QButtonGroup;
class QTreeWidget;
class TBorlexEdit;
class TBorlexPanel;
class TBorlexRadioButton;
class TWClass_IDList;
class TWClass_SVQ_LayerQuery;
class TWClass_SVQ_LayerSearch;

// The page of a layer classification's layer kind: main layers, sub-layers or both, whether the
// layer must, may or must not have sub-layers, which classifications those sub-layers must meet,
// and which they are limited to or excluded from. The ids are typed as a comma list; beside them
// the query's layer classifications are listed.
class TWFRM_SVQ_LayerSearch : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_LayerSearch(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The buttons in the order of their values.
    TBorlexRadioButton* SearchButton(int value) const;
    TBorlexRadioButton* SubButton(int value) const;
    TBorlexRadioButton* SubTypeButton(int value) const;
    TBorlexEdit* EDSu() const { return FEDSu; }
    TBorlexEdit* EDST() const { return FEDST; }
    QTreeWidget* ClLV() const { return FClLV; }

    static constexpr uint16_t LayerSearchChange = 770;

private:
    TWClass_SVQ_LayerSearch* Search() const;
    void Enable();
    // The typed ids go through a scratch list: a part that is no id leaves the list whole and the
    // field shows it again.
    void StoreIDs(TBorlexEdit* edit, TWClass_IDList* list);
    void FillClassifications();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    QButtonGroup* FSearch = nullptr;
    QButtonGroup* FSub = nullptr;
    QButtonGroup* FSubType = nullptr;
    TBorlexPanel* FPN3 = nullptr;
    TBorlexPanel* FPN5 = nullptr;
    TBorlexEdit* FEDSu = nullptr;
    TBorlexEdit* FEDST = nullptr;
    QTreeWidget* FClLV = nullptr;
};
