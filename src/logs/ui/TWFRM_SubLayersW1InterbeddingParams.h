#pragma once

#include "logs/ui/TWFRM_LogControlPage.h"

#include <span>

// The interbedding of W1 logs: how many sub-layers and the least height of an interbedded section
// (whole millimetres, stored in tenths).
class TWFRM_SubLayersW1InterbeddingParams : public TWFRM_LogControlPage
{
public:
    explicit TWFRM_SubLayersW1InterbeddingParams(QWidget* owner = nullptr);
    static std::span<const TLogPageControl> Controls();

    TW_Borlex* EditedObject() const override;
};
