/*
 * Pairs the column parameters and the font that line-major content keeps for one report column.
 * Both are set up as children with the object, and the accessors look them up by property number.
 */
#include "reports/element/TW_GReportColumnDefault.h"

#include "foundation/graphics/TW_Font.h"
#include "reports/definition/TW_ReportColParams.h"

BORLEX_CLASS_IMPL(TWClass_GReportColumnDefault, TW_Borlex)

void TWClass_GReportColumnDefault::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ReportColParams>(PropColParams);
    InitBorlexClass<TWClass_Font>(PropFont);
}

TWClass_ReportColParams* TWClass_GReportColumnDefault::ColParams() const
{
    return ChildAs<TWClass_ReportColParams>(PropColParams);
}

TWClass_Font* TWClass_GReportColumnDefault::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
