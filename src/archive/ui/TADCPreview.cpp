/*
 * Shows the document of the selected tree node in one of two views that share a panel: a read-only
 * text editor for RTF and a paint box for the rest. AcceptWOMClass clears the old state, asks an
 * installed reader function to describe the node, takes its document and ends in RefreshPreview,
 * which picks the view from the fields. HandleObjDataChange runs that path again, while
 * DocumentNowLoadedInDocumentMethod just raises the in-use flag and redraws. The document is held
 * as a plain pointer, so RemoveObjFromMethod clears it here and in the paint box.
 */
#include "archive/ui/TADCPreview.h"
#include "archive/ui/TADCMan.h"

#include "commands/TW_BorlexMessages.h"
#include "database/model/TW_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"

#include <QHBoxLayout>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TADCPreviewDetail {

// Constant initialisation makes the hook ready before the registration below, or any other dynamic
// initialiser, runs.
constinit TBorlexFunctionHook<TADCPreview::TNodeReader> PreviewNodeReaderHook(u"TADCPreview::SetNodeReader");
const TBorlexHookRegistration PreviewNodeReaderHookRegistered(PreviewNodeReaderHook);

constexpr uint16_t PreviewTextPreview = 2280;
constexpr uint16_t PreviewTextClose = 1659;
constexpr uint16_t PreviewTextShowDocument = 2890;
constexpr uint16_t PreviewTextEditingActive = 2964;
// The main window's code that closes a command window.
constexpr uint16_t PreviewCloseCommandCode = 48;

} // namespace TADCPreviewDetail

using namespace TADCPreviewDetail;

TADCPreview::TADCPreview(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"ADCPreview"_s);
    resize(420, 460);
    auto* layout = new QVBoxLayout(this);
    FCaptionPanel = new TBorlexLabel(this);
    FCaptionPanel->setObjectName(u"CaptionPanel"_s);
    FCaptionPanel->setFrameShape(QFrame::Panel);
    FCaptionPanel->setFrameShadow(QFrame::Raised);
    layout->addWidget(FCaptionPanel);
    auto* paintPanel = new QWidget(this);
    paintPanel->setObjectName(u"PNPaintPreview"_s);
    auto* paintLayout = new QVBoxLayout(paintPanel);
    paintLayout->setContentsMargins(0, 0, 0, 0);
    FPaintBox = new TADCPreviewMonitor(paintPanel);
    FPaintBox->setObjectName(u"PaintBoxPreview"_s);
    paintLayout->addWidget(FPaintBox, 1);
    FRichEdit = new QTextEdit(paintPanel);
    FRichEdit->setObjectName(u"PreviewRichEdit"_s);
    FRichEdit->setReadOnly(true);
    FRichEdit->setFrameShape(QFrame::NoFrame);
    FRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FRichEdit->setContextMenuPolicy(Qt::NoContextMenu);
    FRichEdit->document()->setDocumentMargin(15);
    FRichEdit->hide();
    paintLayout->addWidget(FRichEdit, 1);
    layout->addWidget(paintPanel, 1);
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(u"BottomPanel"_s);
    FBTExplorerPreview = TBorlexButton::AddToRow(this, *bottom, u"BTExplorerPreview"_s, PreviewTextShowDocument,
                                                 GlyphI_FileOpen);
    FBTExplorerPreview->hide();
    bottom->addStretch();
    FButtonOK = TBorlexButton::AddToRow(this, *bottom, u"ButtonOK"_s, PreviewTextClose, GlyphI_PropClose);
    layout->addLayout(bottom);
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { PostBorlexMessage({PreviewCloseCommandCode, int64_t(MIdent), {}}); });
    connect(FBTExplorerPreview, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            // Both pointers are tested at click time, because the button outlives each document
            // and AcceptWOMClass or RemoveObjFromMethod may have cleared them since.
            if (FADCObject && FDataBase)
                FDataBase->DOCUMENTS_DisplayDocument(*FADCObject);
        });
    });
    CreateHintsAndTags();
}

