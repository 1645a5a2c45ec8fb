#include "export/publications/TW_Publications.h"

#include "export/publications/TW_Publication.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"

#include <QDir>

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Publications, TW_Borlex)

namespace TWPublicationsDetail {

std::unique_ptr<TWClass_Publications>& List()
{
    static std::unique_ptr<TWClass_Publications> list;
    return list;
}

} // namespace TWPublicationsDetail

void TWClass_Publications::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Publication::StaticClass());
}

TWClass_Publication* TWClass_Publications::Publication(qsizetype index) const
{
    return dynamic_cast<TWClass_Publication*>(CollectionItemClass(index));
}

void TWClass_Publications::ReadFromConfig(const QString& folder)
{
    FreeAll();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // The extension in any case: files made on Windows keep theirs.
    QStringList files = dir.entryList({u"*.WPC"_s, u"*.wpc"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    files.removeDuplicates();
    for (const QString& name : files) {
        auto* publication = AddClassToCollection<TWClass_Publication>();
        publication->FileName = dir.filePath(name);
        try {
            publication->LoadBorlexClassFromFile(publication->FileName, true);
        } catch (const std::exception& e) {
            publication->LoadException = GetErrorMessageText(e, false).trimmed();
            if (publication->LoadException.isEmpty())
                publication->LoadException = QString::fromUtf8(e.what());
        }
    }
}

QString TWClass_Publications::PublicationFileName(const QString& folder, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || folder.isEmpty() || trimmed.contains(u"..") || trimmed == u"."_s)
        return QString();
    for (const QChar c : trimmed)
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            return QString();
    return QDir(folder).filePath(trimmed + u".WPC"_s);
}

void InitPublications()
{
    TWPublicationsDetail::List() = TW_Borlex::CreateRoot<TWClass_Publications>();
}

void DonePublications()
{
    TWPublicationsDetail::List().reset();
}

TWClass_Publications* Publications()
{
    return TWPublicationsDetail::List().get();
}

void RegisterPublicationsSystemLibraryStep()
{
    const auto load = [](const QString& /*folder*/) {
        InitPublications();
        const TWClass_BorlexConfig* config = BorlexConfig();
        const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
        if (system)
            Publications()->ReadFromConfig(system->ConfigFolder());
    };
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_Publications, {load, &DonePublications, QString()});
}
