#include "FuzzCheckSupport.h"
#include "WorldPointsFuzzCheck.h"

#include <gtest/gtest.h>

// The corpus of the world points' fuzz target: good TIN files and texts, and broken ones (NaN and
// infinite values, binary bytes, huge numbers, D exponents, too many points, lines cut short).
TEST(WorldPointsFuzzCorpus, EveryFileIsReadWithinItsLimits)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("world_points_corpus"), CheckWorldPointsInput), 8);
}
