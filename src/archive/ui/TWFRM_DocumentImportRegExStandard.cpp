/*
 * Edits one file-name import format in place: the control handlers write straight into the object
 * in FPropBorlex, and SetupEdits carries its values back to the controls. InSetup keeps the
 * handlers from writing while the controls are being filled. The default flag takes its own path
 * through DefaultClicked, because the sibling formats are affected too. ShowExampleResult
 * evaluates the stored example on a temporary result object and leaves the format as it is.
 */
#include "archive/ui/TWFRM_DocumentImportRegExStandard.h"

#include "commands/TW_MessageDialogs.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

TWFRM_DocumentImportRegExStandard::TWFRM_DocumentImportRegExStandard(QWidget* owner) : TW3PropertyFrame(owner)
{
    using S = TWClass_DocumentImportRegExStandard;
    AutoClassValid = true;
    SetDesignSize(380, 330);
    TFrameColumn column(FindFramePanel(), 8, 364);
    column.Label(u"lbl_Name"_s, LocalizedStringColon(1087));
    FTbxName = column.Add<QLineEdit>(u"tbx_Name"_s);
    SetControlIdent(FTbxName, S::PropName);
    column.Label(u"lbl_RegEx"_s, LocalizedStringColon(5546));
    FMemRegEx = column.Add<QPlainTextEdit>(u"mem_RegEx"_s, 80);
    SetControlIdent(FMemRegEx, S::PropRegEx);
    column.Label(u"lbl_Example"_s, LocalizedStringColon(5584));
    FTbxExample = column.Add<QLineEdit>(u"tbx_Example"_s);
    SetControlIdent(FTbxExample, S::PropExample);
    column.Label(u"lbl_Type"_s, LocalizedStringColon(2854));
    FDdType = column.Add<QComboBox>(u"dd_Type"_s);
    // The order of the items must match the values of TDIRSType, since the index is cast to the
    // type and back without a table.
    FDdType->addItems({LocalizedString(8734), LocalizedString(8735)});
    SetControlIdent(FDdType, S::PropDIRSType);
    FCbxDefault = column.Add<QCheckBox>(u"cbx_Default"_s);
    FCbxDefault->setText(LocalizedString(5585));
    SetControlIdent(FCbxDefault, S::PropIsDefault);
    FSpdInfo = new TBorlexSpeedButton(FindFramePanel());
    FSpdInfo->setObjectName(u"spd_Info"_s);
    // The button and its label are placed by hand, so they read column.Top() only after the last
    // control has been added to the column.
    FSpdInfo->BorlexSetup(8, column.Top(), 0, 0, 5588, GlyphI_Information,
                          [this] { ApplicationRunGuarded([this] { ShowExampleResult(); }); });
    auto* infoLabel = new TBorlexLabel(FindFramePanel());
    infoLabel->setObjectName(u"lbl_Info"_s);
    infoLabel->SetCaption(LocalizedString(5588));
    infoLabel->move(40, column.Top() + 4);

    BindEntryName(this, FTbxName, S::PropName);
    // textChanged also fires when code sets the text, so without the InSetup check filling the
    // memo would write back into the format.
    connect(FMemRegEx, &QPlainTextEdit::textChanged, this, [this] {
        if (!InSetup() && FPropBorlex)
            static_cast<S*>(FPropBorlex)->SetRegEx(FMemRegEx->toPlainText());
    });
    // textEdited reports only the user's typing; a setText from SetupEdits does not arrive here.
    connect(FTbxExample, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!InSetup() && FPropBorlex)
            static_cast<S*>(FPropBorlex)->SetExample(text);
    });
    // The signal also fires for changes made by code, and it passes -1 when no item is selected,
    // which must not be cast to the type.
    connect(FDdType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!InSetup() && FPropBorlex && index >= 0)
            static_cast<S*>(FPropBorlex)->SetDIRSType(static_cast<TDIRSType>(index));
    });
    // clicked is not emitted by setChecked, so the calls in SetupEdits and DefaultClicked do not
    // lead back into the handler.
    connect(FCbxDefault, &QCheckBox::clicked, this,
            [this] { ApplicationRunGuarded([this] { DefaultClicked(); }); });
}

// The text controls are set only when their text differs. Setting an equal text again would still
// move the cursor, and in the memo discard the undo history, while the user is typing.
void TWFRM_DocumentImportRegExStandard::SetupEdits()
{
    const auto* standard = dynamic_cast<const TWClass_DocumentImportRegExStandard*>(FPropBorlex);
    if (!standard)
        return;
    if (FTbxName->text() != standard->Name())
        FTbxName->setText(standard->Name());
    if (FMemRegEx->toPlainText() != standard->RegEx())
        FMemRegEx->setPlainText(standard->RegEx());
    if (FTbxExample->text() != standard->Example())
        FTbxExample->setText(standard->Example());
    FDdType->setCurrentIndex(static_cast<int>(standard->DIRSType()));
    FCbxDefault->setChecked(standard->IsDefault());
}

// Only checking the box changes the default: the other format loses it. Unchecking leaves the
// format the default, as its box shows again.
void TWFRM_DocumentImportRegExStandard::DefaultClicked()
{
    auto* standard = dynamic_cast<TWClass_DocumentImportRegExStandard*>(FPropBorlex);
    if (InSetup() || !standard)
        return;
    if (FCbxDefault->isChecked() && !standard->IsDefault()) {
        // The default is taken away through the parent before it is set here; in the other order
        // the flag just set could be cleared again. A format without such a parent skips this
        // step.
        if (auto* standards = dynamic_cast<TWClass_DocumentImportRegExStandards*>(standard->ParentBorlex()))
            standards->RemoveDefault();
        standard->SetIsDefault(true);
        PropertyChange(208);
    }
    // Brings the box back in line with the stored flag: a click that unchecked the default has
    // cleared the box while IsDefault is still true, so it is checked again.
    FCbxDefault->setChecked(standard->IsDefault());
}

void TWFRM_DocumentImportRegExStandard::ShowExampleResult()
{
    const auto* standard = dynamic_cast<const TWClass_DocumentImportRegExStandard*>(FPropBorlex);
    if (!standard)
        return;
    // This function holds the results and hands the dialog a bare pointer, so the dialog must be
    // finished with them when the call returns.
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
    results->ProcessExpression({standard->Example()}, standard);
    ExecuteClassPropertiesDialog(results.get(), LocalizedString(7976), nullptr, mapToGlobal(rect().center()),
                                 ewpt_Center, TPropertyEditOptions(tprop_ShowDisabled), 730, 480, -1, {},
                                 this);
}
