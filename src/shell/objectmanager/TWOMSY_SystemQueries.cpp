#include "shell/objectmanager/TWOMSY_SystemQueries.h"

#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "shell/objectmanager/TWOMSY_Folder.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/objectmanager/TWOMSY_SystemQuery.h"

#include <QDir>

using namespace Qt::StringLiterals;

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
    AddQueryNodes(*this);
}

void TWOMSY_SystemQueries::AddQueryNodes(TWOM_Elementar& folderNode)
{
    const QString folderName = folderNode.GetFolderName();
    if (!folderName.isEmpty()) {
        const QDir folder(folderName);
        // The extension in any case: files made on Windows keep theirs.
        const QStringList files =
            folder.entryList({u"*.WSQ"_s, u"*.wsq"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        // A file the system-library load could not read was named at the start and is left out.
        QStringList seen;
        for (const TWClass_WQSystemQueries::TLoadFailure& failure : WQSystemQueries().FLoadFailures)
            seen.append(SystemQueryPath(failure.FileName));
        for (const QString& name : files) {
            const QString path = SystemQueryPath(folder.filePath(name));
            if (seen.contains(path, Qt::CaseInsensitive))
                continue;
            seen.append(path);
            auto* query = folderNode.AddClassToCollection<TWOMSY_SystemQuery>();
            query->FileName = folder.filePath(name);
            folderNode.TreeViewUI_AddChildNode(query);
        }
    }
    for (TWOMSY_Folder* child : folderNode.ChildNodes<TWOMSY_Folder>())
        AddQueryNodes(*child);
}

TWOMSY_SystemQuery* TWOMSY_SystemQueries::FindQueryByFileName(const QString& fileName) const
{
    const QString wanted = SystemQueryPath(fileName);
    std::vector<const TWOM_Elementar*> pending{this};
    while (!pending.empty()) {
        const TWOM_Elementar* node = pending.back();
        pending.pop_back();
        for (TWOMSY_SystemQuery* query : node->ChildNodes<TWOMSY_SystemQuery>()) {
            if (SystemQueryPath(query->FileName).compare(wanted, Qt::CaseInsensitive) == 0)
                return query;
        }
        for (const TWOMSY_Folder* folder : node->ChildNodes<TWOMSY_Folder>())
            pending.push_back(folder);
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
