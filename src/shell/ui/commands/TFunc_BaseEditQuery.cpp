#include "shell/ui/commands/TFunc_BaseEditQuery.h"

#include "commands/TW_MethodHandler.h"
#include "foundation/model/TW_String.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

using namespace Qt::StringLiterals;

bool TFunc_BaseEditQuery::AcceptWOMClass()
{
    return dynamic_cast<TWOMDB_ObjectQuery*>(WOMClass()) != nullptr;
}

void TFunc_BaseEditQuery::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(u"BaseEditQuery"_s);
    ShowBorlexMethod(CWT_BASEditor, -1, mapToGlobal(rect().center()), ewpt_Center, WOMClass(), {},
                     params.get());
}
