/*
 * Edits the name of a table entry through a single edit bound to field 1, which reports change
 * code 306.
 */
#include "queries/ui/TWFRM_WQTable.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_WQTable::TWFRM_WQTable(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 46);
    QWidget* panel = FindFramePanel();
    // The edit is kept in the list at position 0, although its field number is 1.
    FEdits.append(
        AddQueryFrameEdit(this, panel, u"EDName"_s, LocalizedStringColon(2051), 1, btr_TrimRight, 306, 8));
}
