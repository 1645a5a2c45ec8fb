/*
 * Edits a description type: name, style-sheet set, data-source macro and the text macro for
 * borehole logs. Setting an object first loads the style entries that belong to it, then
 * SetupEdits shows the values and selects the matching entry. User changes are written directly to
 * the object's properties, with the style entry first translated into its stored form.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_DescriptionType.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/editors/TUGLConfigEditor.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

namespace TWFRMUGLConfDescriptionTypeDetail {

using D = TWClass_UGL_Conf_DescriptionType;

} // namespace TWFRMUGLConfDescriptionTypeDetail

TWFRM_UGL_Conf_DescriptionType::TWFRM_UGL_Conf_DescriptionType(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUGLConfDescriptionTypeDetail;
    SetDesignSize(360, 290);
    TFrameColumn column(FindFramePanel(), 8, 344);
    column.Label(u"lbl_Name"_s, LocalizedStringColon(1087));
    FTbxName = column.Add<TBorlexEdit>(u"tbx_Name"_s);
    SetControlIdent(FTbxName, D::PropDescriptionTypeName);
    column.Label(u"lbl_Stylesheet"_s, LocalizedStringColon(5600));
    FCBStylesheet = column.Add<TBorlexCBDropDownList>(u"CB_Stylesheet"_s);
    SetControlIdent(FCBStylesheet, D::PropDescriptionTypeStylesheetRef);
    column.Label(u"lbl_Macro"_s, LocalizedStringColon(3165));
    FTbxMacro = column.Add<TBorlexEdit>(u"tbx_Macro"_s);
    SetControlIdent(FTbxMacro, D::PropDescriptionTypeDataSourceMacro);
    column.Label(u"LBMacro"_s, LocalizedStringColon(1142));
    // Takes the rest of the design height and leaves 8 below: with the column at 190, the memo is
    // 290 - 190 - 8 = 92 high.
    FEDMacro = column.Add<TBorlexMemo>(u"EDMacro"_s, 290 - column.Top() - 8);
    FEDMacro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetControlIdent(FEDMacro, D::PropBoreholeFullTextMacro);
    BindEntryName(this, FTbxName, D::PropDescriptionTypeName);
    // textEdited fires for typing and not for setText, so showing a value does not trigger it; the
    // text is stored exactly as typed.
    connect(FTbxMacro, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!InSetup() && FPropBorlex)
            FPropBorlex->SetPVString(D::PropDescriptionTypeDataSourceMacro, text);
    });
    // textChanged also fires when SetupEdits fills the memo, so here the InSetup() test is what
    // prevents a write-back. Trailing blanks are removed from the stored text, not from the memo.
    connect(FEDMacro, &QPlainTextEdit::textChanged, this, [this] {
        if (!InSetup() && FPropBorlex)
            FPropBorlex->SetPVString(D::PropBoreholeFullTextMacro, WithoutTrailingBlanks(FEDMacro->toPlainText()));
    });
    connect(FCBStylesheet, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPropBorlex || index < 0)
            return;
        ApplicationRunGuarded([this, index] {
            // The row holds display text, so StyleOfEntry derives the style to store from it. An
            // empty result leaves the present reference untouched.
            const QString style = TUGLConfigEditor::StyleOfEntry(FCBStylesheet->itemText(index));
            if (!style.isEmpty())
                FPropBorlex->SetPVString(D::PropDescriptionTypeStylesheetRef, style);
        });
    });
}

// The entries depend on the object, so they are reloaded at each change of object. This happens
// before the base class call, so that a fill started from there can already select a row. An
// object of another class gives an empty list.
void TWFRM_UGL_Conf_DescriptionType::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    const auto* type = dynamic_cast<const TWClass_UGL_Conf_DescriptionType*>(object);
    FStyles = type ? TUGLConfigEditor::StyleEntries(*type) : QStringList();
    FCBStylesheet->clear();
    FCBStylesheet->addItems(FStyles);
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
}

// Relies on FStyles and the rows of the drop-down list having been filled together in
// SetPropertyClassObject, because the index found in one is used in the other.
void TWFRM_UGL_Conf_DescriptionType::SetupEdits()
{
    const auto* type = dynamic_cast<const TWClass_UGL_Conf_DescriptionType*>(FPropBorlex);
    if (!type)
        return;
    ShowGrainText(FTbxName, type->DescriptionTypeName());
    ShowGrainText(FTbxMacro, type->DescriptionTypeDataSourceMacro());
    if (FEDMacro->toPlainText() != type->BoreholeFullTextMacro())
        FEDMacro->setPlainText(type->BoreholeFullTextMacro());
    // A reference that names no set shows no row.
    FCBStylesheet->setCurrentIndex(TUGLConfigEditor::StyleIndex(FStyles, type->DescriptionTypeStylesheetRef()));
}
