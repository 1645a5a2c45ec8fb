/*
 * Edits the options of an XML export and, once a run starts, follows its progress on the same
 * page. SetupEdits ties the method's events to the page, loads the stored options and fills the
 * controls; afterwards the control handlers write their options back, unless a setup guard is
 * held. The method drives the run: OnBeforeExecute leads to StartRun, which may refuse, the
 * progress events fill list and status line, and OnAfterExecute leads to FinishDisplay.
 * TXMLExportPageRules decides what is open, visible or enabled. OpenTester edits the current
 * template in place and saves the collection if it changed.
 */
#include "export/ui/xml/TWFRM_PublicationMethodExportXML.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "export/ui/xml/TDlg_XML_ConfigTester.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "sql/connection/TWDODatabase.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportXMLDetail {

// The main window's command that closes it (and ends a program an automation started).
constexpr uint16_t MainWindowClose = 19;
constexpr uint16_t TextPageTitle = 5716;
constexpr uint16_t TextTitleHint = 5717;
constexpr uint16_t TextTargetDirectory = 2552;
constexpr uint16_t TextXMLTemplate = 5718;
constexpr uint16_t TextPageConfigureXML = 4883;
constexpr uint16_t TextTemplateDescription = 3491;
constexpr uint16_t TextOutputType = 2613;
constexpr uint16_t TextOverwrite = 8299;
constexpr uint16_t TextToFiles = 8401;
constexpr uint16_t TextToZIP = 8290;
constexpr uint16_t TextToDatabase = 8429;
constexpr uint16_t TextSynchronize = 10022;
constexpr uint16_t TextSource = 3564;
constexpr uint16_t TextIDField = 8162;
constexpr uint16_t TextTimeStamp = 8163;
constexpr uint16_t TextWriteBack = 12060;
constexpr uint16_t TextDestination = 4139;
constexpr uint16_t TextTargetDatabase = 2361;
constexpr uint16_t TextWriteLog = 8439;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextExportedObjects = 8294;
constexpr uint16_t TextNumber = 7829;
constexpr uint16_t TextObjectName = 4240;
constexpr uint16_t TextSize = 8533;
constexpr uint16_t TextDetails = 5757;
constexpr uint16_t TextNoImportStylesheet = 10021;
constexpr uint16_t TextWarning = 5950;
constexpr uint16_t TextTemplateErrors = 8283;
constexpr uint16_t TextNoResults = 8297;
constexpr uint16_t TextSavingFile = 8402;
constexpr uint16_t TextObjectsDone = 8281;
constexpr uint16_t TextExport = 2438;
constexpr uint16_t TextFolderNotCreated = 2759;
// Run-state changes re-read the run button.
constexpr uint16_t ChangeRunState = 340;

// Pictures for rows that cannot be written, are running or have failed. The picture of a finished
// row is not among them: the method passes it with OnSingleItemFinish.
constexpr int32_t ImageCannotWrite = 93;
constexpr int32_t ImageRunning = 374;
constexpr int32_t ImageError = 420;

// The options' own property numbers of the database target.
constexpr uint8_t PropSourceIDField = 1;
constexpr uint8_t PropSourceTimeStampField = 2;
constexpr uint8_t PropSourceUpdateBMLID = 3;
constexpr uint8_t PropTargetIDField = 5;
constexpr uint8_t PropTargetTimeStampField = 6;

// The error lines of a row, kept with the row.
constexpr int RoleErrorLines = Qt::UserRole + 1;

// Adds a label in column 0 and its edit in column 1 and returns the edit. The object names come
// from one stem: "SourceIDField" gives "LBSourceIDField" and "Edit_SourceIDField".
TBorlexEdit* AddFieldRow(QGridLayout* grid, int row, QWidget* parent, const QString& name, uint16_t text)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(u"LB"_s + name);
    label->SetCaption(LocalizedStringColon(text));
    grid->addWidget(label, row, 0);
    auto* edit = new TBorlexEdit(parent);
    edit->setObjectName(u"Edit_"_s + name);
    grid->addWidget(edit, row, 1);
    return edit;
}

QIcon RowIcon(int32_t image)
{
    return BorlexListIcon(TBorlexPictureList::Props, image);
}

} // namespace TWFRM_PublicationMethodExportXMLDetail

using namespace TWFRM_PublicationMethodExportXMLDetail;

// Key, section and value name together address the one stored stream. ReadStoredOptions and
// WriteStoredOptions both use them, so a change here makes the options stored so far unreachable.
const QString TWFRM_PublicationMethodExportXML::RegistryKey = u"ChildWindows\\"_s;
const QString TWFRM_PublicationMethodExportXML::RegistrySection = u"XMLExport"_s;
const QString TWFRM_PublicationMethodExportXML::RegistryValue = u"ExportOptions"_s;

