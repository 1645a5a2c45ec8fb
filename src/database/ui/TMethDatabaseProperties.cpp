/*
 * Edits the view properties of one registered database and keeps them in its registry section.
 * AcceptWOMClass turns the tree node into a database through an installed hook, and AcceptDatabase
 * reads the stored values into the FOld fields and the controls. ButtonOKClick compares the
 * controls with those FOld values, writes the differences and notes in FMustRefresh that the tree
 * is out of date. ExecuteModalOK then has the node rebuilt through the second hook.
 */
#include "database/ui/TMethDatabaseProperties.h"

#include "database/schema/TPJO_Database.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TMethDatabasePropertiesDetail {

// Parent key of the database sections; the section below it is the database name held in FSection.
const QString& DatabaseKey()
{
    static const QString key = u"Database\\"_s;
    return key;
}

// Item index -> stored code: ID, Name, Alias, Date, Author.
constexpr std::array<int32_t, 5> ItemCodes{0, 1, 2, 6, 5};
// Date is the fallback in both directions: for codes without an item of their own and for item
// indexes out of range.
constexpr int DateItem = 3;

// Constant initialization makes the hook object ready before any start-up code runs, so a hook may
// be installed from another file's static initializer.
constinit TBorlexFunctionHook<TMethDatabaseProperties::TDatabaseOfNode>
    DatabaseOfNodeHook(u"TMethDatabaseProperties::SetDatabaseOfNodeHook");
const TBorlexHookRegistration DatabaseOfNodeHookRegistered(DatabaseOfNodeHook);

constinit TBorlexFunctionHook<TMethDatabaseProperties::TRefreshNode>
    RefreshNodeHook(u"TMethDatabaseProperties::SetRefreshNodeHook");
const TBorlexHookRegistration RefreshNodeHookRegistered(RefreshNodeHook);

TBorlexLabel* PlaceLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->move(x, y);
    return label;
}

TBorlexCheckBox* PlaceCheckBox(QWidget* parent, const QString& name, uint16_t textId, int y)
{
    auto* box = new TBorlexCheckBox(parent);
    box->setObjectName(name);
    box->setText(LocalizedString(textId));
    box->setGeometry(16, y, 420, 20);
    return box;
}

// Booleans are stored as 1 and 0; anything else reads as the default.
bool ReadSwitch(const QString& section, const QString& name)
{
    return ExtReg_ReadBool(DatabaseKey(), section, name, true);
}

} // namespace TMethDatabasePropertiesDetail

using namespace TMethDatabasePropertiesDetail;

TMethDatabaseProperties::TDatabaseOfNode TMethDatabaseProperties::SetDatabaseOfNodeHook(TDatabaseOfNode hook)
{
    return DatabaseOfNodeHook.Install(std::move(hook));
}

TMethDatabaseProperties::TRefreshNode TMethDatabaseProperties::SetRefreshNodeHook(TRefreshNode hook)
{
    return RefreshNodeHook.Install(std::move(hook));
}

// Maps a combo index to the stored code, for example 3 to 6 and 4 to 5. An index out of range,
// such as -1 for no selection, gives the code of Date, 6.
int32_t TMethDatabaseProperties::CodeOfItem(int itemIndex)
{
    return itemIndex >= 0 && itemIndex < int(ItemCodes.size()) ? ItemCodes[size_t(itemIndex)]
                                                               : ItemCodes[DateItem];
}

// Reverse of CodeOfItem. Codes 3, 4 and 6 give index 3, so 6 survives a round trip while 3 and 4
// come back as 6.
int TMethDatabaseProperties::ItemOfCode(int32_t code)
{
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 5:
        return 4;
    default:
        return DateItem;
    }
}

