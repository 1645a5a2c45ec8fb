/*
 * Implements the tree node of one database in the object manager. Expanding it opens the physical
 * database and adds the children: projects first, then the object and TWOMDB_MesPoints nodes, then
 * the documents. Close asks the document windows first and then takes all of this down again.
 * GetMethodList derives the menu from the same state, and project changes are made in the database
 * and mirrored in the nodes. FDatabase is the link behind it: without it PPJO_Database gives null,
 * which the methods test before they touch the database.
 */
#include "shell/objectmanager/TWOMDB_Database.h"
#include "agency/projects/TMIRDProjects.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOM_Hooks.h"
#include "shell/objectmanager/TWOM_WebPortalAddress.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMDB_Database, TWOM_Elementar)

namespace TWOMDBDatabaseDetail {

constexpr uint16_t TextPrepareNewDatabase = 10252; // "The database %s holds none of ... Prepare it now?"
constexpr uint16_t TextOpenDatabase = 2325;        // "Open database"
constexpr uint16_t TextCreateTables = 1925;        // "Check / Create data table"
constexpr uint16_t TextReadOnly = 4947;            // "(read-only)"
constexpr uint16_t TextFileNotWritable = 10287;    // "The database file %s cannot be written ..."

// Neither the object registry nor the project manager is there: nothing of the program's yet.
bool HoldsNoProgramTables(TPJO_Database& physical)
{
    // LOC_LOCREG is looked up under the database's table prefix, LOCPRMGR under its bare name.
    // Finding either one is enough for the database to count as prepared.
    return !physical.TableInDBExists(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) &&
           !physical.TableInDBExists(u"LOCPRMGR"_s);
}

// The database's object types are not empty: its own object-manager queries exist.
bool HasDatabaseQueries(const TPJO_Database& physical)
{
    const TWClass_ObjectTypeDefinitions* definitions = physical.DatabaseOTD();
    return definitions && definitions->ObjectTypes() && definitions->ObjectTypes()->Count() > 0;
}

} // namespace TWOMDBDatabaseDetail

QString TWOMDB_Database::GetUserClassName() const
{
    return FDatabase ? FDatabase->DatabaseName() : LocalizedString(2324);
}

int32_t TWOMDB_Database::ClassImageIndex() const
{
    const TPJO_Database* physical = PPJO_Database();
    if (!physical)
        return PR_DataSource;
    return physical->IsOpen() ? physical->OpenImageIndex() : physical->CloseImageIndex();
}

QString TWOMDB_Database::GetDetails() const
{
    // The hint carries the read-only note, so it takes precedence; the base class's text appears
    // only when there is no hint at all.
    const QString hint = GetHint();
    return hint.isEmpty() ? TWOM_Elementar::GetDetails() : hint;
}

QString TWOMDB_Database::GetHint() const
{
    const TPJO_Database* physical = PPJO_Database();
    if (!physical)
        return QString();
    // An open database that takes no change says so wherever its hint shows.
    if (physical->IsOpen() && physical->IsReadOnly())
        return physical->WOMHint().isEmpty()
                   ? LocalizedString(TWOMDBDatabaseDetail::TextReadOnly)
                   : physical->WOMHint() + u' ' + LocalizedString(TWOMDBDatabaseDetail::TextReadOnly);
    return physical->WOMHint();
}

TPJO_Database* TWOMDB_Database::PPJO_Database() const
{
    // Null both when no database is attached and when it has no physical side. A non-null result
    // therefore proves that FDatabase is set, and callers that test only this result rely on it.
    return FDatabase ? FDatabase->WDODatabase() : nullptr;
}

