#include "queries/ui/TWFRM_GISQueryTemplateDestFields.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_GISQueryTemplateDestFields::TWFRM_GISQueryTemplateDestFields(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 106);
    QWidget* panel = FindFramePanel();
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDPRJID"_s, LocalizedString(3470) + u" PRJ_ID:"_s, 1,
                                    btr_Trim, 306, 8));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDLOCID"_s, LocalizedString(3470) + u" LOCID:"_s, 2,
                                    btr_Trim, 306, 38));
    FEdits.append(AddQueryFrameEdit(this, panel, u"EDINVID"_s, LocalizedString(3470) + u" INVID:"_s, 3,
                                    btr_Trim, 306, 68));
}
