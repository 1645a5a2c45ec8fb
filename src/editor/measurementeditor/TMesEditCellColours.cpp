/*
 * Decides the colours of a measurement cell from facts the caller has gathered, and finds the
 * comparison list and limit behind one of those facts. Decide receives the colours as they stand
 * and changes only what a rule applies to. Its background rules run from weakest to strongest, so
 * their order is their priority. Decide does no list comparison itself; it reads the finished
 * result from the facts.
 */
#include "editor/measurementeditor/TMesEditCellColours.h"

#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDef.h"

// Serves as a marker: Decide compares the incoming background with it and does not paint it.
const QColor TMesEditCellColours::AlreadyShaded(216, 220, 237);
const QColor TMesEditCellColours::FormulaOddRow(226, 237, 245);
const QColor TMesEditCellColours::FormulaEvenRow(242, 248, 251);
const QColor TMesEditCellColours::Condition2(250, 255, 210);
const QColor TMesEditCellColours::Condition3(230, 255, 230);
const QColor TMesEditCellColours::Condition5(210, 210, 255);
const QColor TMesEditCellColours::ListExceeded(255, 199, 206);
const QColor TMesEditCellColours::EmptyLaboratoryCell(192, 192, 192);

void TMesEditCellColours::Decide(const TMesEditCellFacts& facts, const TWClass_MesEdit_DatTypOptions* options,
                                 QColor& background, QColor& textColor, int& fontStyle)
{
    // The marker holds back only the formula shading; the rules below still replace it.
    if (facts.FormulaTarget && background != AlreadyShaded)
        background = facts.OddRow ? FormulaOddRow : FormulaEvenRow;
    // Conditions other than 2, 3 and 5 keep the background reached so far.
    if (facts.LaboratoryMode) {
        switch (facts.ValueCondition) {
        case 2:
            background = Condition2;
            break;
        case 3:
            background = Condition3;
            break;
        case 5:
            background = Condition5;
            break;
        default:
            break;
        }
    }
    // Comes last and therefore wins: an odd formula row with condition 3 in laboratory mode goes
    // from FormulaOddRow to Condition3 and ends as ListExceeded.
    if (facts.ExceedsCompareList)
        background = ListExceeded;
    double value = 0.0;
    // Text that does not parse as a number leaves text colour and font style as they came in.
    if (facts.Numeric && options && Ext_TryStrToFloat(facts.ValueText, value))
        options->GetColorByExpr(facts.FieldName, textColor, fontStyle, value);
}

bool TMesEditCellColours::CrossColour(bool laboratoryMode, bool emptyCell, QColor& colour)
{
    // The colour is written only together with a true result.
    if (!laboratoryMode || !emptyCell)
        return false;
    colour = EmptyLaboratoryCell;
    return true;
}

const TWClass_CompList* TMesEditCellColours::ChosenCompareList(const TWClass_MeasurementDataType* dataType,
                                                               const QString& entry)
{
    // The entry has the form group:list and is split at the first colon, so "A: B:C" names group
    // "A" and list "B:C". An entry without a colon chooses no list.
    const qsizetype colon = entry.indexOf(u':');
    if (!dataType || colon < 0 || !dataType->CompareLists())
        return nullptr;
    const TWClass_CompListGroup* group = dataType->CompareLists()->GROUP_Get(entry.left(colon).trimmed());
    return group ? group->COMPLIST_Get(entry.mid(colon + 1).trimmed()) : nullptr;
}

bool TMesEditCellColours::ExceedsCompareList(const TWClass_CompList* list, const TWClass_Record& record,
                                             const TWClass_FieldDef& fieldDef, int fieldIndex)
{
    const TWClass_CompListField* limit = list ? list->FIELD_Get(fieldDef.Field_Name()) : nullptr;
    // A field without a limit in the list, or no list at all, counts as not exceeded; the test
    // also guards the dereference of limit.
    return limit && TWClass_CompListGroup::LISTCOMPARE_CalculateField(record, fieldDef, *limit, fieldIndex);
}
