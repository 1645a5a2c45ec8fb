#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexMemo;
class TWClass_SvzCodeTransformItem;

// The page of one layer-description rule: the text looked for, its replacement and a comment.
class TWFRM_SvzCodeTransformItem : public TW3PropertyFrame
{
public:
    explicit TWFRM_SvzCodeTransformItem(QWidget* owner = nullptr);
    void SetupEdits() override;
    TWClass_SvzCodeTransformItem* Item() const;

    TBorlexEdit* Edit_InputCode = nullptr;
    TBorlexEdit* Edit_OutputCode = nullptr;
    TBorlexMemo* Mem_Bemerkung = nullptr;
};
