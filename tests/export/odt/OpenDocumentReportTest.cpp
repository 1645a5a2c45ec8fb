// The report template engine on a template LibreOffice writes: commands replaced or marked,
// parameters asked once, the protocol of each command, unsafe packages refused and the report
// read back by the tools of the format.

#include "BorlexTestSupport.h"
#include "TW_OutsideTools.h"

#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

using namespace Qt::StringLiterals;

namespace OpenDocumentReportTest {

// Layouts as the layout engine would render them: the title element and a red picture; every
// request is kept.
class TSiteLayouts : public IODTLayoutRenderer
{
public:
    explicit TSiteLayouts(QStringList& requests) : FRequests(requests) {}
    void PrepareLayout(const QString& request) override { FRequests.append(request); }
    QByteArray ProduceImage(const QString&) override
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    bool ProduceText(const QString& request, QString& text) override
    {
        if (!request.contains(u"ElementName=Title"_s))
            return false;
        text = u"Mill Lane & Sons<1>"_s;
        return true;
    }

private:
    QStringList& FRequests;
};

class OpenDocumentReport : public ::testing::Test
{
protected:
    // The fixture's flat document made into a package by LibreOffice.
    void SetUp() override
    {
        const TOutsideToolRun run = RunOutsideTool(
            u"soffice"_s, {u"-env:UserInstallation=file://"_s + FDir.filePath(u"profile"_s), u"--headless"_s,
                           u"--convert-to"_s, u"odt"_s, u"--outdir"_s, FDir.path(),
                           QStringLiteral(BORLEX_FIXTURES_DIR "/odt/template.fodt")},
            180000);
        ASSERT_TRUE(OutsideToolSucceeded(run));
        FTemplate = FDir.filePath(u"template.odt"_s);
        ASSERT_TRUE(QFile::exists(FTemplate));
        FTemplateBytes = ReadFileBytes(FTemplate);
        FDocument = TW_Borlex::CreateRoot<TWCLASS_BorlexOpenDocumentText>();
        FDocument->SetLayoutRenderer(std::make_unique<TSiteLayouts>(FRequests));
        FDocument->MacroEvaluator = [](const QString& macro) {
            return macro == u"$USER$"_s ? u"anna"_s : macro;
        };
    }

    // The run of the report method: parameters, layouts, macros.
    void Run(bool replace)
    {
        FDocument->PrepareDocument();
        FDocument->ProducePropertiesValues();
        FDocument->ProduceLayouts(u"Life"_s, u"anna"_s, replace);
        FDocument->ProduceMakros(replace);
    }

    QStringList Protocol() const
    {
        QStringList lines;
        TWClass_ODTChangeProtocols& protocol = *FDocument->ODTChangeProtocols();
        for (qsizetype i = 0; i < protocol.Count(); ++i) {
            const TWClass_ODTChangeProtocol* entry = protocol.Entry(i);
            lines.append(QString::number(entry->MakroType()) + u' ' + QString::number(entry->MessageType()) + u' ' +
                         entry->ProtocolText());
        }
        return lines;
    }

