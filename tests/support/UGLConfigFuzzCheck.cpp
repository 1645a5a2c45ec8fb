/*
 * Feeds arbitrary bytes as a UGL file to two readers, the configuration's own load and the
 * registry, and requires them to agree on whether the file is usable. The direct load may raise
 * EBorlexError, while the registry must not raise at all. Accepted input then goes through save,
 * load and save again, with equal bytes expected from both saves.
 */
#include "UGLConfigFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace UGLConfigFuzzCheckDetail {

// Returns what the save really left on disk, so the comparison covers the complete file.
QByteArray SavedBytes(TWClass_UGL_Conf& configuration, const QString& fileName)
{
    configuration.SaveConfigFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        FuzzCheckFailed("UGL", u"the saved file cannot be read"_s);
    return file.readAll();
}

} // namespace UGLConfigFuzzCheckDetail

void CheckUGLConfigInput(const uint8_t* data, size_t size)
{
    using namespace UGLConfigFuzzCheckDetail;
    QTemporaryDir folder;
    const QString input = folder.filePath(u"FUZZ.UGL"_s);
    {
        // The file must be closed before the two readers open it by name; the end of this block
        // does that.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(FuzzInputBytes(data, size)) != qint64(size))
            FuzzCheckFailed("UGL", u"the input cannot be written"_s);
    }
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    bool loaded = false;
    try {
        configuration->LoadConfigFile(input);
        loaded = true;
    } catch (const EBorlexError&) {
    } catch (const std::exception& e) {
        FuzzCheckFailed("UGL", u"a load raised a foreign error: "_s + QString::fromLocal8Bit(e.what()));
    }
    // This also covers a load that raised, where the format might not have been set back.
    if (StringFormat() != sfUnicode)
        FuzzCheckFailed("UGL", u"the string format was left 8-bit"_s);

    TUGLConfigs registry;
    try {
        // The registry takes folder and bare name, here FUZZ for the file FUZZ.UGL. Refused input
        // has to show as a missing entry, so any exception at all is a failure.
        registry.CheckLoadUGL(folder.path(), u"FUZZ"_s);
    } catch (...) {
        FuzzCheckFailed("UGL", u"the registry raised on a file"_s);
    }
    // Both sides must match: a file the direct load refused must not be found, and one it accepted
    // must be.
    if ((registry.FindUGL(u"FUZZ"_s) != nullptr) != loaded)
        FuzzCheckFailed("UGL", u"the registry and the load disagree"_s);
    if (!loaded)
        return;

    try {
        // Only the two saves are compared, not the input, which may hold the same configuration in
        // other bytes. An EBorlexError in this part is a failure, because the file was written by
        // the program itself.
        const QByteArray first = SavedBytes(*configuration, folder.filePath(u"FIRST.UGL"_s));
        auto again = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
        again->LoadConfigFile(folder.filePath(u"FIRST.UGL"_s));
        if (SavedBytes(*again, folder.filePath(u"SECOND.UGL"_s)) != first)
            FuzzCheckFailed("UGL", u"a saved configuration saves again to other bytes"_s);
    } catch (const EBorlexError& e) {
        FuzzCheckFailed("UGL", u"a saved configuration does not load: "_s + e.Message());
    }
}
