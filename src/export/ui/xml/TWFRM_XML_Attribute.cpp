/*
 * Builds a page with two edits, each tied to one property of an attribute by the id passed to
 * PlaceBoundEdit. Only the name edit has an extra callback, which refreshes the caption.
 * SetupEdits adds nothing to these bindings, and help mode just fills in sample texts.
 */
#include "export/ui/xml/TWFRM_XML_Attribute.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_Attribute::TWFRM_XML_Attribute(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 100);
    FEditAttributeName = PlaceBoundEdit(this, u"AttributeName"_s, 2051, TWClass_XML_Attribute::PropName,
                                        btr_NoTrim, ChangeTemplate, 8, [this] { RefreshClassName(); });
    FEditAttributeContent =
        PlaceBoundEdit(this, u"AttributeContent"_s, 3980, TWClass_XML_Attribute::PropContent, btr_NoTrim,
                       ChangeTemplate, 52);
}

void TWFRM_XML_Attribute::SetupEdits() {}

void TWFRM_XML_Attribute::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Marks the page as in setup while the sample texts are written.
    const TSetupGuard guard(this);
    FEditAttributeName->setText(u"xmlns:iso19155"_s);
    FEditAttributeContent->setText(u"http://www.isotc211.org/2005/iso19155"_s);
}
