/*
 * Builds the cell lists that report columns and lines are made of. The methods here that add a
 * cell all go through the AddCell without arguments, which appends one to the collection; the
 * design variants then set its text, width and alignments, the shorter ones passing an empty text
 * or alignments of 0. Access by index hands out a cell only after checking its class.
 */
#include "reports/element/TW_GReportCells.h"

#include "foundation/graphics/TW_Font.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GraphicCellDesign.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_GReportCells, TW_Borlex)

void TWClass_GReportCells::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GReportCell::StaticClass());
}

TWClass_GReportCell* TWClass_GReportCells::Cell(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_GReportCell::StaticClass()) ? static_cast<TWClass_GReportCell*>(item)
                                                                           : nullptr;
}

TWClass_GReportCell* TWClass_GReportCells::AddCell()
{
    return AddClassToCollection<TWClass_GReportCell>();
}

TWClass_GReportCell* TWClass_GReportCells::AddDesignCell(int32_t width, const QString& text, uint8_t verAlign,
                                                        uint8_t horAlign)
{
    TWClass_GReportCell* cell = AddCell();
    cell->SetCellText(text);
    TWClass_GraphicCellDesign* design = cell->CellDesignNeeded();
    // The width is narrowed to 16 bits, so 70000 is limited to 65535 instead of wrapping to 4464,
    // and -5 becomes 0.
    design->SetCellWide(uint16_t(std::clamp<int32_t>(width, 0, UINT16_MAX)));
    design->Font()->SetSpecialVerAlign(verAlign);
    design->Font()->SetSpecialHorAlign(horAlign);
    return cell;
}

TWClass_GReportCell* TWClass_GReportCells::AddDesignCell(int32_t width, const QString& text)
{
    return AddDesignCell(width, text, 0, 0);
}

TWClass_GReportCell* TWClass_GReportCells::AddDesignCell(int32_t width)
{
    return AddDesignCell(width, QString(), 0, 0);
}

qsizetype TWClass_GReportCells::AddCell(const QString& text)
{
    AddCell()->SetCellText(text);
    return Count() - 1;
}
