/*
 * Declares the stored settings of the column headings and gives typed access to their font, design
 * and line children. InitProperties creates what is absent and gives defaults only to the two
 * flags that decide whether and how often the headings are drawn. The sign loading and the tree
 * nodes both reach the sign through the design child.
 */
#include "reports/definition/TW_GReportHeader.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "reports/definition/TW_ReportSigns.h"

BORLEX_CLASS_IMPL(TWClass_GReportHeader, TW_Borlex)

void TWClass_GReportHeader::InitProperties()
{
    TW_Borlex::InitProperties();
    // InitProperty answers true for a property it has just created, so a stored false is not
    // overwritten by the default.
    if (InitProperty<TW_PropertyByte>(PropDrawHeader))
        SetDrawHeader(true);
    if (InitProperty<TW_PropertyByte>(PropRepeatHeader))
        SetRepeatHeader(true);
    InitBorlexClass<TWClass_Font>(PropFont);
    InitBorlexClass<TWClass_SignOutLine>(PropDesign);
    InitBorlexClass<TWClass_Line>(PropLines);
    // Unlike the two flags above, this one gets no explicit default.
    InitProperty<TW_PropertyByte>(PropHeaderWithoutData);
}

QString TWClass_GReportHeader::GetUserClassName() const
{
    return LocalizedString(3590);
}

void TWClass_GReportHeader::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Font());
    // The design gets no node of its own; its sign and outline appear directly under the header,
    // between font and lines.
    if (TWClass_SignOutLine* design = Design()) {
        TreeViewUI_AddChildClass(design->Sign());
        TreeViewUI_AddChildClass(design->OutLine());
    }
    TreeViewUI_AddChildClass(Lines());
}

TWClass_Font* TWClass_GReportHeader::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_SignOutLine* TWClass_GReportHeader::Design() const
{
    return ChildAs<TWClass_SignOutLine>(PropDesign);
}

TWClass_Line* TWClass_GReportHeader::Lines() const
{
    return ChildAs<TWClass_Line>(PropLines);
}

void TWClass_GReportHeader::LoadSgnSymTabs(const QString& descriptor) const
{
    if (const TWClass_SignOutLine* design = Design())
        ReportLoadSignLibrary(design->Sign(), descriptor);
}
