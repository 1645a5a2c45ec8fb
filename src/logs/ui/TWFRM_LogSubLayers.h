#pragma once

#include "logs/ui/TWFRM_LogControlPage.h"

#include <span>

// The sub-layers of a layer column: whether components are drawn, and the object-type family
// whose parameter set applies; the tree then shows that family's nodes only.
class TWFRM_LogSubLayers : public TWFRM_LogControlPage
{
public:
    explicit TWFRM_LogSubLayers(QWidget* owner = nullptr);
    static std::span<const TLogPageControl> Controls();

    TW_Borlex* EditedObject() const override;

protected:
    bool FillControl(const TLogPageControl& row, TW_Borlex& object) override;
    TWriteResult WriteControl(const TLogPageControl& row, TW_Borlex& object) override;
    void AfterWrite(const TLogPageControl& row) override;
};
