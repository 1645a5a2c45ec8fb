/*
 * Drives a report run from template choice to saved file. Choosing a template loads it into the
 * method, rebuilds the panel of parameters it asks for and resizes the page around it; choosing a
 * target stores the name. Before a run the page checks that the parameters are filled, and
 * afterwards it shows the change protocol and passes the user's answer to FinishRun. The parameter
 * panel is linked to values inside the method's document, so that link must be cut before either
 * the page or the method goes away.
 */
#include "export/ui/reports/TWFRM_PublicationMethodCreateDatabaseReport.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/ui/TDlg_ShowODTChangeProtocol.h"

#include <QDir>
#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodCreateDatabaseReportDetail {

constexpr int FrameWidth = 400;
constexpr uint16_t TextCreateReport = 8386;
constexpr uint16_t TextChooseSource = 8387;
constexpr uint16_t TextODTFilter = 8388;
constexpr uint16_t TextNoFile = 8389;
constexpr uint16_t TextHelp = 8390;
constexpr uint16_t TextChooseTarget = 8392;
constexpr uint16_t TextOptions = 1367;
constexpr uint16_t TextDoReplace = 8399;
constexpr uint16_t TextFillParameters = 8603;
constexpr uint16_t TextFileSaved = 1736;
// The command window re-reads whether its run button is enabled.
constexpr uint16_t ChangeExecuteEnabled = 340;

TBorlexLabel* FileLabel(QWidget* panel, const QString& name, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    // A fixed width of 352 (400 - 48) keeps a long path from widening the label beyond the page.
    label->SetAutoSize(false);
    label->setGeometry(40, top, FrameWidth - 48, 18);
    label->SetCaption(LocalizedString(TextNoFile));
    return label;
}

TBorlexSpeedButton* FileButton(QWidget* panel, const QString& name, uint16_t hint, int top,
                               std::function<void()> click)
{
    auto* button = new TBorlexSpeedButton(panel);
    button->setObjectName(name);
    button->BorlexSetup(8, top, 0, 0, hint, GlyphI_Folder, std::move(click));
    return button;
}

// Copies the protocol into plain entries, so the dialog does not hold on to the method's objects;
// null entries are skipped, so the result can be shorter than Count().
std::vector<TODTChangeProtocolEntry> ProtocolEntries(const TWClass_ODTChangeProtocols& protocols)
{
    std::vector<TODTChangeProtocolEntry> entries;
    for (qsizetype i = 0; i < protocols.Count(); ++i) {
        const TWClass_ODTChangeProtocol* entry = protocols.Entry(i);
        if (!entry)
            continue;
        TODTChangeProtocolEntry shown;
        // The cast relies on both enumerations using the same numbers for the same kind of
        // message.
        shown.MessageType = static_cast<TODTChangeProtocolEntry::TMessageType>(entry->MessageType());
        shown.Macro = entry->MakroText();
        shown.MessageText = entry->ProtocolText();
        // Errors first, then warnings, then successes.
        shown.SortValue = entry->MessageType();
        entries.push_back(std::move(shown));
    }
    return entries;
}

} // namespace TWFRM_PublicationMethodCreateDatabaseReportDetail

using namespace TWFRM_PublicationMethodCreateDatabaseReportDetail;
using TMethod = TWClass_PublicationMethodCreateDatabaseReport;