TMethDatabaseProperties::TMethDatabaseProperties(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 420);
    FLBHelp = PlaceLabel(this, u"LBHelp"_s, QString(), 8, 8);
    FLBHelp->setWordWrap(true);
    PlaceLabel(this, u"LB_Sort"_s, LocalizedStringColon(2042), 16, 48);
    FCBSort = new TBorlexCBDropDownList(this);
    FCBSort->setObjectName(u"CBSort"_s);
    FCBSort->setGeometry(200, 46, 240, 22);
    PlaceLabel(this, u"LB_Vis"_s, LocalizedString(2127), 16, 76);
    FCBVis = new TBorlexCBDropDownList(this);
    FCBVis->setObjectName(u"CBVis"_s);
    FCBVis->setGeometry(200, 74, 240, 22);
    // The order of these texts has to match ItemCodes, since only the index links an entry to its
    // code. Both combos share the list.
    for (uint16_t textId : {2050, 2051, 2052, 2053, 2810}) {
        FCBSort->addItem(LocalizedString(textId));
        FCBVis->addItem(LocalizedString(textId));
    }
    PlaceLabel(this, u"LBE"_s, LocalizedString(2807), 16, 104);
    PlaceLabel(this, u"LBWhere"_s, u"WHERE"_s, 16, 126);
    FEDWhere = new TBorlexEdit(this);
    FEDWhere->setObjectName(u"EDWhere"_s);
    FEDWhere->setMaxLength(255);
    FEDWhere->setGeometry(80, 124, 360, 21);
    PlaceLabel(this, u"LBVisS"_s, LocalizedString(2809), 16, 152);
    FEDVis = new TBorlexEdit(this);
    FEDVis->setObjectName(u"EDVis"_s);
    FEDVis->setGeometry(16, 170, 424, 21);
    FCBShowProjects = PlaceCheckBox(this, u"CB_ShowProjects"_s, 2128, 198);
    PlaceLabel(this, u"LBQueries"_s, LocalizedStringColon(2991), 16, 226);
    FCBLocTypes = PlaceCheckBox(this, u"CB_LocTypes"_s, 1982, 246);
    FCBInvTypes = PlaceCheckBox(this, u"CB_InvTypes"_s, 2992, 270);
    FCBDBAdmin = PlaceCheckBox(this, u"CB_DBAdmin"_s, 2993, 294);
    FCBADCTree = PlaceCheckBox(this, u"CB_ADCTree"_s, 3054, 318);
    FBtnOK = PlaceDatabaseButton(this, u"BtnOK"_s, 1651, 180, 380);
    FBtnOK->setDefault(true);
    FBtnCancel = PlaceDatabaseButton(this, u"BtnCancel"_s, 1652, 270, 380);
    FButtonHelp = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 360, 380);

    connect(FBtnOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // The clicked signal comes from user action and not from setChecked; the flag also keeps the
    // message away while AcceptDatabase fills the controls.
    connect(FCBDBAdmin, &QCheckBox::clicked, this, [this] {
        if (!FInHandleON)
            MessageBoxRes(2515, 2418, mtInformation);
    });
}

void TMethDatabaseProperties::CreateHintsAndTags()
{
    FLBHelp->SetCaption(LocalizedString(2419));
    setWindowTitle(LocalizedString(2417));
}

// Refuses the node when no hook is installed or the hook finds no database for it.
bool TMethDatabaseProperties::AcceptWOMClass()
{
    const TDatabaseOfNode& hook = DatabaseOfNodeHook.Current();
    TPJO_Database* database = hook ? hook(WOMClass()) : nullptr;
    return database && AcceptDatabase(database);
}

