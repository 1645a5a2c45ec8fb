/*
 * Runs a dictionary comparison against a table of a database the user picks. AcceptWOMClass lists
 * the database names, a click on one makes it the source and lists its tables, and ButtonOKClick
 * runs the comparison and closes the window. FQuellDB holds the source and FOpenedHere tells
 * whether this window opened it; ReleaseSource uses both and has to run before the source changes
 * or the window goes away.
 */
#include "agency/ui/TKWEPDictDlg.h"
#include "agency/ui/AgencyWindowHead.h"

#include "agency/dictionaries/TKWEPDictionaryComparison.h"
#include "agency/ui/TSEP3DictDlg.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace KWEPDictDlgDetail {

constexpr uint16_t TextCaption = 2627;
constexpr uint16_t TextHelp = 2628;
constexpr uint16_t TextDatabase = 2054;
constexpr uint16_t TextTables = 1137;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t HintOK = 11437;
constexpr int CommandImage = 71;

} // namespace KWEPDictDlgDetail

TKWEPDictDlg::TKWEPDictDlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace KWEPDictDlgDetail;
    resize(520, 460);
    auto* layout = new QVBoxLayout(this);
    FLBHelp = AddAgencyWindowHead(*this, *layout, CommandImage, FMethodIcon);
    FLBDB = new TBorlexLabel(this);
    FLBDB->setObjectName(u"LBDB"_s);
    layout->addWidget(FLBDB);
    FDBListView = new TBorlexListView(this);
    FDBListView->setObjectName(u"DBListView"_s);
    FDBListView->setColumnCount(1);
    FDBListView->header()->hide();
    FDBListView->setRootIsDecorated(false);
    FDBListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(FDBListView, 1);
    FLBTB = new TBorlexLabel(this);
    FLBTB->setObjectName(u"LBTB"_s);
    layout->addWidget(FLBTB);
    FTabList = new TBorlexListBox(this);
    FTabList->setObjectName(u"TabList"_s);
    layout->addWidget(FTabList, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK =
        AddTextButton(this, buttons, u"ButtonOK"_s, TextOK,
                      BorlexStandardIcon(style(), QStyle::SP_DialogOkButton), LocalizedString(HintOK));
    FButtonOK->setDefault(true);
    FButtonOK->setEnabled(false);
    FButtonCancel = AddTextButton(this, buttons, u"ButtonCancel"_s, TextCancel,
                                  BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                  LocalizedString(TextCancel));
    layout->addLayout(buttons);
    // The text of the first column is the key for finding the database. A missing item gives an
    // empty name, which only releases the current source.
    connect(FDBListView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ApplicationRunGuarded([this, item] { DBListViewClick(item ? item->text(0) : QString()); });
    });
    connect(FTabList, &QListWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Covers OK, Cancel and closing by the frame alike, so the button handlers need not close the
// source themselves.
TKWEPDictDlg::~TKWEPDictDlg()
{
    ReleaseSource();
}

void TKWEPDictDlg::CreateHintsAndTags()
{
    using namespace KWEPDictDlgDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    FLBDB->SetCaption(LocalizedString(TextDatabase));
    FLBTB->SetCaption(LocalizedString(TextTables) + u':');
}

bool TKWEPDictDlg::AcceptWOMClass()
{
    if (!TSEP3DictDlg::IsDictionariesNode(WOMClass()))
        return false;
    FillDatabases();
    return true;
}

void TKWEPDictDlg::FillDatabases()
{
    // Cleared first, because each accepted node fills the list again and the names would otherwise
    // appear twice.
    FDBListView->clear();
    if (TWClass_BorlexApplication* application = BorlexApplication()) {
        TBorlexStringList names;
        // The types are bits of a mask, so databases of either type are asked for in one call.
        application->Databases()->GetDBNames(
            WDO_DataBaseTypeBit(ADO_DataBase) | WDO_DataBaseTypeBit(FDC_DataBase), false, names);
        for (int i = 0; i < names.Count(); ++i)
            FDBListView->addTopLevelItem(new QTreeWidgetItem(QStringList{names.Strings(i)}));
    }
}

// The current item can outlast its selection in Qt, hence the extra isSelected test.
void TKWEPDictDlg::SetControlStatus()
{
    FButtonOK->setEnabled(FQuellDB && FTabList->currentItem() && FTabList->currentItem()->isSelected());
}

// Closes a database only if DBListViewClick opened it, so one already in use elsewhere stays open.
// Both members are reset, which makes a second call do nothing.
void TKWEPDictDlg::ReleaseSource()
{
    if (FQuellDB && FOpenedHere)
        FQuellDB->BorlexClose();
    FQuellDB = nullptr;
    FOpenedHere = false;
}

// Releases the old source and empties the table list before looking up the new name. If the lookup
// fails, the window is left without a source and with OK disabled. A second click on the same name
// closes and reopens a database that was opened here.
void TKWEPDictDlg::DBListViewClick(const QString& databaseName)
{
    ReleaseSource();
    FTabList->clear();
    SetControlStatus();
    TWClass_BorlexApplication* application = BorlexApplication();
    TWClass_Database* database = application && !databaseName.isEmpty()
                                     ? application->Databases()->FindDataBaseItem(databaseName)
                                     : nullptr;
    if (!database || !database->WDODatabase())
        return;
    FQuellDB = database;
    if (!database->WDODatabase()->IsOpen()) {
        // The flag is set only after the open call returns. If that call throws, the database does
        // not count as opened here, and the empty table list keeps OK disabled.
        database->BorlexOpen(false, QString());
        FOpenedHere = true;
    }
    QStringList names;
    database->WDODatabase()->GetTableNames(names, false);
    FTabList->addItems(names);
    // Needed again because FQuellDB is now set; OK still waits for a table to be selected.
    SetControlStatus();
}

void TKWEPDictDlg::ButtonOKClick()
{
    using namespace KWEPDictDlgDetail;
    QListWidgetItem* table = FTabList->currentItem();
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!FQuellDB || !FQuellDB->WDODatabase() || !table || !registration)
        return;
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Without a configuration or its special functions, the descriptors are requested with false.
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    const QStringList descriptors = TKWEPDictionaryComparison::Descriptors(special && special->NetworkKWEP());
    TKWEPDictionaryComparison comparison(*registration);
    {
        // The inner block ends the progress display before the completion message appears. The
        // total is one more than the number of descriptors: 5 descriptors give 6 steps.
        TProgressActionScope progress(TextCaption, static_cast<int32_t>(descriptors.size()) + 1, false);
        // Called with a descriptor, it advances the display by one step and returns false once the
        // user has asked to abort.
        comparison.Run(*FQuellDB->WDODatabase(), table->text(), descriptors, [](const QString& descriptor) {
            ProgressAction_SetActionTxtInc(descriptor);
            return !UserAbortRequested();
        });
    }
    // The message is passed as an argument and not as the format, so a percent sign in it is shown
    // as it stands.
    MessageBoxFmt(u"%s"_s, {comparison.CompletionMessage()}, LocalizedString(TextCaption), mtInformation);
    accept();
}
