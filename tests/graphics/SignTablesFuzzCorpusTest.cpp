#include "FuzzCheckSupport.h"
#include "SignTablesFuzzCheck.h"

#include <gtest/gtest.h>

// The corpus of the sign tables' fuzz target: the default tables and libraries, and broken ones
// (truncated files, huge counts, numbers beyond the range, lines of garbage). Each file compiles,
// loads or is refused with its error.
TEST(SignTablesFuzzCorpus, EveryFileCompilesLoadsOrIsRefused)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("sign_tables_corpus"), CheckSignTablesInput), 10);
}
