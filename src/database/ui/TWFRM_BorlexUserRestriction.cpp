/*
 * Edits the three permissions of one user restriction through check boxes and keeps two of them in
 * step: whoever may edit layouts may view them as well. The constructor builds the boxes and binds
 * each to its property. The callback of the editing box and SetupEdits both end in
 * FollowLayoutEditing, which ticks the viewing box when needed and decides whether it is locked.
 */
#include "database/ui/TWFRM_BorlexUserRestriction.h"

#include "database/schema/TW_BorlexUserRestriction.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

namespace TWFRMBorlexUserRestrictionDetail {

// The configuration and its system part may each be null; either case counts as not being in
// system-edit mode.
bool SystemEditMode()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
}

} // namespace TWFRMBorlexUserRestrictionDetail

TWFRM_BorlexUserRestriction::TWFRM_BorlexUserRestriction(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(340, 100);
    Fgrp_allow = new TBorlexGroupBox(FindFramePanel());
    Fgrp_allow->setObjectName(u"grp_allow"_s);
    Fgrp_allow->setTitle(LocalizedStringColon(8761));
    Fgrp_allow->setGeometry(8, 4, 324, 90);
    Fcbx_EnableGRFMain = AddBox(u"cbx_EnableGRFMain"_s, 8759, 20);
    Fcbx_EnableGRFWLL = AddBox(u"cbx_EnableGRFWLL"_s, 3557, 42);
    Fcbx_EnableDBConnectionCreate = AddBox(u"cbx_EnableDBConnectionCreate"_s, 7672, 64);
    // Only this binding has a callback, because only the editing permission has an effect on
    // another box.
    BindCheckBox(this, Fcbx_EnableGRFMain, TWClass_BorlexUserRestriction::PropEnableGRFMain, 0,
                 [this] { FollowLayoutEditing(); });
    BindCheckBox(this, Fcbx_EnableGRFWLL, TWClass_BorlexUserRestriction::PropEnableGRFWLL, 0);
    BindCheckBox(this, Fcbx_EnableDBConnectionCreate,
                 TWClass_BorlexUserRestriction::PropEnableDBConnectionCreate, 0);
}

TBorlexCheckBox* TWFRM_BorlexUserRestriction::AddBox(const QString& name, uint16_t textId, int top)
{
    auto* box = new TBorlexCheckBox(Fgrp_allow);
    box->setObjectName(name);
    box->setText(LocalizedString(textId));
    box->setGeometry(10, top, 300, 19);
    return box;
}

void TWFRM_BorlexUserRestriction::SetupEdits()
{
    FollowLayoutEditing();
}

void TWFRM_BorlexUserRestriction::FollowLayoutEditing()
{
    // The cast is unchecked, so the frame must be given a TWClass_BorlexUserRestriction or nothing
    // at all.
    auto* restriction = static_cast<TWClass_BorlexUserRestriction*>(FPropBorlex);
    if (!restriction)
        return;
    const bool editing = Fcbx_EnableGRFMain->isChecked();
    if (editing && !Fcbx_EnableGRFWLL->isChecked()) {
        // Outside set-up the model follows too (its setter of layout editing allows viewing).
        if (!InSetup())
            restriction->SetEnableGRFMain(true);
        // While the guard lives the frame counts as in set-up, so this tick is display only; the
        // model has been dealt with above.
        TSetupGuard guard(this);
        Fcbx_EnableGRFWLL->setChecked(true);
    }
    // Worked out anew on each call, so clearing the editing box unlocks the viewing box again but
    // leaves its tick as it was.
    Fcbx_EnableGRFWLL->setEnabled(!(editing && TWFRMBorlexUserRestrictionDetail::SystemEditMode()));
}
