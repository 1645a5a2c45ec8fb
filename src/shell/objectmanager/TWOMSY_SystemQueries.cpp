#include "shell/objectmanager/TWOMSY_SystemQueries.h"

#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/objectmanager/TWOMSY_SystemQuery.h"

#include <QDir>

BORLEX_CLASS_IMPL(TWOMSY_SystemQueries, TWOM_Elementar)

QString TWOMSY_SystemQueries::GetUserClassName() const
{
    return LocalizedString(4601);
}

QString TWOMSY_SystemQueries::GetFolderName() const
{
    const TWClass_BorlexConfigSystem* system = SystemConfig();
    return system ? system->QueryDefFolder() : QString();
}

void TWOMSY_SystemQueries::TreeViewUI_AddChildsOnExpand()
{
    AddFolders();
    // The queries read by the system-library load; one whose folder has no node is not shown.
    const TWClass_WQSystemQueries& queries = WQSystemQueries();
    for (qsizetype i = 0; i < queries.Count(); ++i) {
        const TWClass_WQSystemQuery* entry = queries.Item(i);
        const TWClass_WQQuery* query = entry ? entry->GetWQQuery() : nullptr;
        if (!query || !query->IsLoaded() ||
            (query->QueryType() != wqwqt_SysExecute && query->QueryType() != wqwqt_SysTemplate))
            continue;
        // The registry names its files below the folder this node names.
        const QString file = QDir::fromNativeSeparators(entry->FileName);
        TWOM_Elementar* folder = FindFolder(file.left(file.lastIndexOf(u'/') + 1));
        if (!folder)
            continue;
        auto* node = folder->AddClassToCollection<TWOMSY_SystemQuery>();
        node->FileName = entry->FileName;
        folder->TreeViewUI_AddChildNode(node);
    }
}

TWOMSY_SystemQuery* TWOMSY_SystemQueries::FindQueryByFileName(const QString& fileName) const
{
    for (TWOMSY_SystemQuery* child : ChildNodes<TWOMSY_SystemQuery>()) {
        if (child->FileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

void TWOMSY_SystemQueries::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    if (!TWOMSY_System::EditMode())
        return;
    AddIconMethod(CWT_NewSystemQuery, MI_NewQuery, 2341);
    AddIconMethod(CWT_CompareSystemQueries, MI_CompareSystemQueries, 5512);
}
