#include "DelimitedFuzzCheck.h"
#include "FuzzCheckSupport.h"

#include <gtest/gtest.h>

// The small corpus of the delimited-text fuzz target, among them a quote opened and never closed
// before 500 lines; the check aborts on anything but the expected outcome.
TEST(DelimitedFuzzCorpus, EveryFileImportsAndReadsBackAfterExport)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("delimited_corpus"), CheckDelimitedInput), 5);
}