    QTemporaryDir FDir;
    QString FTemplate;
    QByteArray FTemplateBytes;
    QStringList FRequests;
    std::unique_ptr<TWCLASS_BorlexOpenDocumentText> FDocument;
};

TEST_F(OpenDocumentReport, ACommandWrittenThreeTimesRendersOnceAndIsReplacedEverywhere)
{
    FDocument->OpenDocument(FTemplate);
    // One parameter for the two letter cases of the same command.
    TWClass_InputPropertiesValues& values = *FDocument->InputPropertiesValues();
    ASSERT_EQ(values.Count(), 1);
    EXPECT_EQ(values.Value(0)->PropertyDefinitions()->PropertyType(), TInputPropertyType::iptp_numeric);
    EXPECT_EQ(values.Value(0)->PropertyDefinitions()->Description(), u"Depth in m"_s);
    // A number starts at its definition's default; one emptied is no entry.
    EXPECT_TRUE(FDocument->PropertiesValuesFilled());
    values.Value(0)->SetInputValue(QString());
    EXPECT_FALSE(FDocument->PropertiesValuesFilled());
    values.Value(0)->SetInputValue(u"4.5"_s);
    EXPECT_TRUE(FDocument->PropertiesValuesFilled());

    Run(true);
    const QString& content = FDocument->Document();
    // Rendered once, for the three commands of the title (letter case aside), once for the
    // missing element and once for the picture.
    EXPECT_EQ(FRequests.filter(u"ElementName=Title"_s).size(), 1);
    EXPECT_EQ(FRequests.size(), 3);
    EXPECT_EQ(content.count(u"Mill Lane &amp; Sons&lt;1&gt;"_s), 3);
    EXPECT_EQ(content.count(u"gettext?LAYOUT=site.wlo&amp;ElementName=Title"_s, Qt::CaseInsensitive), 0);
    EXPECT_TRUE(content.contains(u"Depth 4.5 and 4.5 metres"_s)) << content.toStdString();
    EXPECT_TRUE(content.contains(u"Made by: anna"_s));
    // The failing commands stay, marked red with their message.
    const QString missing = LocalizedStringFmt(8602, {u"Nowhere"_s, u"site.wlo"_s});
    EXPECT_TRUE(content.contains(u"<text:span text:style-name=\"BorlexErrorMessage\">#Borlex:gettext?LAYOUT=site.wlo&amp;"
                                 "ElementName=Nowhere# "_s + missing.toHtmlEscaped() + u"</text:span>"_s))
        << content.toStdString();
    EXPECT_TRUE(content.contains(u"<text:span text:style-name=\"BorlexErrorMessage\">#Borlex:getmakro?$NOSUCHMACRO$# "_s +
                                 LocalizedStringFmt(8601, {u"$NOSUCHMACRO$"_s}) + u"</text:span>"_s));
    // The styles: success first, both before the first style of the document.
    const qsizetype success = content.indexOf(u"style:name=\"BorlexReplaceSuccess\""_s);
    const qsizetype error = content.indexOf(u"style:name=\"BorlexErrorMessage\""_s);
    EXPECT_TRUE(success > 0 && success < error && error < content.indexOf(u"style:name=\"P1\""_s));

    // A ".gif" picture is rendered as type 31 with a warning; the picture file takes the image.
    const QStringList images = FRequests.filter(u"[Image]"_s);
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(images[0].contains(u"ImageType=31"_s));
    EXPECT_EQ(Protocol(), (QStringList{
                              u"0 1 "_s + LocalizedStringFmt(8391, {u".GIF"_s}),
                              u"1 0 "_s + LocalizedString(1043),
                              u"2 0 "_s + LocalizedString(1043),
                              u"2 2 "_s + missing,
                              u"3 0 "_s + LocalizedString(1043),
                              u"3 2 "_s + LocalizedStringFmt(8601, {u"$NOSUCHMACRO$"_s}),
                          }));
    QDir pictures(FDocument->ExtractFolder() + u"/Pictures"_s);
    const QStringList gifs = pictures.entryList({u"*.gif"_s});
    ASSERT_EQ(gifs.size(), 1);
    EXPECT_TRUE(ReadFileBytes(pictures.filePath(gifs[0])).startsWith("\x89PNG"));

    // The image request: database by name, no password, the groups and the layout beside the template.
    const QString image = images[0];
    EXPECT_TRUE(image.startsWith(u"[Database]\r\nName=Life\r\nUsername=anna\r\n\r\n[Objects]\r\nObjectID1=PRJ0010001\r\n\r\n"
                                 "[QueryParams]\r\nQuery=Wells\r\n\r\n[Params]\r\nEXECUTE=ProducePortalImage\r\nLAYOUT="_s +
                                 FDir.path() + u"/plan.wlo\r\n"_s))
        << image.toStdString();
    for (const QString& request : FRequests)
        EXPECT_FALSE(request.contains(u"Password"_s, Qt::CaseInsensitive));

    // Reset: the template's commands come back, the protocol is empty, the value stays.
    FDocument->ResetDocument();
    EXPECT_EQ(FDocument->Document().count(u"gettext?LAYOUT=site.wlo&amp;ElementName=Title"_s, Qt::CaseInsensitive), 3);
    EXPECT_EQ(FDocument->ODTChangeProtocols()->Count(), 0);
    EXPECT_EQ(values.Value(0)->InputValue(), u"4.5"_s);
}

TEST_F(OpenDocumentReport, WithoutReplacingTheCommandsAreMarkedAndTheReportIsAValidDocument)
{
    FDocument->OpenDocument(FTemplate, FDir.filePath(u"work"_s));
    FDocument->InputPropertiesValues()->Value(0)->SetInputValue(u"7"_s);
    Run(false);
    const QString& content = FDocument->Document();
    EXPECT_EQ(content.count(u"<text:span text:style-name=\"BorlexReplaceSuccess\">#Borlex:gettext?"_s, Qt::CaseInsensitive), 3);
    EXPECT_EQ(content.count(u"</text:span>Mill Lane &amp; Sons&lt;1&gt;"_s), 3);

    const QString report = FDir.filePath(u"report.odt"_s);
    // A file of the user's beside the report keeps its bytes.
    const QString neighbour = report + u".part"_s;
    WriteFileBytes(neighbour, "the user's notes");
    FDocument->SaveToFile(report);
    EXPECT_EQ(ReadFileBytes(FTemplate), FTemplateBytes);
    EXPECT_EQ(ReadFileBytes(neighbour), "the user's notes");
    // "mimetype" first and stored.
    const TOutsideToolRun list = RunOutsideTool(u"unzip"_s, {u"-lv"_s, report});
    ASSERT_TRUE(OutsideToolSucceeded(list));
    const QStringList rows = list.Output.split(u'\n').filter(u"%"_s);
    ASSERT_FALSE(rows.isEmpty()) << list.Output.toStdString();
    EXPECT_TRUE(rows[0].contains(u"Stored"_s) && rows[0].trimmed().endsWith(u"mimetype"_s)) << list.Output.toStdString();
    // Well-formed parts, read by python3-odf, converted to PDF by LibreOffice with the values.
    const QString unpacked = FDir.filePath(u"unpacked"_s);
    ExtractZipStreamToFolder(ReadFileBytes(report), unpacked, 0);
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(unpacked + u"/content.xml"_s)));
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(unpacked + u"/styles.xml"_s)));
    const TOutsideToolRun odf = RunSystemPython(
        u"import sys; from odf.opendocument import load; from odf import text, teletype; "
        "d = load(sys.argv[1]); print('\\n'.join(teletype.extractText(p) for p in d.getElementsByType(text.P)))"_s,
        {report});
    ASSERT_TRUE(OutsideToolSucceeded(odf));
    EXPECT_TRUE(odf.Output.contains(u"Depth 7 and 7 metres"_s)) << odf.Output.toStdString();
    const TOutsideToolRun pdf = RunOutsideTool(
        u"soffice"_s, {u"-env:UserInstallation=file://"_s + FDir.filePath(u"profile"_s), u"--headless"_s,
                       u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, FDir.path(), report},
        180000);
    ASSERT_TRUE(OutsideToolSucceeded(pdf));
    const TOutsideToolRun words = PdfToText(FDir.filePath(u"report.pdf"_s));
    ASSERT_TRUE(OutsideToolSucceeded(words));
    EXPECT_TRUE(words.Output.contains(u"Mill Lane & Sons<1>"_s)) << words.Output.toStdString();
    EXPECT_TRUE(words.Output.contains(u"Made by: #Borlex:getmakro?$USER$#anna"_s)) << words.Output.toStdString();

    // Closing keeps a folder the caller gave.
    FDocument->CloseDocument();
    EXPECT_TRUE(QFileInfo(FDir.filePath(u"work/content.xml"_s)).isFile());
    EXPECT_TRUE(FDocument->Document().isEmpty());
}

