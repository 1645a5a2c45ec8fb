#pragma once

// Text documents for the report tests: a template written as an office suite writes one, and the
// text of a written report as python3-odf reads it.
#include "TW_OutsideTools.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace ReportTestDocuments {

using namespace Qt::StringLiterals;

// A text document written by python3's zipfile as an office suite writes one: "mimetype" first
// and stored, then the content.
inline QString WriteTemplate(const QString& folder, const QString& name, const QString& paragraph)
{
    const QString file = QDir(folder).filePath(name);
    const QString content =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
        "<office:automatic-styles><style:style style:name=\"P1\" style:family=\"paragraph\"/>"
        "</office:automatic-styles><office:body><office:text><text:p text:style-name=\"P1\">"_s +
        paragraph + u"</text:p></office:text></office:body></office:document-content>"_s;
    const TOutsideToolRun run = RunSystemPython(
        u"import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.text')\n"
        "    z.writestr('META-INF/manifest.xml', '<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>')\n"
        "    z.writestr('content.xml', sys.argv[2])\n"_s,
        {file, content});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return file;
}

// The text of a written document as python3-odf reads it.
inline QString DocumentText(const QString& file)
{
    const TOutsideToolRun run = RunSystemPython(u"import sys\n"
                                                "from odf.opendocument import load\n"
                                                "from odf import teletype, text\n"
                                                "doc = load(sys.argv[1])\n"
                                                "for p in doc.getElementsByType(text.P):\n"
                                                "    print(teletype.extractText(p))\n"_s,
                                                {file});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.trimmed();
}

} // namespace ReportTestDocuments
