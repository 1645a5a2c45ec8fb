/*
 * Builds a page from one bound macro row and an embedded frame for the link's method name. The
 * row's text is handled by the binding that the base class sets up, whereas the embedded frame
 * edits a child object of the link. The page therefore passes that child on when it gets a link
 * and forwards the request to fill the edits.
 */
#include "automationserver/ui/TWFRM_FavouredURL.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "gui/TBorlexLabel.h"
#include "querymodel/TW_FavouredURL.h"
#include "schema/ui/TWFRM_StringResourceEntry.h"

using namespace Qt::StringLiterals;

TWFRM_FavouredURL::TWFRM_FavouredURL(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    AddMacroRow({.Name = u"URLMacro"_s,
                 .Caption = 5920,
                 .Ident = TWClass_FavouredURL::PropURLMacro,
                 .Trim = btr_Trim,
                 .FieldsLabel = LocalizedString(3308),
                 .RefreshCaption = true},
                4);
    QWidget* panel = FindFramePanel();
    auto* label = TBorlexLabel::Place(panel, u"lbl_MethodName"_s, LocalizedStringColon(3820), RowLeft, 52);
    FMethodNameFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_StringResourceEntry>(), panel, this,
                                                   u"SubFrameMethodName"_s, 0, label->BottomEnd() + 2);
    // The page is as high as the names' frame reaches.
    SetDesignSize(320, FMethodNameFrame->geometry().bottom() + 1);
}

void TWFRM_FavouredURL::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_PortalMacroFrame::SetPropertyClassObject(object, handler);
    const auto* url = dynamic_cast<const TWClass_FavouredURL*>(object);
    // For null or an object of another type the cast gives null, and the embedded frame is handed
    // null rather than left on the previous link's name.
    FMethodNameFrame->SetPropertyClassObject(url ? url->WebPortalMethodName() : nullptr, handler);
}

void TWFRM_FavouredURL::SetupEdits()
{
    FMethodNameFrame->RunSetupEdits();
}
