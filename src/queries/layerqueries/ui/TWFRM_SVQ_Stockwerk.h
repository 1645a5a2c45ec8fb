#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;
class TWClass_SVQ_Stockwerk;

// The page of the storeys a layer packet is looked for in, or below a layer packet sequence its
// series numbers.
class TWFRM_SVQ_Stockwerk : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Stockwerk(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexLabel* PN1() const { return FPN1; }
    TBorlexEdit* EDSList() const { return FEDSList; }

    static constexpr uint16_t StockwerkChange = 776;

private:
    TWClass_SVQ_Stockwerk* Stockwerk() const;

    TBorlexLabel* FPN1 = nullptr;
    TBorlexEdit* FEDSList = nullptr;
};
