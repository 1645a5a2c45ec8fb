/*
 * Property page for a macro value whose codes are translated by a list. The two radio buttons
 * decide where the list comes from, and that choice drives three things together: whether the list
 * name can be edited, the code nodes set up by InitRuntimeTransformNodes, and the tree below the
 * item. SetupEdits repeats the first two when an object is shown, so the callback and SetupEdits
 * must stay in step.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_Simple.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformItem_Simple::TWFRM_XML_TransformItem_Simple(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 256);
    FEditSourceTable =
        PlaceBoundEdit(this, u"SourceTable"_s, 5708, TWClass_XML_TransformItem_Simple::PropSourceTable,
                       btr_NoTrim, ChangeTemplate, 8);
    FMemo1 = PlaceMacroMemo(this, TWClass_XML_TransformItem_Simple::PropMacroText, false, 52, 60);
    // The callback reads FEditListName when it runs, not when it is made. The edit is placed after
    // the pair and is null until then, so the callback must not run earlier.
    PlaceBoundRadioPair(this, FRB_Internal, u"RB_Internal"_s, 4965, FRB_DBTable, u"RB_DBTable"_s, 4976,
                        TWClass_XML_TransformItem_Simple::PropItemListType, ChangeTemplate, 136, [this] {
                            FEditListName->setEnabled(FRB_DBTable->isChecked());
                            if (auto* settings =
                                    dynamic_cast<TWClass_XML_TransformItem_Simple*>(GetPropertyClassObject()))
                                settings->InitRuntimeTransformNodes(false);
                            // Comes after InitRuntimeTransformNodes, so that the tree is refreshed
                            // from the new nodes and not the former ones.
                            RefreshTreeChildren(this);
                        });
    FEditListName =
        PlaceBoundEdit(this, u"ListName"_s, 3998, TWClass_XML_TransformItem_Simple::PropKeyListDescriptor,
                       btr_NoTrim, 0, 164);
    FEditCondition =
        PlaceBoundEdit(this, u"Condition"_s, 1948, TWClass_XML_TransformItem_Simple::PropMacroCondition,
                       btr_NoTrim, ChangeTemplate, 208);
}

void TWFRM_XML_TransformItem_Simple::SetupEdits()
{
    const TSetupGuard guard(this);
    auto* settings = dynamic_cast<TWClass_XML_TransformItem_Simple*>(GetPropertyClassObject());
    if (!settings)
        return;
    // The codes of the database table, read as the page opens; a list that cannot be read stays
    // empty here and names its error when a run prepares the template.
    settings->InitRuntimeTransformNodes(false);
    FMemo1->setPlainText(settings->GetPVString(TWClass_XML_TransformItem_Simple::PropMacroText));
    FillRadioPair(FRB_Internal, FRB_DBTable,
                  settings->GetPVByte(TWClass_XML_TransformItem_Simple::PropItemListType));
    // Must follow FillRadioPair, because it reads the button state just set.
    FEditListName->setEnabled(FRB_DBTable->isChecked());
}

void TWFRM_XML_TransformItem_Simple::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditSourceTable->setText(u"S3STAMM"_s);
    FMemo1->setPlainText(u"$BVER$"_s);
}
