/*
 * Holds the root of an object conversion configuration and moves it between memory and its
 * standard file. One collection child carries the conversions, and lookups by object type are
 * passed down to it. StandardFileName fixes the path that loading, saving, downloading and the
 * first set-up share, so they agree on one file. DownloadStandard loads nothing; LoadStandard has
 * to follow before an object holds the new contents.
 */
#include "import/conversion/TW_ObjectConvertConfig.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectConvertConfig, TW_Borlex)

namespace ObjectConvertConfigDetail {

// The row is looked up once, on the first call, and kept for the rest of the run. The result is
// dereferenced directly, so the name must be one that FindStreamIdentifier knows.
const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex20-ObjectConversion"_s);
    return row;
}

} // namespace ObjectConvertConfigDetail

void TWClass_ObjectConvertConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ObjectConversions>(PropObjectConversions, 1);
}

QString TWClass_ObjectConvertConfig::GetUserClassName() const
{
    return LocalizedString(6093);
}

TSTMIdf TWClass_ObjectConvertConfig::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = ObjectConvertConfigDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_ObjectConvertConfig::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(ObjectConvertConfigDetail::StreamIdentifier().Idf);
    // The optional lets the scope be opened conditionally and still live until the function
    // returns, so that it covers the base-class load below. A high version number of 1 opens it, 2
    // does not.
    std::optional<TWStringFormatScope> eightBit;
    if (version.VHi < 2)
        eightBit.emplace(sfAnsiSystem);
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

TWClass_ObjectConversions* TWClass_ObjectConvertConfig::GetObjectConversions() const
{
    return ChildAs<TWClass_ObjectConversions>(PropObjectConversions);
}

TWClass_ObjectConversion* TWClass_ObjectConvertConfig::GetObjectConversion(const QString& objectType) const
{
    return GetObjectConversions()->GetObjectConversion(objectType);
}

QString TWClass_ObjectConvertConfig::StandardFileName()
{
    // Without a configuration (a tool run) the name alone, which is looked for in no folder.
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSystem()->SEP3ConvConf() : u"ABDBSEP3.CNV"_s;
}

void TWClass_ObjectConvertConfig::LoadStandard()
{
    const QString fileName = StandardFileName();
    if (!QFile::exists(fileName))
        throw EBorlexError::CreateResFmt(1044, {fileName});
    LoadBorlexClassFromFile(fileName, true);
}

QString TWClass_ObjectConvertConfig::StandardDownloadAddress()
{
    return UpdateServerFileURL(u"objecttypes/Convert/ABDBSEP3.zip"_s);
}

bool TWClass_ObjectConvertConfig::DownloadStandard()
{
    constexpr uint16_t TextConversionConfiguration = 6090;
    // The target is the folder of the standard file. Qt resolves a bare name against the current
    // directory, so without a configuration that directory is passed.
    return GlobalHTTPClient().DownloadAndUnzip(TextConversionConfiguration, StandardDownloadAddress(),
                                               QFileInfo(StandardFileName()).absolutePath(), false);
}

void TWClass_ObjectConvertConfig::SaveStandard()
{
    SaveBorlexClassToFile(StandardFileName());
}

// When the file exists but its load raises, the exception reaches the caller and no default
// conversion is made. Without a file the new conversion joins those already held, so a second call
// adds another.
void TWClass_ObjectConvertConfig::Initialize()
{
    if (QFile::exists(StandardFileName())) {
        LoadStandard();
        return;
    }
    GetObjectConversions()->AddConversion()->Initialize();
}
