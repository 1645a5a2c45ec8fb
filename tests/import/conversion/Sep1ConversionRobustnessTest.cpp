#include "BorlexTestSupport.h"
#include "DictionaryFileSupport.h"
#include "FuzzCheckSupport.h"
#include "Sep1ConversionFuzzCheck.h"
#include "Sep3FixtureDictionaries.h"
#include "TestDictionaries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Sep1ConversionRobustnessTest {

// The corpus of the fuzz target, with and without the code lists of the fields.
TEST(Sep1ConversionRobustness, TheCorpusRunsThroughEveryStep)
{
    EXPECT_GT(RunFuzzCorpus(u"sep1_conversion_corpus"_s, CheckSep1ConversionInput), 0);
    TTestDictionaries dictionaries;
    for (const QString& descriptor : {u"S3PETRO"_s, u"S3STRAT"_s, u"S3GENES"_s, u"S3FARBE"_s, u"S3ZUSAT"_s})
        ASSERT_NE(dictionaries.Add(descriptor, 48, u",-()"_s,
                                   [](TWClass_Dictionary& dictionary) {
                                       TTestDictionaries::AddType(dictionary, 29, u"PetH_Haupt"_s, 0);
                                       for (const QString& code : {u"G"_s, u"S"_s, u"mS"_s, u"Lc"_s})
                                           AddTypedDictionaryCode(dictionary, code, code, 29, {29});
                                   }),
                  nullptr);
    EXPECT_GT(RunFuzzCorpus(u"sep1_conversion_corpus"_s, CheckSep1ConversionInput), 0);
}

// With the full set of test code lists, sub-layer codes among them.
TEST(Sep1ConversionRobustness, TheCorpusRunsWithTheTestCodeLists)
{
    TSep3FixtureDictionaries lists;
    EXPECT_GT(RunFuzzCorpus(u"sep1_conversion_corpus"_s, CheckSep1ConversionInput), 0);
}

} // namespace Sep1ConversionRobustnessTest
