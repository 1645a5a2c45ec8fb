/*
 * Loads, searches and extends the update list, a tree of major versions that each hold their
 * builds. Reading checks the stream type first and then chooses the text format by the stream
 * version. Searches go from the major version to its builds, and AddBuildUpdate adds the major
 * version when it is not there yet.
 */
#include "automationserver/update/TW_Updates.h"

#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_BuildUpdates.h"
#include "automationserver/update/TW_OwnBuild.h"
#include "automationserver/update/TW_Update.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Updates, TW_Borlex)

namespace TWUpdatesDetail {

// Looked up once and kept for later calls. The identifier must be registered, as the result is
// dereferenced without a test.
const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"BORLEX-UPDATES"_s);
    return row;
}

} // namespace TWUpdatesDetail

void TWClass_Updates::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Update::StaticClass());
}

QString TWClass_Updates::GetUserClassName() const
{
    return LocalizedString(5653);
}

void TWClass_Updates::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_Update::StaticClass();
    options.MinItemCount = 0;
}

TSTMIdf TWClass_Updates::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWUpdatesDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_Updates::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(TWUpdatesDetail::StreamIdentifier().Idf);
    // Must be in place before the reader takes any text, and lasts until the function ends.
    // Version 1 reads with sfAnsiSystem, version 2 with sfUnicode.
    TWStringFormatScope format(version.VHi < 2 ? sfAnsiSystem : sfUnicode);
    TSReader reader(stream);
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}

TWClass_Update* TWClass_Updates::Update(qsizetype index) const
{
    return dynamic_cast<TWClass_Update*>(At(index));
}

TWClass_Update* TWClass_Updates::FindUpdate(int majorVersion) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_Update* update = Update(i); update && update->MajorVersion() == majorVersion)
            return update;
    return nullptr;
}

TWClass_BuildUpdate* TWClass_Updates::GetLastUpdateFromFileByUpdateFile(const QString& fileName,
                                                                        const QString& updateFile,
                                                                        uint8_t majorVersion, int countMinus)
{
    if (!QFileInfo(fileName).isFile())
        return nullptr;
    // The build returned below belongs to this list, so the pointer is good only while the list
    // keeps that build.
    LoadBorlexClassFromFile(fileName, true);
    const TWClass_Update* update = FindUpdate(majorVersion);
    const TWClass_BuildUpdates* builds = update ? update->BuildUpdates() : nullptr;
    return builds ? builds->GetLastUpdateByUpdateFile(updateFile, countMinus) : nullptr;
}

TWClass_BuildUpdate* TWClass_Updates::GetLastBuildUpdate() const
{
    const TWClass_Update* update = FindUpdate(UpdateMajorVersion);
    return update ? update->GetLastBuildUpdate() : nullptr;
}

void TWClass_Updates::AddBuildUpdate(const TWClass_BuildUpdate* buildUpdate)
{
    if (!buildUpdate)
        return;
    const QString version = buildUpdate->Version();
    const qsizetype dot = version.indexOf(u'.');
    // "8.12" gives 8; a version without a dot is converted as a whole.
    const int major = TWVariant(dot >= 0 ? version.left(dot) : version).ToInt32();
    TWClass_Update* update = FindUpdate(major);
    if (!update) {
        update = static_cast<TWClass_Update*>(Insert(TW_Borlex::CreateChild<TWClass_Update>(this)));
        update->SetMajorVersion(static_cast<uint8_t>(major));
    }
    TWClass_BuildUpdates* builds = update->BuildUpdates();
    const TWClass_BuildUpdate* last = builds->GetLastUpdateByUpdateFile(UpdateMainProgramFile, 0);
    // Only the newest build with the main program is compared. An equal build further back does
    // not stop the insert.
    if (last && last->IsEqual(buildUpdate))
        return;
    // The given build stays with its own list. The copy gets its new parent before the collection
    // takes it over.
    std::unique_ptr<TW_Borlex> copy = buildUpdate->CreateCopy();
    copy->SetParentBorlex(builds);
    builds->Insert(std::move(copy));
}
