#include "reports/definition/TW_ReportGrainConfigMain.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ReportGrainConfigMain, TW_Borlex)

void TWClass_ReportGrainConfigMain::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Font>(PropFont, 1);
    InitProperty<TW_PropertyString>(PropParams);
    if (InitProperty<TW_PropertyWord32>(PropWide))
        SetWide(350);
}

QString TWClass_ReportGrainConfigMain::GetUserClassName() const
{
    return LocalizedString(5389);
}

TW_Borlex* TWClass_ReportGrainConfigMain::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

TWClass_Font* TWClass_ReportGrainConfigMain::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
