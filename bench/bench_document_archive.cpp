// The document archive's work on many documents: a file-name import standard applied to 10,000
// file names (ProcessExpression: the result collection with its parameters, each name through the
// program's bounded PCRE2 door), beside a bare PCRE2 loop that compiles the same expression once
// and matches the same base names (the limit). Prints the processor times and their ratio; the aim
// is a ratio of at most 1.5, printed with "NOT MET" where it is not reached.
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "foundation/util/Ext_FileNames.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <QCoreApplication>
#include <QStringList>

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchDocumentArchiveDetail {

constexpr int NameCount = 10000;
constexpr double RatioAim = 1.5;
const QString Expression = u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.,]+)_(?<depthto>[0-9.,]+)"_s;

// Core photographs of 500 boreholes, every tenth name not following the standard.
QStringList FileNames()
{
    QStringList names;
    for (int i = 0; i < NameCount; ++i) {
        const QString object = u"KB%1"_s.arg(i % 500);
        if (i % 10 == 9)
            names.append(u"/data/photos/box%1/notes_%2.jpg"_s.arg(i / 100).arg(object));
        else
            names.append(u"/data/photos/box%1/%2_%3.5_%4.0.jpg"_s.arg(i / 100).arg(object).arg(i % 40).arg(
                i % 40 + 1));
    }
    return names;
}

// Compiles once, matches every base name and copies out the three groups.
int BareLoop(const QStringList& names)
{
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    const QString pattern = Expression.toLower();
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()), PCRE2_SIZE(pattern.size()),
                      PCRE2_CASELESS | PCRE2_UTF, &errorCode, &errorOffset, nullptr);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    const int groups[] = {pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(u"objectname")),
                          pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(u"depthfrom")),
                          pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(u"depthto"))};
    int matched = 0;
    for (const QString& name : names) {
        const QString subject = ExtractFileBaseName(name);
        if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.utf16()), PCRE2_SIZE(subject.size()), 0, 0,
                        data, nullptr) < 0)
            continue;
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data);
        QString values[3];
        for (int g = 0; g < 3; ++g)
            values[g] = subject.mid(qsizetype(vector[2 * groups[g]]),
                                    qsizetype(vector[2 * groups[g] + 1] - vector[2 * groups[g]]));
        matched += values[0].isEmpty() ? 0 : 1;
    }
    pcre2_match_data_free(data);
    pcre2_code_free(code);
    return matched;
}

} // namespace BenchDocumentArchiveDetail

int main(int argc, char** argv)
{
    using namespace BenchDocumentArchiveDetail;
    BorlexBenchKeepFreedMemory();
    QCoreApplication application(argc, argv);
    const QStringList names = FileNames();
    auto standard = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandard>();
    standard->SetRegEx(Expression);
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();

    TBenchSide ours;
    TBenchSide limit;
    int matchedOurs = 0;
    int matchedLimit = 0;
    BorlexBenchInterleave(
        9,
        [&] {
            ours.Add(BorlexBenchMeasure([&] { results->ProcessExpression(names, standard.get()); }),
                     NameCount);
            matchedOurs = int(results->ResultCount());
        },
        [&] { limit.Add(BorlexBenchMeasure([&] { matchedLimit = BareLoop(names); }), NameCount); });
    if (matchedOurs != matchedLimit) {
        std::printf("the two sides matched %d and %d names\n", matchedOurs, matchedLimit);
        return 1;
    }
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("ProcessExpression over %d names: ours %.2f us/name, bare PCRE2 loop %.2f us/name, "
                "ratio %.2f (aim <= %.2f) %s\n",
                NameCount, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, RatioAim,
                ratio <= RatioAim ? "met" : "NOT MET");
    return 0;
}
