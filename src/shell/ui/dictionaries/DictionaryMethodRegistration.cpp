/*
 * Connects five dictionary commands with the forms that carry them out.
 */
#include "shell/ui/dictionaries/DictionaryMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/dictionaries/TDictionaryExportCommands.h"
#include "shell/ui/dictionaries/TMeth_Dictionary_Delete.h"
#include "shell/ui/dictionaries/TMeth_EditDictionary.h"

void DictionaryUi_RegisterMethodForms()
{
    // Each command gets a factory instead of a finished form, so a window is built when the
    // factory is called. A new dictionary command needs its own entry here to be reachable this
    // way.
    RegisterMethodForm(CWT_EditDic, [] { return CreateBorlexForm<TMeth_EditDictionary>(); });
    RegisterMethodForm(CWT_DeleteDictionary, [] { return CreateBorlexForm<TMeth_Dictionary_Delete>(); });
    RegisterMethodForm(CWT_ExportDic, [] { return CreateBorlexForm<TFunc_ExportDictionary>(); });
    RegisterMethodForm(CWT_ExportAllDictionaries,
                       [] { return CreateBorlexForm<TMeth_ExportAllDictionaries>(); });
    RegisterMethodForm(CWT_ExtDicProp, [] { return CreateBorlexForm<TExtDicProp>(); });
}