// Packages that would write outside their folder, or are no template, are refused with 1044
// naming the file, and nothing of them is extracted.
TEST_F(OpenDocumentReport, UnsafeOrBrokenPackagesAreRefusedAndExtractNothing)
{
    // The archives are written by python3's zipfile, which keeps the names as given.
    const auto zipped = [this](const QString& name, const QString& entries) {
        const QString file = FDir.filePath(name + u".odt"_s);
        const TOutsideToolRun run = RunSystemPython(
                           u"import sys, zipfile\n"
                           "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
                           "for e in sys.argv[2].split(','):\n"
                           "    if e.startswith('link:'):\n"
                           "        i = zipfile.ZipInfo(e[5:]); i.external_attr = 0o120777 << 16; z.writestr(i, '/etc/passwd')\n"
                           "    elif e: z.writestr(e, '<x/>')\n"
                           "z.close()"_s,
                           {file, entries});
        EXPECT_TRUE(OutsideToolSucceeded(run));
        return file;
    };
    const QString cases[][2] = {
        {u"parent"_s, u"content.xml,../x"_s},
        {u"absolute"_s, u"content.xml,/tmp/borlex-odt-absolute"_s},
        {u"link"_s, u"content.xml,link:Pictures/p.png"_s},
        {u"nocontent"_s, u"styles.xml"_s},
    };
    for (const auto& c : cases) {
        const QString file = zipped(c[0], c[1]);
        const QString folder = FDir.filePath(c[0] + u"-work"_s);
        try {
            FDocument->OpenDocument(file, folder);
            ADD_FAILURE() << c[0].toStdString() << ": opened";
        } catch (const EBorlexError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(file)) << e.what();
        }
        EXPECT_TRUE(QDir(folder).isEmpty()) << c[0].toStdString();
        EXPECT_FALSE(QFile::exists(FDir.filePath(u"x"_s)));
        EXPECT_FALSE(QFile::exists(u"/tmp/borlex-odt-absolute"_s));
    }
    // No package at all.
    const QString text = FDir.filePath(u"plain.odt"_s);
    WriteFileBytes(text, "no archive");
    EXPECT_THROW(FDocument->OpenDocument(text), EBorlexError);
    EXPECT_EQ(ReadFileBytes(text), "no archive");
}

