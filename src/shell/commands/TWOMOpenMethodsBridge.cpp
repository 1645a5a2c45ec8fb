/*
 * Passes each request of the object-manager nodes on to the program's command framework and keeps
 * no state of its own. Questions and events go to the open-command list, while startup methods are
 * queued at the command handler, so both must be reachable when a node calls.
 */
#include "shell/commands/TWOMOpenMethodsBridge.h"

#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"

void TWOMOpenMethodsBridge::WOMClassDestroy(TWOM_Elementar* node)
{
    BorlexMethods().WOMClassDestroy(node);
}

void TWOMOpenMethodsBridge::WOMClassExpanded(TWOM_Elementar* node)
{
    BorlexMethods().WOMClassExpanded(node);
}

bool TWOMOpenMethodsBridge::CanChangeNode(bool showMessage)
{
    // The list also reports which command refuses the change; this interface returns only the yes
    // or no, so the ident is dropped.
    TMethodIdent refusing = CWT_Unknown;
    return BorlexMethods().CanChangeNode(showMessage, refusing);
}

bool TWOMOpenMethodsBridge::HasMethodForm(TMethodIdent ident) const
{
    return BorlexMethods().HasMethodForm(ident);
}

bool TWOMOpenMethodsBridge::MethodHandleWOMClass(TMethodIdent ident, const TWOM_Elementar* node) const
{
    return BorlexMethods().MethodHandleWOMClass(ident, node);
}

bool TWOMOpenMethodsBridge::ADCCanDatabaseClose(const QString& databaseName)
{
    return BorlexMethods().ADCCanDatabaseClose(databaseName);
}

void TWOMOpenMethodsBridge::ADCProjectDelete(const QString& databaseName, const QString& projectID)
{
    BorlexMethods().ADCProjectDelete(databaseName, projectID);
}

void TWOMOpenMethodsBridge::DatabaseOpenEvent(const QString& databaseName)
{
    BorlexMethods().DatabaseOpenEvent(databaseName);
}

void TWOMOpenMethodsBridge::AddStartupMethod(uint16_t code, int32_t param)
{
    BorlexMethodHandler().StartupMethods().push_back({code, param});
}
