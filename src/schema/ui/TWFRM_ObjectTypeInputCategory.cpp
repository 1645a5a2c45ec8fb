/*
 * Places one labelled edit for the code and one for the name and binds both, trimmed, to the
 * category.
 */
#include "schema/ui/TWFRM_ObjectTypeInputCategory.h"

#include "gui/TBorlexEdit.h"
#include "gui/TBorlexPanel.h"
#include "gui/TW3PropertyBinders.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"
#include "schema/ui/SchemaUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_ObjectTypeInputCategory::TWFRM_ObjectTypeInputCategory(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 94);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LBCode"_s, 1778, 8, 4);
    FEDCode = PlaceSchemaEdit(panel, u"EDCode"_s, QRect(8, 22, 284, 21));
    PlaceSchemaLabel(panel, u"LBName"_s, 1087, 8, 48);
    // Both edits leave 300 - 8 - 284 = 8 on the right, equal to the left margin.
    FEDName = PlaceSchemaEdit(panel, u"EDName"_s, QRect(8, 66, 284, 21));
    // Either edit calls RefreshClassName through its binding, so code and name are treated alike.
    BindText(this, FEDCode, TWClass_ObjectTypeInputCategory::PropCategoryCode, btr_Trim, 0,
             [this] { RefreshClassName(); });
    BindText(this, FEDName, TWClass_ObjectTypeInputCategory::PropCategoryName, btr_Trim, 0,
             [this] { RefreshClassName(); });
}
