/*
 * Offers the switch for the additional user rights and shows the login name of the current Windows
 * user below it. The binding ties the box to its property, and its callback then brings the
 * configuration tree up to date.
 */
#include "database/ui/TWFRM_BorlexUsersConfig.h"

#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

TWFRM_BorlexUsersConfig::TWFRM_BorlexUsersConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(340, 54);
    Fcbx_UseAdditionalUserRights = new TBorlexCheckBox(FindFramePanel());
    Fcbx_UseAdditionalUserRights->setObjectName(u"cbx_UseAdditionalUserRights"_s);
    Fcbx_UseAdditionalUserRights->setText(LocalizedString(8757));
    Fcbx_UseAdditionalUserRights->setGeometry(8, 6, 324, 19);
    Flbl_CurrentWorkstationUser = new TBorlexLabel(FindFramePanel());
    Flbl_CurrentWorkstationUser->setObjectName(u"lbl_CurrentWorkstationUser"_s);
    Flbl_CurrentWorkstationUser->move(8, 32);
    // The name is read once, when the frame is built.
    Flbl_CurrentWorkstationUser->SetCaption(LocalizedStringColon(8762) + u' ' + GetWindowsUserName());
    // The restriction nodes below each user show only while the restrictions are in use.
    BindCheckBox(this, Fcbx_UseAdditionalUserRights, TWClass_BorlexUsersConfig::PropUseAdditionalUserRights,
                 0, [this] {
                     // The frame may have no object, and then there is no tree node to refresh.
                     if (TW_Borlex* config = GetPropertyClassObject())
                         config->TreeViewUI_RefreshChildNodes(true);
                 });
}
