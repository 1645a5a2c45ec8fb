#include "FuzzCheckSupport.h"
#include "QueryFileFuzzCheck.h"

#include <gtest/gtest.h>

namespace QueryFileFuzzCorpusTest {

// The small corpus of the query-file fuzz target: valid queries and groups, a version-3 file, and
// files that are truncated, too new, foreign, of the oldest format, nested too deep or claim
// counts far beyond their size, and the damaged files a system-query comparison may meet (plain
// text, a header cut short, a tail of zeros), and layer queries: a valid one, a truncated one, one
// too new and one of the older generation.
TEST(QueryFileFuzzCorpus, EveryFileReadsOrIsRefused)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("query_file_corpus"), CheckQueryFileInput), 18);
}

} // namespace QueryFileFuzzCorpusTest
