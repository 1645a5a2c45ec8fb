// Packing and unpacking a folder of 2,000 files of 1 to 100 KB through the program's zip layer
// (checked names, temporary file and folder, progress), beside libzip called directly on the same
// files (the limit). Prints the best of three runs of each and their ratio (aim: within 1.3).
#include "foundation/util/Ext_ZipStreams.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <zip.h>

#include "BorlexBenchTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchZipDetail {

constexpr int FileCount = 2000;
constexpr double RatioLimit = 1.3;

// Text-like content that deflates as real files do.
QStringList MakeFiles(const QString& folder)
{
    // The fixed seed repeats the same sequence of draws on every run, so times from different runs
    // refer to comparable data.
    QRandomGenerator random(42);
    const QByteArray words = "clay sand gravel silt boulder water level depth 12.5 3.75 borehole ";
    QStringList files;
    for (int i = 0; i < FileCount; ++i) {
        // The remainder deals the files out over 20 folders of 100 each: file 41 becomes
        // d1/f41.txt.
        const QString sub = folder + u"/d%1"_s.arg(i % 20);
        QDir().mkpath(sub);
        // Sizes run from 1024 to 102399 bytes, as the upper bound of the draw is exclusive.
        const int size = 1024 + static_cast<int>(random.bounded(99 * 1024));
        QByteArray bytes;
        bytes.reserve(size);
        // Each fragment starts at least 8 bytes before the end of the word list, so every pass
        // adds 8 to 19 bytes and the loop ends. The last one may overshoot by up to 18 bytes,
        // which the truncation cuts off.
        while (bytes.size() < size)
            bytes.append(words.mid(random.bounded(words.size() - 8), 8 + random.bounded(12)));
        bytes.truncate(size);
        QFile file(sub + u"/f%1.txt"_s.arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        files.append(file.fileName());
    }
    files.sort();
    return files;
}

void DirectPack(const QStringList& files, const QString& base, const QString& archiveName)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archiveName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const QString& name : files) {
        // Start 0 and length -1 mean the whole file. Once added, the source belongs to the
        // archive, so it is not freed here.
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(name).constData(), 0, -1);
        // The entry name is the path below base, which must be a prefix of every name and carry no
        // trailing slash: ".../source/d1/f41.txt" is stored as "d1/f41.txt".
        const zip_int64_t index =
            zip_file_add(archive, name.mid(base.size() + 1).toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    // libzip reads, deflates and writes the entries only here, so the input files must still exist
    // and the close has to be part of the measured work.
    zip_close(archive);
}

void DirectUnpack(const QString& archiveName, const QString& target)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archiveName).constData(), ZIP_RDONLY, &error);
    // 128 KB hold even the largest generated file in one piece.
    std::vector<char> buffer(size_t{1} << 17);
    // Remembers the folders already created, so the 2,000 entries lead to 20 mkpath calls.
    QSet<QString> made;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name =
            target + u'/' + QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
        const QString folder = name.left(name.lastIndexOf(u'/'));
        if (!made.contains(folder)) {
            QDir().mkpath(folder);
            made.insert(folder);
        }
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        QFile output(name);
        output.open(QIODevice::WriteOnly);
        for (zip_int64_t read; (read = zip_fread(file, buffer.data(), buffer.size())) > 0;)
            output.write(buffer.data(), read);
        zip_fclose(file);
    }
    // Nothing was changed, so the archive is released without writing it back.
    zip_discard(archive);
}

void Report(const char* what, double product, double limit)
{
    // Above 1 the program is slower than libzip: 1.2 s against 1.0 s gives 1.20 and no mark, 1.4 s
    // is marked. The mark is only printed; the exit code stays 0.
    const double ratio = product / limit;
    std::printf("%-8s borlex %8.3f s   libzip %8.3f s   ratio %5.2f%s\n", what, product, limit, ratio,
                ratio > RatioLimit ? "   ABOVE THE LIMIT" : "");
}

} // namespace BenchZipDetail

using namespace BenchZipDetail;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const QString source = dir.filePath(u"source"_s);
    const QStringList files = MakeFiles(source);
    const QString archive = dir.filePath(u"bench.zip"_s);
    const QString target = dir.filePath(u"target"_s);
    // Removing a file or folder that does not exist yet does no harm, so the first run needs no
    // special case.
    const auto removeArchive = [&] { QFile::remove(archive); };
    const auto removeTarget = [&] { QDir(target).removeRecursively(); };

    const double packLimit =
        BorlexBenchBestSeconds(removeArchive, [&] { DirectPack(files, source, archive); });
    const double pack = BorlexBenchBestSeconds(
        removeArchive, [&] { ZipFileList(files, source, archive, zipo_ShowProgress); });
    // Both unpackers read the archive left by the last packing run, so they work on the same input
    // and must come after the packing.
    const double unpackLimit = BorlexBenchBestSeconds(removeTarget, [&] { DirectUnpack(archive, target); });
    const double unpack =
        BorlexBenchBestSeconds(removeTarget, [&] { UnzipFileToFolder(archive, target, zipo_ShowProgress); });
    std::printf("%d files, archive %lld bytes\n", FileCount,
                static_cast<long long>(QFileInfo(archive).size()));
    Report("pack", pack, packLimit);
    Report("unpack", unpack, unpackLimit);
    return 0;
}
