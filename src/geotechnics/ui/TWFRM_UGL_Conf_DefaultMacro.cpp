/*
 * Edits a default macro: its translation type in a drop-down list and its text in a memo. The
 * constructor's handlers write straight to the object's properties by ident, and SetupEdits reads
 * the values back through the typed object. Changing the type also refreshes the class name and
 * announces the change, while editing the text just stores it.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_DefaultMacro.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DefaultMacro.h"
#include "geotechnics/grounddescriptions/editors/TUGLConfigEditor.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

namespace TWFRMUGLConfDefaultMacroDetail {

using M = TWClass_UGL_Conf_DefaultMacro;
constexpr uint16_t ChangeName = 208;

} // namespace TWFRMUGLConfDefaultMacroDetail

TWFRM_UGL_Conf_DefaultMacro::TWFRM_UGL_Conf_DefaultMacro(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUGLConfDefaultMacroDetail;
    SetDesignSize(360, 220);
    TFrameColumn column(FindFramePanel(), 8, 344);
    column.Label(u"LBNorm"_s, LocalizedStringColon(1128));
    FCBLTRC = column.Add<TBorlexCBDropDownList>(u"CBL_TRC"_s);
    SetControlIdent(FCBLTRC, M::PropTranslateLanguage);
    column.Label(u"LBMacro"_s, LocalizedStringColon(5935));
    // The memo takes the height that is left, less a margin of 8. If the column has reached 100,
    // it gets 220 - 100 - 8 = 112.
    FEDMacro = column.Add<TBorlexMemo>(u"EDMacro"_s, 220 - column.Top() - 8);
    SetControlIdent(FEDMacro, M::PropFullTextMacro);
    connect(FCBLTRC, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPropBorlex || index < 0)
            return;
        // The type number is looked up from the row's text, because a row index is merely a
        // position in the list of names and not the stored number.
        FPropBorlex->SetPVInt16(M::PropTranslateLanguage,
                                int16_t(TWClass_TranslationTypes::TypeNumberOfName(FCBLTRC->itemText(index))));
        RefreshClassName();
        PropertyChange(ChangeName);
    });
    connect(FEDMacro, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        FPropBorlex->SetPVString(M::PropFullTextMacro, WithoutTrailingBlanks(FEDMacro->toPlainText()));
    });
}

void TWFRM_UGL_Conf_DefaultMacro::SetupEdits()
{
    const auto* macro = dynamic_cast<const TWClass_UGL_Conf_DefaultMacro*>(FPropBorlex);
    if (!macro)
        return;
    // The names are loaded at the first fill with a macro and kept for the life of the page. Later
    // fills reuse them, so the rows and FTypes stay in the same order.
    if (FTypes.isEmpty()) {
        FTypes = TranslationTypes().TypeNamesAutoByName();
        FCBLTRC->addItems(FTypes);
    }
    FCBLTRC->setCurrentIndex(TUGLConfigEditor::TranslationIndex(FTypes, macro->TranslateLanguage()));
    // The memo is rewritten only if its text differs, since setPlainText resets the cursor and the
    // undo history.
    if (FEDMacro->toPlainText() != macro->FullTextMacro())
        FEDMacro->setPlainText(macro->FullTextMacro());
}
