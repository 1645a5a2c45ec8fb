#include "foundation/model/TW_LegacyHandOver.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "foundation/resources/LocalizedString.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace TWLegacyHandOverDetail {

// One row of the hand-over: the identifier, the newest version still read as a legacy tree
// (through major.minor), and the subsystem that owns the converter.
struct Entry
{
    QString Identifier;
    uint8_t ThroughHi;
    uint8_t ThroughLo;
    const char* Owner;
    TWLegacyConverter Converter = nullptr;
    TWLegacyReader Reader = nullptr;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries = {
        {u"Borlex20-LOCOBJ"_s, 0, 255, "location objects"},
        {u"Borlex20-LTPDEF"_s, 1, 255, "object types"},
        {u"Borlex20-DICREG"_s, 1, 255, "dictionaries"},
        {u"Borlex20-DICSTM"_s, 1, 255, "dictionaries"},
        {u"Borlex20-MSKREG"_s, 1, 255, "input masks"},
        {u"Borlex20-MASK"_s, 4, 255, "input masks"},
        {u"Borlex20-INVDEF"_s, 1, 255, "measurement data model"},
        {u"Borlex20-CompListObj"_s, 1, 255, "measurement data model"},
        {u"Borlex-SONFLT"_s, 0, 255, "measurement data model"},
        {u"Borlex-WLQOBJECT"_s, 7, 255, "layer queries"},
        {u"Borlex30-LOCMESQUERY"_s, 2, 255, "object queries"},
        {u"Borlex20-SSCENE"_s, 0, 15, "cross sections and site plans"},
        {u"Borlex20-PSCENE"_s, 0, 15, "cross sections and site plans"},
        {u"Borlex20-LAYLST"_s, 0, 15, "graphic documents and layouts"},
        {u"Borlex20-CADGRF"_s, 0, 15, "graphic documents and layouts"},
        {u"Borlex20-CADSHB"_s, 0, 15, "graphic documents and layouts"},
        {u"Borlex-USRPAL"_s, 1, 255, "signs and symbols"},
        {u"Borlex20-SGNLIB"_s, 1, 255, "signs and symbols"},
        {u"Borlex20-SYMLIB"_s, 1, 255, "signs and symbols"},
        {u"Borlex-ADCSTRUC"_s, 1, 255, "document archive"},
    };
    return entries;
}

Entry* Find(const QString& identifier)
{
    for (Entry& entry : Entries()) {
        if (entry.Identifier == identifier)
            return &entry;
    }
    return nullptr;
}

std::vector<std::pair<QString, TWLegacyFileLoader>>& FileLoaders()
{
    static std::vector<std::pair<QString, TWLegacyFileLoader>> loaders;
    return loaders;
}

} // namespace TWLegacyHandOverDetail

bool TW_LegacyHandOver::IsLegacy(const QString& identifier, const TSTMVersion& version)
{
    const TWLegacyHandOverDetail::Entry* entry = TWLegacyHandOverDetail::Find(identifier);
    if (!entry)
        return false;
    return version.VHi < entry->ThroughHi ||
           (version.VHi == entry->ThroughHi && version.VLo <= entry->ThroughLo);
}

bool TW_LegacyHandOver::CanConvert(const QString& identifier)
{
    const TWLegacyHandOverDetail::Entry* entry = TWLegacyHandOverDetail::Find(identifier);
    return entry && entry->Converter;
}

void TW_LegacyHandOver::RegisterConverter(const QString& identifier, TWLegacyConverter converter,
                                          TWLegacyReader reader)
{
    TWLegacyHandOverDetail::Entry* entry = TWLegacyHandOverDetail::Find(identifier);
    if (!entry)
        throw EBorlexError::CreateResFmt(3208, {identifier});
    entry->Converter = converter;
    entry->Reader = reader;
}

void TW_LegacyHandOver::RegisterFileLoader(const QString& identifier, TWLegacyFileLoader loader)
{
    auto& loaders = TWLegacyHandOverDetail::FileLoaders();
    std::erase_if(loaders, [&](const auto& entry) { return entry.first == identifier; });
    if (loader)
        loaders.emplace_back(identifier, loader);
}

bool TW_LegacyHandOver::LoadFile(const QString& identifier, const QString& fileName, TW_Borlex& target)
{
    for (const auto& [id, loader] : TWLegacyHandOverDetail::FileLoaders()) {
        if (id == identifier) {
            loader(fileName, target);
            return true;
        }
    }
    return false;
}

QString TW_LegacyHandOver::Owner(const QString& identifier)
{
    const TWLegacyHandOverDetail::Entry* entry = TWLegacyHandOverDetail::Find(identifier);
    return entry ? QString::fromLatin1(entry->Owner) : QString();
}

void TW_LegacyHandOver::Refuse(const QString& identifier, const TSTMVersion& version)
{
    throw EBorlexError::CreateResFmt(9553, {identifier, int(version.VHi), int(version.VLo)});
}

void TW_LegacyHandOver::Load(const QString& identifier, const TSTMVersion& version, TBorlexStream& stream,
                             TW_Borlex& target, uint8_t stringFormat)
{
    const TWLegacyHandOverDetail::Entry* entry = TWLegacyHandOverDetail::Find(identifier);
    if (!entry || !entry->Converter)
        Refuse(identifier, version);
    try {
        std::unique_ptr<TSObject> root;
        {
            // The format in force is Unicode again when the read ends, also after a failure.
            TWStringFormatScope format(stringFormat);
            stream.SetPosition(0);
            TSReader reader(stream, stringFormat);
            root = entry->Reader ? entry->Reader(reader) : reader.Get();
        }
        if (!root)
            TSReader::BadBlock();
        entry->Converter(*root, target);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 9554, -1, {identifier, int(version.VHi), int(version.VLo)});
    }
}

void TW_LegacyHandOver::LoadOrRefuseAsBadBlock(const QString& identifier, const TSTMVersion& version,
                                               TBorlexStream& stream, TW_Borlex& target, uint16_t formatText)
{
    if (!CanConvert(identifier)) {
        EBorlexError error = EBorlexError::CreateRes(1631);
        error.AddLine(LocalizedString(formatText));
        error.SetMessage(GetErrorMessageText(error, true));
        throw error;
    }
    Load(identifier, version, stream, target);
}
