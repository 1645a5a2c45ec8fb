/*
 * Turns script files into lists of lines and back, finds header lines and compiles the lists into
 * libraries. A script travels as a QStringList: SignScript_ReadFile makes it from a file, the two
 * compile functions build a new library from it, and SignScript_Check compiles it just to list the
 * result, then lets the library go. Nothing is kept between calls. Header lines count from 1,
 * which leaves 0 free to mean "none".
 */
#include "graphics/elements/signs/TW_SignScripts.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace TW_SignScriptsDetail {

constexpr int MaxNumberLength = 20;

// The lines of the headers in the order of the patterns (symbols) they start.
std::vector<int> HeaderLines(const QStringList& lines)
{
    std::vector<int> headers;
    for (int i = 0; i < lines.size(); ++i) {
        // The '[' may stand anywhere in the line, so an indented header counts too; a line whose
        // first character is ';' does not.
        const QString& line = lines[i];
        if (!line.isEmpty() && !line.startsWith(u';') && line.contains(u'['))
            headers.push_back(i + 1);
    }
    return headers;
}

} // namespace TW_SignScriptsDetail

QStringList SignScript_ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(3692, {TWVariant(fileName)});
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xEF\xBB\xBF")) {
        const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
        QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
        text = decoder.decode(bytes);
        if (!text.isEmpty() && text.front() == QChar(0xFEFF))
            text.remove(0, 1);
    } else {
        text = Ext_AnsiToWide(bytes, 0);
    }
    // CR LF must go first: replacing the lone CR before it would turn one CR LF into two line
    // breaks and shift the line numbers after it.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // An empty text splits into one empty string, which the next step drops, so an empty file
    // gives an empty list.
    QStringList lines = text.split(u'\n');
    // A last line break ends the last line; it starts no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void SignScript_WriteFile(const QString& fileName, const QStringList& lines)
{
    // Without the WriteBom flag the encoder adds no mark of its own; the two bytes below put it
    // once in front of the first line.
    QStringEncoder encoder(QStringConverter::Utf16LE);
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines)
        bytes += encoder.encode(line + u"\r\n"_s);
    TSafeFileWriter::WriteFile(fileName, bytes);
}

int SignScript_HeaderLine(const QStringList& lines, int32_t number)
{
    // The search runs on after a match, so of several headers with the same number the last one
    // wins.
    int found = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(u'['))
            continue;
        const qsizetype hash = line.indexOf(u'#');
        if (hash < 0)
            continue;
        // "[Sand #12]" leaves "12]" and gives 12; "[A#1 #5]" leaves "1 #5", which is no number, so
        // that header is passed over.
        const QString tail = line.mid(hash + 1, TW_SignScriptsDetail::MaxNumberLength);
        const qsizetype close = tail.indexOf(u']');
        bool ok = false;
        const int value = (close < 0 ? tail : tail.left(close)).toInt(&ok);
        if (ok && value == number)
            found = i + 1;
    }
    return found;
}

std::vector<TSignScriptEntry> SignScript_Check(TSignScriptKind kind, const QStringList& lines, int& actLine)
{
    std::vector<TSignScriptEntry> entries;
    const std::vector<int> headers = TW_SignScriptsDetail::HeaderLines(lines);
    int32_t line = 0;
    try {
        if (kind == TSignScriptKind::FillPatterns) {
            const std::unique_ptr<TWClass_SignLib> library = SignScript_CompileSigns(lines, line);
            for (qsizetype i = 0; i < library->SignCount(); ++i)
                entries.push_back({library->GetSignNameByIndex(i), library->GetSignNumberByIndex(i),
                                   size_t(i) < headers.size() ? headers[size_t(i)] : 0});
        } else {
            const std::unique_ptr<TWClass_SymbolLib> library = SignScript_CompileSymbols(lines, line);
            for (qsizetype i = 0; i < library->SymbolCount(); ++i)
                entries.push_back({library->GetSymbolNameByIndex(i), library->GetSymbolNumberByIndex(i),
                                   size_t(i) < headers.size() ? headers[size_t(i)] : 0});
        }
    } catch (...) {
        // The caller needs the line above all when the compile fails, so it is handed over before
        // the same exception goes on.
        actLine = line;
        throw;
    }
    actLine = line;
    return entries;
}

std::unique_ptr<TWClass_SignLib> SignScript_CompileSigns(const QStringList& lines, int32_t& actLine)
{
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    library->CreateFromASCII(lines, actLine);
    return library;
}

std::unique_ptr<TWClass_SymbolLib> SignScript_CompileSymbols(const QStringList& lines, int32_t& actLine)
{
    auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    library->CreateFromASCII(lines, actLine);
    return library;
}
