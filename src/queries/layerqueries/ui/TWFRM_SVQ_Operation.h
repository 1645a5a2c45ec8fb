#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidget;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_SVQ_LayerQuery;
class TWClass_SVQ_Operation;

// The page of an operation of a layer query: its name and the ids it combines, by its kind the
// layer classifications of a classification, the packets of a generalisation or the sequences of
// a profile type ("0" for all of them). Beside the ids the items of that kind are listed.
class TWFRM_SVQ_Operation : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Operation(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexLabel* PN2() const { return FPN2; }
    TBorlexEdit* EDLList() const { return FEDLList; }
    TBorlexLabel* LB2() const { return FLB2; }
    QTreeWidget* ClLV() const { return FClLV; }

    static constexpr uint16_t OperationChange = 785;

private:
    TWClass_SVQ_Operation* Operation() const;
    void FillItems();
    void StoreIDs();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexLabel* FPN2 = nullptr;
    TBorlexEdit* FEDLList = nullptr;
    TBorlexLabel* FLB2 = nullptr;
    QTreeWidget* FClLV = nullptr;
};
