/*
 * Answers layer-query requests from the lists a test fills in, and logs the file names and entries
 * asked for. Two queries are kept apart by address: FQuery stands for every loadable file and
 * answers geothermal lookups, while ListedQuery stands for the listed entries and answers
 * classifications. Passing one where the other is expected counts as not found or as a failure.
 */
#include "TW_FakeLayerQueries.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>

TW_FakeLayerQueries::TW_FakeLayerQueries()
    : FQuery(TW_Borlex::CreateRoot(TW_Borlex::StaticClass())), FPrevious(IBorlexLayerQueries::Install(this))
{
}

TW_FakeLayerQueries::~TW_FakeLayerQueries()
{
    IBorlexLayerQueries::Install(FPrevious);
}

TW_Borlex* TW_FakeLayerQueries::LoadLayerQuery(const QString& fileName)
{
    // Logged before the check, so a file that fails to load shows up in Requested too.
    Requested.append(fileName);
    if (!LoadableFiles.contains(fileName))
        throw EBorlexError::CreateStr(QStringLiteral("The layer query %1 cannot be loaded.").arg(fileName));
    // The fake keeps ownership, and each loadable name yields the same object.
    return FQuery.get();
}

TW_Borlex* TW_FakeLayerQueries::FindGeothermic(TW_Borlex* layerQuery, int16_t id, bool& found)
{
    found = layerQuery == FQuery.get() &&
            std::find(GeothermicIds.begin(), GeothermicIds.end(), id) != GeothermicIds.end();
    // The result is null even for a known id; only the found flag tells the two cases apart.
    return nullptr;
}

TW_Borlex* TW_FakeLayerQueries::LoadListedLayerQuery(const QString& entry)
{
    Requested.append(entry);
    return Listed.contains(entry) ? ListedQuery.get() : nullptr;
}

bool TW_FakeLayerQueries::SVQ_CalcOperationLayer(TW_Borlex* layerQuery, TWClass_BorlexObject& /*object*/,
                                                 const TWClass_Table& /*layerTable*/, uint16_t classificationID,
                                                 const QString& prjID, TWClass_Table& resTab)
{
    const auto found = Classified.find(classificationID);
    // The null test comes first because ListedQuery may itself be empty, and a null query would
    // then compare equal to it.
    if (!layerQuery || layerQuery != ListedQuery.get() || found == Classified.end())
        return false;
    double top = 0.0;
    // Each interval starts where the one before it ended, the first at 0: bottoms 2.5 and 4 give
    // rows 0 to 2.5 and 2.5 to 4. Bottoms must therefore be listed from the top down. An id with
    // no intervals adds no rows but still succeeds.
    for (const auto& [bottom, value] : found->second) {
        TWClass_Record* row = resTab.AppendRecord();
        row->SetValue(u"PRJ_ID"_qs, prjID);
        row->SetValue(u"DEPTHFROM"_qs, QString::number(top));
        row->SetValue(u"DEPTHTO"_qs, QString::number(bottom));
        row->SetValue(u"RES_ID"_qs, QString::number(classificationID));
        row->SetValue(u"RES_VALUE"_qs, QString::number(value));
        top = bottom;
    }
    return true;
}
