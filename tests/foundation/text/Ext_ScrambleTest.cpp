#include "foundation/text/Ext_Scramble.h"

#include "TextTestPrinters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Samples[] = {
    QString(),
    u"secret"_s,
    u"p\u00e4ssw\u00f6rd \u20ac"_s,
    u"ends with the fill***"_s,
    u"ends with zero\u0000"_s,
    QString(60, u'x'),
    u"emoji \U0001F600 and ~ + / ="_s,
    u"a=1&b=two words&c=\u00e4"_s,
};

} // namespace

TEST(ExtScramble, EveryPairGivesBackTheText)
{
    for (const QString& t : Samples) {
        const std::string what = t.toStdString();
        EXPECT_EQ(Ext_UnscrambleChars(Ext_ScrambleChars(t)), t) << what;
        EXPECT_EQ(Ext_UnscrambleKeyed(Ext_ScrambleKeyed(t, u"key"_s), u"key"_s), t) << what;
        EXPECT_EQ(Ext_UnscrambleKeyed(Ext_ScrambleKeyed(t, QString()), QString()), t) << what;
        EXPECT_EQ(Ext_DecodePassword(Ext_EncodePassword(t)), t) << what;
        EXPECT_EQ(Ext_DecodeURLParams(Ext_EncodeURLParams(t)), t) << what;
    }
}

TEST(ExtScramble, EncodedForms)
{
    const QString scrambled = Ext_ScrambleChars(u"secret 1"_s);
    EXPECT_NE(scrambled, u"secret 1"_s);
    EXPECT_EQ(scrambled.size(), 8);
    EXPECT_EQ(scrambled[6], u' '); // only printable characters are substituted

    const QRegularExpression base64(u"^[A-Za-z0-9+/]+=*$"_s);
    const QString keyed = Ext_ScrambleKeyed(u"secret"_s, u"key"_s);
    EXPECT_TRUE(base64.match(keyed).hasMatch()) << keyed.toStdString();
    EXPECT_NE(keyed, Ext_ScrambleKeyed(u"secret"_s, u"other"_s));
    EXPECT_EQ(Ext_UnscrambleKeyed(u"not base64!"_s, u"key"_s), QString());

    // Padding hides the length of short passwords.
    EXPECT_EQ(Ext_EncodePassword(u"a"_s).size(), Ext_EncodePassword(u"abcdefgh"_s).size());
    EXPECT_TRUE(base64.match(Ext_EncodePassword(u"a"_s)).hasMatch());

    const QString url = Ext_EncodeURLParams(u"a=1&b=\u00e4 ?/+"_s);
    EXPECT_TRUE(QRegularExpression(u"^~[A-Za-z0-9_-]+$"_s).match(url).hasMatch()) << url.toStdString();
    EXPECT_EQ(Ext_DecodeURLParams(u"a=1&b=2"_s), u"a=1&b=2"_s);
    EXPECT_EQ(Ext_DecodeURLParams(u"~%%%"_s), QString());
}
