/*
 * Edits the name, macro and translation type of a set of style sheets. SetupEdits first asks
 * TUGLConfigEditor whether the set is an extended one: if so its own name and macro are shown and
 * can be edited, otherwise fixed texts stand in disabled edits. The handlers in the constructor
 * write to FPropBorlex as the user types or picks, and FrameIsValid checks the stored set, not the
 * controls.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_TransStyleSheets.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/editors/TUGLConfigEditor.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"

using namespace Qt::StringLiterals;

namespace TWFRMUGLConfTransStyleSheetsDetail {

using S = TWClass_UGL_Conf_TransStyleSheets;
constexpr uint16_t TextDefaultSet = 5887;
constexpr uint16_t TextRequired = 1035;
constexpr uint16_t TextInputControl = 1635;
constexpr int MacroLength = 8;
// The standard maximum length of a QLineEdit, which amounts to no limit here.
constexpr int DefaultMaxLength = 32767;

} // namespace TWFRMUGLConfTransStyleSheetsDetail

TWFRM_UGL_Conf_TransStyleSheets::TWFRM_UGL_Conf_TransStyleSheets(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUGLConfTransStyleSheetsDetail;
    SetDesignSize(360, 150);
    TFrameColumn column(FindFramePanel(), 8, 344);
    column.Label(u"LBName"_s, LocalizedStringColon(2051));
    FEDName = column.Add<TBorlexEdit>(u"EDName"_s);
    SetControlIdent(FEDName, S::PropName);
    column.Label(u"LBMacro"_s, LocalizedStringColon(5935));
    FEDMacro = column.Add<TBorlexEdit>(u"EDMacro"_s);
    SetControlIdent(FEDMacro, S::PropMacroName);
    column.Label(u"LBNorm"_s, LocalizedStringColon(1128));
    FCBLTRC = column.Add<TBorlexCBDropDownList>(u"CBL_TRC"_s);
    SetControlIdent(FCBLTRC, S::PropTranslateTRC);
    BindEntryName(this, FEDName, S::PropName);
    connect(FEDMacro, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (InSetup() || !FPropBorlex)
            return;
        // Upper case as it is typed; the caret stays where it was.
        const QString macro = TUGLConfigEditor::SetMacro(text);
        if (text != text.toUpper()) {
            // setText sends the caret to the end, so its position is read first and put back
            // afterwards.
            const int caret = FEDMacro->cursorPosition();
            TSetupGuard guard(this);
            FEDMacro->setText(text.toUpper());
            FEDMacro->setCursorPosition(caret);
        }
        // What is stored is the result of SetMacro, not the text of the edit.
        FPropBorlex->SetPVString(S::PropMacroName, macro);
    });
    // activated comes from the user's choice and not from setCurrentIndex, so filling the page
    // does not store a type.
    connect(FCBLTRC, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPropBorlex || index < 0)
            return;
        // The property holds a type number, not a list position, so the number is looked up by the
        // item's name.
        FPropBorlex->SetPVByte(S::PropTranslateTRC,
                               uint8_t(TWClass_TranslationTypes::TypeNumberOfName(FCBLTRC->itemText(index))));
    });
}

void TWFRM_UGL_Conf_TransStyleSheets::SetupEdits()
{
    using namespace TWFRMUGLConfTransStyleSheetsDetail;
    const auto* set = dynamic_cast<const S*>(FPropBorlex);
    if (!set)
        return;
    const bool extended = TUGLConfigEditor::IsExtendedSet(*set);
    // An extended set's macro is typed with at most 8 characters; the default set shows its own.
    FEDMacro->setMaxLength(extended ? MacroLength : DefaultMaxLength);
    // The length limit has to be set before the texts: "$GEOLDESC$" has 10 characters, and a limit
    // of 8 left from an extended set would cut it to "$GEOLDES".
    ShowGrainText(FEDName, extended ? set->Name() : LocalizedString(TextDefaultSet));
    ShowGrainText(FEDMacro, extended ? set->MacroName() : u"$GEOLDESC$"_s);
    FEDName->setEnabled(extended && ShowEnabled());
    FEDMacro->setEnabled(extended && ShowEnabled());
    // The names are loaded once, on the first fill. FTypes and the list must keep the same order,
    // because the index found in FTypes below is used in the list.
    if (FTypes.isEmpty()) {
        FTypes = TranslationTypes().TypeNamesAutoByName();
        FCBLTRC->addItems(FTypes);
    }
    FCBLTRC->setCurrentIndex(TUGLConfigEditor::TranslationIndex(FTypes, set->TranslateTRC()));
}

bool TWFRM_UGL_Conf_TransStyleSheets::FrameIsValid(bool showErrorMessage)
{
    using namespace TWFRMUGLConfTransStyleSheetsDetail;
    const auto* set = dynamic_cast<const S*>(FPropBorlex);
    // A page without a set has nothing to check and counts as valid.
    if (!set || TUGLConfigEditor::SetIsValid(*set))
        return true;
    if (showErrorMessage)
        MessageBoxRes(TextRequired, TextInputControl, mtError);
    return false;
}

void TWFRM_UGL_Conf_TransStyleSheets::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDName->setText(u"Special translation"_s);
    FEDMacro->setText(u"SPECTRANS"_s);
}
