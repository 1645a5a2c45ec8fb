/*
 * Offers three independent jobs on the borehole database of the node: a statistics file of
 * petrographic codes, a recalculation of all objects and an export into another database.
 * AcceptWOMClass sets FDatabase, and each job returns without doing anything when it is null. The
 * window gathers the input and checks it, while TPESKGeothermal does the work. The filter text in
 * the memo concerns the export alone.
 */
#include "agency/ui/TMeth_PESK_Geothermie.h"

#include "agency/geothermal/TPESKGeothermal.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "database/ui/TDlg_Allg_SelectDB.h"
#include "database/model/TW_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethPESKGeothermieDetail {

// Numbers of resource texts. TextTargetDatabase serves twice, for the selection dialog and as the
// title of the error message in BTExportClick.
constexpr uint16_t TextCaption = 9270;
constexpr uint16_t TextWhere = 11880;
constexpr uint16_t TextStat = 11881;
constexpr uint16_t TextLocVars = 11882;
constexpr uint16_t TextExport = 11883;
constexpr uint16_t HintStat = 11884;
constexpr uint16_t HintClose = 11722;
constexpr uint16_t HintLocVars = 11895;
constexpr uint16_t HintExport = 11896;
constexpr uint16_t TextTargetDatabase = 2361;
constexpr uint16_t FilterCSV = 4690;

} // namespace TMethPESKGeothermieDetail

TMeth_PESK_Geothermie::TMeth_PESK_Geothermie(QWidget* parent) : TBorlexMethodForm(parent)
{
    setFixedSize(460, 330);
    auto* layout = new QVBoxLayout(this);
    FLBWhere = new TBorlexLabel(this);
    FLBWhere->setObjectName(u"LBWhere"_s);
    layout->addWidget(FLBWhere);
    FMemoWhere = new QPlainTextEdit(this);
    FMemoWhere->setObjectName(u"MemoWhere"_s);
    // The starting filter, which the user may edit. A depth of exactly 35 passes, while a GISGW of
    // 500 does not: GEOLPOS 1, S1MAXDEPTH 40 and GISGW 120 meet all four conditions, but with
    // GISGW 500 the last one fails.
    FMemoWhere->setPlainText(u"(GEOLPOS<>0) AND (S1MAXDEPTH>=35) AND (GISGW>0) AND \n(GISGW<500)"_s);
    layout->addWidget(FMemoWhere, 1);
    FBTStat = AddTextButton(this, layout, u"BTStat"_s, TMethPESKGeothermieDetail::TextStat);
    FBTLocVars = AddTextButton(this, layout, u"BTLocVars"_s, TMethPESKGeothermieDetail::TextLocVars);
    FBTExport = AddTextButton(this, layout, u"BTExport"_s, TMethPESKGeothermieDetail::TextExport);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddTextButton(this, buttons, u"ButtonOK"_s, 1659, BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton),
                              LocalizedString(TMethPESKGeothermieDetail::HintClose));
    layout->addLayout(buttons);
    connect(FBTLocVars, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BTLocVarsClick(); }); });
    connect(FBTExport, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BTExportClick(); }); });
    connect(FBTStat, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BTStatClick(); }); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { accept(); });
}

void TMeth_PESK_Geothermie::CreateHintsAndTags()
{
    using namespace TMethPESKGeothermieDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FLBWhere->SetCaption(LocalizedString(TextWhere));
    FBTStat->setToolTip(LocalizedString(HintStat));
    FBTStat->setIcon(BorlexStandardIcon(style(), QStyle::SP_FileDialogDetailedView));
    FBTLocVars->setToolTip(LocalizedString(HintLocVars));
    FBTExport->setToolTip(LocalizedString(HintExport));
    FBTLocVars->setIcon(BorlexStandardIcon(style(), QStyle::SP_BrowserReload));
    FBTExport->setIcon(BorlexStandardIcon(style(), QStyle::SP_DialogSaveButton));
}

// The window is refused for a node without a database.
bool TMeth_PESK_Geothermie::AcceptWOMClass()
{
    FDatabase = IAgencyProjectNodes::Current().DatabaseOfNode(WOMClass());
    return FDatabase != nullptr;
}

void TMeth_PESK_Geothermie::BTStatClick()
{
    QString fileName;
    // The database is tested first, so no file dialog opens without one. Cancelling the dialog
    // ends the job before anything is counted.
    if (!FDatabase ||
        !ExecuteSaveDialog({LocalizedString(TMethPESKGeothermieDetail::FilterCSV)}, fileName, u"PESKGeothermie"_s))
        return;
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    // Without the dictionary the codes go without their names.
    const TWClass_Dictionary* dictionary =
        registration ? registration->TryLoadDictionary(u"PKPETRO"_s, FDatabase) : nullptr;
    const std::vector<TPETHCount> counts = TPESKGeothermal::CountPETH(*FDatabase->WDODatabase(), dictionary);
    // The list separator is passed in rather than fixed here, so the columns of the file follow
    // what Ext_ListSeparator returns.
    TPESKGeothermal::WritePETHStatistics(counts, fileName, QString(Ext_ListSeparator()));
}

// Starts at once for the whole database, with no question beforehand.
void TMeth_PESK_Geothermie::BTLocVarsClick()
{
    if (FDatabase)
        TPESKGeothermal::RecalculateAll(*FDatabase);
}

void TMeth_PESK_Geothermie::BTExportClick()
{
    using namespace TMethPESKGeothermieDetail;
    QString name;
    TWClass_Databases* databases = ApplicationDatabases();
    // Evaluated from left to right: the selection dialog appears only when there is a source and a
    // list of databases, and cancelling it ends the export.
    if (!FDatabase || !databases || !SelectDatabaseDialog(TextTargetDatabase, name))
        return;
    // The dialog yields only a name, so the database still has to be fetched and can be missing.
    TWClass_Database* target = databases->DataBaseNeed(name);
    if (!target)
        return;
    // Tested before the export starts, so a target that already holds data is refused with a
    // message and ExportUsable is not called for it.
    if (!TPESKGeothermal::TargetEmpty(*target)) {
        MessageDialogText(LocalizedString(TPESKGeothermal::TextNotEmpty), LocalizedString(TextTargetDatabase), {mbOK},
                          mbOK, mtError);
        return;
    }
    // The memo is read at this moment, so the export uses the filter as the user last left it,
    // line breaks included.
    TPESKGeothermal::ExportUsable(*FDatabase, *target, FMemoWhere->toPlainText());
}
