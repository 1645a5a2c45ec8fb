#pragma once

#include "logs/ui/TWFRM_LogControlPage.h"

#include <span>

// The interbedding of KUBRAN logs: how many sub-layers, from which share, and the least height
// of an interbedded section (whole millimetres, stored in tenths).
class TWFRM_LogSubLayersKUBRANParams : public TWFRM_LogControlPage
{
public:
    explicit TWFRM_LogSubLayersKUBRANParams(QWidget* owner = nullptr);
    static std::span<const TLogPageControl> Controls();

    TW_Borlex* EditedObject() const override;
};
