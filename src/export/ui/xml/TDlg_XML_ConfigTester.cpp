/*
 * Lets one template be edited while the XML it yields is shown beside it. The caller picks the
 * mode through one of the two SetupEdits and then shows the dialog; the first show event connects
 * the template to the edit panel and builds the first preview. From then on ShowPreview runs at
 * once when another object is picked, and after the timer when the template was edited. Template,
 * query, object and database are borrowed pointers, so the caller has to keep them alive as long
 * as the dialog.
 */
#include "export/ui/xml/TDlg_XML_ConfigTester.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "export/ui/xml/TXMLTemplatePreview.h"
#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlg_XML_ConfigTesterDetail {

constexpr uint16_t TextTesterTitle = 8295;
constexpr uint16_t TextInfo = 8296;
constexpr uint16_t TextObjectList = 2353;
constexpr uint16_t TextXMLConfiguration = 3981;
constexpr uint16_t TextPreview = 7976;
constexpr int32_t IconImage = 82;

} // namespace TDlg_XML_ConfigTesterDetail

using namespace TDlg_XML_ConfigTesterDetail;

TDlg_XML_ConfigTester::TDlg_XML_ConfigTester(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"Dlg_XML_ConfigTester"_s);
    setMinimumSize(300, 300);
    setWindowIcon(BorlexListIcon(TBorlexPictureList::Methods, IconImage));
    auto* layout = new QVBoxLayout(this);
    auto* title = new TBorlexLabel(this);
    title->setObjectName(u"LBTitle"_s);
    title->SetCaption(LocalizedString(TextTesterTitle));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    FLBInfo = new TBorlexLabel(this);
    FLBInfo->setObjectName(u"LBInfo"_s);
    FLBInfo->SetCaption(LocalizedString(TextInfo));
    layout->addWidget(FLBInfo);

    auto* sides = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    FLBObjects = new TBorlexLabel(this);
    FLBObjects->setObjectName(u"LBObjects"_s);
    FLBObjects->SetCaption(LocalizedString(TextObjectList));
    left->addWidget(FLBObjects);
    FCbxObjectNames = new TBorlexCBDropDownList(this);
    FCbxObjectNames->setObjectName(u"Cbx_ObjectNames"_s);
    left->addWidget(FCbxObjectNames);
    auto* configLabel = new TBorlexLabel(this);
    configLabel->setObjectName(u"LBConfiguration"_s);
    configLabel->SetCaption(LocalizedStringColon(TextXMLConfiguration));
    left->addWidget(configLabel);
    FClassEditPanel = new TBorlexClassEditPanel(this);
    FClassEditPanel->setObjectName(u"ClassEditPanel"_s);
    left->addWidget(FClassEditPanel, 1);
    sides->addLayout(left, 3);
    auto* right = new QVBoxLayout();
    auto* previewLabel = new TBorlexLabel(this);
    previewLabel->setObjectName(u"LBPreview"_s);
    previewLabel->SetCaption(LocalizedStringColon(TextPreview));
    right->addWidget(previewLabel);
    // The embedded browser of the XML becomes its text, read-only.
    FPreviewText = new QPlainTextEdit(this);
    FPreviewText->setObjectName(u"PreviewText"_s);
    FPreviewText->setReadOnly(true);
    FPreviewText->setLineWrapMode(QPlainTextEdit::NoWrap);
    FPreviewText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    right->addWidget(FPreviewText, 1);
    sides->addLayout(right, 2);
    layout->addLayout(sides, 1);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonHelp = AddHelpButton(layout);

    FRefreshTimer = new QTimer(this);
    FRefreshTimer->setObjectName(u"RefreshTimer"_s);
    FRefreshTimer->setSingleShot(true);
    FRefreshTimer->setTimerType(Qt::PreciseTimer);
    FRefreshTimer->setInterval(RefreshInterval);
    connect(FRefreshTimer, &QTimer::timeout, this,
            [this] { ApplicationRunGuarded([this] { RefreshTimerTimer(); }); });
    // Until Connect has run, a change of the list builds nothing; the first preview comes from
    // Connect itself, when the panel knows the template.
    connect(FCbxObjectNames, &QComboBox::currentIndexChanged, this, [this] {
        if (FConnected)
            ApplicationRunGuarded([this] { ShowPreview(); });
    });
    FClassEditPanel->InitLink(
        [this](uint16_t notification, uint16_t param, TW_Borlex*) {
            // Only changes of the nodes and attributes change the XML; each one starts the wait anew.
            if (notification == fnt_PropertyChange && param == XMLFrameControls::ChangeTemplate)
                FRefreshTimer->start();
        },
        false);
    resize(900, 620);
}

// The edit panel is a child widget and is destroyed only later, by the QWidget base. Its link to
// the borrowed template is therefore cut here, and the timer stopped, while the dialog is still
// whole.
TDlg_XML_ConfigTester::~TDlg_XML_ConfigTester()
{
    FRefreshTimer->stop();
    FClassEditPanel->ClearClassConnection();
}

