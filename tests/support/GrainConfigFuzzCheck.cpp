/*
 * Writes the input to a temporary file and loads it through both readers of the catalogue, each
 * time into a new object. After each attempt, failed or not, the shared string format is checked;
 * a catalogue that loaded then goes through a save, load and save cycle. The files lie in a
 * temporary folder that goes away with the check.
 */
#include "GrainConfigFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace GrainConfigFuzzCheckDetail {

// Saves and reads the file back from disk, so that the comparison covers what was really written.
QByteArray SavedBytes(TWClass_GrainConfiguration& catalogue, const QString& fileName)
{
    catalogue.SaveConfigFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        FuzzCheckFailed("GrainConf", u"the saved file cannot be read"_s);
    return file.readAll();
}

void CheckSavesAgain(TWClass_GrainConfiguration& catalogue, const QTemporaryDir& folder)
{
    try {
        // The comparison starts from the first saved file and not from the input, since a load may
        // accept bytes that saving writes differently.
        const QByteArray first = SavedBytes(catalogue, folder.filePath(u"FIRST.wxc"_s));
        auto again = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
        again->LoadConfigFile(folder.filePath(u"FIRST.wxc"_s));
        if (SavedBytes(*again, folder.filePath(u"SECOND.wxc"_s)) != first)
            FuzzCheckFailed("GrainConf", u"a saved catalogue saves again to other bytes"_s);
    } catch (const EBorlexError& e) {
        FuzzCheckFailed("GrainConf", u"a saved catalogue does not load: "_s + e.Message());
    }
}

} // namespace GrainConfigFuzzCheckDetail

void CheckGrainConfigInput(const uint8_t* data, size_t size)
{
    using namespace GrainConfigFuzzCheckDetail;
    QTemporaryDir folder;
    const QString input = folder.filePath(u"FUZZ.wxc"_s);
    {
        // The block closes the file, and so flushes it, before a reader opens it by name.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(FuzzInputBytes(data, size)) != qint64(size))
            FuzzCheckFailed("GrainConf", u"the input cannot be written"_s);
    }
    for (const bool asClassXML : {false, true}) {
        // A new catalogue per reader, so that nothing from the first load can hide a failure of
        // the second.
        auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
        bool loaded = false;
        try {
            if (asClassXML)
                catalogue->LoadFromClassXMLFile(input);
            else
                catalogue->LoadConfigFile(input);
            // Reached only when the load did not raise; the system's own error leaves it false and
            // is an accepted outcome.
            loaded = true;
        } catch (const EBorlexError&) {
        } catch (const std::exception& e) {
            FuzzCheckFailed("GrainConf", u"a load raised a foreign error: "_s + QString::fromLocal8Bit(e.what()));
        }
        // The format is global state: left 8-bit, it would affect how later loads read their
        // texts.
        if (StringFormat() != sfUnicode)
            FuzzCheckFailed("GrainConf", u"the string format was left 8-bit"_s);
        // Compared only for the catalogue's own file format, where the flag must agree with the
        // outcome in both directions.
        if (!asClassXML && loaded != catalogue->LoadedFromFile)
            FuzzCheckFailed("GrainConf", u"the catalogue says it was read when it was not"_s);
        if (loaded)
            CheckSavesAgain(*catalogue, folder);
    }
}