// A template is read only as a regular file within the program's limit of unpacked bytes: a pipe
// named as the template is refused without waiting for a writer, and a package whose entries
// unpack beyond the limit is refused before anything is extracted.
TEST_F(OpenDocumentReport, APipeOrAnOversizedTemplateIsRefused)
{
    const QString pipe = FDir.filePath(u"pipe.odt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // 100,000 bytes of content that python3's zipfile deflates to a few hundred.
    const QString large = FDir.filePath(u"large.odt"_s);
    ASSERT_TRUE(OutsideToolSucceeded(RunSystemPython(
        u"import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
        "z.writestr('content.xml', '<x>' + 'x' * 99993 + '</x>')\n"
        "z.close()"_s,
        {large})));
    ASSERT_LT(QFileInfo(large).size(), 50000);

    const TZipExtractLimits previous = SetZipExtractLimits({50000, 100});
    struct TRestore
    {
        TZipExtractLimits Limits;
        ~TRestore() { SetZipExtractLimits(Limits); }
    } restore{previous};
    const QString cases[][2] = {
        {pipe, FDir.filePath(u"pipe-work"_s)},
        {large, FDir.filePath(u"large-work"_s)},
    };
    for (const auto& c : cases) {
        try {
            FDocument->OpenDocument(c[0], c[1]);
            ADD_FAILURE() << c[0].toStdString() << ": opened";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()).trimmed(), LocalizedStringFmt(1044, {c[0]})) << e.what();
        }
        EXPECT_TRUE(QDir(c[1]).isEmpty()) << c[0].toStdString();
    }
    // Within the limit the same package opens.
    SetZipExtractLimits({200000, 100});
    FDocument->OpenDocument(large, FDir.filePath(u"large-open"_s));
    EXPECT_EQ(FDocument->Document().size(), 100000);
}

} // namespace OpenDocumentReportTest

