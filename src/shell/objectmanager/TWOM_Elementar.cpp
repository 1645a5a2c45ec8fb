/*
 * Supplies the shared behaviour of object-manager tree nodes: filling the command list, building
 * and refreshing children, and finding the database and project above a node. Commands go into one
 * list shared by the program, so a node's list holds only until the next build; the double click
 * consults that list before it posts a start message. Children are built on first expansion, and a
 * refresh removes them and lets the same expansion path build them again. Database and project
 * lookups walk up the parent chain at each call, and most of them answer null or empty when no
 * such ancestor exists.
 */
#include "shell/objectmanager/TWOM_Elementar.h"

#include "commands/TW_BorlexMessages.h"
#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "querymodel/TW_FavouredURL.h"
#include "querymodel/TW_FavouredURLs.h"
#include "shell/commands/TW_MethodRights.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOMSY_Folder.h"
#include "shell/objectmanager/TWOM_Hooks.h"
#include "shell/objectmanager/TWOM_WebPortalAddress.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOM_Elementar, TW_Borlex)

namespace TWOMElementarDetail {

// Text number -1 or 0 gives an empty text.
QString TextOf(int32_t textNumber)
{
    // The upper bound guards the cast to 16 bits: 65537 would otherwise wrap to 1 and show an
    // unrelated text.
    return textNumber > 0 && textNumber <= 0xFFFF ? LocalizedString(static_cast<uint16_t>(textNumber))
                                                  : QString();
}

// Keeps the tree's update bracket closed on every way out.
class TreeUpdate
{
public:
    // Brackets nest: Refresh holds one while Expand opens a second through ExpandingEvent. Copying
    // is deleted because a copy would end the same update twice.
    explicit TreeUpdate(TW_Borlex& node) : FNode(node) { FNode.TreeViewUI_BeginUpdate(); }
    ~TreeUpdate() { FNode.TreeViewUI_EndUpdate(); }
    TreeUpdate(const TreeUpdate&) = delete;
    TreeUpdate& operator=(const TreeUpdate&) = delete;

private:
    TW_Borlex& FNode;
};

} // namespace TWOMElementarDetail

bool TWOM_Elementar::DatabaseHasMesDataTypes() const
{
    const TPJO_Database* physical = GetWDODatabase();
    // The data types are asked for only once the database is known to exist and to be open.
    return physical && physical->IsOpen() && physical->HasDatTypes();
}

TWOM_Elementar::~TWOM_Elementar()
{
    // Derived parts of the node are already destroyed when this body runs, so virtual calls
    // reaching the node from here get the answers of this class, not those of the node's own
    // class.
    FreeAll();
    WOMOpenMethods().WOMClassDestroy(this);
}

void TWOM_Elementar::InitRuntimeFields()
{
    DefaultMethod = CWT_Unknown;
}

QString TWOM_Elementar::GetDetails() const
{
    return u"..."_s;
}

void TWOM_Elementar::TreeViewUI_HandleOnDblClick()
{
    if (Count() > 0)
        return;
    // The start goes through the current command list, so BuildMethodList must have run for this
    // node beforehand; a command that is hidden or not offered does nothing on a double click.
    if (DefaultMethod != CWT_Unknown)
        StartPossibleAndNotActiveMethod(DefaultMethod);
}

void TWOM_Elementar::TreeViewUI_HandleExpandingEvent(bool& allowExpansion)
{
    ExpandingEvent(allowExpansion);
    if (allowExpansion)
        WOMOpenMethods().WOMClassExpanded(this);
}

void TWOM_Elementar::ExpandingEvent(bool& allowExpansion)
{
    // Existing children are kept as they are. To rebuild them they must be removed first, as
    // Refresh does.
    if (Count() > 0) {
        allowExpansion = true;
        return;
    }
    try {
        TWOMElementarDetail::TreeUpdate update(*this);
        TreeViewUI_AddChildsOnExpand();
    } catch (...) {
        // The user may try again.
        TreeViewUI_SetHasChildren(true);
        // Stack unwinding has already closed the update bracket here. The rethrow skips the
        // assignment below, and Expand never gets as far as opening the node in the view.
        throw;
    }
    // The result depends on what was really built, not on the value the caller passed in.
    allowExpansion = Count() > 0;
    // Takes the expansion mark off a node that proved empty; a later Refresh sets it again, so the
    // node can be asked once more.
    if (!allowExpansion)
        TreeViewUI_SetHasChildren(false);
}

