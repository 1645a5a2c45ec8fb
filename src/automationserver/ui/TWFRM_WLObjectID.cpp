/*
 * Builds a page with one macro row for the object ID, given no caption of its own, while the
 * editor's caption is the object's user class name.
 */
#include "automationserver/ui/TWFRM_WLObjectID.h"

#include "automation/links/TW_WLObjectID.h"

using namespace Qt::StringLiterals;

TWFRM_WLObjectID::TWFRM_WLObjectID(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    SetDesignSize(320, 32);
    AddMacroRow({.Name = u"ObjectID"_s,
                 .Ident = TWClass_WLObjectID::PropObjectID,
                 .EditorCaption = [](const TW_Borlex& object) { return object.GetUserClassName(); }},
                4);
}
