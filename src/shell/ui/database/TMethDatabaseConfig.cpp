/*
 * Shows the connection parameters of the selected database node as read-only text, one per line.
 * The constructor builds the window, and AcceptWOMClass takes the node's physical database, loads
 * the stored definition first if it is closed, and fills the memo.
 */
#include "shell/ui/database/TMethDatabaseConfig.h"

#include "database/schema/TPJO_Database.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "shell/objectmanager/TWOMDB_Database.h"

using namespace Qt::StringLiterals;

TMethDatabaseConfig::TMethDatabaseConfig(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(520, 440);
    auto* help = new TBorlexLabel(this);
    help->setObjectName(u"LBHelp"_s);
    help->setWordWrap(true);
    help->setGeometry(8, 8, 504, 36);
    FMemoParams = new TBorlexMemo(this);
    FMemoParams->setObjectName(u"MemoParams"_s);
    FMemoParams->setReadOnly(true);
    FMemoParams->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemoParams->setGeometry(8, 50, 504, 340);
    auto* close = PlaceDatabaseButton(this, u"ButtonClose"_s, 3195, 340, 402);
    auto* helpButton = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 430, 402);
    // The window only displays, so closing it is a reject and no accept path exists.
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethDatabaseConfig::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(3219));
    // The label is found by its object name, so this string must match the one set in the
    // constructor.
    if (auto* help = findChild<TBorlexLabel*>(u"LBHelp"_s))
        help->SetCaption(LocalizedString(2063));
}

bool TMethDatabaseConfig::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_Database*>(WOMClass());
    TPJO_Database* database = node ? node->PPJO_Database() : nullptr;
    // Another kind of node gives null in the cast, and a node may lack its physical database; both
    // refuse the command before the memo is touched.
    if (!database)
        return false;
    // A closed database shows the definition it would open with.
    if (!database->IsOpen()) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        database->WDO_GetIniParams(database->DatabaseName(), config ? config->BorlexIniFileName() : QString(),
                                   false);
    }
    QStringList lines;
    // Runs after the definition has been read, since the lines come from what the database object
    // holds by then. An open database skips that read and keeps the parameters it was opened with.
    database->WDO_GetConfigParams(lines);
    FMemoParams->setPlainText(lines.join(u'\n'));
    return true;
}
