/*
 * Edits one XML template through two kinds of controls. The name and the object type are bound by
 * helper functions, while the memo and the stylesheet edit have their own handlers that write to
 * the document and then report the change. SetupEdits fills only those two and decides whether the
 * export button shows. Every handler looks the document up anew through GetPropertyClassObject, so
 * the page can be given another object without reconnecting anything.
 */
#include "export/ui/xml/TWFRM_XML_Document.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

namespace TWFRM_XML_DocumentDetail {

constexpr uint16_t TextName = 5723;
constexpr uint16_t TextObjectType = 5724;
constexpr uint16_t TextDescription = 3491;
constexpr uint16_t TextXSLT = 8405;
constexpr uint16_t TextCreateDescription = 8453;
constexpr uint16_t FilterXSLT = 8431;
constexpr uint16_t FilterDescription = 8408;

} // namespace TWFRM_XML_DocumentDetail

using namespace TWFRM_XML_DocumentDetail;

TWFRM_XML_Document::TWFRM_XML_Document(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(FrameWidth, 300);
    QWidget* panel = FindFramePanel();
    FEditDisplayName = PlaceBoundEdit(this, u"DisplayName"_s, TextName, TWClass_XML_Document::PropDisplayName,
                                      btr_NoTrim, ChangeName, 8, [this] { RefreshClassName(); });

    // Each label stands 18 pixels above its control, and the next label follows 8 pixels below
    // that control: the label at 52 gives a list from 70 to 92, and the next label is at 100.
    // Changing one height means moving everything below it.
    TBorlexLabel::Place(panel, u"LBLTDesc"_s, LocalizedStringColon(TextObjectType), 8, 52);
    FCbxLTDesc = new TBorlexCBDropDownList(panel);
    FCbxLTDesc->setObjectName(u"Cbx_LTDesc"_s);
    FCbxLTDesc->setGeometry(8, 70, FrameWidth - 16, 22);
    // Without system definitions the list stays empty, but it is still bound to its property
    // below.
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions()) {
        TBorlexStringList types;
        definitions->GetObjectTypeNames(types);
        for (int i = 0; i < types.Count(); ++i)
            FCbxLTDesc->addItem(types[i]);
    }
    BindDescriptorCombo(this, FCbxLTDesc, TWClass_XML_Document::PropOTDescriptor, false, 0);

    TBorlexLabel::Place(panel, u"LBDescription"_s, LocalizedStringColon(TextDescription), 8, 100);
    FMemo1 = new TBorlexMemo(panel);
    FMemo1->setObjectName(u"Memo1"_s);
    FMemo1->setGeometry(8, 118, FrameWidth - 16, 70);
    SetControlIdent(FMemo1, TWClass_XML_Document::PropDescription);
    // Setting the memo's text from code emits textChanged just as typing does. The InSetup test
    // keeps SetupEdits and help mode from writing back what they merely display.
    connect(FMemo1, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            // The cast yields null when the page has no object or one of another class; the input
            // is then dropped and no change is reported.
            if (auto* document = dynamic_cast<TWClass_XML_Document*>(GetPropertyClassObject())) {
                document->SetDescription(FMemo1->toPlainText());
                PropertyChange(0);
            }
        });
    });

    TBorlexLabel::Place(panel, u"LBXSLTFile"_s, LocalizedStringColon(TextXSLT), 8, 196);
    FBtnEditXSLTFile = new TBorlexButtonEdit(panel);
    FBtnEditXSLTFile->setObjectName(u"BtnEdit_XSLTFile"_s);
    FBtnEditXSLTFile->SetButtonGlyph(btglyph_3Dots);
    FBtnEditXSLTFile->setGeometry(8, 214, FrameWidth - 16, 21);
    SetControlIdent(FBtnEditXSLTFile, TWClass_XML_Document::PropImportXSLT);
    connect(FBtnEditXSLTFile, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, text] {
            if (auto* document = dynamic_cast<TWClass_XML_Document*>(GetPropertyClassObject())) {
                // Only the stored path is trimmed, the edit keeps what was typed: " a.xsl " is
                // stored as "a.xsl".
                document->SetImportXSLT(text.trimmed());
                PropertyChange(0);
            }
        });
    });
    // The chosen file is not stored here. Setting the text fires textChanged, so a picked path
    // takes the same way into the document as a typed one. Cancelling the dialog leaves the edit
    // as it was, and picking the same path again changes nothing.
    FBtnEditXSLTFile->OnButtonClick = [this](QObject*) {
        QString fileName = FBtnEditXSLTFile->text();
        if (ExecuteOpenFileDialog(LocalizedString(FilterXSLT), fileName))
            FBtnEditXSLTFile->setText(fileName);
    };

    FBtnExportDocumentation = new TBorlexButton(panel);
    FBtnExportDocumentation->setObjectName(u"Btn_ExportDocumentation"_s);
    FBtnExportDocumentation->SetCaptionAndGlyph(TextCreateDescription, GlyphI_Save);
    FBtnExportDocumentation->setGeometry(8, 246, 220, 25);
    connect(FBtnExportDocumentation, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            const auto* document = dynamic_cast<const TWClass_XML_Document*>(GetPropertyClassObject());
            QString fileName;
            // The document is tested first, so no dialog opens when there is nothing to write.
            if (document && ExecuteSaveFileDialog(LocalizedString(FilterDescription), fileName))
                document->SaveXMLDocumentation(fileName);
        });
    });
}

void TWFRM_XML_Document::SetupEdits()
{
    // Must live until the end of the method: without it the two texts set below would run their
    // handlers and report a change just because the page was shown.
    const TSetupGuard guard(this);
    const auto* document = dynamic_cast<const TWClass_XML_Document*>(GetPropertyClassObject());
    if (!document)
        return;
    FMemo1->setPlainText(document->Description());
    FBtnEditXSLTFile->setText(document->ImportXSLT());
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Visibility is worked out anew at each setup. The button is hidden when the configuration or
    // its special functions are absent, as well as when the function is switched off.
    FBtnExportDocumentation->setVisible(config && config->ConfigSpecialFunctions() &&
                                        config->ConfigSpecialFunctions()->SaveXMLTemplateDocu());
}

void TWFRM_XML_Document::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditDisplayName->setText(u"KVD-XML v1.3"_s);
    FCbxLTDesc->setEditText(u"ABDBSEP3"_s);
    FMemo1->setPlainText(u"Exportformat KVD Version 1.3"_s);
}
