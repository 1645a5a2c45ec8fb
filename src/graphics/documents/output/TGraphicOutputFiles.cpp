#include "graphics/documents/output/TGraphicOutputFiles.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TGraphicOutputFilesDetail {

bool NotAllowedInName(QChar c)
{
    if (c.unicode() < 32 || c.unicode() == 127)
        return true;
    static const QString forbidden = u"/\\:*?\"<>|"_s;
    return forbidden.contains(c);
}

// The text cut to at most maxBytes bytes of UTF-8, never inside a character.
QString CutToBytes(const QString& text, int maxBytes)
{
    QString result;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        const int size = int(character.toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        result += character;
        bytes += size;
        if (pair)
            ++i;
    }
    return result;
}

} // namespace TGraphicOutputFilesDetail

QString TGraphicOutputFiles::PageFileName(const QString& fileName, int32_t pageNumber)
{
    if (pageNumber <= 1)
        return fileName;
    const QFileInfo info(fileName);
    const QString extension = ExtractFileExtNoDot(info.fileName());
    const QString base = RemoveFileExt(info.fileName()) + u" ("_s + QString::number(pageNumber) + u")"_s;
    const QString name = SafeFileName(extension.isEmpty() ? base : base + u'.' + extension);
    const QString folder = fileName.left(fileName.size() - info.fileName().size());
    return folder + name;
}

QString TGraphicOutputFiles::SafeFileName(const QString& name)
{
    using namespace TGraphicOutputFilesDetail;
    QString plain;
    plain.reserve(name.size());
    for (const QChar c : name)
        plain += NotAllowedInName(c) ? u'_' : c;
    bool onlyDots = true;
    for (const QChar c : plain)
        onlyDots = onlyDots && c == u'.';
    if (plain.trimmed().isEmpty() || onlyDots)
        return u"_"_s;
    if (plain.toUtf8().size() <= MaxNameBytes)
        return plain;
    const QString extension = ExtractFileExtNoDot(plain);
    const int extensionBytes = extension.isEmpty() ? 0 : int(extension.toUtf8().size()) + 1;
    if (extensionBytes > 0 && extensionBytes < MaxNameBytes / 2)
        return CutToBytes(RemoveFileExt(plain), MaxNameBytes - extensionBytes) + u'.' + extension;
    return CutToBytes(plain, MaxNameBytes);
}

QString TGraphicOutputFiles::SafeFileNameInFolder(const QString& folder, const QString& name)
{
    QString base = folder;
    while (base.size() > 1 && (base.endsWith(u'/') || base.endsWith(u'\\')))
        base.chop(1);
    return base + u'/' + SafeFileName(name);
}

QString TGraphicOutputFiles::FreeFileNameInFolder(const QString& folder, const QString& base,
                                                  const QString& extension,
                                                  const std::function<bool(const QString& fileName)>& isTaken)
{
    using namespace TGraphicOutputFilesDetail;
    const QString plain = SafeFileName(base);
    const QString safeExtension = SafeFileName(extension);
    for (int number = 1;; ++number) {
        const QString suffix = number == 1 ? QString() : u" ("_s + QString::number(number) + u')';
        const QString tail = suffix + (extension.isEmpty() ? QString() : safeExtension);
        const QString name = CutToBytes(plain, MaxNameBytes - int(tail.toUtf8().size())) + tail;
        const QString file = SafeFileNameInFolder(folder, name);
        if (!isTaken(file))
            return file;
    }
}

bool TGraphicOutputFiles::ConfirmOverwrite(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return true;
    return MessageDialogResFmt(6006, {fileName}, 6001, {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}

void TGraphicOutputFiles::SaveBytes(const QString& fileName, const QByteArray& bytes)
{
    TSafeFileWriter::WriteFile(fileName, bytes);
}