// ---- Command list

TW3_Methods& TWOM_Elementar::BuildMethodList()
{
    TW3_Methods& methods = BorlexNodeMethodList();
    methods.Clear();
    // The node's own commands must come first, because the plug-in insert positions count the
    // entries already in the list.
    GetMethodList();
    GetPluginMethodList();
    return methods;
}

bool TWOM_Elementar::IsHiddenMethod(TMethodIdent ident) const
{
    // The rules are keyed by the public number, so the command's identifier is first translated
    // through the registered references.
    const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(ident);
    if (!record)
        return false;
    if (IsMethodHiddenForUser(*record, GetWDODatabase()))
        return true;
    return IsHiddenQueryMethod(record->MethodVUID);
}

bool TWOM_Elementar::IsUserMethod(TMethodIdent ident) const
{
    const TPJO_Database* database = GetWDODatabase();
    const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(ident);
    return database && record && database->USERRIGHTS_IsUserMethod(record->MethodVUID);
}

TW3_Method* TWOM_Elementar::AddIconMethod(TMethodIdent ident, CDB_MethodImages image, int32_t nameId,
                                          int32_t popupImage, int32_t shortNameId)
{
    // Hidden and not granted differ: a hidden command gets no entry and the caller receives null,
    // while one lacking the user right is still listed with MethodGranted false.
    if (IsHiddenMethod(ident))
        return nullptr;
    TW3_Method method;
    method.MethodIdent = ident;
    method.MethodCallType = MCT_Icon;
    method.MethodImage = image;
    method.PopupImage = popupImage;
    // Built-in commands carry -1 here; plug-in commands carry their index in the reference list
    // instead.
    method.GlobalMethodIndex = -1;
    method.MethodWOMVisible = true;
    method.MethodName = TWOMElementarDetail::TextOf(nameId);
    method.MethodShortName = TWOMElementarDetail::TextOf(shortNameId);
    // Without a database above the node IsUserMethod is false, so a command that needs a user
    // right is then listed as not granted.
    method.MethodGranted = !MethodNeedsUserRight(ident) || IsUserMethod(ident);
    return &BorlexNodeMethodList().Append(std::move(method));
}

TW3_Method* TWOM_Elementar::AddPopupMethod(TMethodIdent ident, const QString& name)
{
    if (IsHiddenMethod(ident))
        return nullptr;
    TW3_Method method;
    method.MethodIdent = ident;
    method.MethodCallType = MCT_Popup;
    method.MethodImage = 0;
    method.PopupImage = -1;
    method.GlobalMethodIndex = -1;
    method.MethodWOMVisible = true;
    method.MethodName = name;
    method.MethodGranted = !MethodNeedsUserRight(ident) || IsUserMethod(ident);
    return &BorlexNodeMethodList().Append(std::move(method));
}

TW3_Method* TWOM_Elementar::AddPopupMethod(TMethodIdent ident, int32_t nameId)
{
    return AddPopupMethod(ident, TWOMElementarDetail::TextOf(nameId));
}

void TWOM_Elementar::GetPluginMethodList()
{
    const TW3_MethodReferenzes& referenzes = BorlexMethodReferenzes();
    TW3_Methods& methods = BorlexNodeMethodList();
    for (qsizetype i = 0; i < referenzes.Count(); ++i) {
        const TW3_PluginReferenz* plugin = referenzes.At(i)->MethodPlugin.get();
        if (!plugin)
            continue;
        // A plug-in may have several node descriptions, and each one that accepts this node adds
        // its own entry.
        for (const TW3_PluginNodeDesc& nodeDesc : plugin->DBNodes) {
            if (!PluginEnable(*plugin, nodeDesc))
                continue;
            TW3_Method method;
            // Plug-in commands all share this one identifier, so only GlobalMethodIndex tells them
            // apart. It must stay the index into the reference list, not the position in the
            // node's list.
            method.MethodIdent = CWT_ExecutePIFunc;
            // An image index of -1 means the plug-in has no icon, so it appears in the pop-up menu
            // only.
            method.MethodCallType = plugin->ImIndex == -1 ? MCT_Popup : MCT_Icon;
            method.MethodImage = plugin->ImIndex == -1 ? 0 : plugin->ImIndex;
            method.PopupImage = PR_COMPlugin;
            method.GlobalMethodIndex = static_cast<int32_t>(i);
            method.MethodWOMVisible = !plugin->WOMHide;
            method.MethodName = plugin->VisibleName;
            // Positions are one-based and count plug-in commands inserted earlier. With five
            // entries, 1 puts the command first and 5 puts it before the last; 0 or 6 falls
            // outside the range and appends it.
            const int insertIndex = nodeDesc.GetInsertIndex();
            if (insertIndex < 1 || insertIndex > methods.Count())
                methods.Append(std::move(method));
            else
                methods.Insert(insertIndex - 1, std::move(method));
        }
    }
}

