/*
 * Exercises one compile-then-match cycle: a regular expression is built from pattern, options and
 * owner name, then run against a subject and fills a match object that is read by group name or
 * number. Compile failures surface in the constructor and runaway matches during matching, both as
 * EBorlexError with separate numbers. The owner name and the second matching argument matter only
 * for the error text checked here.
 */
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_Regex.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ExtRegexTest {

TEST(ExtRegex, NamedGroupsOfTheFirstMatchAreRead)
{
    // The first group excludes underscores, so it stops at the first one; B12_Kern_oben splits
    // into B12 and Kern_oben, and the suffix keeps its own underscore.
    const TExtRegex expression(u"(?<objectname>[^_]+)_(?<suffix>.+)"_s, TExtRegex::rxo_None, u"General"_s);
    TExtRegexMatch match;
    ASSERT_TRUE(expression.Match(u"B12_Kern_oben"_s, u"B12_Kern_oben.jpg"_s, match));
    EXPECT_EQ(match.Named(u"objectname"_s), u"B12"_s);
    EXPECT_EQ(match.Named(u"suffix"_s), u"Kern_oben"_s);
    EXPECT_EQ(match.Group(0), u"B12_Kern_oben"_s);
    // A group the expression does not have reads as empty.
    EXPECT_EQ(match.Named(u"depthfrom"_s), QString());
    EXPECT_EQ(expression.GroupNumber(u"depthfrom"_s), -1);
    // Without an underscore the mandatory separator cannot match, so a plain B12 fails as a whole.
    EXPECT_FALSE(expression.Matches(u"B12"_s, u"B12.jpg"_s));
}

TEST(ExtRegex, UmlautsAndCaseAreMatchedAsUnicode)
{
    const TExtRegex expression(u"^(?<objectname>brunnen ä\\d+)$"_s, TExtRegex::rxo_CaseInsensitive,
                               u"Wells"_s);
    TExtRegexMatch match;
    ASSERT_TRUE(expression.Match(u"BRUNNEN Ä12"_s, u"x"_s, match));
    EXPECT_EQ(match.Named(u"objectname"_s), u"BRUNNEN Ä12"_s);
    // A lone surrogate in a subject (a damaged file name) is no match and no failure.
    QString damaged = u"brunnen ä1"_s;
    damaged.append(QChar(0xD800));
    EXPECT_NO_THROW(expression.Matches(damaged, u"x"_s));
}

TEST(ExtRegex, ACompileErrorNamesTheOwnerTheReasonAndTheOffset)
{
    try {
        TExtRegex expression(u"(?<objectname>[^_]+_(?<depthfrom>"_s, TExtRegex::rxo_None, u"Depth"_s);
        FAIL() << "compiled";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10986);
        EXPECT_TRUE(e.Message().contains(u"'Depth'"_s)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(u"missing closing parenthesis"_s)) << e.Message().toStdString();
        // The pattern is 33 characters long (14 + 5 + 1 + 13), so the reported offset is its end,
        // where the parenthesis is still open.
        EXPECT_TRUE(e.Message().contains(u"33"_s)) << e.Message().toStdString();
    }
}

// Unbounded, this expression takes 2^30 steps on the subject; the match limit stops it.
TEST(ExtRegex, CatastrophicBacktrackingEndsWithTheLimitError)
{
    // The trailing b keeps the end anchor from matching, which forces every split of the a run to
    // be tried.
    const TExtRegex expression(u"(a+)+$"_s, TExtRegex::rxo_None, u"Nested"_s);
    const QString subject = QString(30, u'a') + u'b';
    try {
        expression.Matches(subject, u"/photos/aaa.jpg"_s);
        FAIL() << "matched";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10987);
        EXPECT_TRUE(e.Message().contains(u"'Nested'"_s)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(u"/photos/aaa.jpg"_s)) << e.Message().toStdString();
    }
}

} // namespace ExtRegexTest
