/*
 * Loads the two kinds of legacy import filter lists, SEP filters and data-sequence filters. Each
 * list reads its family header and then its items through TColl::Load. The SEP items wrap plain
 * records, which are copied upwards, from entry to filter and from filter to list, so that the
 * finished list holds them without the stream objects.
 */
#include "import/legacy/TLegacyImportFilters.h"

#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyRead.h"

using namespace Qt::StringLiterals;

void TSVO_SEPEntryStream::Load(TSReader& reader)
{
    Entry.LineNr = reader.ReadByte();
    Entry.FBeg = reader.ReadByte();
    Entry.FLen = reader.ReadByte();
    Entry.FDec = reader.ReadByte();
    Entry.FPos = reader.ReadByte();
}

void TSVO_SEPFltrStream::Load(TSReader& reader)
{
    Filter.HeadDesc = reader.ReadDescriptor();
    // The entry objects live only until this function ends; what remains is the copy of each
    // record in Filter. A null list leaves the filter without entries.
    std::unique_ptr<TColl> entries = LegacyGetAs<TColl>(reader);
    for (int i = 0; entries && i < entries->Count(); ++i) {
        if (const auto* entry = entries->AtAs<TSVO_SEPEntryStream>(i))
            Filter.Entrys.push_back(entry->Entry);
    }
}

void TSVO_SEPFltrsStream::Load(TSReader& reader)
{
    // The identifier is a str here; under the 8-bit format of legacy reads it is the same bytes.
    TLegacyFamilies::ReadHeader(reader, u"Borlex20-IXFLTS"_s);
    TColl::Load(reader);
    // Runs after all items are loaded. Items of another type are passed over, so Filters can be
    // shorter than the collection, and its indices need not match.
    for (int i = 0; i < Count(); ++i) {
        if (const auto* filter = AtAs<TSVO_SEPFltrStream>(i))
            Filters.Filters.push_back(filter->Filter);
    }
}

void TSVO_SONFltr::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    Options = reader.ReadInt32();
    IsUniPlot = LegacyReadBool(reader);
    ColOffset = reader.ReadInt16();
    ColNumb = reader.ReadInt16();
    DepthNumb = reader.ReadInt16();
    DecChar = reader.ReadAnsiChar();
    DefRedukF = reader.ReadInt16();
    // A reduction factor of 0 would divide by nothing: the old reader took 1.
    if (DefRedukF == 0)
        DefRedukF = 1;
    // All 16 decimal counts come before the first of the 16 names; they are not stored in pairs.
    for (int16_t& decimals : DecV)
        decimals = reader.ReadInt16();
    for (QString& name : SeriesName)
        name = reader.ReadString();
}

void TSVO_SONFltrs::Load(TSReader& reader)
{
    TLegacyFamilies::ReadHeader(reader, u"Borlex-SONFLT"_s);
    TColl::Load(reader);
}

void RegisterLegacyImportFilterClasses()
{
    // The stored names lack the Stream suffix of the C++ classes.
    RegisterLegacyClass<TSVO_SEPEntryStream>("TSVO_SEPEntry", 2004);
    RegisterLegacyClass<TSVO_SEPFltrStream>("TSVO_SEPFltr", 2005);
    RegisterLegacyClass<TSVO_SEPFltrsStream>("TSVO_SEPFltrs", 2006);
    RegisterLegacyClass<TSVO_SONFltr>("TSVO_SONFltr", 2007);
    RegisterLegacyClass<TSVO_SONFltrs>("TSVO_SONFltrs", 2008);
}
