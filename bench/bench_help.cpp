// The help's full-text search over every topic of the tree (1,051), read from a language package
// held in memory, beside the simplest correct program: every entry of the same package extracted
// with libzip and read as RTF alone, then searched (the limit). The aim is a time within 1.3 times
// the limit's. The title search (ListViewFill) is timed beside a plain walk of the titles.
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/formats/TBorlexRTFReader.h"
#include "foundation/formats/TBorlexRTFWriter.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "help/TW_BorlexHelpContent.h"

#include "BorlexEmbeddedTexts.h"
#include "MainIniConfiguration.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <zip.h>

#include "BorlexBenchTiming.h"

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace BenchHelpDetail {

constexpr double Aim = 1.3;
constexpr int Rounds = 5;

// One text of some 2 KB per topic; the word searched for is in every tenth.
QString TopicText(int index)
{
    QString text = u"Topic %1. "_s.arg(index);
    const QString words = u"clay sand silt boulder water level depth borehole layer sample "_s;
    while (text.size() < 2000)
        text += words;
    if (index % 10 == 0)
        text += u" gravel"_s;
    return text;
}

void Collect(TW_BorlexHelp& topic, QList<TW_BorlexHelp*>& all)
{
    all << &topic;
    for (qsizetype i = 0; i < topic.Count(); ++i)
        Collect(*topic.At(i), all);
}

// A package with an entry for every topic, written by the program's RTF writer.
void MakePackage(const QString& folder)
{
    TW_BorlexHelpRoot root;
    QList<TW_BorlexHelp*> all;
    Collect(root, all);
    const QString entries = folder + u"/work/ENGLISH"_s;
    QDir().mkpath(entries);
    for (qsizetype i = 0; i < all.size(); ++i) {
        QTextDocument document;
        QTextCursor(&document).insertText(TopicText(static_cast<int>(i)));
        QFile file(entries + u'/' + TW_BorlexHelper::TopicFileName(all[i]->HelpClassID));
        file.open(QIODevice::WriteOnly);
        file.write(TBorlexRTFWriter::Write(document).toLatin1());
    }
    QDir().mkpath(folder + u"/HELP"_s);
    ZipFolder(entries, folder + u"/work"_s, folder + u"/HELP/english.zip"_s, 0);
    QDir(folder + u"/work"_s).removeRecursively();
}

// The limit: every entry of the package read alone and searched.
int DirectSearch(const QByteArray& package, const QString& word)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(package.constData(), package.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    int hits = 0;
    QTextDocument document;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        TBorlexRTFReader::Read(QString::fromLatin1(bytes), document);
        if (document.toPlainText().contains(word, Qt::CaseInsensitive))
            ++hits;
    }
    zip_discard(archive);
    zip_error_fini(&error);
    return hits;
}

int TitleWalk(TW_BorlexHelp& topic, const QString& word)
{
    int hits = topic.Visible && topic.HelpClassName().contains(word, Qt::CaseInsensitive) ? 1 : 0;
    if (!topic.Visible)
        return 0;
    for (qsizetype i = 0; i < topic.Count(); ++i)
        hits += TitleWalk(*topic.At(i), word);
    return hits;
}

void Compare(const char* label, int rounds, const std::function<void()>& ours,
             const std::function<void()>& limit)
{
    TBenchSide oursSide;
    TBenchSide limitSide;
    BorlexBenchInterleave(
        rounds, [&] { oursSide.Add(BorlexBenchMeasure(ours)); },
        [&] { limitSide.Add(BorlexBenchMeasure(limit)); });
    const double ratio = oursSide.MedianRatioTo(limitSide);
    std::printf("%-34s ours %9.3f ms  limit %9.3f ms  ratio %.2f  aim <= %.1f  %s\n", label,
                oursSide.CPU() * 1000, limitSide.CPU() * 1000, ratio, Aim, BorlexBenchVerdict(ratio <= Aim));
}

} // namespace BenchHelpDetail

using namespace BenchHelpDetail;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The titles in English, from the built-in text tables.
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
    TWClass_StringResources::SetUserLanguage(9);
    SetUserLanguageValue(gstr_english);
    QTemporaryDir dir;
    MakePackage(dir.path());
    if (!ConfigureFromMainIni(dir.path(), u"[Help]\nLocalRTF="_s + dir.path() + u"/HELP/\n"_s)) {
        std::fprintf(stderr, "bench_help: no configuration\n");
        return 1;
    }
    QFile packageFile(dir.path() + u"/HELP/english.zip"_s);
    packageFile.open(QIODevice::ReadOnly);
    const QByteArray package = packageFile.readAll();
    TW_BorlexHelper helper;
    if (helper.HelpZipName().isEmpty()) {
        std::fprintf(stderr, "bench_help: the package did not open\n");
        return 1;
    }
    std::vector<TW_BorlexHelp*> found;
    int direct = 0;
    Compare(
        "full-text search, 1,051 topics", Rounds,
        [&] { helper.ListViewSearchRTF(helper.HelpRoot(), u"gravel"_s, Qt::CaseInsensitive, found); },
        [&] { direct = DirectSearch(package, u"gravel"_s); });
    std::printf("  hits: ours %zu, limit %d (the limit also counts hidden topics)\n", found.size(), direct);
    int titles = 0;
    Compare(
        "title search (ListViewFill)", 200, [&] { helper.HelpRoot().ListViewFill(u"layer"_s, found); },
        [&] { titles = TitleWalk(helper.HelpRoot(), u"layer"_s); });
    std::printf("  hits: ours %zu, limit %d\n", found.size(), titles);
    FreeConfiguration();
    DoneStringResources();
    return 0;
}
