// Build tool: compiles the help texts (syslib/help/en/, de/: one readable source "<help id>.txt"
// per topic) into the language packages "english.zip" and "german.zip", one RTF document
// "ENGLISH/H0000006331.RTF" ... per topic, as the help reads them.
//
//   borlex_help_compile <help source folder> <output folder>
//
// The markup of a source: every line is one paragraph; a line starting with "= " is the topic's
// heading (bold, larger); blank lines are left out. A jump mark "#BorlexHelpLink:<caption>id#"
// stays in the text: the help turns it into a link when it shows the topic. A source whose name is
// no topic of the help tree, or whose jump mark leads to no topic, stops the build.

#include "foundation/errors/EBorlexError.h"
#include "foundation/formats/TBorlexRTFWriter.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "help/TW_BorlexHelp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BorlexHelpCompileDetail {

[[noreturn]] void Fail(const QString& message)
{
    throw EBorlexError::CreateStr(message);
}

struct TLanguage
{
    QString SourceFolder;
    QString EntryFolder;
    QString PackageName;
};

const QList<TLanguage>& Languages()
{
    static const QList<TLanguage> languages = {
        {u"en"_s, u"ENGLISH"_s, u"english.zip"_s},
        {u"de"_s, u"GERMAN"_s, u"german.zip"_s},
    };
    return languages;
}

QString ReadSource(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(u"%1 cannot be read"_s.arg(fileName));
    return QString::fromUtf8(file.readAll());
}

// Every jump mark of the text leads to a topic of the tree.
void CheckLinks(const QString& text, TW_BorlexHelp& root, const QString& fileName)
{
    static const QRegularExpression mark(u"#BorlexHelpLink:<([^<>#]*)>([^#]*)#"_s);
    qsizetype marks = 0;
    for (auto it = mark.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ++marks;
        bool ok = false;
        const int target = match.captured(2).toInt(&ok);
        if (match.captured(1).isEmpty() || !ok || !root.FindHelpClassByID(target))
            Fail(u"%1: the jump mark %2 leads to no topic"_s.arg(fileName, match.captured(0)));
    }
    if (marks != text.count(u"#BorlexHelpLink:"_s))
        Fail(u"%1 holds a malformed jump mark"_s.arg(fileName));
}

void BuildDocument(const QString& text, QTextDocument& document)
{
    document.setDefaultFont(QFont(u"Verdana"_s, 10));
    QTextCursor cursor(&document);
    QTextCharFormat body;
    body.setFontFamilies({u"Verdana"_s});
    body.setFontPointSize(10);
    QTextCharFormat heading = body;
    heading.setFontPointSize(12);
    heading.setFontWeight(QFont::Bold);
    bool first = true;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (!first)
            cursor.insertBlock();
        first = false;
        if (line.startsWith(u"= "_s)) {
            cursor.setCharFormat(heading);
            cursor.insertText(line.mid(2).trimmed());
        } else {
            cursor.setCharFormat(body);
            cursor.insertText(line);
        }
    }
}

qsizetype CompileLanguage(const QDir& sources, const TLanguage& language, TW_BorlexHelp& root,
                          const QDir& output)
{
    const QDir folder(sources.filePath(language.SourceFolder));
    const QStringList names = folder.entryList({u"*.txt"_s}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        Fail(u"%1 holds no help text"_s.arg(folder.path()));
    QTemporaryDir work;
    if (!work.isValid() || !QDir(work.path()).mkpath(language.EntryFolder))
        Fail(u"no working folder"_s);
    for (const QString& name : names) {
        bool ok = false;
        const int id = QFileInfo(name).completeBaseName().toInt(&ok);
        if (!ok || !root.FindHelpClassByID(id))
            Fail(u"%1: no topic of the help has the id %2"_s.arg(folder.filePath(name),
                                                                 QFileInfo(name).completeBaseName()));
        const QString text = ReadSource(folder.filePath(name));
        CheckLinks(text, root, folder.filePath(name));
        QTextDocument document;
        BuildDocument(text, document);
        const QString entry =
            work.filePath(language.EntryFolder + u"/H%1.RTF"_s.arg(id, 10, 10, QChar(u'0')));
        QFile file(entry);
        if (!file.open(QIODevice::WriteOnly) || file.write(TBorlexRTFWriter::Write(document).toLatin1()) < 0)
            Fail(u"%1 cannot be written"_s.arg(entry));
    }
    ZipFolder(work.filePath(language.EntryFolder), work.path(), output.filePath(language.PackageName), 0);
    return names.size();
}

} // namespace BorlexHelpCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexHelpCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_help_compile <help source folder> <output folder>\n");
        return 2;
    }
    // Fonts of the documents need the GUI part of Qt, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        SetUserLanguageValue(gstr_english);
        const QDir sources(QString::fromLocal8Bit(argv[1]));
        const QDir output(QString::fromLocal8Bit(argv[2]));
        if (!output.mkpath(u"."_s))
            Fail(u"the output folder cannot be made"_s);
        TW_BorlexHelpRoot root;
        for (const TLanguage& language : Languages()) {
            const qsizetype count = CompileLanguage(sources, language, root, output);
            std::printf("borlex_help_compile: %s with %lld topics\n", qPrintable(language.PackageName),
                        static_cast<long long>(count));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_help_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
