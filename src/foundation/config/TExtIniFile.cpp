#include "foundation/config/TExtIniFile.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace TExtIniFileDetail {

// Larger files are not INI files of this system; they are left alone rather than read whole.
constexpr qint64 MaxIniFileSize = 64 * 1024 * 1024;

QString LineBreakOf(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return u"\n"_s;
        if (text[i] == u'\r')
            return i + 1 < text.size() && text[i + 1] == u'\n' ? u"\r\n"_s : u"\r"_s;
    }
    return u"\n"_s;
}

} // namespace TExtIniFileDetail

TExtIniFile::TExtIniFile(const QString& fileName) : FFileName(fileName)
{
    FDocument.SetStripQuotes(true);
}

TExtIniFile::~TExtIniFile() = default;

TExtIniFile::FileState TExtIniFile::CurrentState() const
{
    FileState state;
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(FFileName).constData(), &info) != 0)
        return state;
    state.Exists = true;
    state.Device = static_cast<uint64_t>(info.st_dev);
    state.Inode = static_cast<uint64_t>(info.st_ino);
    state.Size = static_cast<int64_t>(info.st_size);
    state.ModifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return state;
}

void TExtIniFile::Load() const
{
    using namespace TExtIniFileDetail;
    FLoadedState = CurrentState();
    FLoaded = true;
    FReadable = true;
    FDocument.Clear();
    FEncoding = ie_Utf8;
    FLineBreak = u"\n"_s;
    if (!FLoadedState.Exists)
        return;

    QFile file(FFileName);
    QByteArray bytes;
    if (FLoadedState.Size <= MaxIniFileSize && file.open(QIODevice::ReadOnly)) {
        while (bytes.size() <= MaxIniFileSize) {
            const QByteArray chunk = file.read(64 * 1024);
            if (chunk.isEmpty())
                break;
            bytes += chunk;
        }
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError || bytes.size() > MaxIniFileSize) {
        FReadable = false;
        return;
    }

    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        FEncoding = ie_Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        FEncoding = ie_Utf16LE;
        text = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        FEncoding = ie_Utf16BE;
        text = QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8.decode(bytes);
        // Files written by older installations are in the legacy code page; they are saved
        // back as UTF-8.
        if (utf8.hasError())
            text = Ext_AnsiToWide(bytes, 0);
    }
    FLineBreak = LineBreakOf(text);
    FDocument.SetText(text);
}

bool TExtIniFile::Unreadable() const
{
    BeforeAccess();
    return FLoadedState.Exists && !FReadable;
}

void TExtIniFile::BeforeAccess() const
{
    if (!FLoaded || CurrentState() != FLoadedState)
        Load();
}

void TExtIniFile::AfterChange()
{
    Save();
}

void TExtIniFile::RaiseSaveError(const QString& reason)
{
    // The next access reads the file again, so that the lines in memory match the disk.
    FLoaded = false;
    EBorlexError error = EBorlexError::CreateResFmt(1709, {FFileName});
    if (!reason.isEmpty())
        error.AddLine(reason);
    throw error;
}

void TExtIniFile::Save()
{
    if (FLoadedState.Exists && !FReadable)
        RaiseSaveError(u"The file exists but cannot be read; it is left as it is."_s);

    const QString text = FDocument.Text(FLineBreak);
    QByteArray bytes;
    switch (FEncoding) {
    case ie_Utf8:
        bytes = text.toUtf8();
        break;
    case ie_Utf8Bom:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case ie_Utf16LE:
        bytes = QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
        break;
    case ie_Utf16BE:
        bytes = QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
        break;
    }

    try {
        TSafeFileWriter::WriteFile(FFileName, bytes);
    } catch (const EBorlexError&) {
        // The next access reads the file again, so that the lines in memory match the disk.
        FLoaded = false;
        throw;
    }
    FLoadedState = CurrentState();
}

void TExtIniFile::WriteSectionValues(const QString& section, const QStringList& list)
{
    std::vector<TBorlexIniDocument::Entry> entries;
    for (const QString& line : list) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            entries.emplace_back(line, QString());
        else
            entries.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    ChangeDocument([&](TBorlexIniDocument& document) { document.ReplaceSection(section, entries); });
}

void TExtIniFile::WriteSectionValues(const QString& section, const QString& line)
{
    WriteSectionValues(section, QStringList{line});
}

void TExtIniFile::ReadSectionValuesReduced(const QString& section, QStringList& list) const
{
    ReadSectionValues(section, list);
    Ext_ReduceToValues(list);
}

QString TExtIniFile::ReadSectionFirstLine(const QString& section) const
{
    QStringList lines;
    ReadSectionValues(section, lines);
    for (const QString& line : std::as_const(lines)) {
        if (line.contains(u'='))
            return line;
    }
    return QString();
}

bool TExtIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    const QString text = ReadString(section, key, defaultValue ? u"true"_s : u"false"_s);
    if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0 || text == u"1"_s)
        return true;
    if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0 || text == u"0"_s)
        return false;
    return defaultValue;
}
