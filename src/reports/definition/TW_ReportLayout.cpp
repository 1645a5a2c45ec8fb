#include "reports/definition/TW_ReportLayout.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportSigns.h"

BORLEX_CLASS_IMPL(TWClass_ReportLayout, TW_Borlex)

void TWClass_ReportLayout::InitProperties()
{
    TW_Borlex::InitProperties();
    for (uint8_t ident : {PropTopMargin, PropBottomMargin, PropLeftMargin, PropRightMargin}) {
        if (InitProperty<TW_PropertyWord16>(ident))
            SetPVWord16(ident, 20);
    }
    InitBorlexClass<TWClass_Line>(PropBoundaries, 1);
    InitBorlexClass<TWClass_Line>(PropHorLines, 2);
    InitBorlexClass<TWClass_Line>(PropVerLines, 3);
    InitProperty<TW_PropertyByte>(PropSinglePageContinue);
    InitBorlexClass<TWClass_GraphicSign>(PropBackGround);
}

QString TWClass_ReportLayout::GetUserClassName() const
{
    return LocalizedString(3167);
}

void TWClass_ReportLayout::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(BackGround());
    TreeViewUI_AddChildClass(Boundaries());
    const auto* report = static_cast<const TWClass_Report*>(GetParentClass(TWClass_Report::StaticClass()));
    if (report && report->ReportType() == TGrfReportType::grfrp_calculated &&
        report->CalcReportType() == TGrfCalcReportType::grfcrp_GrainMain)
        return;
    TreeViewUI_AddChildClass(HorLines());
    TreeViewUI_AddChildClass(VerLines());
}

TWClass_Line* TWClass_ReportLayout::Boundaries() const
{
    return ChildAs<TWClass_Line>(PropBoundaries);
}

TWClass_Line* TWClass_ReportLayout::HorLines() const
{
    return ChildAs<TWClass_Line>(PropHorLines);
}

TWClass_Line* TWClass_ReportLayout::VerLines() const
{
    return ChildAs<TWClass_Line>(PropVerLines);
}

TWClass_GraphicSign* TWClass_ReportLayout::BackGround() const
{
    return ChildAs<TWClass_GraphicSign>(PropBackGround);
}

void TWClass_ReportLayout::LoadSgnSymTabs(const QString& descriptor) const
{
    ReportLoadSignLibrary(BackGround(), descriptor);
}
