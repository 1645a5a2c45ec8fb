/*
 * Checks text file loading and saving at byte level: a test writes exact bytes into a temporary
 * folder and compares what a loader returns, or saves a text and reads the raw bytes back. The
 * encodings are table rows whose label is printed when a comparison fails. Each test has its own
 * QTemporaryDir, which removes its files again, so the tests can run in any order.
 */
#include "foundation/text/Ext_TextFiles.h"

#include "foundation/errors/EBorlexError.h"

#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExtTextFiles, LoadRecognisesByteOrderMarks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // The UTF-16 rows pass their length, since QByteArray would otherwise stop at the first zero
    // byte: FF FE 61 00 E4 00 is the mark and two characters, six bytes. The code page row needs
    // E4 and 80 to mean ä and €, as in Windows-1252.
    const Case cases[] = {
        {"UTF-8",
         QByteArray("\xEF\xBB\xBF"
                    "a\xC3\xA4\r\n"),
         u"a\u00e4\r\n"_s},
        {"UTF-16 LE",
         QByteArray("\xFF\xFE"
                    "a\0\xE4\0",
                    6),
         u"a\u00e4"_s},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0a\x04\x16", 6), u"a\u0416"_s},
        {"system code page", QByteArray("a\xE4\x80"), u"a\u00e4\u20ac"_s},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        const QString fileName = dir.filePath(QString::fromLatin1(c.what));
        WriteFileBytes(fileName, c.bytes);
        EXPECT_EQ(LoadTextFromFile(fileName), c.text) << c.what;
    }
    const QString utf8 = dir.filePath(u"utf8"_s);
    WriteFileBytes(utf8, QByteArray("\xEF\xBB\xBF\xC3\xA4"));
    EXPECT_EQ(Ext_LoadUTF8TextFile(utf8), u"\u00e4"_s);
    // Without the mark the bytes C3 A4 still give one ä, so this loader does not fall back to the
    // code page.
    WriteFileBytes(utf8, QByteArray("\xC3\xA4"));
    EXPECT_EQ(Ext_LoadUTF8TextFile(utf8), u"\u00e4"_s);
}

TEST(ExtTextFiles, SaveWritesCrLfLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"out.txt"_s);

    // The text mixes LF, CRLF and CR and has no line end after "d". Each becomes CRLF and "d" gets
    // one too, so the loaded text differs from the saved one.
    Ext_SaveTextFile(fileName, u"\u00e4\nb\r\nc\rd"_s);
    EXPECT_EQ(ReadFileBytes(fileName), QByteArray("\xE4\r\nb\r\nc\r\nd\r\n"));
    EXPECT_EQ(LoadTextFromFile(fileName), u"\u00e4\r\nb\r\nc\r\nd\r\n"_s);

    Ext_SaveUTF8TextFile(fileName, u"\u0416\n"_s);
    EXPECT_EQ(ReadFileBytes(fileName), QByteArray("\xEF\xBB\xBF\xD0\x96\r\n"));
    EXPECT_EQ(LoadTextFromFile(fileName), u"\u0416\r\n"_s);

    // An empty text has no line to end, so not even one CRLF is left in the file.
    Ext_SaveTextFile(fileName, QString());
    EXPECT_TRUE(ReadFileBytes(fileName).isEmpty());
}

TEST(ExtTextFiles, FileErrorsRaise)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(u"missing.txt"_s);
    EXPECT_THROW(LoadTextFromFile(missing), EBorlexError);
    EXPECT_THROW(Ext_LoadUTF8TextFile(missing), EBorlexError);
    EXPECT_THROW(Ext_SaveTextFile(dir.filePath(u"no/such/folder/x.txt"_s), u"a"_s), EBorlexError);
    // Here the target is an existing folder, which cannot be opened as a file for writing.
    EXPECT_THROW(Ext_SaveUTF8TextFile(dir.path(), u"a"_s), EBorlexError);
}

TEST(ExtTextFiles, ExchangeTextsReadWindows1252WithoutMarkAndRefuseBadOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"exchange.txt"_s);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // Byte 9F tells Windows-1252, where it is Ÿ, from Latin-1, where it is a control character.
    const Case cases[] = {
        {"UTF-8", QByteArray("\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC"), u"\u00e4\u20ac"_s},
        {"UTF-16 LE", QByteArray("\xFF\xFE\xE4\0", 4), u"\u00e4"_s},
        {"Windows-1252", QByteArray("\xE4\x80\x9F"), u"\u00e4\u20ac\u0178"_s},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        WriteFileBytes(fileName, c.bytes);
        EXPECT_EQ(Ext_LoadExchangeText(fileName), c.text) << c.what;
    }
    // Marked as UTF-8 but holding a byte that is no UTF-8; larger than allowed; missing.
    WriteFileBytes(fileName, QByteArray("\xEF\xBB\xBF"
                                        "a\xFF"));
    EXPECT_THROW(Ext_LoadExchangeText(fileName), EBorlexError);
    // The limit itself is still allowed: 101 bytes raise with a limit of 100 and load with a limit
    // of 101.
    WriteFileBytes(fileName, QByteArray(101, 'a'));
    EXPECT_THROW(Ext_LoadExchangeText(fileName, 100), EBorlexError);
    EXPECT_EQ(Ext_LoadExchangeText(fileName, 101).size(), 101);
    EXPECT_THROW(Ext_LoadExchangeText(dir.filePath(u"missing.txt"_s)), EBorlexError);
}
