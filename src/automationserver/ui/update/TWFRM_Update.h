#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexSpinEdit;

// The page of one major version of an update list: its number.
class TWFRM_Update : public TW3PropertyFrame
{
public:
    explicit TWFRM_Update(QWidget* owner = nullptr);

    TBorlexSpinEdit* tbx_Version() const { return Ftbx_Version; }

private:
    TBorlexSpinEdit* Ftbx_Version = nullptr;
};
