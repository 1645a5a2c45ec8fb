/*
 * Edits the field name of a result field through a single edit bound to field 1, which reports
 * change code 306.
 */
#include "queries/ui/TWFRM_WQResultField.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_WQResultField::TWFRM_WQResultField(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 46);
    QWidget* panel = FindFramePanel();
    // The list counts from 0, so Edit(0) returns the edit of field 1; an index out of range gives
    // null.
    FEdits.append(
        AddQueryFrameEdit(this, panel, u"EDFieldName"_s, LocalizedStringColon(3470), 1, btr_Trim, 306, 8));
}