void TWOM_Elementar::AddArchiveExchangeMethods()
{
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    if (!special)
        return;
    // Without the command right the two are shown disabled, with the hint that says why.
    if (special->NetworkKWEP()) {
        AddIconMethod(CWT_KWEP_ImportExtData, MI_ImportExtData, 9114);
        AddIconMethod(CWT_KWEP_MoveToArchiv, MI_MoveToArchive, 9119);
    }
    if (special->NetworkDANOMS())
        AddIconMethod(CWT_KWEP_ImportExtData, MI_ImportExtData, 9114);
    if (special->ShowMethod_XUPHFUMTImportExtData())
        AddIconMethod(CWT_BEXOL_ImportExtData, MI_ImportExtData, 9114);
    if (special->NetworkYIRM())
        AddIconMethod(CWT_JOPH_UpdateArchive, MI_ImportExtData, 9114);
    if (special->NetworkQK())
        AddIconMethod(CWT_QK_ImportToArchive, MI_ImportExtData, 9114);
}

void TWOM_Elementar::AddGraphicMethod()
{
    // One of the two commands is listed, depending on whether the graphics window is open when the
    // list is built; the list must be rebuilt to follow a later change.
    const TMethodIdent ident = MethodIsActive(CWT_GrfMain) ? CWT_SwitchToWll : CWT_GrfMain;
    AddIconMethod(ident, MI_GrfMain, 3606);
}

void TWOM_Elementar::AddWebPortalMethod(const QString& url, const QString& methodName)
{
    if (url.isEmpty())
        return;
    TW3_Method* method = AddIconMethod(CWT_WebPortalDisplay, MI_EWebPortal, 4222);
    // Null means the command is hidden here, so there is no entry to give the address to.
    if (!method)
        return;
    method->MethodParams = url;
    // Without a name of its own the entry keeps the general text 4222.
    if (!methodName.isEmpty())
        method->MethodName = methodName;
}

void TWOM_Elementar::AddWebPortalMethods()
{
    // Leaving early spares nodes without links the registry read below.
    const TWClass_FavouredURLs* links = GetFavouredURLs();
    if (!links || links->Count() == 0)
        return;
    const TPJO_Database* physical = GetWDODatabase();
    TObjectLOCRegistry registry;
    ReadLOCREG(registry);
    const TWOMDB_Project* projectNode = GetProjektKnoten();
    const TWClass_ProjectParams* projectParams = projectNode ? projectNode->ProjectParams() : nullptr;
    // The asterisk also stands in when the project node has no parameters.
    const QString projectID = projectParams ? projectParams->PrjID() : u"*"_s;
    const TWClass_BorlexUserZIROConfig* settings = TWOM_WebPortalAddress::OwnerSettings(physical);
    const auto replace = [](QString& address, const QString& token, const QString& value) {
        address = Ext_ReplaceAllText(address, Ext_AsMacro(token), value);
    };
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const TWClass_FavouredURL* link = links->FavouredURL(i);
        if (!link || link->URLMacro().isEmpty())
            continue;
        // Earlier replacements could produce later tokens: the order is part of the rule.
        QString address = link->URLMacro();
        replace(address, u"%INVID"_s, INV_ID());
        replace(address, u"%LOCREGINVID"_s, registry.INVID);
        replace(address, u"%PRJ_ID"_s, projectID);
        replace(address, u"%XCOORD"_s, Ext_FloatToStrDot(registry.XCOORD));
        replace(address, u"%YCOORD"_s, Ext_FloatToStrDot(registry.YCOORD));
        replace(address, u"%SHORTNAME"_s, registry.SHORTNAME);
        // Without a physical database this token stays in the address unreplaced.
        if (physical)
            replace(address, u"%WebPortalObjects"_s, physical->WebPortalObjects());
        address = TWOM_WebPortalAddress::AssignUserParams(address, settings);
        const TWClass_StringResourceEntry* name = link->WebPortalMethodName();
        AddWebPortalMethod(address, name ? name->GetResourceString() : QString());
    }
}