// Builds both views into one layout, with the process view hidden until StartRun swaps them. No
// method is needed yet: the handlers ask Method() when they fire, and SetupEdits fills in the
// values.
TWFRM_PublicationMethodExportXML::TWFRM_PublicationMethodExportXML(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(520, 560);
    QWidget* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 4);

    auto* tracingLabel = new TBorlexLabel(panel);
    tracingLabel->setObjectName(u"TracingLabel"_s);
    tracingLabel->SetCaption(LocalizedString(TextPageTitle));
    QFont bold = tracingLabel->font();
    bold.setBold(true);
    tracingLabel->setFont(bold);
    layout->addWidget(tracingLabel);
    auto* tracingCaption = new TBorlexLabel(panel);
    tracingCaption->setObjectName(u"TracingCaption"_s);
    tracingCaption->SetCaption(LocalizedString(TextTitleHint));
    tracingCaption->setWordWrap(true);
    layout->addWidget(tracingCaption);

    // Settings and process view have the same stretch, so the one that is visible takes the whole
    // space between title and buttons.
    FSettingsView = new QWidget(panel);
    FSettingsView->setObjectName(u"SettingsView"_s);
    auto* settings = new QVBoxLayout(FSettingsView);
    settings->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(FSettingsView, 1);

    auto* paths = new QGridLayout();
    auto* lbDestpath = new TBorlexLabel(FSettingsView);
    lbDestpath->setObjectName(u"LB_Destpath"_s);
    lbDestpath->SetCaption(LocalizedStringColon(TextTargetDirectory));
    paths->addWidget(lbDestpath, 0, 0);
    FEditDestpath = new TBorlexButtonEdit(FSettingsView);
    FEditDestpath->setObjectName(u"Edit_Destpath"_s);
    FEditDestpath->SetButtonGlyph(btglyph_3Dots);
    paths->addWidget(FEditDestpath, 0, 1, 1, 2);
    auto* lbTemplate = new TBorlexLabel(FSettingsView);
    lbTemplate->setObjectName(u"LB_Template"_s);
    lbTemplate->SetCaption(LocalizedStringColon(TextXMLTemplate));
    paths->addWidget(lbTemplate, 1, 0);
    FCBDocs = new TBorlexCBDropDownList(FSettingsView);
    FCBDocs->setObjectName(u"CB_Docs"_s);
    paths->addWidget(FCBDocs, 1, 1);
    FBtnOpenConfig = new TBorlexButton(FSettingsView);
    FBtnOpenConfig->setObjectName(u"Btn_OpenConfig"_s);
    FBtnOpenConfig->setText(u"..."_s);
    FBtnOpenConfig->setIcon(BorlexListIcon(TBorlexPictureList::Methods, 82));
    FBtnOpenConfig->setToolTip(LocalizedStringColon(TextPageConfigureXML));
    FBtnOpenConfig->setFixedWidth(48);
    paths->addWidget(FBtnOpenConfig, 1, 2);
    paths->setColumnStretch(1, 1);
    settings->addLayout(paths);

    // Three categories, each a header that opens its content.
    const std::pair<uint16_t, const char16_t*> categories[] = {
        {TextTemplateDescription, u"Cat_TemplateDescription"},
        {TextOutputType, u"Cat_OutputType"},
        {TextSynchronize, u"Cat_Synchronize"}};
    // The loop index doubles as the TCategory value and as the index into FHeaders and FContents,
    // so the order of the table has to match the enum. The contents filled below rely on the same
    // order: 0 description, 1 output, 2 synchronize.
    for (int i = 0; i < 3; ++i) {
        auto* header = new QToolButton(FSettingsView);
        header->setObjectName(QString::fromUtf16(categories[i].second) + u"Header"_s);
        header->setText(LocalizedString(categories[i].first));
        header->setToolTip(LocalizedString(categories[i].first));
        header->setCheckable(true);
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        FHeaders[i] = header;
        settings->addWidget(header);
        auto* content = new QWidget(FSettingsView);
        content->setObjectName(QString::fromUtf16(categories[i].second));
        FContents[i] = content;
        settings->addWidget(content);
        const auto category = static_cast<TXMLExportPageRules::TCategory>(i);
        // clicked comes from the user only, not from setChecked, so ApplyExpansion cannot get back
        // in here. The header has already toggled: checked means it is being opened, which
        // rearranges all three categories, while closing touches just this one.
        connect(header, &QToolButton::clicked, this, [this, category](bool checked) {
            if (checked) {
                CategoryPanelFlip(category);
                return;
            }
            FContents[category]->hide();
            FHeaders[category]->setArrowType(Qt::RightArrow);
        });
    }

    auto* description = new QVBoxLayout(FContents[0]);
    description->setContentsMargins(12, 0, 0, 0);
    FMemo1 = new TBorlexMemo(FContents[0]);
    FMemo1->setObjectName(u"Memo1"_s);
    FMemo1->setReadOnly(true);
    FMemo1->setFixedHeight(70);
    description->addWidget(FMemo1);

    auto* output = new QVBoxLayout(FContents[1]);
    output->setContentsMargins(12, 0, 0, 0);
    FRBExportToFiles = new TBorlexRadioButton(FContents[1]);
    FRBExportToFiles->setObjectName(u"RB_ExportToFiles"_s);
    FRBExportToFiles->setText(LocalizedString(TextToFiles));
    output->addWidget(FRBExportToFiles);
    FCheckOverride = new TBorlexCheckBox(FContents[1]);
    FCheckOverride->setObjectName(u"Check_Override"_s);
    FCheckOverride->setText(LocalizedString(TextOverwrite));
    output->addWidget(FCheckOverride);
    FRBExportToZIP = new TBorlexRadioButton(FContents[1]);
    FRBExportToZIP->setObjectName(u"RB_ExportToZIP"_s);
    FRBExportToZIP->setText(LocalizedString(TextToZIP));
    output->addWidget(FRBExportToZIP);
    FRBExportToDB = new TBorlexRadioButton(FContents[1]);
    FRBExportToDB->setObjectName(u"RB_ExportToDB"_s);
    FRBExportToDB->setText(LocalizedString(TextToDatabase));
    output->addWidget(FRBExportToDB);
    auto* targets = new QButtonGroup(this);
    for (TBorlexRadioButton* button : {FRBExportToFiles, FRBExportToZIP, FRBExportToDB}) {
        targets->addButton(button);
        // A change of target toggles two buttons, the old one off and the new one on. Only the one
        // switched on is acted upon, so TargetChosen runs once.
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !InSetup())
                ApplicationRunGuarded([this] { TargetChosen(); });
        });
    }

    auto* synchronize = new QHBoxLayout(FContents[2]);
    synchronize->setContentsMargins(12, 0, 0, 0);
    auto* groupSource = new TBorlexGroupBox(FContents[2]);
    groupSource->setObjectName(u"Group_Source"_s);
    groupSource->setTitle(LocalizedString(TextSource));
    auto* sourceGrid = new QGridLayout(groupSource);
    FEditSourceIDField = AddFieldRow(sourceGrid, 0, groupSource, u"SourceIDField"_s, TextIDField);
    FEditSourceTimeStampField =
        AddFieldRow(sourceGrid, 1, groupSource, u"SourceTimeStampField"_s, TextTimeStamp);
    FCheckUpdateBMLID = new TBorlexCheckBox(groupSource);
    FCheckUpdateBMLID->setObjectName(u"Check_UpdateBMLIDInSourceDB"_s);
    FCheckUpdateBMLID->setText(LocalizedString(TextWriteBack));
    sourceGrid->addWidget(FCheckUpdateBMLID, 2, 0, 1, 2);
    synchronize->addWidget(groupSource);
    auto* groupDestination = new TBorlexGroupBox(FContents[2]);
    groupDestination->setObjectName(u"Group_Destination"_s);
    groupDestination->setTitle(LocalizedString(TextDestination));
    auto* destinationGrid = new QGridLayout(groupDestination);
    auto* lbTargetDB = new TBorlexLabel(groupDestination);
    lbTargetDB->setObjectName(u"LBTargetDB"_s);
    lbTargetDB->SetCaption(LocalizedStringColon(TextTargetDatabase));
    destinationGrid->addWidget(lbTargetDB, 0, 0);
    FCBTargetDB = new TBorlexCBDropDownList(groupDestination);
    FCBTargetDB->setObjectName(u"CB_TargetDB"_s);
    destinationGrid->addWidget(FCBTargetDB, 0, 1);
    FEditTargetIDField = AddFieldRow(destinationGrid, 1, groupDestination, u"TargetIDField"_s, TextIDField);
    FEditTargetTimeStampField =
        AddFieldRow(destinationGrid, 2, groupDestination, u"TargetTimeStampField"_s, TextTimeStamp);
    synchronize->addWidget(groupDestination);
    settings->addStretch(1);

    // Created on the panel but placed in the layout of the settings view, which takes it over as
    // its child; it therefore disappears with the settings when a run starts.
    FCheckWriteLogFile = new TBorlexCheckBox(panel);
    FCheckWriteLogFile->setObjectName(u"Check_WriteLogFile"_s);
    FCheckWriteLogFile->setText(LocalizedString(TextWriteLog));
    settings->addWidget(FCheckWriteLogFile);

    FProcessView = new QWidget(panel);
    FProcessView->setObjectName(u"ProcessView"_s);
    auto* process = new QVBoxLayout(FProcessView);
    process->setContentsMargins(0, 4, 0, 0);
    auto* lbExported = new TBorlexLabel(FProcessView);
    lbExported->setObjectName(u"LB_ExportedObjects"_s);
    lbExported->SetCaption(LocalizedStringColon(TextExportedObjects));
    process->addWidget(lbExported);
    FInfoGrid = new QTreeWidget(FProcessView);
    FInfoGrid->setObjectName(u"InfoGrid"_s);
    FInfoGrid->setRootIsDecorated(false);
    FInfoGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FInfoGrid->setHeaderLabels(
        {LocalizedString(TextNumber), LocalizedString(TextObjectName), LocalizedString(TextSize)});
    FInfoGrid->setColumnWidth(0, 70);
    FInfoGrid->setColumnWidth(1, 270);
    FInfoGrid->setColumnWidth(2, 90);
    process->addWidget(FInfoGrid, 2);
    auto* lbObjInfo = new TBorlexLabel(FProcessView);
    lbObjInfo->setObjectName(u"LB_ObjInfo"_s);
    lbObjInfo->SetCaption(LocalizedStringColon(TextDetails));
    process->addWidget(lbObjInfo);
    FMemoItemInfo = new TBorlexMemo(FProcessView);
    FMemoItemInfo->setObjectName(u"Memo_ItemInfo"_s);
    FMemoItemInfo->setReadOnly(true);
    process->addWidget(FMemoItemInfo, 1);
    FProcessView->hide();
    layout->addWidget(FProcessView, 1);
    // A row without stored error lines gives an empty list and so clears the details. Clicking a
    // row also stops the list from following the run, so that the row being read does not scroll
    // away.
    connect(FInfoGrid, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        FMemoItemInfo->setPlainText(item ? item->data(0, RoleErrorLines).toStringList().join(u'\n')
                                         : QString());
        FAutoScroll = false;
    });
    // Needed for eventFilter to see the End key pressed in the list.
    FInfoGrid->installEventFilter(this);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    FButtonStop = new TBorlexButton(panel);
    FButtonStop->setObjectName(u"Button_Stop"_s);
    FButtonStop->SetCaptionAndGlyph(TextCancel, GlyphI_CancelWork);
    // Enabled by StartRun only; there is nothing to stop before.
    FButtonStop->setEnabled(false);
    bottom->addWidget(FButtonStop);
    layout->addLayout(bottom);

    auto* status = new QHBoxLayout();
    const int widths[] = {150, 170, 50};
    // Panel 0 gets the number of exported objects at the end, panel 1 the progress text and
    // finally the duration; panel 2 is cleared when the run is over. The method can write to each
    // of them through OnProgressTextMessage.
    for (int i = 0; i < 3; ++i) {
        FStatusPanels[i] = new TBorlexLabel(panel);
        FStatusPanels[i]->setObjectName(u"StatusPanel"_s + QString::number(i));
        FStatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        FStatusPanels[i]->setFixedWidth(widths[i]);
        status->addWidget(FStatusPanels[i]);
    }
    FProgressBar = new QProgressBar(panel);
    FProgressBar->setObjectName(u"ProgressBar"_s);
    FProgressBar->hide();
    status->addWidget(FProgressBar, 1);
    layout->addLayout(status);

    // The change handlers write one option each.
    connect(FEditDestpath, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup())
            return;
        // The folder has a part in whether the export may run, so the run button is told to look
        // again after each keystroke.
        ApplicationRunGuarded([this, text] {
            if (TWClass_PublicationMethodExportXML* method = Method()) {
                method->ExportOptions()->SetExportFolder(text);
                PropertyChange(ChangeRunState);
                UpdateVisibility();
            }
        });
    });
    // The chosen folder is only put into the edit; its textChanged handler then stores it like
    // typed text.
    FEditDestpath->OnButtonClick = [this](QObject*) {
        QString folder = FEditDestpath->text();
        if (SelectFolderDialog(LocalizedStringColon(TextTargetDirectory), folder, QString(), true))
            FEditDestpath->setText(folder);
    };
    connect(FCBDocs, &QComboBox::currentIndexChanged, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { TemplateChosen(); });
    });
    connect(FBtnOpenConfig, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { OpenTester(); }); });
    // This handler and the ones below look the method up on each change, so they always write to
    // the object the page shows now, and write nothing when there is none.
    connect(FCheckOverride, &QCheckBox::toggled, this, [this](bool checked) {
        if (TWClass_PublicationMethodExportXML* method = Method(); method && !InSetup())
            method->ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(
                checked);
    });
    connect(FCheckUpdateBMLID, &QCheckBox::toggled, this, [this](bool checked) {
        if (TWClass_PublicationMethodExportXML* method = Method(); method && !InSetup())
            method->ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->SetPVBoolean(
                PropSourceUpdateBMLID, checked);
    });
    connect(FCheckWriteLogFile, &QCheckBox::toggled, this, [this](bool checked) {
        if (TWClass_PublicationMethodExportXML* method = Method(); method && !InSetup())
            method->ExportOptions()->XML_ExportLogOptions()->SetWriteLog(checked);
    });
    connect(FCBTargetDB, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (TWClass_PublicationMethodExportXML* method = Method(); method && !InSetup())
            method->ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->SetTarget_DB(name);
    });
    // Pairs each edit with the property number it writes, so that one handler serves all four text
    // fields.
    const std::pair<TBorlexEdit*, uint8_t> fields[] = {{FEditSourceIDField, PropSourceIDField},
                                                       {FEditSourceTimeStampField, PropSourceTimeStampField},
                                                       {FEditTargetIDField, PropTargetIDField},
                                                       {FEditTargetTimeStampField, PropTargetTimeStampField}};
    for (const auto& [edit, ident] : fields) {
        // The number is copied into each handler, as the loop variables are gone by the time the
        // text changes.
        connect(edit, &QLineEdit::textChanged, this, [this, ident = ident](const QString& text) {
            if (TWClass_PublicationMethodExportXML* method = Method(); method && !InSetup())
                method->ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->SetPVString(ident,
                                                                                                       text);
        });
    }
    // Only asks the run to stop by setting its flag. The button goes off at once so that the
    // request is made once; the display is finished later, when the method reports its end.
    connect(FButtonStop, &QPushButton::clicked, this, [this] {
        FButtonStop->setEnabled(false);
        if (TWClass_PublicationMethodExportXML* method = Method())
            method->Cancel = true;
    });
    // Has to come last, because it uses all headers and contents created above.
    ApplyExpansion(TXMLExportPageRules::Initial());
}

