/*
 * Offers six file exchanges on three tab pages and runs them over the objects of a query node. The
 * constructor builds one group of controls per action from the Specs table, choosing a file stores
 * its name in FActions and enables that group's OK, and OKClick dispatches to an export, a field
 * value import or the transponder import. AcceptWOMClass has to succeed first, since it fills
 * FNode and creates the FExchange that the actions work with. Import results are kept in
 * FLastProtocol and shown as a protocol list.
 */
#include "agency/ui/TConnectUlvarDlg.h"

#include "agency/ui/AgencyWindowHead.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "agency/ulvar/TUlvarExchange.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTabSheet.h"
#include "gui/TBorlexTextButton.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TConnectUlvarDlgDetail {

constexpr uint16_t TextCaption = 7753;
constexpr uint16_t TextTracing = 7755;
constexpr uint16_t TextHelp = 7754;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextHelpButton = 2684;
constexpr uint16_t TextChoice = 2453;
constexpr uint16_t TextNotSelected = 2454;
constexpr uint16_t TextPageExport = 6265;
constexpr uint16_t TextPageImport = 6510;
constexpr uint16_t TextPageState = 7899;
constexpr uint16_t TextNoChemistry = 11828;
constexpr uint16_t TextExported = 11829;
constexpr uint16_t TextExportedWithoutTransponder = 11830;
constexpr uint16_t TextDataTypeMissing = 11831;
constexpr uint16_t TextCannotOpen = 1632;
constexpr uint16_t TextProtocol = 7342;
constexpr uint16_t HintChoose = 11840;
constexpr uint16_t HintOK = 11841;
constexpr uint16_t HintClose = 11842;
constexpr uint16_t HintHelp = 11843;
constexpr int CommandImage = 106;

// Per action: its page, group caption, file filter and whether it saves.
struct TActionSpec
{
    // Zero-based tab index: 0 is the export page, 1 the import page and 2 the state page.
    int Page;
    uint16_t Group;
    uint16_t Filter;
    bool Save;
    const char16_t* Name;
};
// Indexed by the TUlvarAction value, so the rows must stand in the order of the enum. The array
// size comes from uaActionCount: an action added without a row still compiles, but gets zeros and
// a null Name.
constexpr TActionSpec Specs[TConnectUlvarDlg::uaActionCount] = {
    {0, 7756, 11836, true, u"GBx_ExportGenerals"},
    {0, 11832, 11837, true, u"GBx_ExportWithoutTransponder"},
    {1, 7757, 11838, false, u"GBx_ImportFieldValues"},
    {1, 11833, 11839, false, u"GBx_ImportTransponder"},
    {2, 11834, 11838, false, u"GBx_StateWithWaterLevel"},
    {2, 11835, 11838, false, u"GBx_StateWithoutWaterLevel"},
};

QString NotSelected()
{
    return u'<' + LocalizedString(TextNotSelected) + u'>';
}

} // namespace TConnectUlvarDlgDetail