void TWOMDB_Database::TreeViewUI_AddChildsOnExpand()
{
    if (!FDatabase || !PPJO_Database())
        return;
    // Raised before anything is opened, so a database with a duplicate name stays closed and
    // without children.
    if (FDatabase->DuplicateName)
        throw EBorlexError::CreateRes(3012);
    TPJO_Database& physical = *PPJO_Database();
    {
        // The inner block ends the progress display before the message boxes further down can
        // appear.
        TProgressActionScope progress(2325, 2, false);
        ProgressAction_SetActionTxtInc(LocalizedString(1997));
        // Only a real opening resets the flag. Expanding a database that is already open keeps it,
        // so the offer to prepare the tables is not repeated.
        if (!physical.IsOpen())
            FPreparationAsked = false;
        FDatabase->INIT_OpenPhysicalLink();
        try {
            if (physical.DetailsInObjectManager()) {
                ProgressAction_SetActionTxtInc(LocalizedString(3054));
                physical.INFO_PrepareObjectDetails();
            }
            // Asked only after the opening, and inside the try block, so a failure while the
            // projects are read also closes the database again.
            if (physical.OneTableSetDB())
                AddProjectNodes();
        } catch (...) {
            // A failure part-way must not leave a half-filled node over an open database. The
            // children go, the link is closed and the error travels on to the caller.
            TreeViewUI_RemoveChildNodes();
            FDatabase->BorlexClose();
            throw;
        }
    }
    // The icon and the detail text both depend on whether the database is open, so they are
    // renewed as soon as it is.
    TreeViewUI_RefreshImage();
    TreeViewUI_RefreshDetailText();
    // The user did not ask for a read-only database: the opening says why it is one.
    if (physical.WDO_FileNotWritable())
        MessageDialogEx(LocalizedStringFmt(TWOMDBDatabaseDetail::TextFileNotWritable,
                                           {physical.DesktopDBFileName(), FDatabase->DatabaseName()}),
                        LocalizedString(TWOMDBDatabaseDetail::TextOpenDatabase), {mbOK}, mbOK, mtInformation,
                        -1, -1, ewpt_Center);
    // Without the single table set the database stays open but gets no child nodes, and the open
    // event below is not sent. The menu then offers little more than closing it or converting its
    // projects.
    if (!physical.OneTableSetDB()) {
        MessageDialogEx(LocalizedString(2108) + u"\r\n\r\n"_s + LocalizedString(2117), LocalizedString(2325),
                        {mbOK}, mbOK, mtWarning, -1, -1, ewpt_Center);
        return;
    }
    // Added after the projects, which gives the order that AddProjektNode later preserves by
    // inserting new projects in front of the objects node.
    if (TWOMDBDatabaseDetail::HasDatabaseQueries(physical) && !physical.HideDBSysQueries()) {
        AddChildNode<TWOMDB_Objects>();
        AddChildNode<TWOMDB_MesPoints>();
    }
    if (FDatabase->DOCUMENTS_ShowDocumentsOnNode(adcn_DataBase))
        AddDocumentsNode();
    // Sent last, when the node already has its children.
    WOMOpenMethods().DatabaseOpenEvent(FDatabase->DatabaseName());
}

bool TWOMDB_Database::GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                                     TADC_TreeEntryType& linkObjType)
{
    // The base class sets its values first. They stand when there is no database and the method
    // returns false; otherwise the fixed idents for the database itself replace them.
    TWOM_Elementar::GetADCLinkInfo(projectID, invid, readOnly, linkObjType);
    const TPJO_Database* physical = GetWDODatabase();
    if (!FDatabase || !physical)
        return false;
    projectID = u"DBDEF"_s;
    invid = u"DATABASE"_s;
    linkObjType = AdcTet_Database;
    readOnly = physical->ADCReadOnly();
    return true;
}

// Offers to create the program's tables in an open database that has none, and reopens it
// afterwards. Nothing happens for a closed database, for one opened read-only, or when the
// question was already settled since the last opening.
void TWOMDB_Database::OfferToPrepareNewDatabase()
{
    using namespace TWOMDBDatabaseDetail;
    TPJO_Database* opened = PPJO_Database();
    if (!opened || !opened->IsOpen() || FPreparationAsked || FDatabase->OpensReadOnly())
        return;
    TPJO_Database& physical = *opened;
    // Set before the tables are looked up, so both a "No" and a database that already has its
    // tables end the matter until the next opening.
    FPreparationAsked = true;
    if (!HoldsNoProgramTables(physical))
        return;
    if (MessageDialogEx(LocalizedStringFmt(TextPrepareNewDatabase, {FDatabase->DatabaseName()}),
                        LocalizedString(TextOpenDatabase), {mbYes, mbNo}, mbYes, mtConfirmation, -1, -1,
                        ewpt_Center) != mrYes)
        return;
    {
        TProgressActionScope progress(TextCreateTables, 2, false);
        ProgressAction_SetActionTxtInc(LocalizedString(TextCreateTables));
        physical.TABLES_UniquePrepareDatabase();
        physical.PRJMAN_Prepare();
    }
    // Opened again like any database of the program, with the login it has.
    const QString userName = physical.UserName();
    // User name and password are copied before the close, because the reopening below needs them
    // to log in without asking the user again.
    const QString password = physical.Password();
    FDatabase->BorlexClose();
    // The project list still reflects the state before the preparation, so it is emptied before
    // the database is opened again.
    FDatabase->ProjectList()->FreeAll();
    FDatabase->INIT_OpenPhysicalLink(userName, password, true);
    // What the prepared database holds now.
    TreeViewUI_RemoveChildNodes();
    // The old children were removed just before, so expanding starts from an empty node. The
    // database is already open here, which leaves FPreparationAsked set.
    Expand();
    TreeViewUI_RefreshImage();
}