TWFRM_PublicationMethodExportXML::~TWFRM_PublicationMethodExportXML() = default;

// Null when the page has no object or one of another class, which is why the callers that can run
// at any time test the result.
TWClass_PublicationMethodExportXML* TWFRM_PublicationMethodExportXML::Method() const
{
    return dynamic_cast<TWClass_PublicationMethodExportXML*>(GetPropertyClassObject());
}

QToolButton* TWFRM_PublicationMethodExportXML::CategoryHeader(TXMLExportPageRules::TCategory category) const
{
    return FHeaders[category];
}

QWidget* TWFRM_PublicationMethodExportXML::CategoryContent(TXMLExportPageRules::TCategory category) const
{
    return FContents[category];
}

// Indexes outside 0 to 2 give null, so a progress message for an unknown panel is dropped by its
// handler.
TBorlexLabel* TWFRM_PublicationMethodExportXML::StatusPanel(int index) const
{
    return index >= 0 && index < 3 ? FStatusPanels[index] : nullptr;
}

// Fills the page from the method's options. The order counts: the stored options are loaded into
// the method first, since everything below shows what the method then holds.
void TWFRM_PublicationMethodExportXML::SetupEdits()
{
    // Held until the end, so that filling a control is not taken for an entry of the user. Without
    // it, clearing the database list would store an empty target database before its name is
    // looked up further down.
    const TSetupGuard guard(this);
    TWClass_PublicationMethodExportXML* method = Method();
    if (!method)
        return;
    BindMethodEvents();
    ReadStoredOptions();
    const TWClass_XML_ExportOptions* options = method->ExportOptions();
    FEditDestpath->setText(options->ExportFolder());
    FillTemplates();
    ShowDescription();
    switch (options->ExportTarget()) {
    case xmlET_ZipFile:
        FRBExportToZIP->setChecked(true);
        break;
    case xmlET_Database:
        FRBExportToDB->setChecked(true);
        break;
    // Any other target value is shown as export to files.
    default:
        FRBExportToFiles->setChecked(true);
        break;
    }
    const TWClass_XML_ExportTargetOptions* targets = options->XML_ExportTargetOptions();
    FCheckOverride->setChecked(targets->XML_ExportOptionsFile()->OverrideExisting());
    FCheckWriteLogFile->setChecked(options->XML_ExportLogOptions()->WriteLog());
    const TWClass_XML_ExportOptionsDB* database = targets->XML_ExportOptionsDB();
    FEditSourceIDField->setText(database->Source_IDField());
    FEditSourceTimeStampField->setText(database->Source_TimeStampField());
    FCheckUpdateBMLID->setChecked(database->Source_UpdateBMLID());
    FEditTargetIDField->setText(database->Target_IDField());
    FEditTargetTimeStampField->setText(database->Target_TimeStampField());
    // Emptied first, because SetupEdits can run again for the same page and would add the names
    // twice.
    FCBTargetDB->clear();
    if (TWClass_BorlexApplication* application = BorlexApplication()) {
        TBorlexStringList names;
        application->Databases()->GetDBNames(0xFF, false, names);
        for (int i = 0; i < names.Count(); ++i)
            FCBTargetDB->addItem(names[i]);
    }
    // The name is matched without regard to case. One that is not in the list gives -1 and no
    // selection, while the option keeps its name, as the guard holds the handler back.
    FCBTargetDB->setCurrentIndex(FCBTargetDB->findText(database->Target_DB(), Qt::MatchFixedString));
    UpdateVisibility();
}