// Must be called before the dialog is first shown, because showEvent connects whatever template is
// set at that time. A set FQuery is what marks query mode for SelectedObject, so FObject is
// cleared.
void TDlg_XML_ConfigTester::SetupEdits(TWClass_XML_Document* xmlTemplate, TWClass_WQQuery* query,
                                       TWClass_Database* database)
{
    FTemplate = xmlTemplate;
    FQuery = query;
    FObject = nullptr;
    FDatabase = database;
    setWindowTitle(xmlTemplate ? xmlTemplate->DisplayName() : QString());
    FButtonHelp->setVisible(xmlTemplate && xmlTemplate->HelpClassID() != -1);
    // Clearing and filling the list would otherwise send an index change for a half-filled list.
    const QSignalBlocker blocker(FCbxObjectNames);
    FCbxObjectNames->clear();
    const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
    const TWClass_WQResultObjects* objects = result ? result->Objects() : nullptr;
    for (qsizetype i = 0; objects && i < objects->Count(); ++i)
        if (const TWClass_WQResultObject* object = objects->Item(i))
            FCbxObjectNames->addItem(object->VisName());
    // With no objects the index is -1, SelectedObject gives null and the preview stays empty.
    FCbxObjectNames->setCurrentIndex(FCbxObjectNames->count() > 0 ? 0 : -1);
}

// Leaves FQuery null, so SelectedObject returns the given object and never looks at the list,
// which is hidden with its label and the info text.
void TDlg_XML_ConfigTester::SetupEdits(TWClass_XML_Document* xmlTemplate,
                                       const TWClass_WQResultObject* object, TWClass_Database* database)
{
    FTemplate = xmlTemplate;
    FQuery = nullptr;
    FObject = object;
    FDatabase = database;
    setWindowTitle(xmlTemplate ? xmlTemplate->DisplayName() : QString());
    FButtonHelp->setVisible(xmlTemplate && xmlTemplate->HelpClassID() != -1);
    FLBInfo->hide();
    FLBObjects->hide();
    FCbxObjectNames->hide();
}

// Connects once only: a dialog that is hidden and shown again keeps its panel connection and its
// preview.
void TDlg_XML_ConfigTester::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    if (!FConnected)
        ApplicationRunGuarded([this] { Connect(); });
}

void TDlg_XML_ConfigTester::Connect()
{
    // Set before the work, so an error while connecting is not repeated at the next show event.
    FConnected = true;
    FClassEditPanel->InitClassConnection(FTemplate);
    FClassEditPanel->CheckExpandNode(nullptr);
    ShowPreview();
}

// In query mode the list position is used as the position in the query's result. The result is
// fetched anew and the index checked against its count on each call, so a result that has gone or
// shrunk gives null instead of a stale object.
const TWClass_WQResultObject* TDlg_XML_ConfigTester::SelectedObject() const
{
    if (!FQuery)
        return FObject;
    const TWClass_WQResult* result = FQuery->QueryResult();
    const TWClass_WQResultObjects* objects = result ? result->Objects() : nullptr;
    const int index = FCbxObjectNames->currentIndex();
    return objects && index >= 0 && index < objects->Count() ? objects->Item(index) : nullptr;
}

// Without a template, a database or an object it returns early: the text shown before stays and
// the build is not counted.
void TDlg_XML_ConfigTester::ShowPreview()
{
    const TWClass_WQResultObject* object = SelectedObject();
    if (!FTemplate || !FDatabase || !object)
        return;
    ++FPreviewBuilds;
    FPreviewText->setPlainText(TXMLTemplatePreview::Build(*FTemplate, *FDatabase, *object));
}

// Also callable directly: stopping the timer first means a wait still pending does not build the
// same preview a second time.
void TDlg_XML_ConfigTester::RefreshTimerTimer()
{
    FRefreshTimer->stop();
    FPreviewText->setEnabled(false);
    // Runs on every way out, so the text is enabled again even when building the XML throws.
    const auto enableAgain = qScopeGuard([this] { FPreviewText->setEnabled(true); });
    ShowPreview();
}

int32_t TDlg_XML_ConfigTester::GetHelpID() const
{
    return FClassEditPanel->FrameHandler().GetHelpID();
}

// Invalid input keeps the dialog open: the handler shows its message and the base accept is not
// reached. Only after the check are the panel's state indexes taken and the timer stopped, so no
// preview is built for a closed dialog.
void TDlg_XML_ConfigTester::accept()
{
    TBorlexFrameHandler& handler = FClassEditPanel->FrameHandler();
    if (!handler.CheckValid()) {
        handler.ShowValidMsg(true);
        return;
    }
    FClassEditPanel->GetStateIndexes();
    FRefreshTimer->stop();
    TBorlexDlgForm::accept();
}

// Closes without a validity check. The template is not set back here, since the edits went into
// the caller's object; a caller that wants the old state needs its own copy.
void TDlg_XML_ConfigTester::reject()
{
    FRefreshTimer->stop();
    TBorlexDlgForm::reject();
}