bool TMethDatabaseProperties::AcceptDatabase(TPJO_Database* database)
{
    if (!database)
        return false;
    // The pointer is kept, not owned: ButtonOKClick uses it again, so the database object has to
    // outlive the open window.
    FDbObj = database;
    // A duplicate registration keeps its view properties under its name with the suffix.
    FSection = database->DatabaseName();
    FInHandleON = true;
    // The values read from here on are the baseline for OK; a control that still equals its
    // baseline is not written.
    FOldOrder = database->RegGetPrjOrder();
    FOldVis = database->RegGetPrjVis();
    FOldWhere = database->RegGetPrjWhere();
    FOldVisDef = database->RegGetPrjVisDef();
    FOldShowPrj = ReadSwitch(FSection, u"ShowProjectList"_s);
    // A group the database hides is shown unchecked and is not read (nor written).
    FOldQLocTypes = !database->HideLocationTypes() && ReadSwitch(FSection, u"QShowLocationTypes"_s);
    FOldQInvTypes = !database->HideMesPointTypes() && ReadSwitch(FSection, u"QShowMesPointTypes"_s);
    FOldQDBAdmin = ReadSwitch(FSection, u"QShowDBConfig"_s);
    FOldQAdcTree = ReadSwitch(FSection, u"DetailsInObjectManager"_s);
    FCBSort->setCurrentIndex(ItemOfCode(FOldOrder));
    FCBVis->setCurrentIndex(ItemOfCode(FOldVis));
    FEDWhere->setText(FOldWhere);
    FEDVis->setText(FOldVisDef);
    FCBShowProjects->setChecked(FOldShowPrj);
    FCBLocTypes->setChecked(FOldQLocTypes);
    FCBInvTypes->setChecked(FOldQInvTypes);
    FCBDBAdmin->setChecked(FOldQDBAdmin);
    FCBADCTree->setChecked(FOldQAdcTree);
    // A hidden group is also disabled, so its box stays equal to the unchecked baseline and OK
    // leaves the stored switch alone.
    FCBLocTypes->setEnabled(!database->HideLocationTypes());
    FCBInvTypes->setEnabled(!database->HideMesPointTypes());
    FInHandleON = false;
    setWindowTitle(LocalizedString(2418) + u' ' + database->DatabaseName());
    return true;
}

void TMethDatabaseProperties::ButtonOKClick()
{
    if (!FDbObj)
        return;
    // The three writers share one pattern: compare with the baseline, write on a difference and
    // ask for a refresh. A stored code of 4 shows as Date, whose code is 6, so it is rewritten as
    // 6 even when the user leaves the combo alone.
    auto writeCode = [this](const QString& name, int32_t oldCode, int item) {
        // By number: a stored code the list shows as Date (3, 4) becomes the code of Date.
        if (oldCode == CodeOfItem(item))
            return;
        ExtReg_WriteInteger(DatabaseKey(), FSection, name, CodeOfItem(item));
        FMustRefresh = true;
    };
    auto writeText = [this](const QString& name, const QString& oldText, const QString& text) {
        if (oldText == text)
            return;
        ExtReg_WriteString(DatabaseKey(), FSection, name, text);
        FMustRefresh = true;
    };
    auto writeSwitch = [this](const QString& name, bool oldValue, const TBorlexCheckBox* box) {
        if (oldValue == box->isChecked())
            return;
        // Written as a number, 1 or 0, the form in which ReadSwitch expects its booleans.
        ExtReg_WriteInteger(DatabaseKey(), FSection, name, box->isChecked() ? 1 : 0);
        FMustRefresh = true;
    };
    writeCode(u"ProjectListOrder"_s, FOldOrder, FCBSort->currentIndex());
    writeCode(u"ProjectListVisual"_s, FOldVis, FCBVis->currentIndex());
    writeText(u"ProjectListWhere"_s, FOldWhere, FEDWhere->text());
    writeText(u"VisualDefinition"_s, FOldVisDef, FEDVis->text());
    writeSwitch(u"ShowProjectList"_s, FOldShowPrj, FCBShowProjects);
    writeSwitch(u"QShowLocationTypes"_s, FOldQLocTypes, FCBLocTypes);
    writeSwitch(u"QShowMesPointTypes"_s, FOldQInvTypes, FCBInvTypes);
    writeSwitch(u"QShowDBConfig"_s, FOldQDBAdmin, FCBDBAdmin);
    writeSwitch(u"DetailsInObjectManager"_s, FOldQAdcTree, FCBADCTree);
    // A closed database has no displayed children to rebuild. This has to follow the writers,
    // since each of them may set the flag.
    if (!FDbObj->IsOpen())
        FMustRefresh = false;
    accept();
}

void TMethDatabaseProperties::ExecuteModalOK(bool& treeFocus)
{
    // Needs a changed value, an installed hook and a node. The window can also be filled by
    // AcceptDatabase without a node, and then nothing is rebuilt.
    if (FMustRefresh && RefreshNodeHook.Current() && WOMClass())
        RefreshNodeHook.Current()(WOMClass());
    treeFocus = true;
}

// Puts both combos on Name, the second entry, whatever mode is passed.
void TMethDatabaseProperties::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FCBSort->setCurrentIndex(1);
    FCBVis->setCurrentIndex(1);
}
