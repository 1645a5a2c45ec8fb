/*
 * Builds and runs the window that registers a database connection or edits a registered one.
 * AcceptWOMClass picks the mode from the selected node and, when editing, loads the stored
 * definition into one of two pages that lie on the same spot. Toggling a radio button runs
 * SetPanels and SetState, which keep the visible page and the permitted choices consistent. OK
 * runs FormCheck, which leaves the name and connection string in members, then WriteRegistry,
 * which depends on them, and last updates the database list and the tree. Passwords travel apart
 * from the connection string and end in the password store.
 */
#include "shell/ui/database/TMethDatabaseCreateConnection.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/ui/DatabaseUiControls.h"
#include "database/ui/TWDOConnectionDialog.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTextButton.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "sql/connection/TWDO_ConnectionHooks.h"
#include "sql/connection/TWDO_ConnectionString.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TMethDatabaseCreateConnectionDetail {

// Parent key of the per-database sections. Reading, erasing and writing a section must all use it,
// or a rename would leave settings behind.
const QString& CCDatabaseKey()
{
    static const QString key = u"Database\\"_s;
    return key;
}

// Gives an empty name when no configuration exists, so callers need no null check of their own.
QString CCMainIniFileName()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->BorlexIniFileName() : QString();
}

// The Qt parent owns the new control and deletes it, so the raw pointers kept by the form are
// never freed by hand. The geometry is relative to that parent.
template <class T> T* CCPlace(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* control = new T(parent);
    control->setObjectName(name);
    control->setGeometry(x, y, w, h);
    return control;
}

TBorlexLabel* CCPlaceLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w)
{
    auto* label = CCPlace<TBorlexLabel>(parent, name, x, y, w, 18);
    label->SetCaption(caption);
    return label;
}

template <class T>
T* CCPlaceText(QWidget* parent, const QString& name, const QString& text, int x, int y, int w)
{
    auto* control = CCPlace<T>(parent, name, x, y, w, 24);
    control->setText(text);
    return control;
}

// The foot both pages share: the driver choice, the button choosing the main INI file with the
// label showing it, and the hint on the configuration.
struct TCCPageFoot
{
    TBorlexRadioButton* OLEDB;
    TBorlexRadioButton* FireDAC;
    TBorlexButton* IniButton;
    TBorlexLabel* IniLabel;
};

// The prefix keeps the object names of the two pages apart: "P1_" gives "P1_RB_OLEDB", "P2_" gives
// "P2_RB_OLEDB". The hint label takes its full name from the caller, because its name does not
// follow that pattern.
TCCPageFoot CCPlacePageFoot(QWidget* page, const QString& prefix, const QString& hintName)
{
    TCCPageFoot foot{};
    // The radio buttons are children of this box, so their positions count from its corner and not
    // from the page's.
    auto* driver = CCPlace<TBorlexGroupBox>(page, prefix + u"Driver"_s, 8, 176, 528, 52);
    driver->setTitle(LocalizedString(2097));
    foot.OLEDB =
        CCPlaceText<TBorlexRadioButton>(driver, prefix + u"RB_OLEDB"_s, LocalizedString(2098), 12, 22, 200);
    foot.FireDAC = CCPlaceText<TBorlexRadioButton>(driver, prefix + u"RB_FireDAC"_s, LocalizedString(2109),
                                                   260, 22, 200);
    foot.IniButton =
        CCPlaceText<TBorlexButton>(page, prefix + u"BtnIniFile"_s, LocalizedString(7671), 8, 236, 260);
    foot.IniLabel = CCPlaceLabel(page, prefix + u"LabIniFile"_s, QString(), 8, 264, 528);
    auto* hint = CCPlaceLabel(page, hintName, LocalizedString(3069), 8, 286, 528);
    hint->setWordWrap(true);
    return foot;
}

} // namespace TMethDatabaseCreateConnectionDetail

using namespace TMethDatabaseCreateConnectionDetail;

