#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The page of the sample settings of a ground-description configuration: the test types whose
// samples get ground descriptions, stored as typed.
class TWFRM_UGL_Conf_Samples : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_Samples(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexMemo* MemoTypes() const { return FMemoTypes; }

private:
    TBorlexMemo* FMemoTypes = nullptr;
};
