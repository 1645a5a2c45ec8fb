/*
 * Forms the root of a layer query: it declares the definitions and operations nodes, reads and
 * writes the query file, and resolves ids to the items below those nodes. Loading checks the
 * stream's type and version first, then either hands an older stream to the converter or reads the
 * file into an intermediate tree from which the query's items are declared. Look-ups go through
 * Definitions() for clauses, layers, packets and sequences, and through Execute() for the
 * operations, so both nodes must exist before any search.
 */
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SVQ_LayerQuery, TW_Borlex)

namespace TWSVQLayerQueryDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // Looked up once, on first use, and kept by reference for the rest of the run. The identifier
    // has to be registered, because the result is dereferenced directly.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-WLQOBJECT"_s);
    return row;
}

// The version that stored its texts in 8 bits.
constexpr uint8_t AnsiVersion = 8;

} // namespace TWSVQLayerQueryDetail

void TWClass_SVQ_LayerQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropObjectTypeDesc);
    InitProperty<TW_PropertyString>(PropSignDesc);
    InitProperty<TW_PropertyDateTime>(PropModifyTimeStamp);
    InitBorlexClass<TWClass_SVQ_Definitions>(PropDefinitions, 1);
    InitBorlexClass<TWClass_SVQ_Execute>(PropExecute, 2);
    SetHelpClassID(6358);
}

QString TWClass_SVQ_LayerQuery::GetUserClassName() const
{
    return LocalizedString(2099);
}

TSTMIdf TWClass_SVQ_LayerQuery::GetStmIdf(int16_t& oldStreamClassId) const
{
    // Type and old class id come from the same table row that loading checks against, so the
    // reported and the accepted stream type cannot drift apart.
    oldStreamClassId = static_cast<int16_t>(TWSVQLayerQueryDetail::StreamIdentifier().OldStreamClassID);
    return TWSVQLayerQueryDetail::StreamIdentifier().Idf;
}

void TWClass_SVQ_LayerQuery::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMIdf& idf = TWSVQLayerQueryDetail::StreamIdentifier().Idf;
    // A foreign or newer stream and one of the older generation without its converter are refused
    // before anything is read.
    const TSTMVersion version = stream.CheckStream(idf);
    // The version decides the path before any content is read, since the older generation has a
    // different reader.
    if (TW_LegacyHandOver::IsLegacy(idf.STM_ID, version)) {
        // A query made from the file has nothing declared yet; the hand-over gets a whole one.
        if (Count() == 0)
            ResetProperties();
        // The converter fills this query itself, so the reading below must not run afterwards.
        TW_LegacyHandOver::Load(idf.STM_ID, version, stream, *this);
        return;
    }
    // Reading can fail at any point from here on, and the handler below covers the whole block,
    // including the declaration of the items.
    try {
        // The scope restores Unicode texts however the read ends.
        TWStringFormatScope format(version.VHi == TWSVQLayerQueryDetail::AnsiVersion ? sfAnsiSystem : sfUnicode);
        TSReader reader(stream);
        // The version is already known, so the header is just passed over. The byte that follows
        // must be 1 for the block to be accepted.
        SkipStreamHeader(reader);
        // A layer query holds no table records, the only records that read themselves: the
        // reader does not look for them at every child record.
        if (reader.ReadByte() != 1)
            TSReader::BadBlock();
        // The content is read completely into this separate tree before the query is touched, so
        // an error while reading cannot mix old and new items.
        auto loaded = std::make_unique<TW_BorlexLoaded>();
        loaded->Load(reader);
        // Passes a plain pointer: the tree stays owned here and is destroyed at the end of the
        // block.
        DeclareFromLoaded(loaded.get());
    } catch (...) {
        // Puts the query back to its declared defaults before the error travels on, so a caller
        // that catches it does not hold a half-declared query.
        ResetProperties();
        throw;
    }
}

void TWClass_SVQ_LayerQuery::LoadFromWLQFile(const QString& fileName)
{
    TBorlexStream stream;
    stream.LoadFromFile(fileName);
    LoadBorlexClassFromStream(stream);
}

