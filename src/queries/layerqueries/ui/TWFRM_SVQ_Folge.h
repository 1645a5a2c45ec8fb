#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidget;
class TBorlexButton;
class TBorlexEdit;
class TWClass_SVQ_Folge;
class TWClass_SVQ_LayerQuery;

// The page of a layer packet sequence: its name and its packets from the top down, appended from
// the list of the query's packets or as an indirect entry (any other packet), and removed again.
class TWFRM_SVQ_Folge : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Folge(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    QTreeWidget* LVFL() const { return FLVFL; }
    QTreeWidget* ClLV() const { return FClLV; }
    TBorlexButton* BTAdd() const { return FBTAdd; }
    TBorlexButton* BTNull() const { return FBTNull; }
    TBorlexButton* BTDelete() const { return FBTDelete; }

    static constexpr uint16_t FolgeChange = 778;

private:
    TWClass_SVQ_Folge* Folge() const;
    void FillEntries();
    // Appends the packet (0: the indirect entry) unless it is the last entry already.
    void Append(uint32_t id);
    void Remove();
    // The sequence's list from the rows in their order.
    void StoreEntries();
    void Enable();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    TBorlexEdit* FEDName = nullptr;
    QTreeWidget* FLVFL = nullptr;
    QTreeWidget* FClLV = nullptr;
    TBorlexButton* FBTAdd = nullptr;
    TBorlexButton* FBTNull = nullptr;
    TBorlexButton* FBTDelete = nullptr;
};
