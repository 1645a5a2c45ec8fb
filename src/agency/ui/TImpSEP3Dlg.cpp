/*
 * Imports boreholes from a chosen database file into the project of a query node. AcceptWOMClass
 * binds the node, BtDBClick stores the file name, and SetControlStatus enables the import button
 * once there is one. ButtonOKClick then opens the file through a TQKImportStep, passes on the two
 * options, reads the boreholes and closes the window before TAgencyExchangeRun works through them
 * with the same step. Failures up to the opening of the file keep the window usable; a failure in
 * the run is thrown after it has closed.
 */
#include "agency/ui/TImpSEP3Dlg.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/sep3/TQKImportStep.h"
#include "agency/ui/AgencyWindowHead.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTextButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ImpSEP3DlgDetail {

// Text ids, resolved at run time. TextCaption and TextNoMasterTable are also passed on as bare ids
// to MessageBoxRes, which takes no finished strings here.
constexpr uint16_t TextCaption = 7776;
constexpr uint16_t TextHelp = 7777;
constexpr uint16_t TextTracing = 7778;
constexpr uint16_t TextNoMasterTable = 7779;
constexpr uint16_t TextChoice = 2453;
constexpr uint16_t TextNotSelected = 2454;
constexpr uint16_t TextOptions = 7932;
constexpr uint16_t TextGeneralData = 2142;
constexpr uint16_t TextComplement = 7930;
constexpr uint16_t TextOverwrite = 7931;
constexpr uint16_t TextLayerData = 1158;
constexpr uint16_t TextSwap = 7198;
constexpr uint16_t TextImport = 1688;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextAccessFilter = 7674;
constexpr uint16_t TextSQLiteFilter = 11465;
constexpr uint16_t HintChoose = 11438;
constexpr uint16_t HintImport = 11439;
constexpr int CommandImage = 108;

// The angle brackets set the placeholder apart from a real path. It is display text only: whether
// a file is chosen is decided by FFileName, not by this caption.
QString NotSelected()
{
    return u'<' + LocalizedString(TextNotSelected) + u'>';
}

// Changes a copy of the label's own font, so family and size stay as they are. The underline is
// always set; only the weight is up to the caller.
void Emphasise(TBorlexLabel& label, bool bold)
{
    QFont font = label.font();
    font.setBold(bold);
    font.setUnderline(true);
    label.setFont(font);
}

} // namespace ImpSEP3DlgDetail

TImpSEP3Dlg::TImpSEP3Dlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace ImpSEP3DlgDetail;
    resize(460, 360);
    auto* layout = new QVBoxLayout(this);
    FTracingCaption = new TBorlexLabel(this);
    FTracingCaption->setObjectName(u"TracingCaption"_s);
    Emphasise(*FTracingCaption, true);
    layout->addWidget(FTracingCaption);
    FLBHelp = AddAgencyWindowHead(*this, *layout, CommandImage, FMethodIcon);

    auto* what = new TBorlexGroupBox(this);
    what->setObjectName(u"GBWhat"_s);
    auto* grid = new QGridLayout(what);
    FLBAuswahl = new TBorlexLabel(what);
    FLBAuswahl->setObjectName(u"LBAuswahl"_s);
    grid->addWidget(FLBAuswahl, 0, 0);
    FLabDBSelect = new TBorlexLabel(what);
    FLabDBSelect->setObjectName(u"Lab_DBSelect"_s);
    grid->addWidget(FLabDBSelect, 0, 1);
    FBtDB = new TBorlexSpeedButton(what);
    FBtDB->setObjectName(u"BtDB"_s);
    grid->addWidget(FBtDB, 0, 2);
    FLabOptions = new TBorlexLabel(what);
    FLabOptions->setObjectName(u"Lab_Options"_s);
    Emphasise(*FLabOptions, false);
    grid->addWidget(FLabOptions, 1, 0, 1, 3);
    FLabStammdaten = new TBorlexLabel(what);
    FLabStammdaten->setObjectName(u"Lab_Stammdaten"_s);
    grid->addWidget(FLabStammdaten, 2, 0);
    FRdBActualize = new TBorlexRadioButton(what);
    FRdBActualize->setObjectName(u"RdB_Actualize"_s);
    grid->addWidget(FRdBActualize, 2, 1, 1, 2);
    FRdBOverwrite = new TBorlexRadioButton(what);
    FRdBOverwrite->setObjectName(u"RdB_Overwrite"_s);
    // Preselects overwriting. Both radio buttons are children of the same group box and so exclude
    // each other, which is why reading this one alone is enough later.
    FRdBOverwrite->setChecked(true);
    grid->addWidget(FRdBOverwrite, 3, 1, 1, 2);
    FLabSchichten = new TBorlexLabel(what);
    FLabSchichten->setObjectName(u"Lab_Schichten"_s);
    grid->addWidget(FLabSchichten, 4, 0);
    FCBxOverwrite = new TBorlexCheckBox(what);
    FCBxOverwrite->setObjectName(u"CBx_Overwrite"_s);
    grid->addWidget(FCBxOverwrite, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(what, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddTextButton(this, buttons, u"ButtonOK"_s, TextImport,
                              BorlexStandardIcon(style(), QStyle::SP_DialogApplyButton), LocalizedString(HintImport));
    FButtonOK->setDefault(true);
    FButtonCancel = AddTextButton(this, buttons, u"ButtonCancel"_s, TextClose,
                                  BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton), LocalizedString(TextClose));
    layout->addLayout(buttons);
    // No file is chosen yet. SetControlStatus enables the button later, using the same test that
    // ButtonOKClick repeats.
    FButtonOK->setEnabled(false);
    connect(FBtDB, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtDBClick(); }); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TImpSEP3Dlg::~TImpSEP3Dlg() = default;

