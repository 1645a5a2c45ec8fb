/*
 * Unpacks the fuzz input into a folder inside a temporary one, then walks the outer folder to see
 * where everything landed. After that the same bytes are unpacked in place in a TBorlexStream. The
 * extract limits are shared state, lowered for the folder pass only.
 */
#include "ZipFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/util/Ext_ZipStreams.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace ZipFuzzCheckDetail {

// Every entry below the folder, and whether one of them is a link.
QStringList EntriesBelow(const QString& folder, bool& hasLink)
{
    QStringList entries;
    // Hidden and System bring in dot files and broken links too; without FollowSymlinks the walk
    // does not descend into linked folders.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        // Only ever turns the flag on, so the caller must pass it in as false.
        hasLink = hasLink || QFileInfo(name).isSymLink();
        entries.append(name);
    }
    return entries;
}

} // namespace ZipFuzzCheckDetail

void CheckZipInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzInputBytes(data, size);
    QTemporaryDir outer;
    if (!outer.isValid())
        FuzzCheckFailed("ZIP", u"no temporary folder"_s);
    // One level below outer, so that an entry such as "../x" would land in outer and still be
    // found by the walk.
    const QString target = outer.filePath(u"target"_s);
    // Small limits keep a fuzzer fast; the checks are the same as with the program's.
    const TZipExtractLimits previous = SetZipExtractLimits({int64_t{1} << 24, 4096});
    bool refused = false;
    try {
        ExtractZipStreamToFolder(bytes, target, 0);
    } catch (const EBorlexError&) {
        refused = true;
    } catch (const std::exception& e) {
        // Restored before the failure is reported, as the common restore below is not reached from
        // here.
        SetZipExtractLimits(previous);
        FuzzCheckFailed("ZIP", QString::fromLocal8Bit(e.what()));
    }
    SetZipExtractLimits(previous);
    bool hasLink = false;
    const QStringList inOuter = ZipFuzzCheckDetail::EntriesBelow(outer.path(), hasLink);
    if (hasLink)
        FuzzCheckFailed("ZIP", u"a link was written"_s);
    for (const QString& name : inOuter) {
        // The slash matters: a sibling "target2/x" starts with target as well, but not with
        // "target/". The folder itself has no slash and is compared by name.
        if (!name.startsWith(target + u'/') && name != target)
            FuzzCheckFailed("ZIP", u"written outside the target: "_s + name);
    }
    // The list includes target itself, so even an empty target folder counts as left behind.
    if (refused && !inOuter.isEmpty())
        FuzzCheckFailed("ZIP", u"a refused archive left files: "_s + inOuter.join(u", "_s));
    TBorlexStream stream(bytes);
    try {
        UnzipStreamInPlace(stream, int64_t{1} << 24);
    } catch (const EBorlexError&) {
        if (stream.Data() != bytes)
            FuzzCheckFailed("ZIP", u"a refused archive changed the stream"_s);
    } catch (const std::exception& e) {
        FuzzCheckFailed("ZIP", QString::fromLocal8Bit(e.what()));
    }
}