TWFRM_PublicationMethodCreateDatabaseReport::TWFRM_PublicationMethodCreateDatabaseReport(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, TMethod::FramePanelHeight);
    QWidget* panel = FindFramePanel();
    FLBHelp = new TBorlexLabel(panel);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->SetAutoSize(false);
    FLBHelp->setWordWrap(true);
    FLBHelp->setGeometry(8, 4, FrameWidth - 16, 48);
    FLBHelp->SetCaption(LocalizedString(TextHelp));

    TBorlexLabel::Place(panel, u"lbl_Top1"_s, LocalizedStringColon(TextChooseSource), 8, 60);
    // Choosing a template can throw, so the click runs inside the guard and the exception does not
    // escape into Qt's signal handling.
    FSpeedSelFile1 = FileButton(panel, u"SpeedSelFile1"_s, TextChooseSource, 78,
                                [this] { ApplicationRunGuarded([this] { SpeedSelFile1Click(); }); });
    FLblFileOpen = FileLabel(panel, u"lbl_FileOpen"_s, 82);

    TBorlexLabel::Place(panel, u"lbl_Top2"_s, LocalizedStringColon(TextChooseTarget), 8, 116);
    FSpeedSelFile2 = FileButton(panel, u"SpeedSelFile2"_s, TextChooseTarget, 134,
                                [this] { ApplicationRunGuarded([this] { SpeedSelFile2Click(); }); });
    FLblFileOpen2 = FileLabel(panel, u"lbl_FileOpen2"_s, 138);

    TBorlexLabel::Place(panel, u"lbl_Top3"_s, LocalizedStringColon(TextOptions), 8, 172);
    FCbxDoReplace = new TBorlexCheckBox(panel);
    FCbxDoReplace->setObjectName(u"cbx_DoReplace"_s);
    FCbxDoReplace->AutoDimension(8, 192, FrameWidth - 40, LocalizedString(TextDoReplace));
    // clicked, unlike toggled, is not emitted by setChecked, so SetupEdits does not come back
    // through this handler.
    connect(FCbxDoReplace, &QCheckBox::clicked, this, [this](bool checked) {
        if (InSetup())
            return;
        if (TMethod* method = Method())
            method->DoReplace = checked;
    });

    // The parameters below the fixed part; no height while the template asks for none.
    FPNParams = new TBorlexPanel(panel);
    FPNParams->setObjectName(u"PNParams"_s);
    FPNParams->setGeometry(0, TMethod::FramePanelHeight, FrameWidth, 0);
    FParamsPanel = new TBorlexClassEditPanel(FPNParams);
    FParamsPanel->setObjectName(u"ParamsPanel"_s);
    FParamsPanel->InitLink({}, false);
    FParamsPanel->SetClassTreeVisible(false);
    FParamsPanel->setGeometry(0, 0, FrameWidth, 0);
}

TWFRM_PublicationMethodCreateDatabaseReport::~TWFRM_PublicationMethodCreateDatabaseReport()
{
    // This runs before Qt deletes the child widgets, so the panel still exists and can let go of
    // the method's values.
    FParamsPanel->ClearClassConnection();
}

// Returns null when no object is bound or when it is of another class, so callers need to test the
// result before use.
TMethod* TWFRM_PublicationMethodCreateDatabaseReport::Method() const
{
    TW_Borlex* object = GetPropertyClassObject();
    return object && object->ClassType().InheritsFrom(TMethod::StaticClass()) ? static_cast<TMethod*>(object)
                                                                               : nullptr;
}

void TWFRM_PublicationMethodCreateDatabaseReport::SetPropertyClassObject(TW_Borlex* object,
                                                                         TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TMethod* method = Method();
    if (!method)
        return;
    // The method may outlive its page (and the page its method): the handlers hold the page
    // weakly; without it a run still needs every parameter, and nothing is written unasked.
    QPointer<TWFRM_PublicationMethodCreateDatabaseReport> self(this);
    method->OnBeforeExecute = [self](TWClass_PublicationMethod& sender, bool& canExecute) {
        if (self) {
            self->OnBeforeExecute(sender, canExecute);
            return;
        }
        // With the page gone there is no warning to show, so a run with unfilled parameters is
        // refused silently.
        const auto* report = dynamic_cast<const TMethod*>(&sender);
        canExecute = report && report->ParametersFilled();
    };
    method->OnAfterExecute = [self](TWClass_PublicationMethod& sender) {
        // Without the page there is no protocol dialog and no confirmation, so FinishRun is not
        // called from here.
        if (self)
            self->OnAfterExecute(sender);
    };
    method->OnFreeing = [self] {
        // The panel edits values that belong to the method's document, so it has to drop them
        // before the method is destroyed.
        if (self)
            self->FParamsPanel->ClearClassConnection();
    };
}

void TWFRM_PublicationMethodCreateDatabaseReport::SetupEdits()
{
    const TMethod* method = Method();
    if (!method)
        return;
    FCbxDoReplace->setChecked(method->DoReplace);
    // An empty name shows the placeholder text; native separators are for display, and the stored
    // name is left unchanged.
    FLblFileOpen->SetCaption(method->FileName.isEmpty() ? LocalizedString(TextNoFile)
                                                        : QDir::toNativeSeparators(method->FileName));
    FLblFileOpen2->SetCaption(method->FileNameTarget.isEmpty() ? LocalizedString(TextNoFile)
                                                               : QDir::toNativeSeparators(method->FileNameTarget));
}