bool TWOM_Elementar::MethodIsActive(TMethodIdent ident) const
{
    // Only the command is asked about, not the node it was started from.
    return WOMOpenMethods().HasMethodForm(ident);
}

bool TWOM_Elementar::HasMethodInList(TMethodIdent ident) const
{
    return BorlexNodeMethodList().Contains(ident);
}

void TWOM_Elementar::StartPossibleAndNotActiveMethod(TMethodIdent ident)
{
    // The message names the command but not this node, so it acts on whichever node is selected
    // when it is handled.
    if (HasMethodInList(ident) && !MethodIsActive(ident))
        PostBorlexMessage({womc_StartMethod, ident, QString()});
}

bool TWOM_Elementar::PluginEnableDefault(const TW3_PluginNodeDesc& nodeDesc) const
{
    if (PluginNodeID() != nodeDesc.NodeID)
        return false;
    const TWOMDB_Database* databaseNode = GetDataBaseKnoten();
    if (!databaseNode || !databaseNode->PluginDB(nodeDesc))
        return false;
    // A description without a project id fits every project, and also nodes that lie outside any
    // project.
    const QString projectID = nodeDesc.GetPRJID();
    if (projectID.isEmpty())
        return true;
    const TWOMDB_Project* projectNode = GetProjektKnoten();
    return projectNode && projectNode->PRJ_ID().compare(projectID, Qt::CaseInsensitive) == 0;
}

// ---- Tree

bool TWOM_Elementar::Expand()
{
    // The starting value is only a default; ExpandingEvent overwrites it with whether children
    // exist.
    bool allowExpansion = true;
    TreeViewUI_HandleExpandingEvent(allowExpansion);
    if (allowExpansion)
        TreeViewUI_ExpandNode(false);
    return allowExpansion;
}

void TWOM_Elementar::Refresh(bool forceExpand, bool noExpand)
{
    // A refusal leaves the node untouched: neither BeforeRefresh nor AfterRefresh runs.
    if (!WOMOpenMethods().CanChangeNode(true))
        return;
    BeforeRefresh();
    {
        // The inner block ends the update bracket before AfterRefresh, so overrides of that hook
        // run with the bracket closed.
        TWOMElementarDetail::TreeUpdate update(*this);
        TreeViewUI_RefreshNodeName();
        if (Count() > 0) {
            // Must be read before the children are removed, since the view's expanded state may go
            // with them.
            const bool wasExpanded = TreeViewUI_NodeIsExpanded();
            TreeViewUI_RemoveChildNodes();
            if (!noExpand && (forceExpand || wasExpanded))
                Expand();
        } else {
            // A node without children is only marked expandable again; building waits for the next
            // expansion unless one is forced.
            TreeViewUI_SetHasChildren(true);
            if (!noExpand && forceExpand)
                Expand();
        }
    }
    AfterRefresh();
}

TWClass_Databases* TWOM_Elementar::RegisteredDatabases()
{
    TWClass_BorlexApplication* application = BorlexApplication();
    return application ? application->Databases() : nullptr;
}

const TWClass_BorlexConfigSystem* TWOM_Elementar::SystemConfig()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSystem() : nullptr;
}

const TWClass_BorlexConfigSpecialFunctions* TWOM_Elementar::SpecialFunctions()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

TW_Borlex* TWOM_Elementar::SelfOrAncestor(const TW_MetaClass& cls) const
{
    // The search starts at the node itself, so a database node finds itself. The const is cast
    // away because const lookups hand out nodes that callers may change.
    for (const TW_Borlex* node = this; node; node = node->ParentBorlex()) {
        if (node->ClassType().InheritsFrom(cls))
            return const_cast<TW_Borlex*>(node);
    }
    return nullptr;
}