// Closes from the inside out: document windows, project nodes, registered projects, the physical
// link and at last the child nodes. A refusal by the document windows stops it before anything has
// changed.
void TWOMDB_Database::Close()
{
    if (!CloseAllADCMethods())
        return;
    // The project nodes close while the database is still open and their nodes still exist; both
    // are gone further down.
    for (TWOMDB_Project* project : ChildNodes<TWOMDB_Project>())
        project->Close();
    if (FDatabase) {
        // The projects are removed from the registered databases by database name, before the link
        // they belong to is closed.
        if (TWClass_Databases* databases = RegisteredDatabases())
            databases->RemoveDatabaseProjects(FDatabase->DatabaseName());
        FDatabase->BorlexClose();
    }
    TreeViewUI_RemoveChildNodes();
    TreeViewUI_RefreshImage();
    TreeViewUI_RefreshDetailText();
    // The method panel needs a refresh only if this node is the selected one, since its menu
    // differs between open and closed.
    if (TreeViewUI_NodeIsSelected())
        PostBorlexMessage({womc_RefreshMethodPanel, 0, QString()});
}

bool TWOMDB_Database::CloseAllADCMethods()
{
    return WOMOpenMethods().ADCCanDatabaseClose(FDatabase ? FDatabase->DatabaseName() : QString());
}

TWOMDB_Objects* TWOMDB_Database::GetLocationsNode() const
{
    return FirstChildNode<TWOMDB_Objects>();
}

TWOMDB_MesPoints* TWOMDB_Database::GetMesPointsNode() const
{
    return FirstChildNode<TWOMDB_MesPoints>();
}

// Decides whether a plugin's database parameter fits this node. Empty, "0" and "1" fit every
// database, and "2" fits one with the single table set. Any other text is taken as a database name
// and compared ignoring case, so "rur" fits the database "RUR" and no other.
bool TWOMDB_Database::PluginDB(const TW3_PluginNodeDesc& nodeDesc) const
{
    const QString parameter = nodeDesc.GetDBParam();
    if (parameter.isEmpty() || parameter == u"0"_s || parameter == u"1"_s)
        return true;
    const TPJO_Database* physical = PPJO_Database();
    if (parameter == u"2"_s)
        return physical && physical->OneTableSetDB();
    return FDatabase && FDatabase->DatabaseName().compare(parameter, Qt::CaseInsensitive) == 0;
}

bool TWOMDB_Database::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                   const TW3_PluginNodeDesc& nodeDesc) const
{
    // Only plugin entries with node number 2 can be enabled on a database node.
    if (nodeDesc.NodeID != 2 || !PluginDB(nodeDesc))
        return false;
    const TPJO_Database* physical = PPJO_Database();
    const bool open = physical && physical->IsOpen();
    if (nodeDesc.GetMustBeOpen() && !open)
        return false;
    // Together with the test above, an entry that demands both an open and a closed database is
    // never enabled.
    return !(nodeDesc.GetMustBeClose() && open);
}

bool TWOMDB_Database::Publication_CanSendData() const
{
    TPJO_Database* physical = PPJO_Database();
    // Sending is offered only while the database is closed, the opposite of the database report
    // below, which needs it open.
    if (IsHiddenMethod(CWT_SendData) || !physical || physical->IsOpen())
        return false;
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && physical->WDO_IsDesktopDataBase(config->BorlexIniFileName()) &&
           physical->CanCopyProject();
}

bool TWOMDB_Database::Publication_CanCreateDatabaseReport() const
{
    const TPJO_Database* physical = PPJO_Database();
    return !IsHiddenMethod(CWT_CreateDatabaseReport) && physical && physical->IsOpen();
}