void TWFRM_PublicationMethodCreateDatabaseReport::SpeedSelFile1Click()
{
    TMethod* method = Method();
    if (!method)
        return;
    QString fileName = method->FileName;
    // The current template is the dialog's starting value; a cancelled dialog leaves method,
    // captions and parameters as they were.
    if (!ExecuteOpenFileDialog(LocalizedString(TextODTFilter), fileName, u"OpenODT"_s))
        return;
    // A template that does not open says why (the guard shows it); the page shows no template then
    // and stays usable.
    const auto refresh = [this] {
        RunSetupEdits();
        ShowParameters();
        PropertyChange(ChangeExecuteEnabled);
    };
    // The page is refreshed on failure too, so that it shows the state ChooseTemplate left behind;
    // the rethrow then passes the error to the guard around the click.
    try {
        method->ChooseTemplate(fileName);
    } catch (...) {
        refresh();
        throw;
    }
    refresh();
}

void TWFRM_PublicationMethodCreateDatabaseReport::SpeedSelFile2Click()
{
    TMethod* method = Method();
    if (!method)
        return;
    QString fileName = method->FileNameTarget;
    if (!ExecuteSaveFileDialog(LocalizedString(TextODTFilter), fileName, u"SaveODT"_s))
        return;
    // The target does not affect the parameters, so refreshing the captions and the run button is
    // enough here.
    method->FileNameTarget = fileName;
    RunSetupEdits();
    PropertyChange(ChangeExecuteEnabled);
}

void TWFRM_PublicationMethodCreateDatabaseReport::ShowParameters()
{
    TMethod* method = Method();
    // The old link is cut first, since the panel may still show values of the previous template.
    FParamsPanel->ClearClassConnection();
    int inputHeight = 0;
    if (method && method->ParameterCount() > 0) {
        // The panel gets a provisional height of 1000 while its input frames are created; the
        // height they need is read afterwards and replaces it below.
        FParamsPanel->setGeometry(0, 0, FrameWidth, 1000);
        FParamsPanel->InitClassConnection(method->BorlexODT().InputPropertiesValues());
        FParamsPanel->CheckExpandNode(nullptr);
        inputHeight = FParamsPanel->FrameHandler().InputFramesHeight();
    }
    // With no method or no parameters PanelHeights gets two zeros. One result sizes the parameter
    // panel, its container and the frame panel, so the three stay in step.
    const TMethod::TPanelHeights heights =
        TMethod::PanelHeights(method ? method->ParameterCount() : 0, inputHeight);
    FParamsPanel->setGeometry(0, 0, FrameWidth, heights.Parameters);
    FPNParams->setGeometry(0, TMethod::FramePanelHeight, FrameWidth, heights.Parameters);
    FindFramePanel()->resize(FrameWidth, heights.FramePanel);
    AdjustFrameHandlerHeight();
}

void TWFRM_PublicationMethodCreateDatabaseReport::AdjustFrameHandlerHeight()
{
    // The page takes the frame panel's height before the base class adjusts the handler, so
    // ShowParameters has to resize the frame panel first.
    resize(width(), FindFramePanel()->height());
    TW3PropertyFrame::AdjustFrameHandlerHeight();
}

void TWFRM_PublicationMethodCreateDatabaseReport::OnBeforeExecute(TWClass_PublicationMethod& /*sender*/,
                                                                  bool& canExecute)
{
    const TMethod* method = Method();
    canExecute = method && method->ParametersFilled();
    if (method && !canExecute)
        MessageBoxRes(TextFillParameters, TextCreateReport, mtWarning);
}

void TWFRM_PublicationMethodCreateDatabaseReport::OnAfterExecute(TWClass_PublicationMethod& /*sender*/)
{
    TMethod* method = Method();
    if (!method)
        return;
    std::vector<TODTChangeProtocolEntry> entries = ProtocolEntries(*method->BorlexODT().ODTChangeProtocols());
    bool confirmed = false;
    {
        // The inner block destroys the dialog before the report is finished and the message
        // appears.
        TDlg_ShowODTChangeProtocol dialog(entries, window());
        // A cancelled run has nothing to write.
        dialog.ButtonOK()->setEnabled(!method->BorlexODT().Cancelled());
        dialog.MoveToParentCenter();
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    // Called for a rejected dialog as well, so the method gets the answer either way; the message
    // follows only when FinishRun returns true.
    if (method->FinishRun(confirmed))
        MessageBoxResFmt(TextFileSaved, {TWVariant(QDir::toNativeSeparators(method->FileNameTarget))},
                         TextCreateReport, mtInformation);
}
