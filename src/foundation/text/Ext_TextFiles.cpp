#include "foundation/text/Ext_TextFiles.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ExtTextFilesDetail {

// The whole file; with a limit (maxBytes >= 0) a larger file is refused.
QByteArray ReadAll(const QString& fileName, qint64 maxBytes = -1)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateStr(u"Cannot open the file \"%1\": %2"_s.arg(fileName, file.errorString()));
    const auto tooLarge = [&] {
        return EBorlexError::CreateStr(
            u"The file \"%1\" is larger than %2 bytes and is not read."_s.arg(fileName).arg(maxBytes));
    };
    QByteArray bytes;
    if (maxBytes < 0) {
        bytes = file.readAll();
    } else {
        if (file.size() > maxBytes)
            throw tooLarge();
        // Read in blocks up to the limit plus one, so that a file that grows while it is read is
        // refused as well and no buffer of the limit's size is taken for a small file.
        constexpr qint64 Block = 64 * 1024;
        while (bytes.size() <= maxBytes) {
            const QByteArray block = file.read(std::min(Block, maxBytes + 1 - bytes.size()));
            if (block.isEmpty())
                break;
            bytes += block;
        }
    }
    if (file.error() != QFileDevice::NoError)
        throw EBorlexError::CreateStr(u"Cannot read the file \"%1\": %2"_s.arg(fileName, file.errorString()));
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        throw tooLarge();
    return bytes;
}

QString Decode(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding);
    return decoder.decode(bytes);
}

// The text by its byte-order mark (UTF-8, UTF-16 LE or BE), else in the code page. With
// strictUtf8 a text marked as UTF-8 that is no UTF-8 is refused, naming the file.
QString DecodeByMark(const QByteArray& bytes, int codePage, bool strictUtf8, const QString& fileName)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString text = decoder.decode(bytes);
        if (strictUtf8 && decoder.hasError())
            throw EBorlexError::CreateStr(
                u"The file \"%1\" is marked as UTF-8 but holds bytes that are no UTF-8."_s.arg(fileName));
        return text;
    }
    if (bytes.startsWith("\xFF\xFE"))
        return Decode(bytes, QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return Decode(bytes, QStringConverter::Utf16BE);
    return Ext_AnsiToWide(bytes, codePage);
}

// Every line break (CR LF, LF or CR) becomes CR LF, and a last line gets one too.
QString WithCrLfLines(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16 + 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            result += u"\r\n"_s;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else {
            result += c;
        }
    }
    if (!result.isEmpty() && !result.endsWith(u'\n'))
        result += u"\r\n"_s;
    return result;
}

} // namespace ExtTextFilesDetail

QString LoadTextFromFile(const QString& fileName)
{
    using namespace ExtTextFilesDetail;
    return DecodeByMark(ReadAll(fileName), 0, false, fileName);
}

QString Ext_LoadExchangeText(const QString& fileName, qint64 maxBytes)
{
    using namespace ExtTextFilesDetail;
    return Ext_DecodeExchangeText(ReadAll(fileName, maxBytes), fileName);
}

QString Ext_DecodeExchangeText(const QByteArray& bytes, const QString& fileName)
{
    using namespace ExtTextFilesDetail;
    return DecodeByMark(bytes, 1252, true, fileName);
}

std::vector<TExchangeTextSection> Ext_LoadExchangeSections(const QString& fileName, const QString& header,
                                                           uint16_t noSectionText)
{
    TBorlexStringList lines;
    lines.SetText(Ext_LoadExchangeText(fileName));
    std::vector<TExchangeTextSection> sections;
    if (lines.Count() == 0 || lines[0] != header)
        return sections;
    for (int i = 1; i < lines.Count(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(u'[')) {
            sections.push_back({Ext_LastBracketContent(line, u'[', u']'), {}});
            continue;
        }
        if (sections.empty())
            throw EBorlexError::CreateRes(noSectionText);
        sections.back().Lines.append(line);
    }
    return sections;
}

QString Ext_LoadUTF8TextFile(const QString& fileName)
{
    using namespace ExtTextFilesDetail;
    return Decode(ReadAll(fileName), QStringConverter::Utf8);
}

void Ext_SaveTextFile(const QString& fileName, const QString& text)
{
    using namespace ExtTextFilesDetail;
    Ext_SaveBytesToFile(fileName, Ext_TextToAnsi(WithCrLfLines(text), 0));
}

void Ext_SaveUTF8TextFile(const QString& fileName, const QString& text)
{
    using namespace ExtTextFilesDetail;
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
    QByteArray bytes = encoder.encode(WithCrLfLines(text));
    // The mark is written even for an empty text, so that readers know the encoding.
    if (bytes.isEmpty())
        bytes = QByteArray("\xEF\xBB\xBF");
    Ext_SaveBytesToFile(fileName, bytes);
}

void Ext_SaveBytesToFile(const QString& fileName, const QByteArray& bytes)
{
    TSafeFileWriter::WriteFile(fileName, bytes);
}
