#include "shell/commands/TW_MethodRights.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionMethods.h"
#include "foundation/model/TW_IDList.h"
#include "shell/objectmanager/TWOM_Elementar.h"

bool IsMethodHiddenForUser(TMethodIdent ident, const TPJO_Database* database)
{
    const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(ident);
    return record && IsMethodHiddenForUser(*record, database);
}

bool IsMethodHiddenForUser(const TW3_MethodReferenz& record, const TPJO_Database* database)
{
    if (const TWClass_BorlexUsersConfig* users = BorlexUsersConfig()) {
        if (users->BorlexUsers() && users->BorlexUsers()->IsHiddenMethod(record.MethodIdent))
            return true;
    }
    if (const TWClass_SolutionDesign* design = ActiveSolutionDesign()) {
        const TWClass_SolutionMethods* methods = design->SolutionMethods();
        const TWClass_IDList* hidden = methods ? methods->HiddenMethods() : nullptr;
        if (hidden && record.MethodVUID >= 0 && hidden->HasID(static_cast<uint32_t>(record.MethodVUID)))
            return true;
    }
    return database && database->USERRIGHTS_IsHiddenMethod(record.MethodVUID);
}

bool MethodNeedsUserRight(TMethodIdent ident)
{
    return ident == CWT_KWEP_ImportExtData || ident == CWT_KWEP_MoveToArchiv || ident == CWT_PlenkImportWst;
}

bool IsMethodGrantedForUser(TMethodIdent ident, const TPJO_Database* database)
{
    if (!MethodNeedsUserRight(ident))
        return true;
    const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(ident);
    return database && record && database->USERRIGHTS_IsUserMethod(record->MethodVUID);
}

namespace TWMethodRightsDetail {

// The command framework knows no database and no node: the shell hands it the rights rule and the
// default command of a node as soon as the library is loaded.
bool InstallNodeServices()
{
    // A command the user has no right to is refused however it is started (a message, a link, a
    // further start of the program).
    SetDefaultMethodHiddenCheck([](TMethodIdent ident, const TWOM_Elementar* node) {
        const TPJO_Database* database = node ? node->GetWDODatabase() : nullptr;
        return IsMethodHiddenForUser(ident, database) || !IsMethodGrantedForUser(ident, database);
    });
    SetNodeDefaultMethodReader(
        [](const TWOM_Elementar* node) { return node ? node->DefaultMethod : CWT_Unknown; });
    return true;
}

const bool NodeServicesInstalled = InstallNodeServices();

} // namespace TWMethodRightsDetail
