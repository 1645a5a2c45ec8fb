/*
 * Lays out two macro rows, the layout list's name above the report's name, each tied to its own
 * property of the link, and leaves all further handling to the base class.
 */
#include "automationserver/ui/TWFRM_WLGetPortalReport.h"

#include "automation/links/TW_WLGetPortalReport.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

TWFRM_WLGetPortalReport::TWFRM_WLGetPortalReport(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    SetDesignSize(320, 100);
    AddMacroRow({.Name = u"LayoutListName"_s,
                 .Caption = 1552,
                 .Ident = TWClass_WLGetPortalReport::PropLayoutListName,
                 .Trim = btr_Trim,
                 .FieldsLabel = LocalizedString(1143) + u" / "_s + LocalizedStringColon(5930)},
                4);
    // Starts 48 below the first row; the design height of 100 leaves this row the same 48.
    AddMacroRow({.Name = u"ReportName"_s,
                 .Caption = 3033,
                 .Ident = TWClass_WLGetPortalReport::PropReportName,
                 .Trim = btr_Trim,
                 .FieldsLabel = LocalizedString(1143) + u" / "_s + LocalizedStringColon(5944)},
                52);
}
