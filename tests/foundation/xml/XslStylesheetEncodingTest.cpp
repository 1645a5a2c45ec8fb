#include "foundation/xml/TBorlexXmlDocument.h"

#include "TW_OutsideTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Street = u"Müllerstraße"_s;

// A stylesheet that writes its own literal and the document's attribute, declared and encoded in
// `sheetEncoding`, producing output of `method` in `outputEncoding`.
QString StylesheetText(const QString& sheetEncoding, const QString& outputEncoding, const QString& method)
{
    return u"<?xml version=\"1.0\" encoding=\""_s + sheetEncoding +
           u"\"?>\n<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           u"<xsl:output method=\""_s + method + u"\" encoding=\""_s + outputEncoding +
           u"\"/><xsl:template match=\"/\"><r>"_s + Street +
           u"|<xsl:value-of select=\"/a/@street\"/></r></xsl:template></xsl:stylesheet>\n"_s;
}

// The text in the encoding as python3 writes it.
QByteArray EncodedByPython(const QString& text, const QString& encoding, const QString& folder)
{
    const QString inName = QDir(folder).filePath(u"in.txt"_s);
    const QString outName = QDir(folder).filePath(u"out.bin"_s);
    QFile in(inName);
    EXPECT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(text.toUtf8());
    in.close();
    const TOutsideToolRun run = RunSystemPython(
        u"import sys\n"
        u"text = open(sys.argv[1], encoding='utf-8').read()\n"
        u"open(sys.argv[2], 'wb').write(text.encode(sys.argv[3]))\n"_s,
        {inName, outName, encoding});
    EXPECT_TRUE(run.Succeeded()) << run.Command.toStdString() << run.Errors.toStdString();
    QFile out(outName);
    EXPECT_TRUE(out.open(QIODevice::ReadOnly));
    return out.readAll();
}

} // namespace

TEST(XslStylesheetEncoding, StylesheetAndOutputFollowTheirDeclaredEncodings)
{
    struct Case
    {
        QString sheetEncoding;
        QString outputEncoding;
        QString method;
        QByteArray streetBytes; // how the stylesheet file holds the street
    };
    const QList<Case> cases = {
        {u"UTF-8"_s, u"UTF-8"_s, u"text"_s, "M\xc3\xbcllerstra\xc3\x9f" "e"},
        {u"ISO-8859-1"_s, u"UTF-8"_s, u"text"_s, "M\xfcllerstra\xdf" "e"},
        {u"UTF-8"_s, u"ISO-8859-1"_s, u"text"_s, "M\xc3\xbcllerstra\xc3\x9f" "e"},
        {u"ISO-8859-1"_s, u"ISO-8859-1"_s, u"text"_s, "M\xfcllerstra\xdf" "e"},
        {u"ISO-8859-1"_s, u"ISO-8859-1"_s, u"xml"_s, "M\xfcllerstra\xdf" "e"},
        {u"UTF-8"_s, u"windows-1252"_s, u"xml"_s, "M\xc3\xbcllerstra\xc3\x9f" "e"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TBorlexXmlDocument document;
    TBorlexXmlDocument::SetAttribute(document.AddRoot(u"a"_s), "street", Street);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.sheetEncoding + u" -> "_s + c.outputEncoding + u' ' + c.method).toStdString());
        const QString text = StylesheetText(c.sheetEncoding, c.outputEncoding, c.method);
        const QByteArray bytes = EncodedByPython(text, c.sheetEncoding, folder.path());
        ASSERT_TRUE(bytes.contains(c.streetBytes));
        const QString expected = Street + u'|' + Street;

        // A file's bytes: libxml2 reads them in their declared encoding.
        const QString fromBytes = TBorlexXslStylesheet::Compile(bytes)->Transform(document);
        // Text already decoded: the declaration does not decode it a second time.
        const QString fromText = TBorlexXslStylesheet::Compile(text)->Transform(document);
        for (const QString& output : {fromBytes, fromText}) {
            if (c.method == u"text"_s) {
                EXPECT_EQ(output.toStdString(), expected.toStdString());
            } else {
                EXPECT_TRUE(output.contains(u"encoding=\""_s + c.outputEncoding + u'"')) << output.toStdString();
                EXPECT_TRUE(output.contains(u"<r>"_s + expected + u"</r>"_s)) << output.toStdString();
            }
        }
    }
}

TEST(XslStylesheetEncoding, BytesNotMatchingTheirDeclarationAreRefused)
{
    // UTF-8 bytes of "ü" end with 0xBC, which is fine Latin-1, but a lone 0xFC in a UTF-8 sheet
    // is no UTF-8.
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                             "<xsl:template match=\"/\">M\xfcller</xsl:template></xsl:stylesheet>\n";
    EXPECT_ANY_THROW(TBorlexXslStylesheet::Compile(bytes));
}
