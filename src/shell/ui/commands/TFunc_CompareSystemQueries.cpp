#include "shell/ui/commands/TFunc_CompareSystemQueries.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/Ext_FileDialogs.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_SystemQueries.h"
#include "shell/ui/frames/TDlg_CompareClasses.h"

using namespace Qt::StringLiterals;

bool TFunc_CompareSystemQueries::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_SystemQueries*>(WOMClass()) != nullptr;
}

void TFunc_CompareSystemQueries::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    QString folder;
    if (!SelectFolderDialog(LocalizedString(5510), folder, u"CompareSystemQueries"_s, false))
        return;
    auto loaded = TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    loaded->LoadSysQueries(folder);
    // A file that does not read cannot be compared, nor taken over.
    loaded->RemoveUnloaded();
    TWClass_WQSystemQueries& active = WQSystemQueries();
    active.SortUp(true);
    loaded->SortUp(true);
    const std::unique_ptr<TW_Borlex> before = active.CreateCopy();
    if (!CompareClassesDialog(&active, loaded.get(), LocalizedString(5512), LocalizedString(5513),
                              LocalizedStringFmt(5514, {TWVariant(loaded->FFolder)}) + u' ' +
                                  LocalizedString(5515),
                              LocalizedString(5516), LocalizedString(5517), 9038))
        return;
    // Queries taken over keep the file name of the other folder: they belong in the own one.
    active.RebaseFileNames(loaded->FFolder);
    QStringList changed;
    active.GetChangedQueryFiles(changed, *static_cast<const TWClass_WQSystemQueries*>(before.get()));
    active.SaveSysQueries(changed);
    if (auto* databases = dynamic_cast<TWOMDB_Databases*>(WOMDB_Databases))
        databases->RefreshSysQueries(changed);
    if (auto* node = dynamic_cast<TWOMSY_SystemQueries*>(WOMClass()))
        node->Refresh(false, false);
}
