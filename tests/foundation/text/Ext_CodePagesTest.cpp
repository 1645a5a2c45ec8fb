/*
 * Converts between bytes in a given code page and Unicode text, and checks both directions,
 * including bytes and characters that have no counterpart on the other side. Code page 0 means the
 * process-wide setting, which is shared by all tests in the process. A test that changes it holds
 * a SystemCodePageGuard, since others expect windows-1252.
 */
#include "foundation/text/Ext_CodePages.h"

#include "foundation/errors/EBorlexError.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Restores the process-wide code page when a test changed it.
class SystemCodePageGuard
{
public:
    SystemCodePageGuard() : FSaved(SystemCodePage()) {}
    // Runs also when a fatal assertion leaves the test early, so the changed setting does not
    // reach later tests.
    ~SystemCodePageGuard() { SetSystemCodePage(FSaved); }

private:
    QString FSaved;
};

} // namespace

TEST(ExtCodePages, KnownAnswers)
{
    struct Case
    {
        QByteArray bytes;
        int codePage;
        QString text;
    };
    // Bytes without a character in the code page keep their own value: 81 in 1252 becomes U+0081.
    // The rows with code page 0 rely on the system setting being windows-1252.
    const Case cases[] = {
        {QByteArray("\xCF\xF0\xE8"), 1251, u"\u041f\u0440\u0438"_s},
        {QByteArray("\x80"), 1252, u"\u20ac"_s},
        {QByteArray("\x80\xE4"), 0, u"\u20ac\u00e4"_s},
        {QByteArray("\x88"), 1251, u"\u20ac"_s},
        {QByteArray("\xE4\xF6"), 65001, u"\u00e4\u00f6"_s}, // not UTF-8: each byte as its own value
        {QByteArray("\xC3\xA4"), 65001, u"\u00e4"_s},
        {QByteArray("a\x81z"), 1252, u"a\u0081z"_s}, // undefined byte
        {QByteArray("\x98"), 1251, u"\u0098"_s},
        {QByteArray(), 1251, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ext_AnsiToWide(c.bytes, c.codePage), c.text) << c.codePage << ' ' << c.bytes.toHex().data();
        // The way back is skipped for UTF-8 because of the bytes E4 F6. They are read as "äö",
        // whose UTF-8 form is C3 A4 C3 B6, so the input could not be reproduced.
        if (c.codePage != 65001) {
            EXPECT_EQ(Ext_TextToAnsi(c.text, c.codePage), c.bytes) << c.codePage;
        }
    }
    // With true the bytes are read as Cyrillic, with false in the system code page.
    EXPECT_EQ(Ext_AnsiToText(QByteArray("\xCF\xF0\xE8"), true), u"\u041f\u0440\u0438"_s);
    EXPECT_EQ(Ext_AnsiToText(QByteArray("\xCF\xF0\xE8"), false), u"\u00cf\u00f0\u00e8"_s);
}

// One question mark stands for one character, not for one UTF-16 unit: U+1F600 takes two units and
// gives a single "?". A lone surrogate also gives one, both before another character and at the
// end of the text.
TEST(ExtCodePages, MissingCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(Ext_TextToAnsi(u"a\u0416b"_s, 1252), QByteArray("a?b"));
    EXPECT_EQ(Ext_TextToAnsi(u"a\U0001F600b"_s, 1252), QByteArray("a?b"));
    EXPECT_EQ(Ext_TextToAnsi(u"\u00e4"_s, 1251), QByteArray("?"));
    const QString loneSurrogate(1, QChar(0xD800));
    EXPECT_EQ(Ext_TextToAnsi(loneSurrogate + u"x"_s, 1252), QByteArray("?x"));
    EXPECT_EQ(Ext_TextToAnsi(u"a"_s + loneSurrogate, 1252), QByteArray("a?"));
}

TEST(ExtCodePages, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    for (int codePage : {1250, 1251, 1252, 437, 0}) {
        const QString text = Ext_AnsiToWide(all, codePage);
        // One unit for each byte, so undefined bytes are neither dropped nor merged.
        EXPECT_EQ(text.size(), 256) << codePage;
        EXPECT_EQ(Ext_TextToAnsi(text, codePage), all) << codePage;
    }
    // Long texts pass the conversion buffers more than once.
    const QString longText = QString(5000, QChar(0x0416)) + u"x"_s;
    EXPECT_EQ(Ext_AnsiToWide(Ext_TextToAnsi(longText, 1251), 1251), longText);
}

TEST(ExtCodePages, SystemCodePageSetting)
{
    SystemCodePageGuard guard;
    EXPECT_EQ(SystemCodePage(), u"windows-1252"_s);
    SetSystemCodePage(u"windows-1251"_s);
    EXPECT_EQ(Ext_AnsiToWide(QByteArray("\xCF"), 0), u"\u041f"_s);
    EXPECT_EQ(Ext_AnsiToText(QByteArray("\xCF"), false), u"\u041f"_s);
    EXPECT_THROW(SetSystemCodePage(u"no-such-code-page"_s), EBorlexError);
    EXPECT_THROW(SetSystemCodePage(QString()), EBorlexError);
    // The two rejected names must leave the last valid setting in place.
    EXPECT_EQ(SystemCodePage(), u"windows-1251"_s);
}

TEST(ExtCodePages, UnknownCodePageRaises)
{
    EXPECT_THROW(Ext_AnsiToWide(QByteArray("a"), 99999), EBorlexError);
    EXPECT_THROW(Ext_TextToAnsi(u"a"_s, -5), EBorlexError);
}
