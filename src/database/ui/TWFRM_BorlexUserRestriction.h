#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexGroupBox;

// The frame of a user's restrictions: whether the user may edit layouts, view layouts and create
// database connections. Editing layouts includes viewing them.
class TWFRM_BorlexUserRestriction : public TW3PropertyFrame
{
public:
    explicit TWFRM_BorlexUserRestriction(QWidget* owner = nullptr);

    TBorlexGroupBox* grp_allow() const { return Fgrp_allow; }
    TBorlexCheckBox* cbx_EnableGRFMain() const { return Fcbx_EnableGRFMain; }
    TBorlexCheckBox* cbx_EnableGRFWLL() const { return Fcbx_EnableGRFWLL; }
    TBorlexCheckBox* cbx_EnableDBConnectionCreate() const { return Fcbx_EnableDBConnectionCreate; }

    void SetupEdits() override;

private:
    TBorlexCheckBox* AddBox(const QString& name, uint16_t textId, int top);
    // The overview box is checked and, in system-edit mode, locked while editing is allowed.
    void FollowLayoutEditing();

    TBorlexGroupBox* Fgrp_allow = nullptr;
    TBorlexCheckBox* Fcbx_EnableGRFMain = nullptr;
    TBorlexCheckBox* Fcbx_EnableGRFWLL = nullptr;
    TBorlexCheckBox* Fcbx_EnableDBConnectionCreate = nullptr;
};
