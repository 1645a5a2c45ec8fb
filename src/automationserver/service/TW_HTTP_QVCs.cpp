/*
 * Sets up six template objects for quick-view elements and the HTML that opens and closes their
 * form. TemplateOfClass translates a class number into a child ident and fetches that child.
 */
#include "automationserver/service/TW_HTTP_QVCs.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_QVCs, TW_Borlex)

void TWClass_HTTP_QVCs::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_QVC_ScaleParamsVerScale>(ChildQVC_ScaleParamsVerScale, 1);
    InitBorlexClass<TWClass_QVC_ScaleParamsHorScale>(ChildQVC_ScaleParamsHorScale, 2);
    InitBorlexClass<TWClass_QVC_DataSeqRangeSelElement>(ChildQVC_DataSeqRangeSelElement, 3);
    InitBorlexClass<TWClass_QVC_TimeLineStartRelative>(ChildQVC_TimeLineStartRelative, 4);
    InitBorlexClass<TWClass_QVC_TimeLineAxisRange>(ChildQVC_TimeLineAxisRange, 5);
    InitBorlexClass<TWClass_QVC_SelectionSelElement>(ChildQVC_SelectionSelElement, 6);
    // This default opens the form and the AfterQVC default closes it, so whoever changes one text
    // has to keep the other in step. The BaseURL and QueryFields marks are stored as plain text;
    // nothing here fills them in.
    if (InitProperty<TW_PropertyString>(PropBeforeQVC))
        SetBeforeQVC(u"<form class=\"userform\" method=\"post\" action=\"<#BaseURL>/GetPortalPage?<#QueryFields>\" "
                     "accept-charset=\"ISO-8859-1\">\r\n"_s);
    // The %s in the button's value is also stored as it stands.
    if (InitProperty<TW_PropertyString>(PropAfterQVC))
        SetAfterQVC(u"<button type=\"submit\" name=\"Submit\" value=\"%s\" class=\"ui-btn-right ui-btn ui-btn-inline "
                    "ui-mini ui-corner-all ui-btn-icon-left ui-icon-check\">Ok</Button>\r\n</form>"_s);
}

QString TWClass_HTTP_QVCs::GetUserClassName() const
{
    return LocalizedString(10118);
}

TWClass_QVC_Elementar* TWClass_HTTP_QVCs::TemplateOfClass(uint16_t classNumber) const
{
    uint8_t ident = 0;
    // Class numbers and idents run in different orders: 448 leads to ident 4, but 467 to ident 2.
    // The mapping is therefore spelled out, and a new quick-view class needs both a child and a
    // case here. An unlisted number returns null before any child is looked up.
    switch (classNumber) {
    case 447: ident = ChildQVC_ScaleParamsVerScale; break;
    case 448: ident = ChildQVC_TimeLineStartRelative; break;
    case 467: ident = ChildQVC_ScaleParamsHorScale; break;
    case 476: ident = ChildQVC_TimeLineAxisRange; break;
    case 492: ident = ChildQVC_DataSeqRangeSelElement; break;
    case 500: ident = ChildQVC_SelectionSelElement; break;
    default: return nullptr;
    }
    return ChildAs<TWClass_QVC_Elementar>(ident);
}
