/*
 * Carries one line of cells together with the run-time results of measuring and paging it. The
 * run-time fields start at zero, false or null, and IsDataLine combines its flags with the first
 * cell to tell content from captions, page breaks and summary lines.
 */
#include "reports/element/TW_GReportLine.h"

#include "reports/definition/TW_GReportCell.h"
#include "reports/element/TW_GReportCells.h"

BORLEX_CLASS_IMPL(TWClass_GReportLine, TW_Borlex)

void TWClass_GReportLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GReportCells>(PropCells);
}

void TWClass_GReportLine::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    GraphicLineHeight = 0;
    GraphicLineWidth = 0;
    IsNewPageLine = false;
    IsRepeatDynCaption = false;
    IsDynCaption = false;
    InsertedDynCaption = nullptr;
    IsFooterLine = false;
}

void TWClass_GReportLine::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class leaves the fields of this level as they are.
    if (const auto* line = dynamic_cast<const TWClass_GReportLine*>(source)) {
        GraphicLineHeight = line->GraphicLineHeight;
        GraphicLineWidth = line->GraphicLineWidth;
        IsNewPageLine = line->IsNewPageLine;
        IsRepeatDynCaption = line->IsRepeatDynCaption;
        IsDynCaption = line->IsDynCaption;
        IsFooterLine = line->IsFooterLine;
    }
}

TWClass_GReportCells* TWClass_GReportLine::Cells() const
{
    return ChildAs<TWClass_GReportCells>(PropCells);
}

bool TWClass_GReportLine::IsDataLine() const
{
    if (IsDynCaption || InsertedDynCaption || IsNewPageLine || IsFooterLine)
        return false;
    // Before the line is measured its first cell tells.
    const TWClass_GReportCell* first = Cells() ? Cells()->Cell(0) : nullptr;
    // A line without cells counts as data. One that starts with rpct_NewPage does not, even while
    // IsNewPageLine is still false.
    return !first || (first->CellType() != TGReportCellType::rpct_NewPage && !first->IsDynCaption());
}
