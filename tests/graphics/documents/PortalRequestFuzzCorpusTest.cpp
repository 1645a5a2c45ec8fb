#include "FuzzCheckSupport.h"
#include "PortalRequestFuzzCheck.h"

#include <gtest/gtest.h>

// The corpus of the portal request's fuzz target: good requests, selector lines by number and by
// name, unbalanced "~", empty keys and values, paths leading out of the site root, line breaks in
// link values, binary bytes and a huge value.
TEST(PortalRequestFuzzCorpus, EveryRequestIsServedOrRefused)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("portal_request_corpus"), CheckPortalRequestInput), 10);
}
