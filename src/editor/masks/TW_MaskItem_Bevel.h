#pragma once

#include "editor/masks/TW_MaskItem_Basic.h"

// A frame drawn on a mask page; only its position is stored.
class TWClass_MaskItem_Bevel : public TWClass_MaskItem_Basic
{
    BORLEX_CLASS(TWClass_MaskItem_Bevel)

    // "Frame".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 204; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
};