namespace OpenDocumentReportTest {

// The engine's own evaluation runs the macro on an empty object: a name it does not know stays in
// the report, marked with its message, and is protocolled once as an error.
TEST(OpenDocumentReportMacros, AnEmptyObjectLeavesAnUnknownMacroUnresolved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"macro.odt"_s);
    ASSERT_TRUE(OutsideToolSucceeded(RunSystemPython(
        u"import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
        "z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.text')\n"
        "z.writestr('content.xml', '<?xml version=\"1.0\" encoding=\"UTF-8\"?>'\n"
        "  '<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"'\n"
        "  ' xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"'\n"
        "  ' xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">'\n"
        "  '<office:automatic-styles><style:style style:name=\"P1\" style:family=\"paragraph\"/></office:automatic-styles>'\n"
        "  '<office:body><office:text><text:p text:style-name=\"P1\">Unknown: #Borlex:getmakro?$NOSUCHMACRO$#</text:p>'\n"
        "  '</office:text></office:body></office:document-content>')\n"
        "z.close()"_s,
        {file})));

    auto engine = TW_Borlex::CreateRoot<TWCLASS_BorlexOpenDocumentText>();
    engine->OpenDocument(file, dir.filePath(u"work"_s));
    engine->PrepareDocument();
    engine->ProduceMakros(false);

    const QString message = LocalizedStringFmt(8601, {u"$NOSUCHMACRO$"_s});
    TWClass_ODTChangeProtocols& protocol = *engine->ODTChangeProtocols();
    ASSERT_EQ(protocol.Count(), 1);
    EXPECT_EQ(protocol.Entry(0)->MakroType(), odtmt_ProduceMakro);
    EXPECT_EQ(protocol.Entry(0)->MessageType(), odtmet_error);
    EXPECT_EQ(protocol.Entry(0)->MakroText(), u"#Borlex:getmakro?$NOSUCHMACRO$#"_s);
    EXPECT_EQ(protocol.Entry(0)->ProtocolText(), message);
    const QString& content = engine->Document();
    EXPECT_TRUE(content.contains(u"<text:p text:style-name=\"P1\">Unknown: <text:span text:style-name=\"BorlexErrorMessage\">"
                                 "#Borlex:getmakro?$NOSUCHMACRO$# "_s +
                                 message.toHtmlEscaped() + u"</text:span></text:p>"_s))
        << content.toStdString();
    EXPECT_EQ(content.count(u"style:name=\"BorlexErrorMessage\""_s), 1);
}

TEST(OpenDocumentReportClasses, TheClassNumbersMakeTheEngineAndItsProtocol)
{
    EXPECT_EQ(&TW_ClassRegistry::Current().CreateClassByNumber(1044)->ClassType(),
              &TWCLASS_BorlexOpenDocumentText::StaticClass());
    EXPECT_EQ(&TW_ClassRegistry::Current().CreateClassByNumber(1045)->ClassType(),
              &TWClass_ODTChangeProtocols::StaticClass());
    EXPECT_EQ(&TW_ClassRegistry::Current().CreateClassByNumber(1046)->ClassType(),
              &TWClass_ODTChangeProtocol::StaticClass());
}

} // namespace OpenDocumentReportTest
