#include "FuzzCheckSupport.h"
#include "OdtPackageFuzzCheck.h"

#include <gtest/gtest.h>

// The small corpus of the report-template fuzz target: templates with commands, packages with
// entries outside their folder, links, damage and no content.
TEST(OdtPackageFuzzCorpus, EveryPackageOpensAndWritesBackOrIsRefused)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("odt_package_corpus"), CheckOdtPackageInput), 6);
}