TADCPreview::TNodeReader TADCPreview::SetNodeReader(TNodeReader reader)
{
    return PreviewNodeReaderHook.Install(std::move(reader));
}

void TADCPreview::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(PreviewTextPreview));
    // The neutral caption is set only while no document is shown, so a repeated call doesn't
    // overwrite the node's name.
    if (!FADCObject && !FDocumentMethodActive)
        FCaptionPanel->SetCaption(u"  "_s + LocalizedString(PreviewTextPreview));
}

bool TADCPreview::AcceptWOMClass()
{
    // The previous node's state goes first, since every early return below leaves the window with
    // just what has been set so far.
    FDataBase = nullptr;
    FADCObject = nullptr;
    FDocumentMethodActive = false;
    FCloseData = nullptr;
    FBTExplorerPreview->hide();
    FCaptionPanel->SetCaption(u"  "_s + LocalizedString(PreviewTextPreview));
    // The preview is refreshed however the node is taken, also after a failure.
    struct TRefresh
    {
        TADCPreview& Window;
        ~TRefresh() { Window.RefreshPreview(); }
    } refresh{*this};
    const TNodeReader& reader = PreviewNodeReaderHook.Current();
    if (!WOMClass() || !reader)
        return false;
    const TADCPreviewNode node = reader(WOMClass());
    if (!node.IsDocument)
        return false;
    FDocumentMethodActive = node.InUse;
    FCaptionPanel->SetCaption(u"  "_s + node.Name);
    FDataBase = node.Database;
    if (!FDataBase)
        return false;
    // A document in use elsewhere is not taken: FADCObject and FCloseData stay null and the
    // explorer button stays hidden. The answer is still true, because the notice is what the
    // window has to show.
    if (FDocumentMethodActive)
        return true;
    FCloseData = node.CloseData;
    // FCloseData is already set here, so RemoveObjFromMethod still calls it when no document is
    // handed out.
    FADCObject = node.TakeDocument ? node.TakeDocument() : nullptr;
    if (!FADCObject)
        return false;
    // The document is prepared before RefreshPreview reads its ADC_DATA, as the guard's destructor
    // runs only when this method is left.
    FDataBase->DOCUMENTS_ADCPrepare(*FADCObject, {});
    FBTExplorerPreview->setVisible(FADCObject->DoShowWithExplorer());
    return true;
}

void TADCPreview::RefreshPreview()
{
    // All four conditions are needed for the text view; an RTF document without data falls through
    // to the paint box.
    if (FADCObject && !FDocumentMethodActive && FADCObject->IsRTF() && FADCObject->ADC_DATA) {
        FPaintBox->hide();
        FRichEdit->show();
        FRichEdit->clear();
        RTFTextToRichEdit(QString::fromLatin1(FADCObject->ADC_DATA->Data()), *FRichEdit->document());
        return;
    }
    FRichEdit->hide();
    FPaintBox->show();
    FPaintBox->SetNotice(FDocumentMethodActive ? LocalizedString(PreviewTextEditingActive) : QString());
    // After DocumentNowLoadedInDocumentMethod the pointer is still set, so the flag decides here
    // that null is passed and only the notice is drawn.
    FPaintBox->SetDocument(FDocumentMethodActive ? nullptr : FADCObject, true);
}

void TADCPreview::DocumentNowLoadedInDocumentMethod()
{
    FDocumentMethodActive = true;
    RefreshPreview();
}

void TADCPreview::RemoveObjFromMethod()
{
    // The callback is skipped while a command window works on the document, because it would drop
    // data that window needs.
    if (!FDocumentMethodActive && FCloseData)
        FCloseData();
    FADCObject = nullptr;
    FCloseData = nullptr;
    FPaintBox->SetDocument(nullptr, true);
    TBorlexMethodForm::RemoveObjFromMethod();
}

void TADCPreview::HandleObjDataChange(TMethodIdent /*senderType*/)
{
    AcceptWOMClass();
}

void TADCPreview::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
}
