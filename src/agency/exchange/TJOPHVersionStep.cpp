/*
 * Copies selected layer version groups from source boreholes into the archive boreholes with the
 * same BORLEXGUID. Prepare has to come first: it stores one search result per borehole and pools
 * the version codes of both sides. BuildVersions turns the pools into the list in which the caller
 * sets SelectedAction, and RunObjects gives the walk its objects. Run then relies on the stored
 * search results and does not search again; one selection holds for all boreholes.
 */
#include "agency/exchange/TJOPHVersionStep.h"

#include "database/model/TW_Database.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TJOPHVersionStepDetail {

// Sorted, each code once.
void AddSortedCode(QStringList& codes, const QString& code)
{
    // lower_bound needs a sorted list and gives the place where the code is or belongs: with A and
    // C present, B goes in before C, while a second C changes nothing.
    const auto at = std::lower_bound(codes.begin(), codes.end(), code);
    // The end is tested first, because the end iterator must not be dereferenced.
    if (at == codes.end() || *at != code)
        codes.insert(at, code);
}

} // namespace TJOPHVersionStepDetail

TJOPHVersionStep::TJOPHVersionStep(TWClass_Database& source, TWClass_Database& archive)
    : FArchive(archive),
      FSourceAccess(std::make_unique<TObjectDatabaseAccess>(*source.WDODatabase(), &source)),
      FArchiveAccess(std::make_unique<TObjectDatabaseAccess>(*archive.WDODatabase(), &archive))
{
}

TJOPHVersionStep::~TJOPHVersionStep() = default;

int32_t TJOPHVersionStep::Prepare(const std::vector<TAgencyExchangeObject>& objects)
{
    using namespace TJOPHVersionStepDetail;
    // A repeated Prepare starts from nothing. FLayerVersions is not touched here and keeps its old
    // content until BuildVersions runs.
    FSourceVersionCodes.clear();
    FArchiveSearchResults.clear();
    FDestVersionCodes.clear();
    FArchiveObjectsFounded = 0;
    // Two passes go over the objects, so 3 objects make 6 steps. The lower bound of 1 keeps the
    // range above zero for an empty list.
    const TProgressActionScope progress(1997, std::max<int32_t>(1, int32_t(objects.size()) * 2), true);
    for (const TAgencyExchangeObject& item : objects) {
        if (UserAbortRequested())
            break;
        ProgressAction_SetActionTxtInc(item.VisName);
        QStringList versions;
        TSourceObject entry;
        entry.SourceProjectID = item.ProjectID;
        entry.SourceObjectID = item.ObjectID;
        entry.SourceName = item.VisName;
        // The returned identifier becomes the search key of the second pass, while the codes come
        // back through the list.
        entry.SourceIdent =
            FSourceAccess->OBJECT_ReadSEP3LayerVersions(item.ProjectID, item.ObjectID, versions, u"BORLEXGUID"_s);
        for (const QString& code : versions)
            AddSortedCode(FSourceVersionCodes, code);
        // Stored even when the identifier is empty, so that Run can report the borehole.
        FArchiveSearchResults.push_back(entry);
    }
    for (TSourceObject& entry : FArchiveSearchResults) {
        if (UserAbortRequested())
            break;
        ProgressAction_SetActionTxtInc(entry.SourceName);
        // An empty key is not searched, as it could match archive rows whose BORLEXGUID is empty
        // text.
        if (entry.SourceIdent.isEmpty())
            continue;
        const TAgencyKeyMatch match = TAgencyExchangeRun::FindByKey(*FArchive.WDODatabase(), u"LOC_S3STAMM"_s,
                                                                    u"BORLEXGUID"_s, entry.SourceIdent, false);
        // Only a unique hit receives archive ids and adds its codes to the archive pool. With
        // several hits just the state is kept, so that Run does not write into an arbitrary one of
        // them.
        if (match.Count == 1) {
            entry.SearchResult = FoundUnique;
            entry.ArchiveProjectID = match.ProjectID;
            entry.ArchiveObjectID = match.ObjectID;
            QStringList versions;
            FArchiveAccess->OBJECT_ReadSEP3LayerVersions(match.ProjectID, match.ObjectID, versions, QString());
            for (const QString& code : versions)
                AddSortedCode(FDestVersionCodes, code);
            ++FArchiveObjectsFounded;
        } else {
            entry.SearchResult = match.Count == 0 ? FoundNot : FoundMultiple;
        }
    }
    return FArchiveObjectsFounded;
}