TConnectUlvarDlg::TConnectUlvarDlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TConnectUlvarDlgDetail;
    setFixedSize(520, 380);
    auto* layout = new QVBoxLayout(this);
    FTracingCaption = AddAgencyTracingCaption(*this, *layout);
    FLBHelp = AddAgencyWindowHead(*this, *layout, CommandImage, FMethodIcon);
    FPageControl = new TBorlexPageControl(this);
    FPageControl->setObjectName(u"PgC_UlvarConnect"_s);
    TBorlexTabSheet* pages[3] = {FPageControl->AddPage(QString()), FPageControl->AddPage(QString()),
                                 FPageControl->AddPage(QString())};
    QVBoxLayout* pageLayouts[3] = {new QVBoxLayout(pages[0]), new QVBoxLayout(pages[1]),
                                   new QVBoxLayout(pages[2])};
    for (int a = 0; a < uaActionCount; ++a) {
        // The lambdas below capture this constant by value, so each button keeps its own action
        // after the loop has moved on.
        const auto action = static_cast<TUlvarAction>(a);
        TActionControls& controls = FActions[a];
        controls.Group = new TBorlexGroupBox(pages[Specs[a].Page]);
        controls.Group->setObjectName(QString::fromUtf16(Specs[a].Name));
        auto* grid = new QGridLayout(controls.Group);
        controls.Choice = new TBorlexLabel(controls.Group);
        grid->addWidget(controls.Choice, 0, 0);
        controls.File = new TBorlexLabel(controls.Group);
        controls.File->setObjectName(u"LBFile"_s + QString::number(a));
        grid->addWidget(controls.File, 0, 1);
        controls.Choose = new TBorlexSpeedButton(controls.Group);
        controls.Choose->setObjectName(u"SBFile"_s + QString::number(a));
        grid->addWidget(controls.Choose, 0, 2);
        // No layout is passed, because the button goes into the group's grid cell afterwards.
        controls.OK =
            AddTextButton(controls.Group, nullptr, u"BtOK"_s + QString::number(a), 1651,
                          BorlexStandardIcon(style(), QStyle::SP_DialogOkButton), LocalizedString(HintOK));
        grid->addWidget(controls.OK, 0, 3);
        grid->setColumnStretch(1, 1);
        // Groups land on a page in the order of Specs. For a = 2 and a = 3 the page is 1, so the
        // import page shows the field values above the transponders.
        pageLayouts[Specs[a].Page]->addWidget(controls.Group);
        connect(controls.Choose, &QToolButton::clicked, this,
                [this, action] { ApplicationRunGuarded([this, action] { ChooseFileClick(action); }); });
        connect(controls.OK, &QPushButton::clicked, this,
                [this, action] { ApplicationRunGuarded([this, action] { OKClick(action); }); });
    }
    // The stretch is added after the groups, so it takes the space below them and keeps them at
    // the top of the page.
    for (QVBoxLayout* pageLayout : pageLayouts)
        pageLayout->addStretch();
    layout->addWidget(FPageControl, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonHelp =
        AddTextButton(this, buttons, u"ButtonHelp"_s, TextHelpButton,
                      BorlexStandardIcon(style(), QStyle::SP_DialogHelpButton), LocalizedString(HintHelp));
    FButtonCancel =
        AddTextButton(this, buttons, u"ButtonCancel"_s, TextClose,
                      BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton), LocalizedString(HintClose));
    layout->addLayout(buttons);
    connect(FPageControl, &QTabWidget::currentChanged, this, [this] { SetControlStatus(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    SetControlStatus();
}

TConnectUlvarDlg::~TConnectUlvarDlg() = default;

void TConnectUlvarDlg::CreateHintsAndTags()
{
    using namespace TConnectUlvarDlgDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FTracingCaption->SetCaption(LocalizedString(TextTracing));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    FPageControl->setTabText(0, LocalizedString(TextPageExport));
    FPageControl->setTabText(1, LocalizedString(TextPageImport));
    FPageControl->setTabText(2, LocalizedString(TextPageState));
    for (int a = 0; a < uaActionCount; ++a) {
        TActionControls& controls = FActions[a];
        controls.Group->setTitle(LocalizedString(Specs[a].Group));
        controls.Choice->SetCaption(LocalizedStringColon(TextChoice));
        // A chosen file name survives a repeated call; the placeholder in angle brackets appears
        // only while none is set.
        controls.File->SetCaption(controls.FileName.isEmpty() ? NotSelected() : controls.FileName);
        SetChooseButton(controls.Choose, LocalizedString(HintChoose));
    }
}

bool TConnectUlvarDlg::AcceptWOMClass()
{
    using namespace TConnectUlvarDlgDetail;
    FNode = IAgencyProjectNodes::Current().ExchangeNode(WOMClass());
    // Accepts a query node with at least one object and refuses an object node. The order matters:
    // calling an empty std::function throws, so Objects is tested before it is called, and the
    // call comes last because it may have to run the node's query.
    if (!FNode.Source || !FNode.HasQueryNode || FNode.IsObjectNode || !FNode.Objects ||
        FNode.Objects().empty())
        return false;
    FExchange = std::make_unique<TUlvarExchange>(*FNode.Source);
    // Without the data type WAS the window is refused altogether, whereas WST and MSZ are looked
    // up only when their import is started.
    if (!FExchange->FindDataType(u"WAS"_s)) {
        MessageBoxRes(TextNoChemistry, TextCaption, mtInformation);
        return false;
    }
    FPageControl->setCurrentIndex(0);
    return true;
}

// Covers the actions of all pages, not just the visible one, so the buttons are already right when
// the user changes the tab.
void TConnectUlvarDlg::SetControlStatus()
{
    for (TActionControls& controls : FActions)
        controls.OK->setEnabled(!controls.FileName.isEmpty());
}

// File name, label and OK button change together here; setting FileName alone would leave the
// other two showing the old state.
void TConnectUlvarDlg::SetActionFile(TUlvarAction action, const QString& fileName)
{
    FActions[action].FileName = fileName;
    FActions[action].File->SetCaption(fileName);
    SetControlStatus();
}

void TConnectUlvarDlg::ChooseFileClick(TUlvarAction action)
{
    using namespace TConnectUlvarDlgDetail;
    // The dialog works on a local copy that starts with the current name. When it is cancelled the
    // copy is dropped and the earlier choice stays.
    QString fileName = FActions[action].FileName;
    const QStringList filters{LocalizedString(Specs[action].Filter)};
    if (Specs[action].Save ? ExecuteSaveDialog(filters, fileName) : ExecuteOpenDialog(filters, fileName))
        SetActionFile(action, fileName);
    SetControlStatus();
}

void TConnectUlvarDlg::OKClick(TUlvarAction action)
{
    using namespace TConnectUlvarDlgDetail;
    const QString fileName = FActions[action].FileName;
    // FExchange exists only once AcceptWOMClass has got past its node checks.
    if (fileName.isEmpty() || !FExchange)
        return;
    switch (action) {
    case uaExportGenerals:
    case uaExportWithoutTransponder: {
        // The two exports differ only in the line mode and the message. The returned count is put
        // into that message, so 12 is reported as the text "12".
        const bool master = action == uaExportGenerals;
        const int32_t count = FExchange->Export(
            FNode.Objects(), master ? TUlvarLineMode::MasterData : TUlvarLineMode::WithoutTransponder,
            fileName);
        MessageBoxResFmt(master ? TextExported : TextExportedWithoutTransponder, {QString::number(count)},
                         TextCaption, mtInformation);
        return;
    }
    case uaImportFieldValues:
        ImportFieldValues(u"WAS"_s, fileName);
        return;
    // The two state actions are field value imports as well and differ only in the descriptor: WST
    // with the level, MSZ without it.
    case uaImportStateWithLevel:
        ImportFieldValues(u"WST"_s, fileName);
        return;
    case uaImportStateWithoutLevel:
        ImportFieldValues(u"MSZ"_s, fileName);
        return;
    // Needs neither a descriptor nor a definition file and so does not pass through
    // ImportFieldValues. The protocol is shown here even when it has no lines.
    case uaImportTransponders: {
        const TUlvarImportResult result = FExchange->ImportTransponders(FNode.Objects(), fileName);
        FLastProtocol = result.Lines;
        ShowProtocolList(result.Lines, LocalizedString(TextProtocol), LocalizedString(TextCaption), -1, -1,
                         LocalizedString(8619));
        return;
    }
    // Not an action but their number. Listing it in place of a default lets the compiler warn when
    // a new action has no case.
    case uaActionCount:
        return;
    }
}

void TConnectUlvarDlg::ImportFieldValues(const QString& descriptor, const QString& fileName)
{
    using namespace TConnectUlvarDlgDetail;
    // The data type and the definition file are checked before the import starts. If either is
    // missing, a message box ends the method and FLastProtocol keeps the lines of the run before.
    if (!FExchange->FindDataType(descriptor)) {
        MessageBoxResFmt(TextDataTypeMissing, {descriptor}, TextCaption, mtError);
        return;
    }
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Both the configuration and its system part may be null; the folder is then empty, and the
    // file check below decides whether the import goes on.
    const QString folder =
        config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
    const QString definition = TUlvarExchange::DefinitionFileName(folder, descriptor);
    // isFile is false for a missing path and also for a folder of that name.
    if (!QFileInfo(definition).isFile()) {
        MessageBoxResFmt(TextCannotOpen, {QString(u"'"_s + definition + u"'"_s)}, TextCaption, mtError);
        return;
    }
    const TUlvarImportResult result =
        FExchange->ImportFieldMeasurements(FNode.Objects(), descriptor, fileName, folder);
    // Stored before the test for lines, so an import that reports none opens no protocol window
    // but still replaces the previous result.
    FLastProtocol = result.Lines;
    if (!result.Lines.isEmpty())
        ShowProtocolList(result.Lines, LocalizedString(TextProtocol), LocalizedString(TextCaption), -1, -1,
                         LocalizedString(8619));
}