// Builds the menu in three stages that each end the method early: a closed database, an open one
// without the single table set, and the full menu. An entry placed after one of the returns is
// missing in the earlier states, so its position decides when it is offered.
void TWOMDB_Database::GetMethodList()
{
    AddPopupMethod(CWT_DBPropertys, LocalizedString(2416) + u"..."_s);
    const TPJO_Database* physical = PPJO_Database();
    if (!physical)
        return;
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    // Reads one switch through a member pointer and answers false when there are no special
    // functions, which spares each caller the null test.
    auto flag = [special](bool (TWClass_BorlexConfigSpecialFunctions::*read)() const) {
        return special && (special->*read)();
    };
    if (!physical->IsOpen()) {
        AddIconMethod(CWT_OpenDatabase, MI_DatabaseOpen, 2325);
        if (BorlexConfigDatabase().UserADODatabases && physical->UserRegistry()) {
            AddIconMethod(CWT_DBConnectionCreate, MI_DBConnectionEdit, 7679);
            AddIconMethod(CWT_DBConnectionDelete, MI_DBConnectionDelete, 7677);
        }
        if (Publication_CanSendData())
            AddIconMethod(CWT_Publication, MI_Publication, 2277);
        return;
    }
    if (!physical->OneTableSetDB()) {
        AddIconMethod(CWT_CloseDatabase, MI_DatabaseClose, 2326);
        // The conversion entry is left out when the user language is Russian; closing is offered
        // in either case.
        if (UserLanguage() != gstr_russian)
            AddIconMethod(CWT_ProjectConvert, MI_PrjConvert, 7798);
        return;
    }
    AddPopupMethod(CWT_DatabaseConfig, 3219);
    AddPopupMethod(CWT_Refresh, 2378);
    AddIconMethod(CWT_CloseDatabase, MI_DatabaseClose, 2326, -1, 3195);
    AddWebPortalMethods();
    // The three ways to add content exclude one another: the MIRD project manager comes first,
    // then a database with unique location idents, then ordinary projects. With unique location
    // idents but without CanAddLoc, none of the entries appears.
    if (physical->MIRDProjectManager()) {
        AddIconMethod(CWT_ProjectCreateMIRD, MI_ProjektCreate, 2313);
    } else if (physical->UniqueLocationID()) {
        if (physical->CanAddLoc()) {
            AddIconMethod(CWT_CreateLoc, MI_CreateLoc, 2318);
            // Left out while this method is already active, so it cannot be started a second time
            // from the menu.
            if (!MethodIsActive(CWT_DatabaseAddObjects))
                AddIconMethod(CWT_DatabaseAddObjects, MI_AddLocToPrj, 2393);
            AddIconMethod(CWT_ImportGeneralData, MI_ImportGeneralData, 4143);
            AddIconMethod(CWT_ImportSondis, MI_ImportSondis, 2586);
        }
    } else if (AllowPrjCreate && physical->AllowPrjCreate()) {
        AddIconMethod(CWT_ProjectCreate, MI_ProjektCreate, 2313);
    }
    const bool dataTypeManager = !physical->IsReadOnly() && physical->AllowDatTypMan();
    if (dataTypeManager)
        AddIconMethod(CWT_MesDB_DTM, MI_DatTypMan, 6208);
    // The name is put in upper case so that the two comparisons below ignore case: a database
    // called "Rur" matches as well.
    const QString upperName = physical->DatabaseName().toUpper();
    if (dataTypeManager && flag(&TWClass_BorlexConfigSpecialFunctions::NetworkPlenk) &&
        (upperName == u"RUR"_s || upperName == u"VORMAKS"_s))
        AddIconMethod(CWT_PlenkImportWst, MI_MesImport, 7125);
    // The geothermal portal's preparation, where the database's configuration asks for it.
    const QStringList& parameters = physical->ConfigParams();
    // Each line is split at its first "=". In "PeskGeothermie = 1" the key and the value are
    // trimmed and the key is compared ignoring case, so the line counts. A line without "=", one
    // that starts with it, or a value such as "01" does not.
    if (std::any_of(parameters.cbegin(), parameters.cend(), [](const QString& line) {
            const qsizetype at = line.indexOf(u'=');
            return at > 0 && line.left(at).trimmed().compare(u"PESKGEOTHERMIE"_s, Qt::CaseInsensitive) == 0 &&
                   line.mid(at + 1).trimmed() == u"1"_s;
        }))
        AddIconMethod(CWT_PESK_Geothermie, MI_CheckAndCalc, 9270);
    // Copying all projects makes sense only where projects are kept apart, so a database with
    // unique location idents does not get it.
    if (physical->CanCopyProject() && !physical->UniqueLocationID())
        AddIconMethod(CWT_ProjectCopyAll, MI_DBCopy, 2558);
    if (GetDatabase() && GetDatabase()->DOCUMENTS_AllowOnNode(adcn_DataBase))
        AddIconMethod(CWT_ADCManager, MI_Docs, 2843);
    // Needs four things at once: the network switch, the right to add locations, the creation
    // procedure "KRUV" and the registry value ShowProjectList, which counts as on when it is not
    // set.
    if (flag(&TWClass_BorlexConfigSpecialFunctions::NetworkPESKB) && physical->CanAddLoc() &&
        physical->LocCreateProc().compare(u"KRUV"_s, Qt::CaseInsensitive) == 0 &&
        ExtReg_ReadBool(u"Database\\"_s, physical->DatabaseName(), u"ShowProjectList"_s, true))
        AddIconMethod(CWT_KRUVIMPEXT, MI_AddLocToPrj, 9016);
    if (flag(&TWClass_BorlexConfigSpecialFunctions::DBSep3Convert))
        AddIconMethod(CWT_ImportQueries, MI_ExportSEP, 2450);
    if (flag(&TWClass_BorlexConfigSpecialFunctions::NetworkPlenk))
        AddIconMethod(CWT_SurferISOLine, MI_Isolines, 3757);
    AddIconMethod(CWT_VEZO_ChooseMap, MI_MapInWindow, 4933);
    AddIconMethod(CWT_Publication, MI_Publication, 2277);
}

