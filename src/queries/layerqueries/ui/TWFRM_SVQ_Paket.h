#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidget;
class TBorlexEdit;
class TWClass_SVQ_LayerQuery;
class TWClass_SVQ_Paket;

// The page of a layer packet: its name and the ids of the layer classifications it combines,
// beside the list of the query's layer classifications.
class TWFRM_SVQ_Paket : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Paket(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDLList() const { return FEDLList; }
    QTreeWidget* ClLV() const { return FClLV; }

    static constexpr uint16_t PaketChange = 773;

private:
    TWClass_SVQ_Paket* Paket() const;
    void FillClassifications();
    void StoreLayerList();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDLList = nullptr;
    QTreeWidget* FClLV = nullptr;
};
