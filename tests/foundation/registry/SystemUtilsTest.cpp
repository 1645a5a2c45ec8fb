#include "RegistryTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/util/TW_SystemUtils.h"

#include <QLocale>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(SystemUtils, ColourBytes)
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    Ext_ColorToRGB(0x00332211u, red, green, blue);
    EXPECT_EQ(red, 0x11);
    EXPECT_EQ(green, 0x22);
    EXPECT_EQ(blue, 0x33);

    const std::pair<uint32_t, uint32_t> cases[] = {
        {0x00332211u, 0x01112233u},
        {0x000000FFu, 0x01FF0000u},
        {0x00FF0000u, 0x010000FFu},
        {0x00000000u, 0x01000000u},
    };
    for (const auto& [colour, expected] : cases)
        EXPECT_EQ(Ext_ColorToAlphaRGB(colour), expected) << std::hex << colour;
}

TEST(SystemUtils, NestedBusySectionsShowTheCursorOnce)
{
    TSystemHooksFake hooks;
    ASSERT_EQ(BusyCursorCount(), 0);
    BeginBusyCursor();
    BeginBusyCursor();
    EndBusyCursor();
    EXPECT_EQ(hooks.BusyCursorCalls, std::vector<bool>{true});
    EXPECT_EQ(BusyCursorCount(), 1);
    EndBusyCursor();
    EXPECT_EQ(hooks.BusyCursorCalls, (std::vector<bool>{true, false}));
    // An End without a Begin changes nothing.
    EndBusyCursor();
    EXPECT_EQ(BusyCursorCount(), 0);
    EXPECT_EQ(hooks.BusyCursorCalls.size(), 2u);
}

TEST(SystemUtils, LongLoopsTakeUserInputOnlyUnderAModalWindow)
{
    EXPECT_EQ(AppProcessMessagesFlags(), QEventLoop::ExcludeUserInputEvents);
    QWindow progress;
    progress.setModality(Qt::ApplicationModal);
    progress.show();
    EXPECT_EQ(AppProcessMessagesFlags(), QEventLoop::AllEvents);
    progress.hide();
    EXPECT_EQ(AppProcessMessagesFlags(), QEventLoop::ExcludeUserInputEvents);
}

TEST(SystemUtils, HelpTopicGoesToTheShell)
{
    // Without a shell nothing happens.
    ShowHelpTopic(2178);
    TSystemHooksFake hooks;
    ShowHelpTopic(2178);
    EXPECT_EQ(hooks.HelpTopics, std::vector<int32_t>{2178});
}

TEST(SystemUtils, QuietDefaultsWithoutAScreen)
{
    EXPECT_EQ(Ext_ScreenScale(), 1.0);
    EXPECT_EQ(Ext_SystemDPI(), 96);
    EXPECT_EQ(MessageBoxText(u"text"_s, u"caption"_s, 1), 1);
    EXPECT_FALSE(Ext_ShellOpenURL(QUrl(u"file:///tmp/none.htm"_s)));
    AppProcessMessages();

    TSystemHooksFake hooks;
    hooks.PixelsPerInch = 144;
    EXPECT_EQ(Ext_ScreenScale(), 1.5);
}

// The name comes from the password database, whatever the environment says.
TEST(SystemUtils, UserNameIsTheProcessOwner)
{
    const QByteArray savedUser = qgetenv("USER");
    qputenv("USER", "someone-else");
    const struct passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    const QString expected = QString::fromLocal8Bit(entry->pw_name);
    EXPECT_EQ(GetWindowsUserName(), expected);
    EXPECT_EQ(GetUpperCaseUserName(), QLocale().toUpper(expected));
    qputenv("USER", savedUser);
}

// The name is read once for each user the process runs as: a process that takes another
// effective user gets that user's name, and its own again when it takes its own back.
TEST(SystemUtils, UserNameFollowsTheEffectiveUser)
{
    const uid_t own = geteuid();
    const struct passwd* ownEntry = getpwuid(own);
    ASSERT_NE(ownEntry, nullptr);
    const QString ownName = QString::fromLocal8Bit(ownEntry->pw_name);
    EXPECT_EQ(GetWindowsUserName(), ownName);
    EXPECT_EQ(GetWindowsUserName(), ownName);
    // Only a process of the superuser may take another user; any other process keeps its own.
    const struct passwd* other = own == 0 ? getpwnam("nobody") : nullptr;
    if (other && seteuid(other->pw_uid) == 0) {
        const QString otherName = QString::fromLocal8Bit(other->pw_name);
        const QString seen = GetWindowsUserName();
        ASSERT_EQ(seteuid(own), 0);
        EXPECT_EQ(seen, otherName);
    }
    EXPECT_EQ(GetWindowsUserName(), ownName);
}