void TWOMDB_Database::AddWebPortalMethods()
{
    const TPJO_Database* physical = PPJO_Database();
    const QString address = physical ? physical->WebPortalDatabase() : QString();
    // No address means no portal entry; this also covers a node without a database.
    if (address.isEmpty())
        return;
    AddWebPortalMethod(
        TWOM_WebPortalAddress::AssignUserParams(address, TWOM_WebPortalAddress::OwnerSettings(physical)),
        QString());
}

// ---- Projects

bool TWOMDB_Database::AddProjectNodes()
{
    TPJO_Database* physical = PPJO_Database();
    if (!physical)
        return false;
    if (physical->MIRDProjectManager()) {
        // The agency's list is no project register: its rows become query nodes of their objects.
        const QList<TMIRDProjectEntry> projects = TMIRDProjects(*physical).ListProjects();
        for (const TMIRDProjectEntry& project : projects)
            AddMIRDProject(project.Number, static_cast<uint32_t>(project.Option), project.Name);
        return !projects.isEmpty();
    }
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    physical->PRJMAN_ReadProjectList(*list, false, IgnoreWhere);
    // One node per entry, in the order in which the list was read. The list is dropped at the end
    // of the method.
    for (qsizetype i = 0; i < list->Count(); ++i)
        AddProjektNode(*list->Item(i));
    return list->Count() > 0;
}

TWOMDB_Project* TWOMDB_Database::AddProjektNode(const TWClass_ProjectParams& params)
{
    // Projects belong in front of the objects node. With the children P1, P2, Objects, a new
    // project goes in at index 2 and Objects moves to 3. Without an objects node the project is
    // simply appended.
    TW_Borlex* before = GetLocationsNode();
    TWOMDB_Project* node = nullptr;
    if (before) {
        node = static_cast<TWOMDB_Project*>(
            InsertClassToCollection(IndexOf(before), TWOMDB_Project::StaticClass()));
    } else {
        node = AddClassToCollection<TWOMDB_Project>();
    }
    // The node takes the parameters into its own object, because the callers pass entries of lists
    // or objects that they release soon afterwards.
    node->ProjectParams()->AssignClass(&params);
    // The collection and the visible tree are separate, so the same position has to be used in
    // both or they drift apart.
    if (before)
        TreeViewUI_InsertChildNode(before, node);
    else
        TreeViewUI_AddChildNode(node);
    return node;
}

