/*
 * Confirms the removal of one database connection and then takes it apart in a fixed order.
 * AcceptWOMClass has to succeed first: it stores the node, the names and the file path that
 * BtnOKClick works from. An empty FDBFile is the shared sign that there is no file to offer; it
 * decides the layout and whether DeleteDBFile can run.
 */
#include "shell/ui/database/TMethDatabaseDeleteConnection.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "shell/objectmanager/TWOMDB_Database.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TMethDatabaseDeleteConnection::TMethDatabaseDeleteConnection(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 300);
    FLBHelp = PlaceDatabaseTextRow(this, u"LBHelp"_s, QString(), 8, 36);
    PlaceDatabaseTextRow(this, u"LabDeleteConnection1"_s, LocalizedString(7680), 50);
    FLabDBName = PlaceDatabaseTextRow(this, u"LabDBName"_s, QString(), 72);
    // A bold font of its own (not a style sheet), so that the label is measured as it is drawn.
    QFont bold = FLabDBName->font();
    bold.setBold(true);
    FLabDBName->setFont(bold);
    PlaceDatabaseTextRow(this, u"LabDeleteConnection2"_s, LocalizedString(7689), 94, 54);
    FLabDeleteFile = PlaceDatabaseTextRow(this, u"LabDeleteFile"_s, LocalizedString(7683), 156);
    FLabFilename = PlaceDatabaseTextRow(this, u"LabFilename"_s, QString(), 178);
    FCBxDeleteFile = new TBorlexCheckBox(this);
    FCBxDeleteFile->setObjectName(u"CBxDeleteFile"_s);
    FCBxDeleteFile->setText(LocalizedString(7684));
    FCBxDeleteFile->setGeometry(12, 202, 436, 20);
    FBtnOK = PlaceDatabaseButton(this, u"BtnOK"_s, 1651, 190, 260);
    FBtnCancel = PlaceDatabaseButton(this, u"BtnCancel"_s, 1652, 280, 260);
    // With Cancel as the default button, a stray Enter closes the form instead of deleting.
    FBtnCancel->setDefault(true);
    FButtonHelp = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 370, 260);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethDatabaseDeleteConnection::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(7677));
    FLBHelp->SetCaption(LocalizedString(7678));
}

bool TMethDatabaseDeleteConnection::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_Database*>(WOMClass());
    // A refused node returns before any member is set, so the state from before the call stays.
    if (!node || !node->Database() || !node->PPJO_Database())
        return false;
    FDBNode = node;
    FDBName = node->Database()->DatabaseName();
    // For a duplicate the name is cut at the first '[' and trimmed, so "Plant [2]" gives "Plant".
    // Other names are taken whole, even when they contain a bracket.
    FOriName = node->Database()->DuplicateName ? FDBName.section(u'[', 0, 0).trimmed() : FDBName;
    FLabDBName->SetCaption(FDBName);
    TPJO_Database& physical = *node->PPJO_Database();
    const TWClass_BorlexConfig* config = BorlexConfig();
    physical.WDO_GetIniParams(FOriName, config ? config->BorlexIniFileName() : QString(), false);
    // A server database names its database, not a file.
    const QString iniFile = config ? config->BorlexIniFileName() : QString();
    FDBFile = physical.WDO_IsDesktopDataBase(iniFile) ? physical.DesktopDBFileName() : QString();
    if (!FDBFile.isEmpty()) {
        // File names keep their case here: an upper-cased one names another file.
        FLabFilename->SetCaption(FDBFile);
        return true;
    }
    // A server database has no file: the question goes and the window shrinks by its place.
    const int freed = FBtnOK->y() - FLabDeleteFile->y();
    for (QWidget* w : std::initializer_list<QWidget*>{FLabDeleteFile, FCBxDeleteFile, FLabFilename})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{FBtnOK, FBtnCancel, FButtonHelp})
        w->move(w->x(), FLabDeleteFile->y());
    resize(width(), height() - freed);
    return true;
}

void TMethDatabaseDeleteConnection::BtnOKClick()
{
    // Read once, so that the question here and the deletion at the end follow the same choice.
    // Without a file path the check box has no say.
    const bool deleteFile = !FDBFile.isEmpty() && FCBxDeleteFile->isChecked();
    if (deleteFile) {
        const QString question = LocalizedStringFmt(4630, {FDBFile}) + u"\r\n\r\n"_s + LocalizedString(2102);
        // Any answer but Yes returns before anything was touched and leaves the form open.
        if (MessageDialogText(question, LocalizedString(7683), {mbYes, mbNo}, mbNo, mtWarning) != mrYes)
            return;
    }
    if (FDBNode) {
        // An open database is closed before its entry goes.
        FDBNode->Close();
        // The selection moves to the parent first, so that the tree does not lose its selected
        // node when the entry is removed.
        if (TWOM_Elementar* parent = FDBNode->ParentKnoten())
            parent->TreeViewUI_SelectNode();
        FDBNode->TreeViewUI_RemoveClass();
        if (TW_Borlex* owner = FDBNode->ParentBorlex())
            owner->FreeI(FDBNode);
        // The owner has freed the node, so the pointer must not be used again; the steps below
        // work from the stored names.
        FDBNode = nullptr;
    }
    if (TWClass_BorlexApplication* application = BorlexApplication())
        application->Databases()->DeleteDataBase(FDBName);
    Ext_RegEraseSection(u"Database\\"_s, FOriName);
    // The file goes last, when the database has been closed: Windows refuses to delete a file that
    // is still held open.
    if (deleteFile)
        DeleteDBFile();
    accept();
}

void TMethDatabaseDeleteConnection::DeleteDBFile()
{
    // A file that is already gone gets its own error (7685), apart from a removal that failed
    // (7686).
    if (!QFileInfo::exists(FDBFile))
        MessageBoxRes(7685, 7677, mtError);
    else if (QFile::remove(FDBFile))
        MessageBoxRes(7687, 7677, mtInformation);
    else
        MessageBoxRes(7686, 7677, mtError);
}

// Fills the two labels that stay empty until AcceptWOMClass runs with sample text; the stored name
// and path are not changed.
void TMethDatabaseDeleteConnection::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FLabDBName->SetCaption(u"Borlex-Database 1"_s);
    FLabFilename->SetCaption(u"C:\\DATA\\BORLEX.MDB"_s);
}
