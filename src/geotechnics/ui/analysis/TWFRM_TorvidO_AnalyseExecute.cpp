/*
 * Edits an analysis run and starts the calculation from it. The page is a stack of panels: the
 * header, then either the input choices or the list of earlier results, then the run buttons.
 * SetPropertyClassObject prepares the run's data, hands it to the sub frames and picks the panels
 * to show; AdjustFrameHandlerHeight restacks them through PlacePanels, and SetupEdits loads the
 * values. Changed choices refresh the variation count, with FCachedCounts telling VariationText
 * whether the stored count will do. The button handlers work directly on the run returned by
 * Edited.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_AnalyseExecute.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse_ExeResults.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_TorvidO_AnalyseExecuteDetail {

constexpr uint16_t TextXML = 11903;
constexpr uint16_t TextCopyResultFiles = 11904;
constexpr uint16_t TextReadResultFile = 11905;
constexpr int PostProcessingListHeight = 250;
// The page of the object data editor that holds the run's message table.
constexpr int AdditionalTablesPage = 6;

// Where the kernel's files go when they are kept; named even before the folder is made.
QString CopiedFilesFolder()
{
    try {
        return QDir::toNativeSeparators(TWClass_TorvidO_AnalyseExecute::CopiedKernelFilesFolder());
    } catch (const std::exception&) {
        // The constructor builds the check box text from this folder, so an exception here would
        // otherwise keep the page from being created.
        return QDir::toNativeSeparators(QDir::tempPath());
    }
}

bool TorvidConfigEditable()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // Only the right to edit the configuration counts here; unlike
    // TFunc_EditTorvidConfiguration::EditMode, SystemEdit is not asked.
    return system && system->EditTorvidConfig();
}

} // namespace TWFRM_TorvidO_AnalyseExecuteDetail

TWFRM_TorvidO_AnalyseExecute::TWFRM_TorvidO_AnalyseExecute(QWidget* owner)
    : TWFRM_TorvidO_ObjectHeader(owner, u"Edit_Name"_s)
{
    using namespace TWFRM_TorvidO_AnalyseExecuteDetail;
    QWidget* page = FindFramePanel();
    PNProps()->setObjectName(u"Panel_InputSection"_s);
    const int width = DesignWidth();
    FPanelActionAndGroundMass = new TBorlexPanel(page);
    FPanelActionAndGroundMass->setObjectName(u"Panel_ActionAndGroundMass"_s);
    // The top positions given to the panels in this constructor are provisional; PlacePanels
    // stacks them at the end.
    FPanelActionAndGroundMass->setGeometry(0, 0, width, 80);
    FSubFrameActions = static_cast<TWFRM_InputPropertyValue*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_InputPropertyValue>(), FPanelActionAndGroundMass, this, u"SubFrameActions"_s, 0, 10));
    FSubFrameGroundMasses = static_cast<TWFRM_InputPropertyValue*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_InputPropertyValue>(), FPanelActionAndGroundMass, this, u"SubFrameGroundMasses"_s, 0,
        FSubFrameActions->BottomEnd()));
    for (TWFRM_InputPropertyValue* choice : {FSubFrameActions, FSubFrameGroundMasses}) {
        // An empty choice is no input error while the run is edited (starting the run says what
        // is missing): the run's own check decides when a choice is checked.
        choice->AutoClassValid = false;
        choice->FValueChangeNotify = [this](TWFRM_InputPropertyValue*) {
            if (InSetup())
                return;
            // A changed choice alters the combinations, so the stored count no longer holds and
            // has to be worked out anew.
            FCachedCounts = false;
            RefreshVarCount();
        };
    }

    FPNPostProcResults = new TBorlexPanel(page);
    FPNPostProcResults->setObjectName(u"PN_PostProcResults"_s);
    FPNPostProcResults->setGeometry(0, 0, width, PostProcessingListHeight);
    FPNLabel = new TBorlexPanel(FPNPostProcResults);
    FPNLabel->setObjectName(u"PNLabel"_s);
    FPNLabel->setGeometry(0, 0, 190, PostProcessingListHeight);
    auto* label = new TBorlexLabel(FPNLabel);
    label->setObjectName(u"LBExeResults"_s);
    label->SetCaption(LocalizedStringColon(5280));
    label->setWordWrap(true);
    label->setGeometry(8, 10, 180, 40);
    FExeResultsFrame = static_cast<TWFRM_TorvidO_Analyse_ExeResults*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_TorvidO_Analyse_ExeResults>(), FPNPostProcResults, this, u"ExeResultsFrame"_s, 190, 0));

    FPanelRun = new TBorlexPanel(page);
    FPanelRun->setObjectName(u"Panel_Run"_s);
    FPanelRun->setGeometry(0, 0, width, 64);
    FBtnRun = new TBorlexButton(FPanelRun);
    FBtnRun->setObjectName(u"Btn_Run"_s);
    FBtnRun->SetCaptionAndGlyph(3526, GlyphI_StartWork);
    FBtnRun->setGeometry(8, 6, 120, 25);
    FBTDebug = new TBorlexButton(FPanelRun);
    FBTDebug->setObjectName(u"BTDebug"_s);
    FBTDebug->SetCaptionAndGlyph(TextXML, GlyphI_Save);
    FBTDebug->setGeometry(136, 6, 80, 25);
    FBtnReadXML = new TBorlexButton(FPanelRun);
    FBtnReadXML->setObjectName(u"btn_ReadXML"_s);
    FBtnReadXML->SetCaptionAndGlyph(TextReadResultFile, GlyphI_FileOpen);
    FBtnReadXML->setGeometry(224, 6, 140, 25);
    FBtnReadXML->hide();
    FCBCopyResultFiles = new TBorlexCheckBox(FPanelRun);
    FCBCopyResultFiles->setObjectName(u"CBCopyResultFiles"_s);
    FCBCopyResultFiles->setText(LocalizedStringFmt(TextCopyResultFiles, {TWVariant::FromString(CopiedFilesFolder())}));
    FCBCopyResultFiles->setGeometry(8, 36, width - 16, 21);
    connect(FBtnRun, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { RunClick(); }); });
    connect(FBTDebug, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { DebugClick(); }); });
    connect(FBtnReadXML, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ReadXMLClick(); }); });
    // This has to come last, because it uses every panel created above.
    PlacePanels();
}

TWClass_TorvidO_AnalyseExecute* TWFRM_TorvidO_AnalyseExecute::Edited() const
{
    return dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(GetPropertyClassObject());
}

TWFRM_TorvidO_ObjectHeader::TItems TWFRM_TorvidO_AnalyseExecute::Items() const
{
    // The values are matched by position, so their order must stay that of TItems in the base
    // frame.
    return {TWClass_TorvidO_AnalyseExecute::PropName, TWClass_TorvidO_AnalyseExecute::PropComment,
            TWClass_TorvidO_AnalyseExecute::PropTreeName, TWClass_TorvidO_AnalyseExecute::PropUnitSystemGUID,
            tusp_Analysis};
}

TWClass_InputPropertiesValues* TWFRM_TorvidO_AnalyseExecute::PropertyValues() const
{
    const TWClass_TorvidO_AnalyseExecute* run = Edited();
    return run ? run->InputPropertiesValues() : nullptr;
}

bool TWFRM_TorvidO_AnalyseExecute::IsGenerator() const
{
    const TWClass_TorvidO_AnalyseExecute* run = Edited();
    return run && run->IsGenerator();
}

QString TWFRM_TorvidO_AnalyseExecute::VariationText() const
{
    TWClass_TorvidO_AnalyseExecute* run = Edited();
    if (!run)
        return QString();
    // VariationCountRefreshed is the normal path; VariationCount is taken only during the refresh
    // that PropsChanged starts.
    return FCachedCounts ? run->VariationCount() : run->VariationCountRefreshed();
}

void TWFRM_TorvidO_AnalyseExecute::PropsChanged()
{
    // The flag holds for this one refresh. Resetting it afterwards makes later refreshes count
    // again, for example after another ground mass is chosen.
    FCachedCounts = true;
    RefreshVarCount();
    FCachedCounts = false;
}

void TWFRM_TorvidO_AnalyseExecute::RefreshGeneralData()
{
    if (TWClass_TorvidO_AnalyseExecute* run = Edited())
        run->RefreshFieldContentOnSVObject();
}

void TWFRM_TorvidO_AnalyseExecute::ConvertToUnitSystem()
{
    if (TWClass_TorvidO_AnalyseExecute* run = Edited())
        run->SetupUnitSystem();
}

void TWFRM_TorvidO_AnalyseExecute::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRM_TorvidO_AnalyseExecuteDetail;
    TWFRM_TorvidO_ObjectHeader::SetPropertyClassObject(object, handler);
    TWClass_TorvidO_AnalyseExecute* run = Edited();
    if (!run)
        return;
    TSetupGuard guard(this);
    // Collects the widest label of the three sub frames so that their inputs share one column:
    // lengths of 120, 150 and 90 align all three at 150.
    int labelLength = SubFrameProps()->IPVLabelLength;
    // Each prepare call comes before its list is handed to the sub frame, so the frame starts from
    // the prepared data.
    run->PrepareInputAction();
    FSubFrameActions->SetPropertyClassObject(run->InputActionGUIDS(), handler);
    labelLength = std::max(labelLength, FSubFrameActions->IPVLabelLength);
    run->PrepareInputGroundMass();
    FSubFrameGroundMasses->SetPropertyClassObject(run->InputGroundMassGUIDS(), handler);
    labelLength = std::max(labelLength, FSubFrameGroundMasses->IPVLabelLength);
    // The check of the stored results runs before the results frame receives them further down.
    run->CheckExistingPostProcExeResults();
    // Alignment has to wait until all three objects are set, since the last one may still have the
    // longest label.
    SubFrameProps()->HorAlignInputPropertyValue(labelLength);
    FSubFrameActions->HorAlignInputPropertyValue(labelLength);
    FSubFrameGroundMasses->HorAlignInputPropertyValue(labelLength);
    // The height of the first choice may have changed with its object, so the second is moved
    // below it again before the panel is sized to hold both.
    FSubFrameGroundMasses->move(FSubFrameGroundMasses->x(), FSubFrameActions->BottomEnd());
    FPanelActionAndGroundMass->resize(FPanelActionAndGroundMass->width(),
                                      FSubFrameActions->BottomEnd() + FSubFrameGroundMasses->height() + 3);
    FExeResultsFrame->SetPropertyClassObject(run->ExeResults(), handler);
    // A post-processing run that is not a generator still shows the panel of input choices, not
    // the results list.
    const bool postProcessing = run->IsGenerator() && run->IsPostProcessingRun();
    if (postProcessing) {
        // The label panel reaches to the start of the input column, so the results list lines up
        // with the inputs of the header. It never gets narrower than 120.
        FPNLabel->resize(std::max(FSubFrameGroundMasses->IPVInputStartLeft, 120), FPNLabel->height());
        FExeResultsFrame->move(FPNLabel->width(), 0);
        FPNPostProcResults->resize(FPNPostProcResults->width(), PostProcessingListHeight);
    }
    // The visibility is settled before the height is adjusted, because PlacePanels gives hidden
    // panels no room.
    FPNPostProcResults->setVisible(postProcessing);
    FPanelActionAndGroundMass->setVisible(!postProcessing);
    FPanelRun->setVisible(run->IsGenerator());
    AdjustFrameHandlerHeight();
}

void TWFRM_TorvidO_AnalyseExecute::PlacePanels()
{
    // Stacks the panels with a gap of 1. With a header 200 high at 0, top is 201; a hidden choice
    // panel leaves it there, a results panel of 250 moves it to 452, and a run panel of 64 makes
    // the page 516 high.
    int top = PNProps()->y() + PNProps()->height() + 1;
    for (TBorlexPanel* panel : {FPanelActionAndGroundMass, FPNPostProcResults}) {
        panel->move(0, top);
        // isHidden is used because isVisible is also false for a panel whose page is not shown
        // yet; such a panel must still get its room.
        if (!panel->isHidden())
            top = panel->y() + panel->height() + 1;
    }
    FPanelRun->move(0, top);
    const int runHeight = FPanelRun->isHidden() ? 0 : FPanelRun->height();
    SetDesignSize(std::max(DesignWidth(), SubFrameProps()->width()), top + runHeight);
}

void TWFRM_TorvidO_AnalyseExecute::AdjustFrameHandlerHeight()
{
    // The run panel is the last one created, so null means that the constructor is still at work
    // and PlacePanels would meet missing panels.
    if (!FPanelRun)
        return TWFRM_TorvidO_ObjectHeader::AdjustFrameHandlerHeight();
    PNProps()->resize(PNProps()->width(), SubFrameProps()->height());
    PlacePanels();
    // The call goes to TW3PropertyFrame and passes over the header class, since the panels have
    // just been laid out here.
    TW3PropertyFrame::AdjustFrameHandlerHeight();
}

void TWFRM_TorvidO_AnalyseExecute::SetupEdits()
{
    using namespace TWFRM_TorvidO_AnalyseExecuteDetail;
    // Reset before the base fills its controls, so a count shown from there is a fresh one.
    FCachedCounts = false;
    TWFRM_TorvidO_ObjectHeader::SetupEdits();
    if (!Edited())
        return;
    TSetupGuard guard(this);
    FSubFrameActions->RunSetupEdits();
    FSubFrameGroundMasses->RunSetupEdits();
    FExeResultsFrame->RunSetupEdits();
    const bool debugging = TorvidConfigEditable();
    FBTDebug->setVisible(debugging);
    FCBCopyResultFiles->setVisible(debugging);
    // The tick is not kept: after each setup the user has to ask for the result files again.
    FCBCopyResultFiles->setChecked(false);
    FBtnReadXML->hide();
}

bool TWFRM_TorvidO_AnalyseExecute::FrameIsValid(bool showErrorMessage)
{
    const TWClass_TorvidO_AnalyseExecute* run = Edited();
    if (!SubFrameProps()->FrameIsValid(showErrorMessage))
        return false;
    // Automatic class checks are switched off for both choices in the constructor, so
    // CheckClassValid is called explicitly here.
    const auto choiceValid = [showErrorMessage](TWFRM_InputPropertyValue& choice) {
        return choice.FrameIsValid(showErrorMessage) && choice.CheckClassValid(showErrorMessage);
    };
    // An empty choice is skipped and does not make the page invalid; only one that holds GUIDs is
    // checked. Without a run, the header alone decides.
    if (run && !run->ActionGUIDs().isEmpty() && !choiceValid(*FSubFrameActions))
        return false;
    if (run && !run->GroundMassGUIDs().isEmpty() && !choiceValid(*FSubFrameGroundMasses))
        return false;
    return true;
}

void TWFRM_TorvidO_AnalyseExecute::RunClick()
{
    using namespace TWFRM_TorvidO_AnalyseExecuteDetail;
    TWClass_TorvidO_AnalyseExecute* run = Edited();
    if (InSetup() || !run)
        return;
    // The page is checked first, with error messages; CanExecute is asked only when that has
    // passed.
    if (!CheckClassValid(true) || !run->CanExecute())
        return;
    const QPoint at = FBtnRun->GetMessagePos();
    // Old results are deleted only after an explicit Yes and before the new run starts. Any other
    // answer leaves both the run and its results untouched.
    if (run->HasAnalysisResults()) {
        if (MessageDialogTextAt(LocalizedString(4236) + u"\n"_s + LocalizedString(5839), LocalizedString(4235),
                                {mbYes, mbNo}, mbYes, mtConfirmation, at.x(), at.y(), ewpt_TopLeft) != mrYes)
            return;
        run->DeleteAnalysisResults();
    }
    // A hidden check box counts as not ticked. The flag is written before each start from this
    // button, so an earlier choice does not linger.
    run->CopyEngineResultFiles = FCBCopyResultFiles->isVisible() && FCBCopyResultFiles->isChecked();
    // The empty file name marks the real run; DebugClick calls the same method with the name of a
    // file to write.
    const int answer = run->ExecuteAnalyse(QString(), at);
    // The editor saves what the run wrote into the object's tables.
    PostBorlexMessage({bmc_SaveObjectEditor, 0, QString()});
    // Pending events are worked off between the two messages, before a page change is posted.
    QCoreApplication::processEvents();
    // Only the answer 2 switches the editor to the page with the message table; after any other
    // answer the current page stays.
    if (answer == 2)
        PostBorlexMessage({bmc_ObjectEditorPage, AdditionalTablesPage, QString()});
}

void TWFRM_TorvidO_AnalyseExecute::DebugClick()
{
    TWClass_TorvidO_AnalyseExecute* run = Edited();
    // This handler asks only CanExecute, not the check of the page, and does not itself delete
    // stored results or ask about them.
    if (InSetup() || !run || !run->CanExecute())
        return;
    // This is the name the save dialog starts with; the dialog replaces it with the user's choice,
    // and cancelling ends the handler before the run is called.
    QString fileName = u"TorvidDebug"_s;
    if (!ExecuteSaveFileDialog(LocalizedString(8408), fileName))
        return;
    run->ExecuteAnalyse(fileName, FBTDebug->GetMessagePos());
}

void TWFRM_TorvidO_AnalyseExecute::ReadXMLClick()
{
    TWClass_TorvidO_AnalyseExecute* run = Edited();
    if (InSetup() || !run)
        return;
    QString fileName;
    // Cancelling the file dialog leaves the run as it is.
    if (ExecuteOpenFileDialog(LocalizedString(8408), fileName))
        run->ReadExecuteResults(fileName, false);
}