// Connects the method's events to this page. Each event has a single handler that is assigned, not
// added, so calling this on every SetupEdits does not double the reactions.
void TWFRM_PublicationMethodExportXML::BindMethodEvents()
{
    TWClass_PublicationMethodExportXML* method = Method();
    // The method may outlive its page (and the page its method): each event asks whether the page
    // is still there.
    const QPointer<TWFRM_PublicationMethodExportXML> page(this);
    // Allowed first and then left to StartRun, so a method whose page has gone can still run.
    method->OnBeforeExecute = [this, page](TWClass_PublicationMethod&, bool& canExecute) {
        canExecute = true;
        if (page)
            StartRun(canExecute);
    };
    method->OnAfterExecute = [this, page](TWClass_PublicationMethod&) {
        if (!page)
            return;
        FinishDisplay();
        FButtonStop->setEnabled(false);
    };
    method->OnExportProgressBegin = [this, page](int32_t maxCount) {
        if (!page)
            return;
        // The upper end is at least 1, because QProgressBar shows a range of 0 to 0 as an endless
        // busy bar. A run of 0 objects thus gets the range 0 to 1.
        FProgressBar->setRange(0, std::max(maxCount, 1));
        FProgressBar->setValue(0);
        FProgressBar->show();
        QApplication::setOverrideCursor(Qt::BusyCursor);
    };
    method->OnExportProgress = [this, page](int32_t doneCount, int32_t, const QString& text) {
        if (!page)
            return;
        FStatusPanels[1]->setText(text);
        FProgressBar->setValue(doneCount);
    };
    // The one event that does not ask for the page: the override cursor belongs to the whole
    // application and has to be taken back even when the page has gone in the meantime.
    method->OnExportProgressEnd = [](TWClass_PublicationMethod&) {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    method->OnCanNotWriteFile = [this, page](const QString& name) {
        if (!page)
            return;
        // The number is worked out before the row joins the list, hence the + 1: with three rows
        // present the new one is number 4.
        auto* row = new QTreeWidgetItem(FInfoGrid,
                                        {QString::number(FInfoGrid->topLevelItemCount() + 1), name, u"0"_s});
        row->setIcon(0, RowIcon(ImageCannotWrite));
    };
    method->OnSingleItemStart = [this, page](const QString& name) {
        if (!page)
            return;
        // The size column holds the export text while the object is worked on; OnSingleItemFinish
        // replaces it with the size.
        auto* row = new QTreeWidgetItem(FInfoGrid, {QString::number(FInfoGrid->topLevelItemCount() + 1), name,
                                                    LocalizedString(TextExport) + u"..."_s});
        row->setIcon(0, RowIcon(ImageRunning));
        if (FAutoScroll)
            FInfoGrid->scrollToItem(row);
    };
    method->OnProgressTextMessage = [this, page](int panelIndex, const QString& text) {
        if (!page)
            return;
        if (TBorlexLabel* label = StatusPanel(panelIndex))
            label->setText(text);
    };
    // Completes the last row of the list, as OnSingleItemStart appends the running object at the
    // end. The row number passed in is not used. On an empty list the index is -1, topLevelItem
    // gives null and nothing happens.
    method->OnSingleItemFinish = [this, page](int32_t row, int32_t sizeKB, int32_t image) {
        if (!page)
            return;
        if (QTreeWidgetItem* item = FInfoGrid->topLevelItem(FInfoGrid->topLevelItemCount() - 1)) {
            Q_UNUSED(row);
            item->setText(2, QString::number(sizeKB));
            item->setIcon(0, RowIcon(image));
        }
    };
    method->OnProgressEventErrorDoc = [this, page](int32_t, const QStringList& lines) {
        if (!page)
            return;
        // The lines are kept on the last row and not shown yet; a click on the row brings them
        // into the details.
        if (QTreeWidgetItem* item = FInfoGrid->topLevelItem(FInfoGrid->topLevelItemCount() - 1)) {
            item->setIcon(0, RowIcon(ImageError));
            item->setData(0, RoleErrorLines, lines);
        }
    };
}

// Loads the options into the method in place. The caller has to make sure there is a method, and
// has to fill the controls afterwards. Nothing stored, or an empty value, leaves the options as
// they are.
void TWFRM_PublicationMethodExportXML::ReadStoredOptions()
{
    TBorlexStream stream;
    if (ExtReg_ReadStream(RegistryKey, RegistrySection, RegistryValue, stream) <= 0)
        return;
    try {
        Method()->ExportOptions()->LoadBorlexClassFromStream(stream);
    } catch (const std::exception&) {
        // A damaged stored value leaves the defaults; the next run writes it anew.
    }
}

// Stores the complete options object, not only what was changed, in the same stream form that
// ReadStoredOptions loads.
void TWFRM_PublicationMethodExportXML::WriteStoredOptions() const
{
    TBorlexStream stream;
    Method()->ExportOptions()->SaveBorlexClassToStream(stream);
    ExtReg_WriteStream(RegistryKey, RegistrySection, RegistryValue, stream);
}

// Lists the templates by display name and selects the one the options name. Expects a method and a
// held setup guard, since clearing the list and selecting an entry would otherwise run
// TemplateChosen. Without a collection the list stays empty.
void TWFRM_PublicationMethodExportXML::FillTemplates()
{
    const TWClass_PublicationMethodExportXML* method = Method();
    FCBDocs->clear();
    const TWClass_XML_TemplateConfig* templates = method->TemplateColl();
    const TWClass_XML_Documents* documents = templates ? templates->XML_Documents() : nullptr;
    for (qsizetype i = 0; documents && i < documents->Count(); ++i)
        if (const TWClass_XML_Document* document = documents->Document(i))
            FCBDocs->addItem(document->DisplayName());
    // The search ignores case. A template that is no longer in the collection gives -1, so nothing
    // is selected.
    FCBDocs->setCurrentIndex(
        FCBDocs->findText(method->ExportOptions()->TemplateName(), Qt::MatchFixedString));
}

// Without a current template the text is emptied, so the description of an earlier choice does not
// linger. Expects a method.
void TWFRM_PublicationMethodExportXML::ShowDescription()
{
    const TWClass_XML_Document* chosen = Method()->CurrentTemplate();
    FMemo1->setPlainText(chosen ? chosen->Description() : QString());
}

// Applies the rules for the current target and template to the controls. It writes no option, so
// it can be called after every change and under a setup guard.
void TWFRM_PublicationMethodExportXML::UpdateVisibility()
{
    const TWClass_PublicationMethodExportXML* method = Method();
    if (!method)
        return;
    const TXMLExportPageRules::TState state =
        TXMLExportPageRules::StateFor(method->ExportOptions()->ExportTarget(), method->CurrentTemplate());
    FCheckOverride->setEnabled(state.OverrideEnabled);
    // Hiding the header leaves its checked state alone. If the category was open for the database
    // target and the user changes to files, header and content vanish; back at the database
    // target, isChecked is still true and the content opens again.
    FHeaders[TXMLExportPageRules::cat_Synchronize]->setVisible(state.SynchronizeVisible);
    if (!state.SynchronizeVisible)
        FContents[TXMLExportPageRules::cat_Synchronize]->hide();
    else
        FContents[TXMLExportPageRules::cat_Synchronize]->setVisible(
            FHeaders[TXMLExportPageRules::cat_Synchronize]->isChecked());
    FRBExportToDB->setVisible(state.DatabaseButtonVisible);
}

// Takes over the template picked in the list, and keeps it only if it can be prepared against the
// database. Without a database the check is left out and the choice stands.
void TWFRM_PublicationMethodExportXML::TemplateChosen()
{
    TWClass_PublicationMethodExportXML* method = Method();
    if (!method)
        return;
    const QString name = FCBDocs->currentText();
    // Stored before the check, because CurrentTemplate is asked for the chosen template right
    // after.
    method->ExportOptions()->SetTemplateName(name);
    try {
        // A template whose configuration does not prepare (a missing code list, a table the
        // database lacks) is not kept as the choice.
        if (TWClass_XML_Document* chosen = method->CurrentTemplate(); chosen && method->Database)
            chosen->PrepareDocument(true, method->Database->WDODatabase());
    } catch (const std::exception& e) {
        method->ExportOptions()->SetTemplateName(QString());
        {
            // Without the guard, setting the index to -1 would run TemplateChosen again from
            // within its own error handling. The inner block ends the guard before the run button
            // is told.
            const TSetupGuard guard(this);
            FCBDocs->setCurrentIndex(-1);
            ShowDescription();
            UpdateVisibility();
        }
        // Option, list, description and run button are all set back before the error is raised, so
        // the page is consistent by the time the message appears.
        PropertyChange(ChangeRunState);
        RaiseChainedErrorRes(e, 2, TextTemplateErrors, -1, {name});
    }
    PropertyChange(ChangeRunState);
    ShowDescription();
    // Only a warning: the template stays chosen, and its description is already on the page when
    // the message opens.
    if (TXMLExportPageRules::WarnsNoImportStylesheet(method->ExportOptions()->ExportTarget(),
                                                     method->CurrentTemplate()))
        MessageBoxRes(TextNoImportStylesheet, TextWarning, mtWarning);
    UpdateVisibility();
}

// Reads all three buttons and lets the rules turn them into a target. The run button is told
// because the target can change whether a run is possible; UpdateVisibility then adjusts the
// override option and the synchronize category.
void TWFRM_PublicationMethodExportXML::TargetChosen()
{
    TWClass_PublicationMethodExportXML* method = Method();
    if (!method)
        return;
    method->ExportOptions()->SetExportTarget(TXMLExportPageRules::TargetOfButtons(
        FRBExportToFiles->isChecked(), FRBExportToZIP->isChecked(), FRBExportToDB->isChecked()));
    PropertyChange(ChangeRunState);
    UpdateVisibility();
}

// The expansion comes first because it may show the synchronize content without regard to the
// target; UpdateVisibility then hides it again where the target does not allow it.
void TWFRM_PublicationMethodExportXML::CategoryPanelFlip(TXMLExportPageRules::TCategory category)
{
    ApplyExpansion(TXMLExportPageRules::Expanded(category));
    UpdateVisibility();
}

// Sets check mark, arrow and content of each category together. UpdateVisibility relies on this,
// as it takes the header's checked state to mean that the category is open.
void TWFRM_PublicationMethodExportXML::ApplyExpansion(const TXMLExportPageRules::TExpansion& expansion)
{
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(FHeaders[i]);
        FHeaders[i]->setChecked(expansion[size_t(i)]);
        FHeaders[i]->setArrowType(expansion[size_t(i)] ? Qt::DownArrow : Qt::RightArrow);
        FContents[i]->setVisible(expansion[size_t(i)]);
    }
}

