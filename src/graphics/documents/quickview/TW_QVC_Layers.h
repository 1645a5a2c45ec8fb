#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick-view layers of the layout's layer list to show.
class TWClass_QVC_Layers : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_Layers)

    static constexpr uint16_t ClassNumber = 1054;

    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 11; }

protected:
    int32_t SelectorHelpID() const override { return 8775; }
};
