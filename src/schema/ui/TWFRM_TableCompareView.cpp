/*
 * Colours the cells of the table grid by comparing each record with its partner. GridCreated hands
 * CellColour to every new grid, which is needed because SetupEdits replaces the grid.
 */
#include "schema/ui/TWFRM_TableCompareView.h"

#include "foundation/model/TW_BorlexCompare.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/ui/TBorlexDataGrid.h"

TWFRM_TableCompareView::TWFRM_TableCompareView(QWidget* owner) : TWFRM_Table(owner) {}

QColor TWFRM_TableCompareView::CellColour(const TWClass_Record* record, int fieldIndex)
{
    // An invalid colour means that no record determines the cell's background.
    if (!record)
        return QColor();
    if (record->Compare_GetCompareState() == ccmpst_SameClass)
        return QColor(215, 228, 188);
    const TW_BorlexCompare* compare = record->Compare_CompareInfo();
    const auto* partner =
        compare ? dynamic_cast<const TWClass_Record*>(compare->CompareResultClass) : nullptr;
    const TWClass_FieldDefs* fields = record->FieldDefs();
    if (partner && fields) {
        const QString text = record->GetValue(fieldIndex);
        // The partner's value is looked up by field name, as the same field may have another
        // position there. Case is ignored, so "KG" and "kg" count as equal. Without a partner the
        // cell falls through to red.
        const QString other = partner->GetValue(fields->GetFieldName(fieldIndex));
        if (text.compare(other, Qt::CaseInsensitive) == 0)
            return QColor(230, 185, 184);
    }
    return QColor(217, 151, 149);
}

void TWFRM_TableCompareView::GridCreated()
{
    EditGrid()->OnCellBackground = &TWFRM_TableCompareView::CellColour;
}