// Shows an agency project as a query node rather than a project node. The query goes into a
// definition and the definition into the node, so the node ends up owning both and nothing has to
// be freed here.
TWOMDB_ObjectQuery* TWOMDB_Database::AddMIRDProject(int32_t projectNumber, uint32_t option,
                                                   const QString& projectName)
{
    TPJO_Database* physical = PPJO_Database();
    if (!physical)
        return nullptr;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitMIRDProjectQuery(projectNumber, physical->OneTableSetPrefix(), u".LONGNAME"_s);
    auto definition = std::make_unique<TPJO_PrjDefObj>();
    // The definition is built in memory and not added to the database here, so it carries -1 as
    // its ident.
    definition->Obj_Ident = -1;
    definition->Obj_Desc = QString::number(projectNumber);
    definition->Obj_Name = projectName;
    definition->Obj_EnhDesc = u"$MIRDPRJQUERY"_s;
    definition->Obj_Opt = option;
    // The query pointer is empty after this move, so everything that sets up the query has to come
    // before it.
    definition->Obj_TWData = std::move(query);
    auto* node = AddClassToCollection<TWOMDB_ObjectQuery>();
    node->QueryImageIndex = PR_Query;
    node->SetOwnedPrjDefObj(std::move(definition));
    TreeViewUI_AddChildNode(node);
    return node;
}

TWOMDB_Project* TWOMDB_Database::SearchProjektKnoten(const QString& projectID) const
{
    for (TWOMDB_Project* node : ChildNodes<TWOMDB_Project>()) {
        // The comparison is exact, including case, and only nodes already in the tree are
        // searched. ProjektNeeded can also add a missing one.
        if (node->ProjectParams()->PrjID() == projectID)
            return node;
    }
    return nullptr;
}

TWOMDB_Project* TWOMDB_Database::SearchProjektKnotenByAlias(const QString& alias) const
{
    for (TWOMDB_Project* node : ChildNodes<TWOMDB_Project>()) {
        // The first match wins if several projects share an alias.
        if (node->ProjectParams()->PrjAlias() == alias)
            return node;
    }
    return nullptr;
}

// Returns the expanded node of a project, or raises an error naming the ident; it never returns
// null. If the project list is switched off for this database, the tree may lack the node, so the
// list is read here and just the wanted project is added.
TWOMDB_Project* TWOMDB_Database::ProjektNeeded(const QString& projectID)
{
    TWOMDB_Project* node = SearchProjektKnoten(projectID);
    TPJO_Database* physical = PPJO_Database();
    if (!node && physical &&
        !ExtReg_ReadBool(u"Database\\"_s, physical->DatabaseName(), u"ShowProjectList"_s, true)) {
        auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
        physical->PRJMAN_ReadProjectList(*list, true, true);
        for (qsizetype i = 0; i < list->Count(); ++i) {
            if (list->Item(i)->PrjID() == projectID) {
                AddProjektNode(*list->Item(i));
                break;
            }
        }
        // Searched again instead of keeping the added node, so a project found in neither place
        // falls through to the error below.
        node = SearchProjektKnoten(projectID);
    }
    if (!node)
        throw EBorlexError::CreateResFmt(2466, {projectID});
    node->Expand();
    return node;
}

bool TWOMDB_Database::CreateProject(const QString& projectID, const QString& projectName,
                                    const QString& projectAuthor, const QString& projectAlias,
                                    const QString& projectReport, const QString& projectTitle,
                                    const QString& projectClient, const QString& projectGeoPos,
                                    const QString& projectCUWAClient, const QString& projectCUWAContractor,
                                    const QString& projectCUWALTP, bool imperialUnits, QString& errorMessage)
{
    TPJO_Database* physical = PPJO_Database();
    if (!physical || !FDatabase)
        return false;
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    // The text arguments go over in a different order from this method's own parameters. All are
    // strings, so the compiler would not notice two of them swapped. A refusal returns false, with
    // errorMessage available to the caller and nothing created yet.
    if (!physical->PRJMAN_PrepareProjectParams(*params, projectID, errorMessage, imperialUnits,
                                               projectCUWALTP, projectCUWAContractor, projectCUWAClient,
                                               projectGeoPos, projectClient, projectTitle, projectReport,
                                               projectAlias, projectAuthor, projectName))
        return false;
    // The project is created in the database first; if that raises an error, no node for it
    // appears in the tree.
    FDatabase->PROJECT_Create(*params);
    TWOMDB_Project* node = AddProjektNode(*params);
    node->TreeViewUI_SelectNode();
    node->Expand();
    return true;
}

