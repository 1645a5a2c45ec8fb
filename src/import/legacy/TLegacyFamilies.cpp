/*
 * Keeps one process-wide table that holds, for each family, the newest version and the version
 * last loaded. Reading a header overwrites the loaded version, and member readers query it
 * afterwards to choose their fields. It stays until another header, a reset or a
 * TLegacyFamilyVersionScope changes it, so nested reads of the same family need that scope.
 */
#include "import/legacy/TLegacyFamilies.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSReader.h"

using namespace Qt::StringLiterals;

namespace TLegacyFamiliesDetail {

// The loaded version starts equal to the newest one, so lookups work before a header has been
// read.
std::vector<TLegacyFamily> MakeTable()
{
    using B = TLegacyTestedByte;
    const struct
    {
        QString Identifier;
        uint8_t Hi;
        uint8_t Lo;
        B Tested;
    } rows[] = {
        {u"Borlex20-INVDEF"_s, 2, 3, B::Minor},      {u"Borlex20-DTOPTIONS"_s, 1, 3, B::Minor},
        {u"Borlex20-Methoden"_s, 1, 0, B::None},     {u"Borlex30-Selection"_s, 1, 0, B::None},
        {u"Borlex20-CompListObj"_s, 2, 2, B::Minor}, {u"Borlex20-LTPDEF"_s, 2, 0, B::None},
        {u"Borlex20-MSKREG"_s, 2, 0, B::None},       {u"Borlex20-MASK"_s, 6, 0, B::Major},
        {u"Borlex20-LOCOBJ"_s, 1, 1, B::None},       {u"Borlex20-DICSTM"_s, 2, 2, B::Minor},
        {u"Borlex20-DICREG"_s, 2, 2, B::Minor},      {u"Borlex-ADCSTRUC"_s, 2, 0, B::None},
        {u"Borlex20-SYMLIB"_s, 2, 0, B::None},       {u"Borlex20-SGNLIB"_s, 2, 2, B::Minor},
        {u"Borlex-USRPAL"_s, 3, 0, B::None},         {u"Borlex20-CADGRF"_s, 0, 17, B::Minor},
        {u"Borlex20-LAYLST"_s, 0, 17, B::Minor},     {u"Borlex30-Chart"_s, 1, 0, B::None},
        {u"Borlex30-Z-Layout"_s, 1, 0, B::None},     {u"Borlex20-SSCENE"_s, 0, 17, B::Minor},
        {u"Borlex20-PSCENE"_s, 0, 17, B::Minor},     {u"Borlex-WLQOBJECT"_s, 9, 0, B::Major},
        {u"Borlex30-LOCMESQUERY"_s, 4, 0, B::Major}, {u"Borlex20-IXFLTS"_s, 0, 1, B::None},
        {u"Borlex-SONFLT"_s, 1, 1, B::None},
    };
    std::vector<TLegacyFamily> table;
    for (const auto& row : rows)
        table.push_back({row.Identifier, row.Hi, row.Lo, row.Tested, row.Hi, row.Lo});
    return table;
}

// Built on the first call and shared from then on. No rows are added afterwards, so references
// handed out by Get stay valid.
std::vector<TLegacyFamily>& Table()
{
    static std::vector<TLegacyFamily> table = MakeTable();
    return table;
}

} // namespace TLegacyFamiliesDetail

const std::vector<TLegacyFamily>& TLegacyFamilies::All()
{
    return TLegacyFamiliesDetail::Table();
}

// Compares the whole identifier with case. A misspelt one raises an error and does not create a
// new row.
TLegacyFamily& TLegacyFamilies::Get(const QString& identifier)
{
    for (TLegacyFamily& family : TLegacyFamiliesDetail::Table()) {
        if (family.Identifier == identifier)
            return family;
    }
    throw EBorlexError::CreateResFmt(3208, {identifier});
}

// Returns a copy, which later headers do not change; the version scope relies on this.
TSTMVersion TLegacyFamilies::Loaded(const QString& identifier)
{
    const TLegacyFamily& family = Get(identifier);
    return {family.LoadedHi, family.LoadedLo};
}

void TLegacyFamilies::SetLoaded(const QString& identifier, const TSTMVersion& version)
{
    TLegacyFamily& family = Get(identifier);
    family.LoadedHi = version.VHi;
    family.LoadedLo = version.VLo;
}

TSTMVersion TLegacyFamilies::ReadHeader(TSReader& reader, const QString& identifier)
{
    // The word gives the length of the identifier text: for Borlex20-SGNLIB it is 15, so 15 bytes
    // are passed over and the two version bytes follow. The row to update comes from the
    // parameter.
    reader.Skip(reader.ReadWord16());
    TSTMVersion version;
    version.VHi = reader.ReadByte();
    version.VLo = reader.ReadByte();
    SetLoaded(identifier, version);
    return version;
}

void TLegacyFamilies::ResetAll()
{
    for (TLegacyFamily& family : TLegacyFamiliesDetail::Table()) {
        family.LoadedHi = family.CurrentHi;
        family.LoadedLo = family.CurrentLo;
    }
}

// Touches two families only; the scene families keep their loaded versions.
void TLegacyFamilies::ResetGraphicStreamVersions()
{
    for (const QString& identifier : {u"Borlex20-CADGRF"_s, u"Borlex20-LAYLST"_s}) {
        TLegacyFamily& family = Get(identifier);
        family.LoadedHi = family.CurrentHi;
        family.LoadedLo = family.CurrentLo;
    }
}

TLegacyFamilyVersionScope::TLegacyFamilyVersionScope(const QString& identifier)
    : FIdentifier(identifier), FVersion(TLegacyFamilies::Loaded(identifier))
{
}

// The constructor has already looked up the same identifier, so this lookup finds its row and does
// not raise inside a destructor.
TLegacyFamilyVersionScope::~TLegacyFamilyVersionScope()
{
    TLegacyFamilies::SetLoaded(FIdentifier, FVersion);
}
