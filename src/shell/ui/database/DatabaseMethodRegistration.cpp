#include "database/ui/DatabaseMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "database/ui/TDlgSelLInv.h"
#include "database/ui/TFunc_CallBorlexProjectConvert.h"
#include "database/ui/TFunc_CloseDataBase.h"
#include "database/ui/TFunc_ExecutePlugin.h"
#include "database/ui/TFunc_OpenDatabase.h"
#include "database/ui/TFunc_ProjectClose.h"
#include "database/ui/TFunc_ProjectOpen.h"
#include "database/ui/TFunc_Refresh_Tree.h"
#include "database/ui/TMethDatabaseConfig.h"
#include "database/ui/TMethDatabaseCreateConnection.h"
#include "database/ui/TMethDatabaseDeleteConnection.h"
#include "database/ui/TMethDatabaseProperties.h"
#include "database/ui/TMethProjectCopy.h"
#include "database/ui/TMethProjectCopyAll.h"
#include "database/ui/TMethProjectCreate.h"
#include "database/ui/TMethProjectDelete.h"
#include "shell/objectmanager/TWOMDB_Database.h"

namespace DatabaseMethodRegistrationDetail {

template <class T> void Register(TMethodIdent ident)
{
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

constexpr TMethodIdent Registered[] = {
    CWT_DBConnectionCreate, CWT_DBConnectionDelete, CWT_DBPropertys,    CWT_DatabaseConfig, CWT_Refresh,
    CWT_OpenDatabase,       CWT_CloseDatabase,      CWT_ProjectConvert, CWT_ProjectCreate,  CWT_ProjectCopy,
    CWT_ProjectCopyAll,     CWT_ProjectOpen,        CWT_ProjectClose,   CWT_ProjectDelete,  CWT_ExecutePIFunc,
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