// Opens the tester on the current template, in query mode with all results of the query, otherwise
// with the selected node as the single object. Does nothing without a template or a node.
void TWFRM_PublicationMethodExportXML::OpenTester()
{
    TWClass_PublicationMethodExportXML* method = Method();
    TWClass_XML_Document* current = method ? method->CurrentTemplate() : nullptr;
    if (!current || !method->WOMClass)
        return;
    // The tester edits the live template, so a copy taken beforehand is the only means of telling
    // afterwards whether anything changed.
    std::unique_ptr<TW_Borlex> kept = current->CreateCopy();
    std::unique_ptr<TDlg_XML_ConfigTester> tester(CreateBorlexForm<TDlg_XML_ConfigTester>(this));
    std::unique_ptr<TWClass_WQResultObjects> single;
    if (method->ExportMode() == em_Query) {
        TWClass_WQQuery* query = method->WOMClass->ExecutedQuery();
        if (!query)
            return;
        const TWClass_WQResult* result = query->QueryResult();
        // A query that was executed but found nothing is reported, as there would be no object to
        // preview; a node without an executed query just ends the call.
        if (!result || !result->Objects() || result->Objects()->Count() == 0)
            throw EBorlexError::CreateResFmt(TextNoResults, {query->QueryName()});
        tester->SetupEdits(current, query, method->Database);
    } else {
        // The tester expects a result object, so one is made up from the node's ids and caption.
        // The list owns it and has to outlive the dialog, which only holds a pointer to it.
        single = TW_Borlex::CreateRoot<TWClass_WQResultObjects>();
        single->AddLocationObject(method->WOMClass->PRJ_ID(), method->WOMClass->LOC_ID(),
                                  method->WOMClass->Caption());
        tester->SetupEdits(current, single->Item(0), method->Database);
    }
    tester->exec();
    // Released by hand: as the local declared later, the list in single would otherwise be
    // destroyed before the dialog that points into it.
    tester.reset();
    // Changes made in the tester stay, whichever button closed it; they are saved when there are any.
    if (current->Compare_ClassIdenticalWith(kept.get()) && kept->Compare_ClassIdenticalWith(current))
        return;
    // The folder of the template file may not exist yet, so it is created before the save; a
    // failure is raised with the folder's name.
    if (const TWClass_BorlexConfig* config = BorlexConfig(); config && config->ConfigSystem()) {
        const QString folder = QFileInfo(config->ConfigSystem()->XMLTemplateFile()).absolutePath();
        if (!QDir().mkpath(folder))
            throw EBorlexError::CreateResFmt(TextFolderNotCreated, {folder});
    }
    // Writes the whole collection, since the edited template is one entry of it.
    method->SaveTemplateCollection();
}

