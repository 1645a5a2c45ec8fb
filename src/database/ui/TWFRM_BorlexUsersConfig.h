#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;

// The frame of the users configuration: whether the user restrictions are in use, and the login of
// the current workstation user (the name the restrictions look for).
class TWFRM_BorlexUsersConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_BorlexUsersConfig(QWidget* owner = nullptr);

    TBorlexCheckBox* cbx_UseAdditionalUserRights() const { return Fcbx_UseAdditionalUserRights; }
    TBorlexLabel* lbl_CurrentWorkstationUser() const { return Flbl_CurrentWorkstationUser; }

private:
    TBorlexCheckBox* Fcbx_UseAdditionalUserRights = nullptr;
    TBorlexLabel* Flbl_CurrentWorkstationUser = nullptr;
};
