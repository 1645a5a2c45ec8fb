#include "shell/objectmanager/TWOMSY_Signs.h"

#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMSY_Sign.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMSY_Signs, TWOM_Elementar)

QString TWOMSY_Signs::GetUserClassName() const
{
    return LocalizedString(2556);
}

QStringList TWOMSY_Signs::SourceFolders()
{
    const TWClass_BorlexConfigSystem* system = SystemConfig();
    return system ? system->SourceFolder().split(u';', Qt::SkipEmptyParts) : QStringList();
}

std::vector<std::pair<QString, QString>> TWOMSY_Signs::SourceFiles(const QStringList& folders,
                                                                   const QString& extension)
{
    // Sorted by name ignoring case; the first folder that has a name keeps it.
    std::map<QString, std::pair<QString, QString>> byName;
    for (const QString& folderName : folders) {
        const QDir folder(QDir::fromNativeSeparators(folderName.trimmed()));
        const QFileInfoList files = folder.entryInfoList(QDir::Files);
        for (const QFileInfo& file : files) {
            if (file.suffix().compare(extension, Qt::CaseInsensitive) != 0)
                continue;
            const QString name = file.completeBaseName();
            if (name.isEmpty() || name.size() > 8)
                continue;
            byName.emplace(name.toUpper(), std::make_pair(name, file.absoluteFilePath()));
        }
    }
    std::vector<std::pair<QString, QString>> result;
    for (const auto& entry : byName)
        result.push_back(entry.second);
    return result;
}

void TWOMSY_Signs::TreeViewUI_AddChildsOnExpand()
{
    for (const auto& [name, path] : SourceFiles(SourceFolders(), u"SGA"_s)) {
        auto* node = AddClassToCollection<TWOMSY_Sign>();
        node->SgnDesc = name;
        node->PhysFileName = path;
    }
    TreeViewUI_AddChildNodes();
}

void TWOMSY_Signs::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
}
