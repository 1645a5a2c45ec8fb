/*
 * Edits a single setting, the name of a code list. The bound edit also refreshes the tree children
 * of this page when the name is edited, SetupEdits has nothing further to fill, and help mode
 * shows a sample name.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_GeneseSEP3.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformItem_GeneseSEP3::TWFRM_XML_TransformItem_GeneseSEP3(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 56);
    FEditListName =
        PlaceBoundEdit(this, u"ListName"_s, 3998, TWClass_XML_TransformItem_GeneseSEP3::PropKeyListDescriptor,
                       btr_NoTrim, ChangeTemplate, 8, [this] { RefreshTreeChildren(this); });
}

void TWFRM_XML_TransformItem_GeneseSEP3::SetupEdits() {}

void TWFRM_XML_TransformItem_GeneseSEP3::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample name within setup, apart from user input.
    const TSetupGuard guard(this);
    FEditListName->setText(u"GenesisList"_s);
}
