#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;
class TBorlexSpinEdit;

// The page of one build of an update list: its version ("Major.Minor"), its build tag and its
// build time as a day number (the date and time it stands for shown beside it).
class TWFRM_BuildUpdate : public TW3PropertyFrame
{
public:
    explicit TWFRM_BuildUpdate(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* tbx_Version() const { return Ftbx_Version; }
    TBorlexEdit* tbx_BuildNr() const { return Ftbx_BuildNr; }
    TBorlexSpinEdit* tbx_time() const { return Ftbx_time; }
    TBorlexLabel* lbl_TimeFormat() const { return Flbl_TimeFormat; }

private:
    TBorlexEdit* Ftbx_Version = nullptr;
    TBorlexEdit* Ftbx_BuildNr = nullptr;
    TBorlexSpinEdit* Ftbx_time = nullptr;
    TBorlexLabel* Flbl_TimeFormat = nullptr;
};