// Decides whether the run may start and switches the page over to the progress view. The answer is
// false from the outset and turns true only after the checks, so each early return refuses the
// run.
void TWFRM_PublicationMethodExportXML::StartRun(bool& canExecute)
{
    canExecute = false;
    TWClass_PublicationMethodExportXML* method = Method();
    if (!method)
        return;
    // Stored before the database check, so the entries are kept even when the run is then refused.
    WriteStoredOptions();
    if (method->ExportOptions()->ExportTarget() == xmlET_Database && !method->CheckExportToDB())
        return;
    canExecute = true;
    // Opens the way for FinishDisplay, which works once per run.
    FFinished = false;
    FButtonStop->setEnabled(true);
    // Set before the change is announced, because the run button reads the state when it hears of
    // it.
    method->ExportRunning = true;
    PropertyChange(ChangeRunState);
    // Handles the waiting events, so the changed buttons can be drawn before the views are swapped
    // and the export begins.
    QApplication::processEvents();
    FSettingsView->hide();
    FProcessView->show();
    FStartTime = QDateTime::currentDateTime();
}

// Shows the final figures and clears up after the run. A second call for the same run returns at
// once, so the duration is not overwritten and the closing message is not posted twice.
void TWFRM_PublicationMethodExportXML::FinishDisplay()
{
    if (FFinished)
        return;
    FFinished = true;
    // Takes back every override cursor, not just one, so the busy cursor also goes when a run
    // ended without its progress end event.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const TWClass_PublicationMethodExportXML* method = Method();
    if (method->ExportOptions()->ExportTarget() == xmlET_ZipFile)
        FStatusPanels[1]->setText(
            LocalizedStringFmt(TextSavingFile, {method->ExportOptions()->ExportZipFileName()}));
    FProgressBar->hide();
    FStatusPanels[0]->setText(
        LocalizedStringFmt(TextObjectsDone, {QString::number(method->CurrentExportCount())}));
    // Whole seconds since StartRun: a run from 10:00:00 to 10:01:05 passes 65 to Ext_DurationText.
    FStatusPanels[1]->setText(Ext_DurationText(int32_t(FStartTime.secsTo(QDateTime::currentDateTime()))));
    FStatusPanels[2]->clear();
    // Posted last, when the results are already on the page. A run started by hand skips this and
    // leaves the list open for reading.
    if (method->AutoStart())
        PostBorlexMessage({MainWindowClose, 0, QString()});
}

bool TWFRM_PublicationMethodExportXML::eventFilter(QObject* watched, QEvent* event)
{
    // The End key in the list follows the run again.
    if (watched == FInfoGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_End)
        FAutoScroll = true;
    // The event goes on to the base class even after End was noticed, so the key still moves to
    // the last row as usual.
    return TW3PropertyFrame::eventFilter(watched, event);
}

// Puts sample values on the page for the help mode. Switching the mode off does not bring the
// former values back here; that takes another SetupEdits.
void TWFRM_PublicationMethodExportXML::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the samples on the screen only: without the guard the folder would be written to the
    // method's options and the sample entry taken for a chosen template.
    const TSetupGuard guard(this);
    FEditDestpath->setText(u"C:\\Program Files\\Borlex\\Export"_s);
    FCBDocs->clear();
    FCBDocs->addItem(u"SEP3 --> BoreholeML v2.0"_s);
    FCBDocs->setCurrentIndex(0);
}
