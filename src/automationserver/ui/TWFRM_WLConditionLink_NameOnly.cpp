/*
 * Binds a single edit field to the link's name and refreshes the displayed class name after an
 * edit, leaving the condition and the other link settings alone.
 */
#include "automationserver/ui/TWFRM_WLConditionLink_NameOnly.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "gui/TBorlexEdit.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

TWFRM_WLConditionLink_NameOnly::TWFRM_WLConditionLink_NameOnly(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 50);
    FEdName = AddPortalEdit(FindFramePanel(), u"Name"_s, 2051, 8, 4, 304);
    BindText(this, FEdName, TWClass_WLConditionLink::PropConditionLinkName, btr_TrimRight, 293,
             [this] { RefreshClassName(); });
}
