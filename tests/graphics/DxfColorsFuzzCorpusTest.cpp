#include "DxfColorsFuzzCheck.h"
#include "FuzzCheckSupport.h"

#include <gtest/gtest.h>

// The corpus of the colour file's fuzz target: good files, comments and blanks, numbers out of
// range or not numbers, missing parts, CR LF and bare CR, binary bytes, a colour twice, huge lines.
TEST(DxfColorsFuzzCorpus, EveryFileReadsAlikeFromTextAndFile)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("dxf_colors_corpus"), CheckDxfColorsInput), 8);
}
