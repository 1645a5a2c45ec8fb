#include "shell/ui/database/DatabaseMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "database/ui/TMethDatabaseProperties.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "database/ui/TDlgSelLInv.h"
#include "shell/ui/database/TFunc_CallBorlexProjectConvert.h"
#include "shell/ui/database/TLinkDialogHook.h"
#include "shell/ui/database/TFunc_CloseDataBase.h"
#include "shell/ui/database/TFunc_ExecutePlugin.h"
#include "shell/ui/database/TFunc_OpenDatabase.h"
#include "shell/ui/database/TFunc_ProjectClose.h"
#include "shell/ui/database/TFunc_ProjectAddObjects.h"
#include "shell/ui/database/TFunc_ProjectOpen.h"
#include "shell/ui/database/TFunc_Refresh_Tree.h"
#include "shell/ui/database/TMethDatabaseConfig.h"
#include "shell/ui/database/TMethDatabaseAddObjects.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/database/TMethDatabaseDeleteConnection.h"
#include "shell/ui/database/TMethProjectCopy.h"
#include "shell/ui/database/TMethProjectCopyAll.h"
#include "shell/ui/database/TMethProjectCreate.h"
#include "shell/ui/database/TMethProjectDelete.h"

namespace DatabaseMethodRegistrationDetail {

template <class T> void Register(TMethodIdent ident)
{
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

constexpr TMethodIdent Registered[] = {
    CWT_DBConnectionCreate, CWT_DBConnectionDelete, CWT_DBPropertys,    CWT_DatabaseConfig, CWT_Refresh,
    CWT_OpenDatabase,       CWT_CloseDatabase,      CWT_ProjectConvert, CWT_ProjectCreate,  CWT_ProjectCopy,
    CWT_ProjectCopyAll,     CWT_ProjectOpen,        CWT_ProjectClose,   CWT_ProjectDelete,  CWT_ExecutePIFunc,
    CWT_DatabaseAddObjects,
    CWT_ProjectAddObj,
    CWT_ProjectAddObjF,
};

} // namespace DatabaseMethodRegistrationDetail

void DatabaseUi_RegisterMethodForms()
{
    using namespace DatabaseMethodRegistrationDetail;
    Register<TMethDatabaseCreateConnection>(CWT_DBConnectionCreate);
    Register<TMethDatabaseDeleteConnection>(CWT_DBConnectionDelete);
    Register<TMethDatabaseProperties>(CWT_DBPropertys);
    Register<TMethDatabaseConfig>(CWT_DatabaseConfig);
    Register<TFunc_Refresh_Tree>(CWT_Refresh);
    Register<TFunc_OpenDatabase>(CWT_OpenDatabase);
    Register<TFunc_CloseDataBase>(CWT_CloseDatabase);
    Register<TFunc_CallBorlexProjectConvert>(CWT_ProjectConvert);
    Register<TMethProjectCreate>(CWT_ProjectCreate);
    Register<TMethProjectCopy>(CWT_ProjectCopy);
    Register<TMethProjectCopyAll>(CWT_ProjectCopyAll);
    Register<TFunc_ProjectOpen>(CWT_ProjectOpen);
    Register<TFunc_ProjectClose>(CWT_ProjectClose);
    Register<TMethProjectDelete>(CWT_ProjectDelete);
    Register<TFunc_ExecutePlugin>(CWT_ExecutePIFunc);
    Register<TMethDatabaseAddObjects>(CWT_DatabaseAddObjects);
    Register<TMethProjectAddObjects>(CWT_ProjectAddObj);
    Register<TFunc_ProjectAddObjects>(CWT_ProjectAddObjF);
    InstallLinkDialogHook();
    TMethDatabaseProperties::SetDatabaseOfNodeHook([](TWOM_Elementar* node) -> TPJO_Database* {
        auto* database = dynamic_cast<TWOMDB_Database*>(node);
        return database ? database->PPJO_Database() : nullptr;
    });
    TMethDatabaseProperties::SetRefreshNodeHook([](TWOM_Elementar* node) { node->Refresh(false, false); });
}

void DatabaseUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : DatabaseMethodRegistrationDetail::Registered)
        BorlexMethodHandler().UnregisterMethodForm(ident);
    RemoveLinkDialogHook();
    TMethDatabaseProperties::SetDatabaseOfNodeHook({});
    TMethDatabaseProperties::SetRefreshNodeHook({});
}
