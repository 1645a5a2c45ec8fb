/*
 * Feeds arbitrary bytes to the Torvid configuration loader as a file and checks how it reacts. A
 * load may succeed or raise EBorlexError; either way the string format must be Unicode afterwards.
 * A configuration that did load is saved, loaded into a second object and saved again, and both
 * saved files must match byte for byte.
 */
#include "TorvidConfigFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace TorvidConfigFuzzCheckDetail {

// Goes through a real file because the configuration saves by file name; an existing file name
// would be reused, so callers pass a different one for each save.
QByteArray SavedBytes(TWClass_Torvid_Config& config, const QString& fileName)
{
    config.SaveConfigFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        FuzzCheckFailed("TorvidConfig", u"the saved file cannot be read"_s);
    return file.readAll();
}

} // namespace TorvidConfigFuzzCheckDetail

void CheckTorvidConfigInput(const uint8_t* data, size_t size)
{
    using namespace TorvidConfigFuzzCheckDetail;
    QTemporaryDir folder;
    const QString input = folder.filePath(u"TorvidConfig.set"_s);
    {
        // The inner block closes the file, and so writes out its buffer, before the loader opens
        // it by name.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(FuzzInputBytes(data, size)) != qint64(size))
            FuzzCheckFailed("TorvidConfig", u"the input cannot be written"_s);
    }
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    bool loaded = false;
    // EBorlexError is the accepted way to refuse input and just leaves loaded false; another
    // standard exception is reported as a failure.
    try {
        config->LoadConfigFile(input, QString());
        loaded = true;
    } catch (const EBorlexError&) {
    } catch (const std::exception& e) {
        FuzzCheckFailed("TorvidConfig", u"a load raised a foreign error: "_s + QString::fromLocal8Bit(e.what()));
    }
    // Checked after refused input too, since a load that ends in an exception could leave the
    // format switched.
    if (StringFormat() != sfUnicode)
        FuzzCheckFailed("TorvidConfig", u"the string format was left 8-bit"_s);
    if (!loaded)
        return;
    try {
        // The input is not compared with the first save, as accepted bytes may be written
        // differently. From the first save on, the bytes must stay the same.
        const QByteArray first = SavedBytes(*config, folder.filePath(u"FIRST.set"_s));
        auto again = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        again->LoadConfigFile(folder.filePath(u"FIRST.set"_s), QString());
        if (SavedBytes(*again, folder.filePath(u"SECOND.set"_s)) != first)
            FuzzCheckFailed("TorvidConfig", u"a saved configuration saves again to other bytes"_s);
    } catch (const EBorlexError& e) {
        FuzzCheckFailed("TorvidConfig", u"a saved configuration does not load: "_s + e.Message());
    }
}