TWOM_Elementar* TWOM_Elementar::ParentKnoten() const
{
    // Starts at the parent, unlike SelfOrAncestor, and passes over ancestors that are not
    // object-manager nodes.
    for (TW_Borlex* node = ParentBorlex(); node; node = node->ParentBorlex()) {
        if (node->ClassType().InheritsFrom(TWOM_Elementar::StaticClass()))
            return static_cast<TWOM_Elementar*>(node);
    }
    return nullptr;
}

TWOMDB_Database* TWOM_Elementar::GetDataBaseKnoten() const
{
    return static_cast<TWOMDB_Database*>(SelfOrAncestor(TWOMDB_Database::StaticClass()));
}

TPJO_Database* TWOM_Elementar::GetWDODatabase() const
{
    const TWOMDB_Database* node = GetDataBaseKnoten();
    return node ? node->PPJO_Database() : nullptr;
}

TWClass_Database* TWOM_Elementar::GetDatabase() const
{
    const TWOMDB_Database* node = GetDataBaseKnoten();
    return node ? node->Database() : nullptr;
}

QString TWOM_Elementar::GetDatabaseName() const
{
    const TWClass_Database* database = GetDatabase();
    return database ? database->DatabaseName() : QString();
}

void TWOM_Elementar::CloseCurrentDatabase()
{
    if (TWOMDB_Database* node = GetDataBaseKnoten())
        node->Close();
}

TWOMDB_Project* TWOM_Elementar::GetProjektKnoten() const
{
    return static_cast<TWOMDB_Project*>(SelfOrAncestor(TWOMDB_Project::StaticClass()));
}

TWClass_DatabaseProject* TWOM_Elementar::GetProjekt() const
{
    const TWOMDB_Project* node = GetProjektKnoten();
    const TWClass_Databases* databases = RegisteredDatabases();
    if (!node || !databases)
        return nullptr;
    const TWClass_ProjectParams* params = node->ProjectParams();
    // Database name and project id are matched together, because an id alone does not say which
    // database the project belongs to.
    return databases->FindProject(params->PrjDatabaseName(), params->PrjID());
}

TWClass_ObjectTypeDefinitions* TWOM_Elementar::GetNodeDatabaseOTD() const
{
    const TPJO_Database* database = GetWDODatabase();
    return database && database->IsOpen() ? database->DatabaseOTD() : nullptr;
}

bool TWOM_Elementar::IsChildInTableSetDB() const
{
    return GetDataBaseKnoten() && !GetProjektKnoten();
}

bool TWOM_Elementar::IsChildOfWebServerDB() const
{
    const TPJO_Database* database = GetWDODatabase();
    return database && database->BorlexDBType() == REM_DataBase;
}

QString TWOM_Elementar::INV_TYPE() const
{
    // The position is zero-based: "0123456789ABCDEF" gives "ABC". An id of ten characters or fewer
    // gives an empty text, one of twelve gives two characters.
    return INV_ID().mid(10, 3);
}

// ---- Folder nodes of the system side

void TWOM_Elementar::AddFolders()
{
    const QString folderName = GetFolderName();
    // QDir takes an empty path as the working directory, so without this check a node that stands
    // for no folder would list that directory.
    if (folderName.isEmpty())
        return;
    // The dot entries must stay excluded, or the recursion below would enter the same folder again
    // and never end.
    const QDir folder(folderName);
    const QStringList subFolders =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subFolders) {
        TWOMSY_Folder* child = AddChildNode<TWOMSY_Folder>();
        // The name ends with a slash: "Maps" below "C:/Data/" becomes "C:/Data/Maps/". It is set
        // before the label is refreshed and before the child lists its own sub-folders.
        child->SetFolderName(folder.filePath(name) + u'/');
        child->TreeViewUI_RefreshNodeName();
        // The whole folder tree is read at once here, not level by level on expansion.
        child->AddFolders();
    }
}

TWOM_Elementar* TWOM_Elementar::FindFolder(const QString& folderName)
{
    // The full texts are compared without normalising the path, so the searched name needs the
    // same separators and the same trailing slash as the stored one.
    if (GetFolderName().compare(folderName, Qt::CaseInsensitive) == 0)
        return this;
    // Each branch is searched to its end before the next one, and the first match wins.
    for (TWOMSY_Folder* child : ChildNodes<TWOMSY_Folder>()) {
        if (TWOM_Elementar* found = child->FindFolder(folderName))
            return found;
    }
    return nullptr;
}
