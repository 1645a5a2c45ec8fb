// The address portal's answers read through the fixture stylesheets of tests/fixtures/gis/agency:
// rows by position, texts in the answer's declared encoding, the size cap and refused reads.

#include "GisTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "gis/tools/agency/TVEZOPlenkAddressAnswer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisAgencyAddressAnswerTestDetail {

// Every call loads the stylesheet afresh, and the caller owns it. A fixture that cannot be loaded
// raises EBorlexError in the test that asked for it.
std::unique_ptr<TBorlexXslStylesheet> Streets()
{
    return TVEZOPlenkAddressAnswer::LoadStylesheet(GisTestSupport::Fixture(u"agency/XTR_Streets_XmlToDS.xsl"_s));
}

} // namespace GisAgencyAddressAnswerTestDetail

using namespace GisAgencyAddressAnswerTestDetail;

TEST(GisAgencyAddressAnswer, MissingStylesheetGives3692WithItsName)
{
    const QString name = GisTestSupport::Fixture(u"agency/XTR_Missing_XmlToDS.xsl"_s);
    try {
        TVEZOPlenkAddressAnswer::LoadStylesheet(name);
        // All the checks sit in the catch block, so without this line a load that quietly
        // succeeded would pass the test.
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 3692);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(name)) << error.what();
    }
}

TEST(GisAgencyAddressAnswer, TypedStreetIsPercentEncodedAsUtf8)
{
    // The letters ü and ß become two UTF-8 bytes each, C3 BC and C3 9F, and every byte is escaped
    // on its own.
    EXPECT_EQ(TVEZOPlenkAddressAnswer::QueryValue(u"Müllerstraße"_s), QByteArray("M%C3%BCllerstra%C3%9Fe"));
    // Left as they are, & and = would split the value into further query parameters. A space has
    // to become %20, not a plus sign.
    EXPECT_EQ(TVEZOPlenkAddressAnswer::QueryValue(u"A&B=C D"_s), QByteArray("A%26B%3DC%20D"));
}

TEST(GisAgencyAddressAnswer, RowsAreReadByPositionInTheDeclaredEncoding)
{
    const auto sheet = Streets();
    // Applied below to the same bytes after "<street name" is turned into "<address street". The
    // answer stays well formed because those elements close themselves.
    const auto addresses = TVEZOPlenkAddressAnswer::LoadStylesheet(
        GisTestSupport::Fixture(u"agency/XTR_Adress_Latin1_XmlToDS.xsl"_s));
    struct TCase
    {
        const char* Label;
        QByteArray Answer;
    };
    // Both answers hold the same two streets and differ only in the bytes of ü and ß: C3 BC and C3
    // 9F against FC and DF. The literals are split before the "e" because a hex escape would
    // otherwise take it in as one more digit.
    const TCase cases[] = {
        {"UTF-8", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><answer>"
                             "<street name=\"M\xC3\xBCllerstra\xC3\x9F" "e\" district=\"Nord\" key=\"4711\" "
                             "x=\"3500100.5\" y=\"5700200.25\"/><street name=\"Ring\" key=\"12\"/></answer>")},
        {"ISO-8859-1", QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><answer>"
                                  "<street name=\"M\xFCllerstra\xDF" "e\" district=\"Nord\" key=\"4711\" "
                                  "x=\"3500100.5\" y=\"5700200.25\"/><street name=\"Ring\" key=\"12\"/></answer>")},
    };
    for (const TCase& c : cases) {
        const QList<QStringList> rows = TVEZOPlenkAddressAnswer::Rows(c.Answer, *sheet);
        ASSERT_EQ(rows.size(), 2) << c.Label;
        EXPECT_EQ(rows[0].value(0), u"Müllerstraße"_s) << c.Label;
        // A stylesheet that writes ISO-8859-1 gives the same letters.
        const QList<QStringList> latin1 = TVEZOPlenkAddressAnswer::Rows(
            QByteArray(c.Answer).replace("<street name", "<address street"), *addresses);
        ASSERT_EQ(latin1.size(), 2) << c.Label;
        EXPECT_EQ(latin1[0].value(0), u"Müllerstraße"_s) << c.Label;
        EXPECT_EQ(TVEZOPlenkAddressAnswer::Field(rows[0], TVEZOPlenkAddressAnswer::FieldStreetKey), u"4711"_s);
        EXPECT_EQ(TVEZOPlenkAddressAnswer::Field(rows[0], TVEZOPlenkAddressAnswer::FieldX), u"3500100.5"_s);
        EXPECT_EQ(TVEZOPlenkAddressAnswer::Field(rows[0], TVEZOPlenkAddressAnswer::FieldY), u"5700200.25"_s);
        // The second street has no district, x or y, yet its key is found at the same position: a
        // missing attribute must not shift the cells after it.
        EXPECT_EQ(TVEZOPlenkAddressAnswer::Field(rows[1], TVEZOPlenkAddressAnswer::FieldStreetKey), u"12"_s);
        // A position without a cell gives an empty string, so callers need not check the row's
        // length first.
        EXPECT_EQ(TVEZOPlenkAddressAnswer::Field(rows[1], 9), QString());
    }
}

TEST(GisAgencyAddressAnswer, BadAnswersGiveTheReadersError)
{
    const auto sheet = Streets();
    // The blanks alone fill the cap and the two tags add 17 bytes. The markup is well formed, so
    // the size is the reason to refuse it.
    QByteArray huge("<answer>");
    huge.append(QByteArray(TBorlexXmlDocument::MaxParseBytes, ' '));
    huge.append("</answer>");
    const QByteArray entity("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
                            "<answer><street name=\"&e;\" key=\"1\"/></answer>");
    for (const QByteArray& answer : {QByteArray("<html><body>no xml"), QByteArray(), huge}) {
        // Only the first 30 bytes go into the message, since one of the answers is as large as the
        // cap.
        EXPECT_THROW(TVEZOPlenkAddressAnswer::Rows(answer, *sheet), EBorlexError) << answer.left(30).constData();
    }
    // An external entity in an attribute is refused, never read from the file.
    EXPECT_THROW(TVEZOPlenkAddressAnswer::Rows(entity, *sheet), EBorlexError);
}

TEST(GisAgencyAddressAnswer, StylesheetMayReadNoFile)
{
    // Loading stands outside the EXPECT_THROW: this stylesheet has to load, and the refusal comes
    // when Rows applies it.
    const auto sheet =
        TVEZOPlenkAddressAnswer::LoadStylesheet(GisTestSupport::Fixture(u"agency/XTR_Reads_XmlToDS.xsl"_s));
    EXPECT_THROW(TVEZOPlenkAddressAnswer::Rows("<answer/>", *sheet), EBorlexError);
}