TMethDatabaseCreateConnection::TMethDatabaseCreateConnection(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(560, 470);
    FLBHelp = CCPlaceLabel(this, u"LBHelp"_s, QString(), 8, 8, 540);
    FLBHelp->setWordWrap(true);
    FGBx_Database = CCPlace<TBorlexGroupBox>(this, u"GBx_Database"_s, 8, 36, 544, 56);
    FGBx_Database->setTitle(LocalizedString(7656));
    FRdB_AccessDB =
        CCPlaceText<TBorlexRadioButton>(FGBx_Database, u"RdB_AccessDB"_s, LocalizedString(7665), 12, 22, 250);
    FRdB_ADOConnection = CCPlaceText<TBorlexRadioButton>(FGBx_Database, u"RdB_ADOConnection"_s,
                                                         LocalizedString(7666), 270, 22, 260);

    // The file page.
    FPan_AccessDB = CCPlace<TBorlexPanel>(this, u"Pan_AccessDB"_s, 8, 98, 544, 320);
    QWidget* p1 = FPan_AccessDB;
    CCPlaceLabel(p1, u"LabDBName"_s, LocalizedStringColon(7667), 8, 8, 200);
    FP1_EdtDBName = CCPlace<TBorlexEdit>(p1, u"P1_EdtDBName"_s, 210, 6, 320, 22);
    FRdB_DBSelect =
        CCPlaceText<TBorlexRadioButton>(p1, u"RdB_DBSelect"_s, LocalizedStringUpperFirst(7651), 8, 40, 250);
    FBtn_DBSelect = CCPlaceText<TBorlexButton>(p1, u"Btn_DBSelect"_s, u"..."_s, 500, 40, 30);
    SetChooseButton(FBtn_DBSelect, LocalizedString(10572));
    FLab_DBSelect = CCPlaceLabel(p1, u"Lab_DBSelect"_s, QString(), 28, 66, 500);
    // Access files cannot be written here, so the new file is always an empty SQLite database.
    FRdB_DBCreate = CCPlaceText<TBorlexRadioButton>(p1, u"RdB_DBCreate"_s, LocalizedString(9830), 8, 92, 250);
    FBtn_DBCreate = CCPlaceText<TBorlexButton>(p1, u"Btn_DBCreate"_s, u"..."_s, 500, 92, 30);
    SetChooseButton(FBtn_DBCreate, LocalizedString(10573));
    FLab_DBCreate = CCPlaceLabel(p1, u"Lab_DBCreate"_s, QString(), 28, 118, 500);
    FCBReadOnly = CCPlaceText<TBorlexCheckBox>(p1, u"CBReadOnly"_s, LocalizedString(1537), 8, 146, 500);
    const TCCPageFoot p1Foot = CCPlacePageFoot(p1, u"P1_"_s, u"LabConfigHint"_s);
    FP1_RB_OLEDB = p1Foot.OLEDB;
    FP1_RB_FireDAC = p1Foot.FireDAC;
    FP1_LabIniFile = p1Foot.IniLabel;

    // The connection-string page.
    FPan_ADOConnection = CCPlace<TBorlexPanel>(this, u"Pan_ADOConnection"_s, 8, 98, 544, 320);
    QWidget* p2 = FPan_ADOConnection;
    CCPlaceLabel(p2, u"P2_LabDBName"_s, LocalizedStringColon(7667), 8, 8, 200);
    FP2_EdtDBName = CCPlace<TBorlexEdit>(p2, u"P2_EdtDBName"_s, 210, 6, 320, 22);
    CCPlaceLabel(p2, u"P2_LabConnectionsString"_s, LocalizedStringColon(7669), 8, 40, 300);
    FP2_EdtConnectionString = CCPlace<TBorlexEdit>(p2, u"P2_EdtConnectionString"_s, 8, 60, 522, 22);
    FP2_BtnConnectionString =
        CCPlaceText<TBorlexButton>(p2, u"P2_BtnConnectionString"_s, LocalizedString(7670), 8, 90, 250);
    FP2_BtnUdl = CCPlaceText<TBorlexButton>(p2, u"P2_BtnUdl"_s, LocalizedString(3072), 270, 90, 260);
    FP2_BtnTest = CCPlaceText<TBorlexButton>(p2, u"P2_BtnTest"_s, LocalizedString(3073), 8, 120, 250);
    const TCCPageFoot p2Foot = CCPlacePageFoot(p2, u"P2_"_s, u"LabConfigHint2"_s);
    FP2_RB_OLEDB = p2Foot.OLEDB;
    FP2_RB_FireDAC = p2Foot.FireDAC;
    FP2_LabIniFile = p2Foot.IniLabel;

    FBtnOK = CCPlaceText<TBorlexButton>(this, u"BtnOK"_s, LocalizedString(1651), 290, 430, 80);
    FBtnOK->setDefault(true);
    FBtnCancel = CCPlaceText<TBorlexButton>(this, u"BtnCancel"_s, LocalizedString(1652), 380, 430, 80);
    FButtonHelp = CCPlaceText<TBorlexButton>(this, u"ButtonHelp"_s, LocalizedString(2684), 470, 430, 80);

    // Radio buttons of one choice sit in one group each; every change sets pages and states.
    auto group = [this](std::initializer_list<QAbstractButton*> buttons) {
        // An explicit group makes its buttons exclusive among themselves, whatever other radio
        // buttons share their parent.
        auto* g = new QButtonGroup(this);
        for (QAbstractButton* b : buttons) {
            g->addButton(b);
            // A switch fires toggled twice, for the button going off and for the one going on.
            // Both handlers only derive states from the current choices, so running them
            // repeatedly does no harm.
            connect(b, &QAbstractButton::toggled, this, [this] {
                SetPanels();
                SetState();
            });
        }
    };
    group({FRdB_AccessDB, FRdB_ADOConnection});
    group({FRdB_DBSelect, FRdB_DBCreate});
    group({FP1_RB_OLEDB, FP1_RB_FireDAC});
    group({FP2_RB_OLEDB, FP2_RB_FireDAC});
    connect(FBtn_DBSelect, &QPushButton::clicked, this, [this] { Btn_DBSelectClick(); });
    connect(FBtn_DBCreate, &QPushButton::clicked, this, [this] { Btn_DBCreateClick(); });
    connect(p1Foot.IniButton, &QPushButton::clicked, this, [this] { IniFileClick(FP1_LabIniFile); });
    connect(p2Foot.IniButton, &QPushButton::clicked, this, [this] { IniFileClick(FP2_LabIniFile); });
    connect(FP2_BtnConnectionString, &QPushButton::clicked, this, [this] { P2_BtnConnectionStringClick(); });
    connect(FP2_BtnUdl, &QPushButton::clicked, this, [this] { P2_BtnUdlClick(); });
    connect(FP2_BtnTest, &QPushButton::clicked, this, [this] { BtnTestClick(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Sets the two placeholder texts that IsPlaceholder compares with, and writes them into the file
// labels. It has to run before AcceptWOMClass loads a definition, as it would otherwise overwrite
// the loaded file names.
void TMethDatabaseCreateConnection::CreateHintsAndTags()
{
    FNotSelected = u'<' + LocalizedString(2454) + u'>';
    FNoConfigFile = u'<' + LocalizedString(7671) + u'>';
    for (TBorlexLabel* label : {FLab_DBSelect, FLab_DBCreate})
        label->SetCaption(FNotSelected);
    for (TBorlexLabel* label : {FP1_LabIniFile, FP2_LabIniFile})
        label->SetCaption(FNoConfigFile);
    SetTitles(FModus == Modus_Change);
}

// Takes the mode as an argument instead of reading FModus, because AcceptWOMClass calls it before
// FModus is switched to editing and the help mode sets titles without changing FModus.
void TMethDatabaseCreateConnection::SetTitles(bool editMode)
{
    setWindowTitle(LocalizedString(editMode ? 7679 : 7672));
    FLBHelp->SetCaption(LocalizedString(editMode ? 7688 : 7673));
}

// Editing has one help topic; creating has one for each page, 1072 for the file page and 1062 for
// the connection string.
int32_t TMethDatabaseCreateConnection::GetHelpID() const
{
    if (FModus == Modus_Change)
        return 575;
    return FRdB_AccessDB->isChecked() ? 1072 : 1062;
}

// Sets the starting choices of a new connection: file page, existing file, FireDAC. It belongs
// before AcceptWOMClass, whose loaded choices it would overwrite.
void TMethDatabaseCreateConnection::InitMethod()
{
    FRdB_AccessDB->setChecked(true);
    FRdB_DBSelect->setChecked(true);
    FP1_RB_FireDAC->setChecked(true);
    FP2_RB_FireDAC->setChecked(true);
    // Needed although the buttons are connected: setChecked on a button that is already checked
    // emits no signal, so a repeated call would leave pages and states as they were.
    SetPanels();
    SetState();
}

// Both panels have the same geometry, so exactly one may be visible; the second condition is the
// plain negation of the first.
void TMethDatabaseCreateConnection::SetPanels()
{
    FPan_AccessDB->setVisible(FRdB_AccessDB->isChecked());
    FPan_ADOConnection->setVisible(!FRdB_AccessDB->isChecked());
}

// Derives the enabled states from the radio buttons and the file of the chosen option. With no
// file, both drivers and the read-only box are free. With "a.mdb", read-only is checked and locked
// and both drivers stay available. With "a.db", OLEDB is disabled and FireDAC is selected. Labels
// emit nothing when their caption changes, so code that sets a file must call this itself.
void TMethDatabaseCreateConnection::SetState()
{
    FBtn_DBSelect->setEnabled(FRdB_DBSelect->isChecked());
    FBtn_DBCreate->setEnabled(!FRdB_DBSelect->isChecked());
    FP2_BtnUdl->setEnabled(!FP2_RB_FireDAC->isChecked());
    // An Access file is only ever read; a SQLite file only has the FireDAC form.
    const QString file = FRdB_DBSelect->isChecked() ? FLab_DBSelect->text() : FLab_DBCreate->text();
    const bool access = !IsPlaceholder(file) && IsAccessFile(file);
    const bool fileChosen = !IsPlaceholder(file);
    if (access)
        FCBReadOnly->setChecked(true);
    FCBReadOnly->setEnabled(!access);
    FP1_RB_OLEDB->setEnabled(!fileChosen || access);
    // This may fire toggled and enter SetState again. The nested call finds FireDAC already
    // checked, emits nothing more, and the recursion ends there.
    if (fileChosen && !access)
        FP1_RB_FireDAC->setChecked(true);
}

// The placeholders are enclosed in < and >, which Windows does not allow in file names, so a real
// path there cannot be mistaken for one. Empty text counts too, which covers labels not yet
// filled.
bool TMethDatabaseCreateConnection::IsPlaceholder(const QString& text) const
{
    return text.isEmpty() || text == FNotSelected || text == FNoConfigFile;
}

// Judges by the last extension only, ignoring case; the file is not opened. "D:/x.MDB" is an
// Access file, "x.mdb.db" is not, since its suffix is "db".
bool TMethDatabaseCreateConnection::IsAccessFile(const QString& fileName) const
{
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(u"mdb"_s, Qt::CaseInsensitive) == 0 ||
           suffix.compare(u"accdb"_s, Qt::CaseInsensitive) == 0;
}

// Chooses the mode from the node's type: the databases root creates, a database node edits. Any
// other node, or one without its database objects, is refused before a member or control changes.
bool TMethDatabaseCreateConnection::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (auto* root = dynamic_cast<TWOMDB_Databases*>(node)) {
        BorlexConfigDatabase().IgnoreDefaultDatabase = true;
        root->Expand();
        FModus = Modus_Create;
        // Kept for BtnOKClick, which adds the new node below it. FDBNode is filled only then.
        FDBTree = root;
        SetTitles(false);
        return true;
    }
    auto* databaseNode = dynamic_cast<TWOMDB_Database*>(node);
    if (!databaseNode || !databaseNode->Database() || !databaseNode->PPJO_Database())
        return false;
    FDBNode = databaseNode;
    FDataBase = databaseNode->Database();
    TPJO_Database& physical = *databaseNode->PPJO_Database();
    FDBBefore = physical.DatabaseName();
    // FDBBefore is the name shown, FOriName the one the settings are stored under. For a duplicate
    // the shown name has a bracketed part that is cut off: "Plant [2]" gives "Plant". A name that
    // is no duplicate keeps its brackets, as they belong to it.
    FOriName = FDataBase->DuplicateName ? FDBBefore.section(u'[', 0, 0).trimmed() : FDBBefore;
    FP1_EdtDBName->setText(FDBBefore);
    FP2_EdtDBName->setText(FDBBefore);
    physical.WDO_GetIniParams(FOriName, CCMainIniFileName(), false);
    const bool oledb = physical.BorlexDBType() == ADO_DataBase;
    // Both pages receive the same driver, so changing the page while editing does not change the
    // driver unnoticed.
    FP1_RB_OLEDB->setChecked(oledb);
    FP1_RB_FireDAC->setChecked(!oledb);
    FP2_RB_OLEDB->setChecked(oledb);
    FP2_RB_FireDAC->setChecked(!oledb);
    if (physical.WDO_IsDesktopDataBase(CCMainIniFileName())) {
        FRdB_AccessDB->setChecked(true);
        // A registered file exists as a choice already, so it appears under the option for
        // existing files even if this window once created it.
        FRdB_DBSelect->setChecked(true);
        FLab_DBSelect->SetCaption(physical.DesktopDBFileName());
        FLab_DBSelect->setToolTip(physical.DesktopDBFileName());
        FCBReadOnly->setChecked(physical.ConnectReadOnly());
        if (!physical.DBConfigFile().isEmpty())
            FP1_LabIniFile->SetCaption(physical.DBConfigFile());
    } else {
        FRdB_ADOConnection->setChecked(true);
        // The stored string carries no password; a "CryptPwd:" one of older settings stays hidden.
        FP2_EdtConnectionString->setText(
            WDO_RemoveConnectionStringItem(physical.DatabaseConnectionString(), u"Password"_s));
        if (!physical.DBConfigFile().isEmpty())
            FP2_LabIniFile->SetCaption(physical.DBConfigFile());
    }
    // The captions were set after the radio buttons had fired, so the states must be worked out
    // once more with the file now shown.
    SetPanels();
    SetState();
    SetTitles(true);
    FModus = Modus_Change;
    return true;
}

// Returns false in every case, so a check can report and fail in one return statement. The focus
// is set after the message, which would otherwise take it away again.
bool TMethDatabaseCreateConnection::FailCheck(uint16_t textId, QWidget* focus, TMsgDlgType type)
{
    MessageBoxRes(textId, FModus == Modus_Change ? 7679 : 7672, type);
    if (focus)
        focus->setFocus();
    return false;
}

// Stores the trimmed name in FDBName, which WriteRegistry, BtnOKClick and BtnTestClick then use.
// The value is set before the checks, so it holds a valid name only after a true result.
bool TMethDatabaseCreateConnection::CheckName(TBorlexEdit* edit)
{
    const uint16_t caption = FModus == Modus_Change ? 7679 : 7672;
    FDBName = edit->text().trimmed();
    if (FDBName.isEmpty())
        return FailCheck(7668, edit);
    // "\" would make a deeper registry key, ":" breaks the stored project references.
    if (FDBName.contains(u'\\') || FDBName.contains(u':')) {
        MessageBoxResFmt(3071, {u"\\:"_s}, caption, mtInformation);
        edit->setFocus();
        return false;
    }
    const TWClass_Databases* databases = BorlexApplication() ? BorlexApplication()->Databases() : nullptr;
    // While editing, an unchanged name would find the database itself, so only a changed one is
    // looked up. When creating, any hit is a clash.
    if ((FModus == Modus_Create || FDBName != FDBBefore) && databases && databases->FindDataBase(FDBName))
        return FailCheck(7682, edit);
    // A duplicate has to get a new name: leaving "Plant [2]" as it is would save the shown name,
    // which is not the name of its settings.
    if (FModus == Modus_Change && FDataBase && FDataBase->DuplicateName && FDBName == FDBBefore)
        return FailCheck(3012, edit);
    return true;
}

// Must succeed before WriteRegistry or the test, as it fills FDBName and, on the connection-string
// page, FEnterpriseCon. Only the visible page is checked; entries on the hidden one neither block
// nor count.
bool TMethDatabaseCreateConnection::FormCheck()
{
    FDBName.clear();
    if (FRdB_AccessDB->isChecked()) {
        if (!CheckName(FP1_EdtDBName))
            return false;
        // A label takes no typing, so the focus goes to the button that chooses the file.
        if (FRdB_DBSelect->isChecked() && IsPlaceholder(FLab_DBSelect->text()))
            return FailCheck(7659, FBtn_DBSelect);
        if (FRdB_DBCreate->isChecked() && IsPlaceholder(FLab_DBCreate->text()))
            return FailCheck(7660, FBtn_DBCreate);
        return true;
    }
    if (!CheckName(FP2_EdtDBName))
        return false;
    FEnterpriseCon = FP2_EdtConnectionString->text().trimmed();
    if (FEnterpriseCon.isEmpty())
        return FailCheck(3068, FP2_EdtConnectionString);
    return true;
}

// Builds the connection from the visible page, moves a renamed section, takes the password out and
// writes the rest. A writable "C:/d/a.db" becomes "DriverID=SQLite;Database=C:/d/a.db" with the
// FireDAC kind. The returned kind tells the caller which of the two stored strings is in use.
TWDO_DataBaseType TMethDatabaseCreateConnection::WriteRegistry()
{
    TWDO_DataBaseType dbType = ADO_DataBase;
    QString connection;
    QString configFile;
    if (FRdB_AccessDB->isChecked()) {
        const QString file = FRdB_DBSelect->isChecked() ? FLab_DBSelect->text() : FLab_DBCreate->text();
        // An Access file is read-only here whatever the box says, so the rule does not depend on
        // SetState having run.
        const bool readOnly = FCBReadOnly->isChecked() || IsAccessFile(file);
        // OLEDB counts only together with an Access file; a SQLite file takes the FireDAC branch
        // even if OLEDB were checked.
        if (FP1_RB_OLEDB->isChecked() && IsAccessFile(file)) {
            connection = ADOConnectionStringForFile(file, QString());
            if (readOnly)
                connection = WDO_SetConnectionStringItem(connection, u"MODE"_s, u"Share Deny Write"_s);
        } else {
            dbType = FDC_DataBase;
            connection = IsAccessFile(file) ? FireDACConnectionStringForFile(file)
                                            : u"DriverID=SQLite;Database="_s + file;
            if (readOnly)
                connection = WDO_SetConnectionStringItem(connection, u"ReadOnly"_s, u"True"_s);
        }
        if (!IsPlaceholder(FP1_LabIniFile->text()))
            configFile = FP1_LabIniFile->text();
    } else {
        connection = FEnterpriseCon;
        if (!IsPlaceholder(FP2_LabIniFile->text()))
            configFile = FP2_LabIniFile->text();
        if (FP2_RB_FireDAC->isChecked())
            dbType = FDC_DataBase;
    }
    // The comparison uses the stored name, not the shown one, so a duplicate's section is found.
    // Its values are read before the section is erased and then written under the new name, which
    // also carries over values this window does not edit.
    if (FModus == Modus_Change && FDBName != FOriName) {
        QStringList values;
        ReadRegistrySection(CCDatabaseKey(), FOriName, values);
        Ext_RegEraseSection(CCDatabaseKey(), FOriName);
        WriteRegistrySection(CCDatabaseKey(), FDBName, values);
        // The password kept for the old name goes with the connection.
        QString stored;
        // A password typed in this window wins over the one stored under the old name.
        if (FPassword.isEmpty() && WDO_ReadStoredPassword(FOriName, stored))
            FPassword = stored;
        // CheckName has made sure that the new name is not in the list, so the mark no longer
        // applies.
        if (FDataBase)
            FDataBase->DuplicateName = false;
    }
    // A password never goes into the settings file: a typed one moves to the secret store (a
    // scrambled "CryptPwd:" one of older settings is no plain text and stays).
    const QString typed = WDO_ConnectionStringItem(connection, u"Password"_s);
    if (!typed.isEmpty() && !typed.startsWith(u"CryptPwd:"_s)) {
        // A password inside the string also replaces one from the connection editor or the old
        // name, since it is what the user sees in the edit.
        FPassword = typed;
        connection = WDO_RemoveConnectionStringItem(connection, u"Password"_s);
    }
    // Stored under the new name, after a possible rename. Without a password at hand the store is
    // left untouched.
    if (!FPassword.isEmpty())
        WDO_StorePassword(FDBName, FPassword);
    const bool fireDAC = dbType == FDC_DataBase;
    // Both strings are written each time, the unused one empty. After a change from OLEDB to
    // FireDAC no old ADO string remains beside the new one.
    ExtReg_WriteString(CCDatabaseKey(), FDBName, u"FireDACConnection"_s, fireDAC ? connection : QString());
    ExtReg_WriteString(CCDatabaseKey(), FDBName, u"ADOConnection"_s, fireDAC ? QString() : connection);
    ExtReg_WriteString(CCDatabaseKey(), FDBName, u"DBConfigFile"_s, configFile);
    return dbType;
}

// A failed check leaves the window open with nothing written. Otherwise the settings are written
// first, then the objects in memory follow, and accept comes last.
void TMethDatabaseCreateConnection::BtnOKClick()
{
    if (!FormCheck())
        return;
    TWClass_Databases* databases = BorlexApplication() ? BorlexApplication()->Databases() : nullptr;
    if (FModus == Modus_Change) {
        const TWDO_DataBaseType dbType = WriteRegistry();
        // The list still knows the database by its previous name at this point, so the search uses
        // FDBBefore and has to come before the renaming below.
        TWClass_Database* database = databases ? databases->FindDataBaseItem(FDBBefore) : FDataBase;
        if (database) {
            TPJO_Database* physical = database->WDODatabase();
            if (FDBName != FDBBefore) {
                physical->SetDatabaseName(FDBName);
                // Both the physical database and the database item get the name before the node is
                // told to refresh its caption.
                database->SetPVString(1, FDBName);
                if (FDBNode)
                    FDBNode->TreeViewUI_RefreshNodeName();
            }
            // The defaults of a definition: the next open first tries without the login dialog.
            physical->SetUserName(u" "_s);
            physical->SetPassword(u" "_s);
            physical->SetBorlexDBType(dbType);
            if (FDBNode)
                FDBNode->TreeViewUI_RefreshImage();
        }
        MessageBoxResFmt(3075, {FDBName}, 7679, mtInformation);
    } else {
        const TWDO_DataBaseType dbType = WriteRegistry();
        if (databases) {
            // The call passes only kind and name, no connection string; that has already gone into
            // the registry through WriteRegistry.
            const qsizetype index = databases->AddDatabase(dbType, FDBName, QString(), true);
            if (FDBTree)
                FDBNode = FDBTree->AddNewDB(index);
        }
        MessageBoxResFmt(3070, {FDBName}, 7672, mtInformation);
    }
    accept();
}

// Selects the edited node or the one BtnOKClick has just added. Without a tree root no node was
// added, and only the focus moves to the tree.
void TMethDatabaseCreateConnection::ExecuteModalOK(bool& treeFocus)
{
    if (FDBNode)
        FDBNode->TreeViewUI_SelectNode();
    treeFocus = true;
}

// Tries the connection with a temporary database object, so neither the registry nor the
// registered database changes. If opening raises, the success message is not reached.
void TMethDatabaseCreateConnection::BtnTestClick()
{
    if (!FormCheck())
        return;
    const TWDO_DataBaseType kind = FP2_RB_OLEDB->isChecked() ? ADO_DataBase : FDC_DataBase;
    TWDODatabase test(kind, FDBName);
    QString connection = FEnterpriseCon;
    // Works on a copy, so the password does not appear in the edit. One written in the string
    // itself takes precedence over the one kept from the editor.
    if (!FPassword.isEmpty() && !WDO_ConnectionStringHasItem(connection, u"Password"_s))
        connection = WDO_SetConnectionStringItem(connection, u"Password"_s, FPassword);
    const QString configFile = IsPlaceholder(FP2_LabIniFile->text()) ? QString() : FP2_LabIniFile->text();
    // The connection closes with the object, also when the open raises. A password that neither the
    // connection editor nor the secret store gives is asked for, as the login does.
    test.WDO_OpenConnection(connection, configFile, false);
    // Closes before the message appears, so the connection is not held open while the user reads
    // it.
    test.WDO_CloseDataBase();
    MessageBoxRes(3074, 3073, mtInformation);
}

void TMethDatabaseCreateConnection::SelectDatabaseFile(const QString& fileName)
{
    FRdB_DBSelect->setChecked(true);
    // Paths are kept with forward slashes: on Windows "C:\d\a.db" is shown and later stored as
    // "C:/d/a.db".
    FLab_DBSelect->SetCaption(QDir::fromNativeSeparators(fileName));
    FLab_DBSelect->setToolTip(FLab_DBSelect->text());
    // Called directly because the radio button may have been checked already, and if it did fire,
    // the label still held the former file.
    SetState();
}

// The file is created at once, not on OK, so it remains on disk when the window is cancelled.
void TMethDatabaseCreateConnection::CreateSQLiteFile(const QString& fileName)
{
    // Resets the label first: should the creation raise, the page shows no file and FormCheck
    // refuses it, instead of keeping an earlier choice.
    FLab_DBCreate->SetCaption(FNotSelected);
    CreateEmptySQLiteFile(fileName);
    FRdB_DBCreate->setChecked(true);
    FLab_DBCreate->SetCaption(QDir::fromNativeSeparators(fileName));
    FLab_DBCreate->setToolTip(FLab_DBCreate->text());
    SetState();
}

void TMethDatabaseCreateConnection::SetConfigFile(const QString& fileName)
{
    TBorlexLabel* label = FRdB_AccessDB->isChecked() ? FP1_LabIniFile : FP2_LabIniFile;
    // An empty name brings the placeholder back, which WriteRegistry stores as an empty entry; the
    // tooltip just becomes empty.
    label->SetCaption(fileName.isEmpty() ? FNoConfigFile : fileName);
    label->setToolTip(fileName);
}

void TMethDatabaseCreateConnection::SetConnection(const QString& connectionString, const QString& password)
{
    FP2_EdtConnectionString->setText(connectionString);
    // Replaced even by an empty password, so one typed for a former connection is not used with
    // the new string.
    FPassword = password;
}

void TMethDatabaseCreateConnection::Btn_DBSelectClick()
{
    QString fileName = IsPlaceholder(FLab_DBSelect->text()) ? QString() : FLab_DBSelect->text();
    // The program's own databases are SQLite files: their filter comes first, Access files after.
    if (ExecuteOpenDialog({u"SQLite|*.db;*.sqlite;*.sqlite3"_s, LocalizedString(8197)}, fileName))
        SelectDatabaseFile(fileName);
}

void TMethDatabaseCreateConnection::Btn_DBCreateClick()
{
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(9830) + u"|*.db"_s, fileName)) {
        // Cancelling drops an earlier choice on the page; a file already created stays on disk.
        FLab_DBCreate->SetCaption(FNotSelected);
        return;
    }
    CreateSQLiteFile(fileName);
}

// The label passed in tells which page is meant. Cancelling the dialog puts the placeholder back,
// so it also serves to remove a chosen configuration file.
void TMethDatabaseCreateConnection::IniFileClick(TBorlexLabel* label)
{
    QString fileName = IsPlaceholder(label->text()) ? QString() : label->text();
    const bool chosen = ExecuteOpenFileDialog(LocalizedString(7671) + u"|*.INI"_s, fileName);
    label->SetCaption(chosen ? fileName : FNoConfigFile);
    label->setToolTip(chosen ? fileName : QString());
}

void TMethDatabaseCreateConnection::P2_BtnConnectionStringClick()
{
    QString text = FP2_EdtConnectionString->text();
    const TWDO_DataBaseType kind = FP2_RB_OLEDB->isChecked() ? ADO_DataBase : FDC_DataBase;
    // Without a name the editor keeps the typed password for this window.
    if (TWDOConnectionDialog::Execute(QString(), kind, text))
        SetConnection(text, TWDOConnectionDialog::TakePendingPassword(text));
}

// Starts from the link file named in the string: "FILE NAME=" has 10 characters, so "FILE
// NAME=C:/a.udl" gives "C:/a.udl". Everything after the key counts as the path, and the search is
// case-sensitive. A new choice replaces the whole string; cancelling or choosing the same file
// leaves it alone.
void TMethDatabaseCreateConnection::P2_BtnUdlClick()
{
    const QString text = FP2_EdtConnectionString->text();
    const qsizetype at = text.indexOf(u"FILE NAME="_s);
    const QString start = at >= 0 ? text.mid(at + 10) : QString();
    const QString chosen = SelectUDLFile(start);
    if (!chosen.isEmpty() && chosen != start)
        FP2_EdtConnectionString->setText(u"FILE NAME="_s + chosen);
}

// Fills the window with sample entries for the help. Modes 1 and 2 show the titles for creating,
// other values those for editing, and 2 also switches to the connection-string page. FModus is
// left as it is.
void TMethDatabaseCreateConnection::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    FRdB_AccessDB->setVisible(true);
    FRdB_ADOConnection->setVisible(true);
    FP1_EdtDBName->setText(u"Borlex-Database 1"_s);
    FP2_EdtDBName->setText(u"Borlex-Database 1"_s);
    FP2_EdtConnectionString->setText(u"Provider=MSDAORA.1;Data Source=Borlex"_s);
    SetTitles(helpCtrlClassMode != 1 && helpCtrlClassMode != 2);
    if (helpCtrlClassMode == 2)
        FRdB_ADOConnection->setChecked(true);
}