void TImpSEP3Dlg::CreateHintsAndTags()
{
    using namespace ImpSEP3DlgDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FTracingCaption->SetCaption(LocalizedString(TextTracing));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    FLBAuswahl->SetCaption(LocalizedStringColon(TextChoice));
    // Takes the stored file name into account, so setting the texts again does not hide a choice
    // already made.
    FLabDBSelect->SetCaption(FFileName.isEmpty() ? NotSelected() : FFileName);
    SetChooseButton(FBtDB, LocalizedString(HintChoose));
    FLabOptions->SetCaption(LocalizedString(TextOptions));
    FLabStammdaten->SetCaption(LocalizedString(TextGeneralData));
    FRdBActualize->setText(LocalizedString(TextComplement));
    FRdBOverwrite->setText(LocalizedString(TextOverwrite));
    FLabSchichten->SetCaption(LocalizedString(TextLayerData));
    FCBxOverwrite->setText(LocalizedString(TextSwap));
}

bool TImpSEP3Dlg::AcceptWOMClass()
{
    FNode = IAgencyProjectNodes::Current().ExchangeNode(WOMClass());
    // Accepts a query node that is not itself an object node and belongs to a project. Objects is
    // tested as a callable here because ButtonOKClick calls it without asking again; Source and
    // ProjectID are what the import step is built from.
    return FNode.Source && FNode.HasQueryNode && !FNode.IsObjectNode && FNode.Objects && !FNode.ProjectID.isEmpty();
}

bool TImpSEP3Dlg::FileChosen() const
{
    return !FFileName.isEmpty();
}

void TImpSEP3Dlg::SetControlStatus()
{
    FButtonOK->setEnabled(FileChosen());
}

void TImpSEP3Dlg::BtDBClick()
{
    using namespace ImpSEP3DlgDetail;
    QString fileName;
    // Each filter is a label and its patterns, parted by a bar, with semicolons between several
    // patterns. The dialog writes into a local, so a cancel keeps the earlier file and its
    // caption.
    if (ExecuteOpenDialog({LocalizedString(TextAccessFilter) + u"|*.MDB"_s,
                           LocalizedString(TextSQLiteFilter) + u"|*.sqlite;*.db"_s},
                          fileName)) {
        FFileName = fileName;
        FLabDBSelect->SetCaption(fileName);
    }
    SetControlStatus();
}

void TImpSEP3Dlg::ButtonOKClick()
{
    using namespace ImpSEP3DlgDetail;
    // Both conditions are checked again before Source is dereferenced, so the method does not rely
    // on the button state alone.
    if (!FileChosen() || !FNode.Source)
        return;
    // The node's query is run when it has not been.
    FNode.Objects();
    TQKImportStep step(*FNode.Source, FNode.ProjectID);
    // When the file cannot be opened as an exchange, the message appears and the window stays
    // open, so another file can be chosen.
    if (!step.OpenExchange(FFileName)) {
        MessageBoxRes(TextNoMasterTable, TextCaption, mtError);
        return;
    }
    // Both options are read from the controls and set on the step before it reads or writes
    // boreholes. With the other radio button checked, Overwrite is false.
    step.Overwrite = FRdBOverwrite->isChecked();
    step.ReplaceLayers = FCBxOverwrite->isChecked();
    // Read while the window is still open: an exception here leaves it on screen with the choice
    // intact.
    const std::vector<TAgencyExchangeObject> boreholes = step.ReadBoreholes();
    // The window closes; the import goes on under the progress window.
    accept();
    // From here on the window is closed, but its object is still needed: the run works on
    // FNode.Source and the callback below is taken from FNode.
    TAgencyExchangeRun run(*FNode.Source);
    // The step that read the boreholes also handles them in the run, so it must live until Run
    // returns. A failure comes back in the result and is not thrown at once; that lets the
    // callback below announce the object type even after a partial run, and only then are the
    // collected lines thrown as one error.
    const TAgencyRunResult result = run.Run(boreholes, step);
    if (FNode.ObjectTypeEntered)
        FNode.ObjectTypeEntered(TQKImportStep::ObjectType);
    // The boreholes done stay written; the failure reaches the error dialog.
    if (result.Failed)
        throw EBorlexError::CreateList(result.Lines);
}