bool TWOMDB_Database::CreateProject(const QString& projectName, const QString& projectAuthor)
{
    QString errorMessage;
    // The short form leaves the ident and the other texts empty, uses metric units and drops the
    // error message, so its caller learns only whether it worked.
    return CreateProject(QString(), projectName, projectAuthor, QString(), QString(), QString(), QString(),
                         QString(), QString(), QString(), QString(), false, errorMessage);
}

void TWOMDB_Database::DeleteProject(TWOMDB_Project* projectNode)
{
    if (!projectNode || !FDatabase)
        return;
    // The parameters are copied because the deletion in the database still needs them after the
    // project's node and its database side have been closed.
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->AssignClass(projectNode->ProjectParams());
    // The document windows let the project's documents go, and no node outside the project
    // (a group of the database) keeps showing its objects.
    WOMOpenMethods().ADCProjectDelete(FDatabase->DatabaseName(), params->PrjID());
    projectNode->Close();
    // -1 stands for every object of the project, as opposed to a single location.
    ObjectWasDeleted(params->PrjID(), -1);
    FDatabase->PROJECT_Close(params->PrjID());
    FDatabase->PROJECT_Delete(*params);
    projectNode->DeleteFromHistory();
    // The selection moves to the database before the project's node disappears from the tree.
    TreeViewUI_SelectNode();
    projectNode->TreeViewUI_RemoveClass();
    // The node itself goes last, since the steps above still use it. Callers must not touch
    // projectNode after this.
    if (TW_Borlex* owner = projectNode->ParentBorlex())
        owner->FreeI(projectNode);
}

bool TWOMDB_Database::ModifyProject(TWClass_DatabaseProject& databaseProject, const QString& projectName,
                                    const QString& projectAuthor, const QString& projectAlias,
                                    const QString& projectReport, const QString& projectTitle,
                                    const QString& projectClient, const QString& projectGeoPos,
                                    const QString& projectCUWAClient, const QString& projectCUWAContractor,
                                    const QString& projectCUWALTP, QString& errorMessage)
{
    TPJO_Database* physical = PPJO_Database();
    TWClass_ProjectParams* params = databaseProject.ProjectParams();
    if (!physical || !FDatabase || !params)
        return false;
    const QString projectID = params->PrjID();
    {
        // The check alone; its fresh parameters are thrown away.
        auto scratch = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
        // Run against the project's present ident and unit setting, which this method does not
        // change. If it fails, the real parameters have not been touched yet.
        if (!physical->PRJMAN_PrepareProjectParams(
                *scratch, projectID, errorMessage, params->CreateObjectImperialUnit(), projectCUWALTP,
                projectCUWAContractor, projectCUWAClient, projectGeoPos, projectClient, projectTitle,
                projectReport, projectAlias, projectAuthor, projectName))
            return false;
    }
    params->SetPrjName(projectName);
    params->SetPrjAuthor(projectAuthor);
    params->SetPrjAlias(projectAlias);
    // The further texts are stored only for this kind of project manager; for others they pass
    // through the check and are then dropped.
    if (physical->ZERUVEProjectManager()) {
        TWClass_StringList* enhanced = params->EnhancedProjectParams();
        // Emptied first, because AddString would otherwise append a second set. The seven values
        // are kept by position, without keys, so empty ones are added too and the order must not
        // change.
        enhanced->FreeAll();
        for (const QString& field : {projectReport, projectTitle, projectClient, projectGeoPos,
                                     projectCUWAClient, projectCUWAContractor, projectCUWALTP})
            enhanced->AddString(field);
    }
    physical->PRJMAN_Prepare();
    physical->PRJMAN_HandleProjectParams(tecmd_update, *params);
    // The same project can be held in three places: the object passed in, the database's project
    // list and the tree node. All are brought to the new values, and one that is not there is
    // skipped.
    if (TWClass_ProjectParams* listed = FDatabase->ProjectList()->FindProjectParams(projectID))
        listed->AssignClass(params);
    if (TWOMDB_Project* node = SearchProjektKnoten(projectID)) {
        node->ProjectParams()->AssignClass(params);
        node->TreeViewUI_RefreshNodeName();
    }
    return true;
}