void TJOPHVersionStep::BuildVersions()
{
    // A copy, because matched codes are taken out below. The member stays whole, so the list can
    // be built again.
    QStringList destination = FDestVersionCodes;
    // Rebuilding also drops the selections made so far, since new entries start with
    // lvaction_none.
    FLayerVersions.clear();
    const auto longText = [](const QString& code) {
        const QString text = IObjectDictionaryServices::Current().DefaultLongOfCode(u"S3INTGRP"_s, code);
        return text.isEmpty() ? code : text;
    };
    for (const QString& code : FSourceVersionCodes) {
        TLayerVersion version;
        version.VersionCode = code;
        version.VersionLong = longText(code);
        // removeOne tests for the code and takes it out in one step. With A and B in the source
        // and B and C in the archive, A becomes append, B becomes update, and C is left for the
        // second loop. One removal is enough because the pools hold each code once.
        version.VersionAction = destination.removeOne(code) ? lvaction_update : lvaction_append;
        FLayerVersions.push_back(version);
    }
    // These groups exist only in the archive pool. Their action keeps its default, as the source
    // has nothing to copy.
    for (const QString& code : destination) {
        TLayerVersion version;
        version.VersionCode = code;
        version.VersionLong = longText(code);
        FLayerVersions.push_back(version);
    }
}

std::vector<TAgencyExchangeObject> TJOPHVersionStep::RunObjects() const
{
    std::vector<TAgencyExchangeObject> objects;
    // Boreholes without a unique hit are included, so that the run writes their outcome into the
    // protocol too.
    for (const TSourceObject& entry : FArchiveSearchResults)
        objects.push_back({entry.SourceProjectID, entry.SourceObjectID, entry.SourceName});
    return objects;
}

bool TJOPHVersionStep::HasSelectedAction() const
{
    // Looks at the selection only; a proposed VersionAction does not count.
    return std::any_of(FLayerVersions.begin(), FLayerVersions.end(),
                       [](const TLayerVersion& version) { return version.SelectedAction != lvaction_none; });
}

void TJOPHVersionStep::WriteHeader(TPTO_Protokoll& protocol)
{
    protocol.Add(LocalizedString(9114) + u": "_s + TAgencyExchangeRun::NowText());
    protocol.Add(LocalizedStringFmt(9221, {FArchive.DatabaseName()}));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

void TJOPHVersionStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
                           TPTO_Protokoll& protocol)
{
    // Both ids have to agree. An object that Prepare did not store gets no protocol line and no
    // update.
    const auto found = std::find_if(FArchiveSearchResults.begin(), FArchiveSearchResults.end(),
                                    [&item](const TSourceObject& entry) {
                                        return entry.SourceProjectID == item.ProjectID &&
                                               entry.SourceObjectID == item.ObjectID;
                                    });
    if (found == FArchiveSearchResults.end())
        return;
    const TSourceObject& entry = *found;
    protocol.Add(u"BORLEXGUID: "_s + entry.SourceIdent + u"  ("_s + entry.SourceName + u')');
    // Has to come before the test for FoundNot: a borehole without identifier was never searched
    // and still has that default, so it would be reported as missing from the archive.
    if (entry.SourceIdent.isEmpty()) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9226, {u"BORLEXGUID"_s}));
        return;
    }
    if (entry.SearchResult == FoundNot) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9225, {entry.SourceIdent}));
        return;
    }
    if (entry.SearchResult == FoundMultiple) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9348, {entry.SourceIdent}));
        return;
    }
    // Only a unique hit gets this far, so the archive ids are set. The archive object is loaded
    // with the same table set as the source.
    auto archive = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FArchiveAccess->OBJECT_LoadData(*archive, entry.ArchiveProjectID, entry.ArchiveObjectID, SourceTables(), {});
    protocol.AddEmptyLine();
    for (const TLayerVersion& version : FLayerVersions) {
        // Update and append take the same path, because the assignment reports for this borehole
        // whether it replaced or added. A group proposed as update because another archive
        // borehole has it can therefore end as an addition here.
        if (version.SelectedAction == lvaction_update || version.SelectedAction == lvaction_append) {
            uint16_t outcome = 9349;
            switch (archive->LAYERS_AssignSEP3Version(source, version.VersionCode)) {
            case TAssignLayerVersionResult::SourceNotFound:
                outcome = 9349;
                break;
            case TAssignLayerVersionResult::DestinationReplace:
                outcome = 9350;
                break;
            case TAssignLayerVersionResult::DestinationAdd:
                outcome = 9351;
                break;
            }
            protocol.Add(version.VersionLong + u": "_s + LocalizedString(outcome));
        }
        // Saved after each version: a failure of a later one keeps the earlier ones.
        if (archive->TABLES_CalculateUpdated())
            FArchiveAccess->OBJECT_SaveData(*archive, {});
    }
    protocol.AddEmptyLine();
}
