/*
 * Lets the tree's object creation open the investigation-link and template dialogs while it passes
 * only names. The hook object looks the database up by name through the application and hands it
 * to the global dialog functions. Installing swaps this hook in and remembers the one it
 * displaced; removing puts that one back, so the two calls belong in pairs.
 */
#include "shell/ui/database/TLinkDialogHook.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/ui/TDlgSelLInv.h"
#include "geotechnics/ui/analysis/Dlg_SelectTorvidTemplate.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOM_Hooks.h"

namespace TLinkDialogHookDetail {

// The tree's object creation asks through its hook with the names only.
class TLinkDialogHook : public IWOMObjectDialogs
{
public:
    bool SelectLinkInvID(const QString& databaseName, const QString& linkTableStructure,
                         const QString& investigationType, QString& invid, QString& invType) override
    {
        TWClass_BorlexApplication* application = BorlexApplication();
        TWClass_Database* database =
            application ? application->Databases()->FindDataBaseItem(databaseName) : nullptr;
        // A missing application and an unknown database name both end here. The dialog takes the
        // database by reference, so null must not get past this point; invid and invType stay as
        // the caller set them.
        if (!database)
            return false;
        const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
        const TWClass_TableStructure* structure =
            system ? system->TableStructureByDescriptor(linkTableStructure) : nullptr;
        // The leading :: is needed, as the plain name would find this method instead of the global
        // function. The structure may still be null here.
        return ::SelectLinkInvID(*database, structure, 0, investigationType, invid, invType);
    }
    bool SelectTorvidTemplate(const QString& databaseName, const QString& projectID,
                              const QString& objectType) override
    {
        TWClass_BorlexApplication* application = BorlexApplication();
        TWClass_Database* database =
            application ? application->Databases()->FindDataBaseItem(databaseName) : nullptr;
        return ::SelectTorvidTemplate(database, projectID, objectType);
    }
};

TLinkDialogHook& LinkDialogHook()
{
    // A function-local static keeps one address until the program ends, which the registered
    // pointer and the comparison in InstallLinkDialogHook rely on.
    static TLinkDialogHook hook;
    return hook;
}

IWOMObjectDialogs*& PreviousHook()
{
    static IWOMObjectDialogs* previous = nullptr;
    return previous;
}

} // namespace TLinkDialogHookDetail

using namespace TLinkDialogHookDetail;

void InstallLinkDialogHook()
{
    IWOMObjectDialogs* previous = SetWOMObjectDialogs(&LinkDialogHook());
    // A repeated install gets this very hook back as the previous one. Remembering it would lose
    // the real predecessor, and removal would then reinstall this hook.
    if (previous != &LinkDialogHook())
        PreviousHook() = previous;
}

void RemoveLinkDialogHook()
{
    SetWOMObjectDialogs(PreviousHook());
    PreviousHook() = nullptr;
}
