#include "TextTestPrinters.h"

#include "foundation/config/Ext_SystemPassword.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Scramble.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemPasswordTestDetail {

// The test main lowers the iteration count for speed; this puts another count in force.
class IterationsScope
{
public:
    explicit IterationsScope(int iterations) : FSaved(Ext_SystemPasswordIterations())
    {
        Ext_SetSystemPasswordIterations(iterations);
    }
    ~IterationsScope() { Ext_SetSystemPasswordIterations(FSaved); }
    IterationsScope(const IterationsScope&) = delete;
    IterationsScope& operator=(const IterationsScope&) = delete;

private:
    int FSaved;
};

} // namespace SystemPasswordTestDetail

// The one test that pays the program's real iteration count: a new hash carries it, and a
// stored form made elsewhere (the standard PBKDF2-HMAC-SHA256 of the UTF-8 password) verifies,
// so that hashes stored by earlier versions keep matching.
TEST(SystemPassword, RealIterationCount)
{
    SystemPasswordTestDetail::IterationsScope realCount(600000);
    EXPECT_TRUE(Ext_HashSystemPassword(u"Geheim42"_s).startsWith(u"$pbkdf2-sha256$600000$"_s));
    EXPECT_TRUE(Ext_SystemPasswordMatches(
        u"Kennwort-\u00e41"_s,
        u"$pbkdf2-sha256$600000$AQIDBAUGBwgJCgsMDQ4PEA==$rPu7DlMne17AsN4NJrXxVuVoP2KSwSe/soTmoiHb/HM="_s));
}

TEST(SystemPassword, HashMatchesOnlyThePassword)
{
    const QString stored = Ext_HashSystemPassword(u"Geheim42"_s);
    EXPECT_FALSE(stored.contains(u"Geheim42"_s));
    EXPECT_TRUE(Ext_IsSystemPasswordHash(stored));
    EXPECT_TRUE(Ext_SystemPasswordMatches(u"Geheim42"_s, stored));
    EXPECT_FALSE(Ext_SystemPasswordMatches(u"geheim42"_s, stored));
    // A fresh salt every time.
    EXPECT_NE(Ext_HashSystemPassword(u"Geheim42"_s), stored);
}

TEST(SystemPassword, MalformedStoredFormsMatchNothing)
{
    const QString good = Ext_HashSystemPassword(QString());
    const QStringList parts = good.split(u'$');
    const QString salt = parts[3];
    const QString hash = parts[4];
    const QString cases[] = {
        QString(),
        u"$pbkdf2-sha256$600000$"_s + salt,
        u"$pbkdf2-sha256$0$"_s + salt + u'$' + hash,
        u"$pbkdf2-sha256$99999999$"_s + salt + u'$' + hash,
        u"$pbkdf2-sha256$abc$"_s + salt + u'$' + hash,
        u"$pbkdf2-sha1$600000$"_s + salt + u'$' + hash,
        u"$pbkdf2-sha256$600000$!!notbase64$"_s + hash,
        u"$pbkdf2-sha256$600000$"_s + salt + u"$AAAA"_s,
        u"$pbkdf2-sha256$600000$QUE=$"_s + hash,
    };
    for (const QString& stored : cases) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_FALSE(Ext_IsSystemPasswordHash(stored));
        EXPECT_FALSE(Ext_SystemPasswordMatches(QString(), stored));
    }
    EXPECT_TRUE(Ext_SystemPasswordMatches(QString(), good));
}

// An old scrambled value becomes a hash at once; hashes, damaged hashes and empty values stay.
TEST(SystemPassword, MigrationHashesOldScrambles)
{
    const QString old = Ext_ScrambleChars(u"Secret1"_s);
    const QString migrated = Ext_MigrateSystemPassword(old);
    EXPECT_TRUE(Ext_IsSystemPasswordHash(migrated));
    EXPECT_FALSE(migrated.contains(u"Secret1"_s));
    EXPECT_FALSE(migrated.contains(old));
    EXPECT_TRUE(Ext_SystemPasswordMatches(u"Secret1"_s, migrated));

    EXPECT_EQ(Ext_MigrateSystemPassword(migrated), migrated);
    EXPECT_EQ(Ext_MigrateSystemPassword(QString()), QString());
    EXPECT_EQ(Ext_MigrateSystemPassword(u"$pbkdf2-sha256$broken"_s), u"$pbkdf2-sha256$broken"_s);
}

// Every byte of the stored hash counts: a hash that differs from the right one in its first, a
// middle or its last byte is refused. The stored form carries a small iteration count of its own.
TEST(SystemPassword, EveryByteOfTheHashIsCompared)
{
    const QString prefix = u"$pbkdf2-sha256$1000$Ym9ybGV4LXRlc3Qtc2FsdA==$"_s;
    const QByteArray right =
        QByteArray::fromHex("b91615697b43ccc6795bf296cb406ecd57176259ae362521006d313b3e11024e");
    const auto storedWith = [&prefix](const QByteArray& hash) -> QString {
        return prefix + QString::fromLatin1(hash.toBase64());
    };
    ASSERT_TRUE(Ext_SystemPasswordMatches(u"Geheim42"_s, storedWith(right)));
    for (const qsizetype position : {qsizetype(0), qsizetype(16), right.size() - 1}) {
        for (const char flip : {'\x01', '\x80'}) {
            QByteArray wrong = right;
            wrong[position] = static_cast<char>(wrong[position] ^ flip);
            SCOPED_TRACE(wrong.toHex().toStdString());
            EXPECT_TRUE(Ext_IsSystemPasswordHash(storedWith(wrong)));
            EXPECT_FALSE(Ext_SystemPasswordMatches(u"Geheim42"_s, storedWith(wrong)));
        }
    }
}

// A stored form keeps its own count: hashes made under another setting still verify.
TEST(SystemPassword, StoredFormsKeepTheirIterationCount)
{
    QString stored;
    {
        SystemPasswordTestDetail::IterationsScope few(3);
        stored = Ext_HashSystemPassword(u"Secret1"_s);
        EXPECT_TRUE(stored.startsWith(u"$pbkdf2-sha256$3$"_s));
    }
    SystemPasswordTestDetail::IterationsScope other(5);
    EXPECT_TRUE(Ext_SystemPasswordMatches(u"Secret1"_s, stored));
    EXPECT_FALSE(Ext_SystemPasswordMatches(u"Secret2"_s, stored));
    // The same password and salt under another count give another hash: the count is used.
    QStringList parts = stored.split(u'$');
    parts[2] = u"4"_s;
    EXPECT_FALSE(Ext_SystemPasswordMatches(u"Secret1"_s, parts.join(u'$')));

    for (const int wrong : {0, -1, 10000001}) {
        EXPECT_THROW(Ext_SetSystemPasswordIterations(wrong), EBorlexError);
        EXPECT_EQ(Ext_SystemPasswordIterations(), 5);
    }
}
