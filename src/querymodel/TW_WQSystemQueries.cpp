/*
 * Keeps a list of queries read from disk, one entry per file, and matches entries to files by
 * path. LoadSysQueries rebuilds the list and sets FFolder, which RebaseFileNames needs later.
 * Saving, change notices and the comparison with a second list find their entry through
 * FindSystemQueryByFileName, so different spellings of one path lead to the same entry. Whether a
 * query was loaded decides if it may be written back and if RemoveUnloaded drops it.
 */
#include "querymodel/TW_WQSystemQueries.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQuery.h"

#include <QDir>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQSystemQueries, TW_Borlex)

namespace TWWQSystemQueriesDetail {

constexpr uint16_t TextNotAPlainName = 10281;

} // namespace TWWQSystemQueriesDetail

void TWClass_WQSystemQueries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQSystemQuery::StaticClass());
}

void TWClass_WQSystemQueries::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    FFolder.clear();
    FLoadFailures.clear();
}

void TWClass_WQSystemQueries::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 9038;
}

QString TWClass_WQSystemQueries::GetUserClassName() const
{
    return LocalizedString(4601);
}

void TWClass_WQSystemQueries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQSystemQuery::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.HintRes = 4601;
    options.MinItemCount = 0;
    options.OrderImportant = false;
}

TWClass_WQSystemQuery* TWClass_WQSystemQueries::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQSystemQuery*>(At(index));
}

void TWClass_WQSystemQueries::LoadSysQueries(const QString& folder)
{
    // Every entry is freed first, so pointers got from Item or FindSystemQueryByFileName before a
    // load must not be used after it.
    FreeAll();
    FLoadFailures.clear();
    QString path = folder;
    if (path.isEmpty()) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        path = config ? config->ConfigSystem()->QueryDefFolder() : QString();
    }
    path.replace(u'\\', u'/');
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    // Set before the early return: without a folder the list stays empty and so does FFolder,
    // which makes RebaseFileNames do nothing.
    FFolder = path;
    if (path.isEmpty())
        return;
    try {
        QStringList files;
        if (QDir(path).exists())
            FindFilesInFolders(path, u"*.WSQ"_s, files, true);
        for (const QString& file : files) {
            auto* entry = AddClassToCollection<TWClass_WQSystemQuery>();
            // The name is set before the read, so an entry whose read fails can still be found by
            // its file.
            entry->FileName = file;
            try {
                entry->GetWQQuery()->LoadFromWSQFile(file);
            } catch (const std::exception& e) {
                // The entry stays, its query marked not loaded; the other files still load.
                QStringList reason;
                GetErrorMessages(e, reason);
                FLoadFailures.push_back({file, reason});
            }
        }
    } catch (const std::exception&) {
        // A folder that cannot be listed ends the load; what was read stays.
    }
}

void TWClass_WQSystemQueries::SaveSysQueries(const QStringList& fileNames)
{
    for (const QString& fileName : fileNames) {
        // The query is written to the name passed in, which may differ from the entry's own in
        // case or separators.
        const TWClass_WQSystemQuery* entry = FindSystemQueryByFileName(fileName);
        ForceFileFolder(fileName);
        TWClass_WQQuery* query = entry ? entry->GetWQQuery() : nullptr;
        // What could not be read is never written over.
        if (query && query->IsLoaded())
            query->SaveToWSQFile(fileName);
    }
}

void TWClass_WQSystemQueries::SysQueryChanged(const TWClass_WQQuery& query, const QString& fileName)
{
    TWClass_WQSystemQuery* entry = FindSystemQueryByFileName(fileName);
    // A query written just now joins the loaded ones, so that the trees offer it at once.
    if (!entry) {
        entry = AddClassToCollection<TWClass_WQSystemQuery>();
        entry->FileName = fileName;
    }
    entry->GetWQQuery()->AssignClass(&query);
}

TWClass_WQSystemQuery* TWClass_WQSystemQueries::FindSystemQueryByFileName(const QString& fileName) const
{
    // Both sides are normalised the same way, so "C:\Q\sub\..\A.WSQ" finds the entry of
    // "c:/q/a.wsq".
    const QString wanted = SystemQueryPath(fileName);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WQSystemQuery* entry = Item(i);
        if (entry && SystemQueryPath(entry->FileName).compare(wanted, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

void TWClass_WQSystemQueries::GetChangedQueryFiles(QStringList& list,
                                                   const TWClass_WQSystemQueries& older) const
{
    list.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQSystemQuery* entry = Item(i);
        if (!entry)
            continue;
        const TWClass_WQSystemQuery* before = older.FindSystemQueryByFileName(entry->FileName);
        // Compared in both directions, so a difference that only one side reports still counts.
        // Entries found only in the older list are not reported.
        if (!before || !entry->GetWQQuery()->Compare_ClassIdenticalWith(before->GetWQQuery()) ||
            !before->GetWQQuery()->Compare_ClassIdenticalWith(entry->GetWQQuery()))
            list.append(entry->FileName);
    }
}

void TWClass_WQSystemQueries::RemoveUnloaded()
{
    // Runs backwards so that freeing an entry does not shift those still to be visited.
    // FLoadFailures is left alone and still tells the reasons.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TWClass_WQSystemQuery* entry = Item(i);
        if (!entry || !entry->GetWQQuery() || !entry->GetWQQuery()->IsLoaded())
            FreeI(At(i));
    }
}

// Changes names only and moves no file. With FFolder "D:/Live/" and the other folder "E:\New", the
// entry "E:\New\Sub\A.WSQ" becomes "D:/Live/Sub/A.WSQ".
void TWClass_WQSystemQueries::RebaseFileNames(const QString& otherFolder)
{
    QString other = QString(otherFolder).replace(u'\\', u'/');
    // The closing slash keeps "E:/New" from also matching "E:/Newer/A.WSQ".
    if (!other.isEmpty() && !other.endsWith(u'/'))
        other += u'/';
    if (other.isEmpty() || FFolder.isEmpty() || other.compare(FFolder, Qt::CaseInsensitive) == 0)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WQSystemQuery* entry = Item(i);
        if (!entry)
            continue;
        const QString file = QString(entry->FileName).replace(u'\\', u'/');
        if (file.startsWith(other, Qt::CaseInsensitive))
            entry->FileName = FFolder + file.mid(other.size());
    }
}

QString TWClass_WQSystemQueries::NewQueryFileName(const QString& folder, const QString& name)
{
    // Blanks around the name are dropped first: " Wells " in "D:/Live" gives "D:/Live/Wells.WSQ".
    // Two dots are refused anywhere, so "A..B" fails as well. Whether the file already exists is
    // not checked.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'/') || trimmed.contains(u'\\') || trimmed.contains(u".."_s))
        throw EBorlexError::CreateResFmt(TWWQSystemQueriesDetail::TextNotAPlainName, {trimmed});
    QString path = QString(folder).replace(u'\\', u'/');
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path + trimmed + u".WSQ"_s;
}

QString SystemQueryPath(const QString& fileName)
{
    return QDir::cleanPath(QString(fileName).replace(u'\\', u'/'));
}

TWClass_WQSystemQueries& WQSystemQueries()
{
    // Created on the first call and kept until the program ends, so the reference stays valid
    // while entries come and go.
    static std::unique_ptr<TWClass_WQSystemQueries> queries =
        TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    return *queries;
}