// Returns the objects node, creating it if need be, with both the database and the node itself
// expanded. The result is never null, which PrepareUniqueAddLocation relies on.
TWOMDB_Objects* TWOMDB_Database::CheckPrepareWOMDB_Objects()
{
    TWOMDB_Objects* objects = GetLocationsNode();
    if (!objects)
        objects = AddChildNode<TWOMDB_Objects>();
    TreeViewUI_ExpandNode(false);
    objects->Expand();
    return objects;
}

namespace TWOMDBDatabaseDetail {

// Walks the tree below node and drops every trace of the deleted object, or of the whole project
// when locationID is -1. Object nodes that match are removed, other object nodes are left alone
// together with whatever is below them, and the remaining branches are searched in turn.
void RemoveDeletedObject(TWOM_Elementar& node, const QString& projectID, int32_t locationID)
{
    qsizetype i = 0;
    while (i < node.Count()) {
        auto* child = dynamic_cast<TWOM_Elementar*>(node.At(i)->AsBorlex());
        if (!child) {
            ++i;
            continue;
        }
        if (auto* objectNode = dynamic_cast<TWOMDB_Object*>(child)) {
            TWClass_WQResultObject* object = objectNode->GetQueryResultObject();
            if (object && objectNode->PRJ_ID() == projectID &&
                (locationID == -1 || objectNode->LOC_ID() == locationID)) {
                // Fetched before the node is removed, because the node cannot be asked for it
                // afterwards.
                TWClass_WQQuery* query = objectNode->PWQ_TWQuery;
                node.TreeViewUI_RemoveChildNode(objectNode);
                if (query)
                    query->DeleteResultObj(projectID, locationID);
                // The index stays where it is, since the next child has moved into the gap. With
                // A, B, C and B removed at index 1, C is the next one looked at, again at index 1.
                continue;
            }
        } else if (auto* queryNode = dynamic_cast<TWOMDB_ObjectQuery*>(child);
                   queryNode && queryNode->Count() == 0) {
            // A query node without children has no object nodes to find, so the result is deleted
            // from its query directly.
            if (TWClass_WQQuery* query = queryNode->GetObjectQuery())
                query->DeleteResultObj(projectID, locationID);
        } else {
            RemoveDeletedObject(*child, projectID, locationID);
        }
        ++i;
    }
}

} // namespace TWOMDBDatabaseDetail

bool TWOMDB_Database::PrepareObjectQuery(TWClass_WQQuery& query)
{
    const TPJO_Database* physical = PPJO_Database();
    // Without a physical database the bare table name is used, so the query is set up in either
    // case and the method returns true.
    const QString table = physical ? physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s) : u"LOC_LOCREG"_s;
    query.InitSimpleLocQuery(table, QString(), QString(), true);
    return true;
}

// Returns the query node that collects newly created locations, named after the current date. A
// node of that name is reused if there is one; otherwise the query is added to the database
// definition and shown. Null comes back early only without a database.
TWOMDB_ObjectQuery* TWOMDB_Database::PrepareUniqueAddLocation()
{
    TPJO_Database* physical = PPJO_Database();
    if (!physical)
        return nullptr;
    // The tables are prepared before any node or query refers to them.
    physical->TABLES_UniquePrepareDatabase();
    TWOMDB_Objects* objects = CheckPrepareWOMDB_Objects();
    const QString name = LocalizedString(1597) + u' ' + Ext_DateToLocalText(Ext_NowDateTime());
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* node = dynamic_cast<TWOMDB_ObjectQuery*>(objects->At(i)->AsBorlex());
        if (node && node->GetUserClassName() == name) {
            // The reused node has its query made ready before the caller receives it.
            node->ObjectQueryNeeded();
            return node;
        }
    }
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitCreateLocNowQuery(physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    query->SetQueryName(name);
    TPJO_PrjDefObj* definition = physical->PRJDEF_AddQuery(*query, u"DBDEF"_s, physical->DatabaseDEF());
    return objects->AddLocQueryKnoten(definition, -1);
}

void TWOMDB_Database::ObjectWasDeleted(const QString& projectID, int32_t locationID)
{
    // Starts at the database node, so groups and queries outside the affected project are covered
    // as well.
    TWOMDBDatabaseDetail::RemoveDeletedObject(*this, projectID, locationID);
}
