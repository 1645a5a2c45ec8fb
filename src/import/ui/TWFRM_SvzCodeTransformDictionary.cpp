/*
 * Builds the property page of one rule dictionary and carries its edits to the object behind it.
 * The constructor ties the three text edits to properties through BindText, while the memo is tied
 * by hand: SetupEdits loads the remarks and a textChanged handler writes them back. The object is
 * fetched anew through Dictionary(), which can give null, so each user tests it first. Export only
 * reads the object; import replaces its rules after a question and then reports a property change.
 */
#include "import/ui/TWFRM_SvzCodeTransformDictionary.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TW3PropertyBinders.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "schema/ui/SchemaUiControls.h"

using namespace Qt::StringLiterals;

namespace TWFRM_SvzCodeTransformDictionaryDetail {

const QString RuleFileFilter = u"*.csv|*.csv"_s;
constexpr uint16_t TextReplaceRules = 9298;
constexpr uint16_t TextCodeTransformation = 9297;

// "Export" and "Import", as the texts stand in every language.
constexpr uint16_t TextExport = 7559;
constexpr uint16_t TextImport = 6510;

// The parent owns the button through Qt, so nothing here deletes it. Top 246 plus height 26 ends
// at 272, inside the design height of 280.
TBorlexButton* PlaceFileButton(QWidget* parent, const QString& name, uint16_t caption, int32_t glyph, int x)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->SetCaptionAndGlyph(caption, glyph);
    button->setGeometry(x, 246, 120, 26);
    return button;
}

} // namespace TWFRM_SvzCodeTransformDictionaryDetail

TWFRM_SvzCodeTransformDictionary::TWFRM_SvzCodeTransformDictionary(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_SvzCodeTransformDictionaryDetail;
    using P = TWClass_SvzCodeTransformDictionary;
    SetDesignSize(400, 280);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"LB1"_s, 9155, 8, 4);
    Edit_FieldNameInput = PlaceSchemaEdit(panel, u"Edit_FieldNameInput"_s, QRect(8, 22, 380, 21));
    PlaceSchemaLabel(panel, u"LB2"_s, 9156, 8, 48);
    Edit_FieldNameOutput = PlaceSchemaEdit(panel, u"Edit_FieldNameOutput"_s, QRect(8, 66, 380, 21));
    PlaceSchemaLabel(panel, u"LB3"_s, 9157, 8, 92);
    Edit_DictionaryName = PlaceSchemaEdit(panel, u"Edit_DictionaryName"_s, QRect(8, 110, 380, 21));
    PlaceSchemaLabel(panel, u"LB5"_s, 5765, 8, 136);
    Mem_Bemerkung = new TBorlexMemo(panel);
    Mem_Bemerkung->setObjectName(u"Mem_Bemerkung"_s);
    Mem_Bemerkung->setGeometry(8, 154, 380, 84);
    Btn_Export = PlaceFileButton(panel, u"Btn_Export"_s, TextExport, GlyphI_Export, 8);
    Btn_Import = PlaceFileButton(panel, u"Btn_Import"_s, TextImport, GlyphI_Import, 136);
    Btn_Export->setVisible(true);
    Btn_Import->setVisible(true);

    BindText(this, Edit_FieldNameInput, P::PropInputFieldName, btr_NoTrim, 0, [this] { RefreshClassName(); });
    BindText(this, Edit_FieldNameOutput, P::PropOutputFieldName, btr_NoTrim, 0);
    BindText(this, Edit_DictionaryName, P::PropDictionaryName, btr_NoTrim, 0);
    connect(Mem_Bemerkung, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText in SetupEdits emits textChanged too; without the InSetup test, loading the
        // page would write the remarks back as if they had been typed.
        if (InSetup() || !Dictionary())
            return;
        Dictionary()->SetRemarks(Mem_Bemerkung->toPlainText());
    });
    connect(Btn_Export, &QPushButton::clicked, this, [this] { Btn_ExportClick(); });
    connect(Btn_Import, &QPushButton::clicked, this, [this] { Btn_ImportClick(); });
}

TWClass_SvzCodeTransformDictionary* TWFRM_SvzCodeTransformDictionary::Dictionary() const
{
    // Null both when the page has no object and when its object is of another class.
    return dynamic_cast<TWClass_SvzCodeTransformDictionary*>(GetPropertyClassObject());
}

void TWFRM_SvzCodeTransformDictionary::SetupEdits()
{
    const TWClass_SvzCodeTransformDictionary* dictionary = Dictionary();
    if (!dictionary)
        return;
    // The guard has to exist before the text is set, and it lasts to the end of the method, so the
    // memo's handler stays quiet during the load.
    const TSetupGuard guard(this);
    Mem_Bemerkung->setPlainText(dictionary->Remarks());
}

void TWFRM_SvzCodeTransformDictionary::Btn_ExportClick()
{
    const TWClass_SvzCodeTransformDictionary* dictionary = Dictionary();
    QString fileName;
    if (!dictionary ||
        !ExecuteSaveFileDialog(TWFRM_SvzCodeTransformDictionaryDetail::RuleFileFilter, fileName))
        return;
    try {
        dictionary->ExportRules(fileName);
    } catch (const std::exception& error) {
        // This runs from a button's signal, and Qt does not support exceptions passing through its
        // signal and slot calls, so a failed export ends here in a message.
        ApplicationShowException(error);
    }
}

void TWFRM_SvzCodeTransformDictionary::Btn_ImportClick()
{
    using namespace TWFRM_SvzCodeTransformDictionaryDetail;
    TWClass_SvzCodeTransformDictionary* dictionary = Dictionary();
    QString fileName;
    if (!dictionary || !ExecuteOpenFileDialog(RuleFileFilter, fileName))
        return;
    // The question comes after the file is chosen, and any answer but mrYes leaves the rules as
    // they are.
    if (MessageDialogRes(TextReplaceRules, TextCodeTransformation, TMsgDlgButtons{mbYes, mbNo}, mbNo,
                         mtConfirmation) != mrYes)
        return;
    try {
        // The file is read before any rule goes: one that does not read leaves the rules.
        dictionary->ImportRules(fileName);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        // Leaves before PropertyChange, so a failed import reports no change.
        return;
    }
    PropertyChange(0);
}
