/*
 * Property page for the search for common parent nodes in a dictionary's code tree. The
 * constructor fills the dictionary box and binds the controls; SetupEdits later writes the macro
 * and selects the stored dictionary, while separator and list name are left to their binding. The
 * box must be filled before SetupEdits runs, because the selection is an index into its lines.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_TreeMatch.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformItem_TreeMatch::TWFRM_XML_TransformItem_TreeMatch(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 228);
    // Here the memo is asked to join its lines, unlike on the pages that pass false and keep them.
    FMemo1 = PlaceMacroMemo(this, TWClass_XML_TransformItem_TreeMatch::PropMacroText, true, 8, 60);
    FEditSeparator =
        PlaceBoundEdit(this, u"Separator"_s, 1791, TWClass_XML_TransformItem_TreeMatch::PropSeparator,
                       btr_Trim, ChangeTemplate, 92);
    // The registered dictionaries with a code tree, "name [descriptor]"; the descriptor is stored.
    TBorlexLabel::Place(FindFramePanel(), u"LBDictionary"_s, LocalizedStringColon(5832), 8, 136);
    FCbxDictionary = new TBorlexCBDropDownList(FindFramePanel());
    FCbxDictionary->setObjectName(u"Cbx_Dictionary"_s);
    FCbxDictionary->setGeometry(8, 154, FrameWidth - 16, 22);
    QStringList dictionaries;
    // Loaded once per page, not per object: a dictionary registered later does not appear in an
    // existing page.
    TWClass_XML_TransformItem_TreeMatch::LoadPossibleDictionaries(dictionaries);
    FCbxDictionary->addItems(dictionaries);
    BindDescriptorCombo(this, FCbxDictionary, TWClass_XML_TransformItem_TreeMatch::PropDicDescriptor, false,
                        ChangeTemplate);
    FEditListName =
        PlaceBoundEdit(this, u"ListName"_s, 3998, TWClass_XML_TransformItem_TreeMatch::PropKeyListDescriptor,
                       btr_NoTrim, ChangeTemplate, 180);
}

void TWFRM_XML_TransformItem_TreeMatch::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_TreeMatch*>(GetPropertyClassObject());
    // Without matching settings both controls keep what they showed before.
    if (!settings)
        return;
    FMemo1->setPlainText(settings->GetPVString(TWClass_XML_TransformItem_TreeMatch::PropMacroText));
    // The first line of the stored dictionary, case ignored; none when it is not offered.
    FCbxDictionary->setCurrentIndex(
        IndexOfBracketContent(FCbxDictionary, settings->DicDescriptor(), Qt::CaseInsensitive));
}

void TWFRM_XML_TransformItem_TreeMatch::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample covers macro and separator; dictionary and list name are not set here.
    const TSetupGuard guard(this);
    FMemo1->setPlainText(u"$SCHICHT.PETRO$"_s);
    FEditSeparator->setText(u","_s);
}
