#include "help/TW_BorlexHelpHistory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The eleventh visit of different topics keeps eleven entries in the linear history; the twelfth
// drops the oldest.
TEST(HelpHistory, TheLinearHistoryKeepsElevenVisits)
{
    TW_BorlexHelpHistory history;
    for (int32_t id = 1; id <= 11; ++id)
        history.AddEntry(id, u"Topic %1"_s.arg(id));
    ASSERT_EQ(history.LinearHistory().size(), 11u);
    EXPECT_EQ(history.LinearHistory().front().HelpID, 1);
    history.AddEntry(12, u"Topic 12"_s);
    ASSERT_EQ(history.LinearHistory().size(), 11u);
    EXPECT_EQ(history.LinearHistory().front().HelpID, 2);
    EXPECT_EQ(history.LinearHistory().back().HelpID, 12);
    EXPECT_EQ(history.Count(), 12);
}

// Back and forward with their hints; the current topic again changes only the last topic; a new
// topic after going back drops the forward entries.
TEST(HelpHistory, BackAndForward)
{
    TW_BorlexHelpHistory history;
    QString hint;
    EXPECT_FALSE(history.CanGoPrev(hint));
    EXPECT_EQ(hint, u"Previous them"_s);
    EXPECT_EQ(history.GoNext(), -1);
    history.AddEntry(6331, u"Proxy configuration"_s);
    history.AddEntry(7202, u"Update Borlex"_s);
    history.AddEntry(7202, u"Update Borlex"_s);
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.LinearHistory().size(), 2u);
    ASSERT_TRUE(history.CanGoPrev(hint));
    EXPECT_EQ(hint, u"Previous them: Proxy configuration"_s);
    EXPECT_EQ(history.GoPrev(), 6331);
    EXPECT_EQ(history.GoPrev(), -1);
    ASSERT_TRUE(history.CanGoNext(hint));
    EXPECT_EQ(hint, u"Next theme: Update Borlex"_s);

    history.AddEntry(6331, u"Proxy configuration"_s);
    EXPECT_EQ(history.LastHelpClass(), 6331);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_FALSE(history.CanGoNext(hint));
    EXPECT_EQ(hint, u"Next theme"_s);
    history.AddEntry(56, u"Borlex Help"_s);
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.ActEntry(), 1);
}
