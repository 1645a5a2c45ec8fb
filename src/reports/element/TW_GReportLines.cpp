/*
 * Maintains the lines of line-major content as a typed collection that takes new lines at the end
 * or at a given index. A page break is an ordinary line in it, known by its first cell.
 */
#include "reports/element/TW_GReportLines.h"

#include "reports/definition/TW_GReportCell.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"

BORLEX_CLASS_IMPL(TWClass_GReportLines, TW_Borlex)

void TWClass_GReportLines::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GReportLine::StaticClass());
}

TWClass_GReportLine* TWClass_GReportLines::Line(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_GReportLine::StaticClass()) ? static_cast<TWClass_GReportLine*>(item)
                                                                           : nullptr;
}

TWClass_GReportLine* TWClass_GReportLines::AddLine()
{
    return AddClassToCollection<TWClass_GReportLine>();
}

TWClass_GReportLine* TWClass_GReportLines::InsertLine(qsizetype index)
{
    return static_cast<TWClass_GReportLine*>(InsertClassToCollection(index, TWClass_GReportLine::StaticClass()));
}

TWClass_GReportLine* TWClass_GReportLines::AddNewPageCommand()
{
    TWClass_GReportLine* line = AddLine();
    // The cell type alone marks the break: IsNewPageLine is not set here, and IsDataLine
    // recognises the line by this first cell.
    line->Cells()->AddCell()->SetCellType(TGReportCellType::rpct_NewPage);
    return line;
}