std::unique_ptr<TWClass_SVQ_LayerQuery> TWClass_SVQ_LayerQuery::CreateFromWLQFile(const QString& fileName)
{
    // A shell has no properties declared yet, which is why the load checks Count() before handing
    // it to the converter.
    std::unique_ptr<TW_Borlex> shell = CreateShell(StaticClass(), nullptr);
    // The downcast holds because the shell was made from this very class. Ownership moves to the
    // typed pointer at once, so a load that raises still frees the query.
    std::unique_ptr<TWClass_SVQ_LayerQuery> query(static_cast<TWClass_SVQ_LayerQuery*>(shell.release()));
    query->LoadFromWLQFile(fileName);
    return query;
}

void TWClass_SVQ_LayerQuery::SaveToWLQFile(const QString& fileName)
{
    SaveBorlexClassToFile(fileName);
}

TWClass_SVQ_Definitions* TWClass_SVQ_LayerQuery::Definitions() const
{
    return ChildAs<TWClass_SVQ_Definitions>(PropDefinitions);
}

TWClass_SVQ_Execute* TWClass_SVQ_LayerQuery::Execute() const
{
    return ChildAs<TWClass_SVQ_Execute>(PropExecute);
}

QString TWClass_SVQ_LayerQuery::LayerTabDesc() const
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // Without system object type definitions the answer is an empty name, which callers have to
    // expect.
    return definitions ? definitions->GetLayerQueryTableDescriptor(ObjectTypeDesc()) : QString();
}

bool TWClass_SVQ_LayerQuery::QueryOBA() const
{
    // Case is ignored, so "tavroag" counts as the same object type as "TAVROAG".
    return ObjectTypeDesc().compare(u"TAVROAG"_s, Qt::CaseInsensitive) == 0;
}

bool TWClass_SVQ_LayerQuery::QueryPESK() const
{
    return ObjectTypeDesc().compare(u"KRUVSTV2"_s, Qt::CaseInsensitive) == 0;
}

bool TWClass_SVQ_LayerQuery::QueryKWEP() const
{
    const QString type = ObjectTypeDesc();
    // Two object types share this behaviour; either name is enough.
    return type.compare(u"ABDBKWEP"_s, Qt::CaseInsensitive) == 0 || type.compare(u"ADANOMS"_s, Qt::CaseInsensitive) == 0;
}

TWClass_SVQ_Clausel* TWClass_SVQ_LayerQuery::FindClausel(uint16_t id) const
{
    // The chain is followed without null tests, so the query needs its child nodes, from
    // InitProperties or a loaded file, before this and the following look-ups are called.
    return Definitions()->Clausels()->FindClausel(id);
}

TWClass_SVQ_Layer* TWClass_SVQ_LayerQuery::FindLayer(uint16_t id) const
{
    return Definitions()->Layers()->FindLayer(id);
}

TWClass_SVQ_Paket* TWClass_SVQ_LayerQuery::FindPaket(uint16_t id) const
{
    return Definitions()->Pakete()->FindPaket(id);
}

TWClass_SVQ_Folge* TWClass_SVQ_LayerQuery::FindFolge(uint16_t id) const
{
    return Definitions()->Folgen()->FindFolge(id);
}

TWClass_SVQ_Operation* TWClass_SVQ_LayerQuery::FindClassification(uint16_t id) const
{
    // Ids are unique per collection, not across the query: id 1 can be a classification, a
    // generalisation and a profile type at once. These finders return the same type, so the caller
    // must choose by the kind of operation meant.
    return Execute()->Classifications()->FindOperation(id);
}

TWClass_SVQ_Operation* TWClass_SVQ_LayerQuery::FindGeneralisation(uint16_t id) const
{
    return Execute()->Generalisations()->FindOperation(id);
}

TWClass_SVQ_Operation* TWClass_SVQ_LayerQuery::FindProfileType(uint16_t id) const
{
    return Execute()->ProfileTypes()->FindOperation(id);
}

TWClass_SVQ_Calculation* TWClass_SVQ_LayerQuery::FindCalculation(uint16_t id) const
{
    return Execute()->Calculations()->FindCalculation(id);
}

TWClass_SVQ_Geothermic* TWClass_SVQ_LayerQuery::FindGeothermic(uint16_t id) const
{
    // Evaluations are a class of their own, so this look-up and the one for calculations return
    // specific types instead of the general operation.
    return Execute()->Geothermics()->FindGeothermic(id);
}
