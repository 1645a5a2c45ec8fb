// What a window shows in one help-illustration mode, and the comparison of the modes with their
// expected content, shared by the windows' tests.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace HelpIllustrationCheck {

struct TShown
{
    QString Button;
    int Page = -1;
    QString Help;
    QStringList Content;
};

inline void ExpectModes(const std::vector<TShown>& shown, const std::vector<TShown>& expected)
{
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t m = 0; m < shown.size(); ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(shown[m].Button, expected[m].Button);
        EXPECT_EQ(shown[m].Page, expected[m].Page);
        EXPECT_EQ(shown[m].Help, expected[m].Help);
        EXPECT_EQ(shown[m].Content, expected[m].Content) << shown[m].Content.join(u"; ").toStdString();
    }
}

} // namespace HelpIllustrationCheck
