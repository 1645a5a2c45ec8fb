/*
 * Cuts file names into folder, base name and extension and builds new names from such pieces,
 * working on the text without asking whether a file exists. The two index helpers answer -1 when
 * they find nothing, so left(index + 1) and mid(index + 1) come out right without a special case.
 * The checked joins at the end raise for a name they refuse, so their callers get either a joined
 * path or an exception.
 */
#include "foundation/util/Ext_FileNames.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/text/Ext_Strings.h"

#include <QDir>
#include <QStringList>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace ExtFileNamesDetail {

bool IsDelimiter(QChar ch)
{
    return ch == u'/' || ch == u'\\';
}

// Index of the last folder delimiter, -1 when there is none.
qsizetype LastDelimiter(const QString& name)
{
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (IsDelimiter(name[i]))
            return i;
    }
    return -1;
}

// Index of the extension's dot within the last component, -1 when the name has no extension.
qsizetype ExtensionDot(const QString& name)
{
    // A dot before the last delimiter belongs to a folder: in "a.b/c" the dot is at 1 and the
    // delimiter at 3, so the result is -1. A leading dot counts as an extension's dot, as in
    // ".abc".
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > LastDelimiter(name) ? dot : -1;
}

// The folder part with its trailing delimiter, empty for a bare name.
QString FolderPart(const QString& name)
{
    return name.left(LastDelimiter(name) + 1);
}

QString FileNamePart(const QString& name)
{
    return name.mid(LastDelimiter(name) + 1);
}

QString Slashed(const QString& path)
{
    QString result = path;
    result.replace(u'\\', u'/');
    return result;
}

QString WithTrailingDelimiter(const QString& folder)
{
    // An empty folder must stay empty: with a "/" added, a relative name joined to it would start
    // at the root.
    if (folder.isEmpty() || IsDelimiter(folder.back()))
        return folder;
    return folder + u'/';
}

QString DottedExtension(const QString& ext)
{
    // An empty ext gets no dot, so ChangeFileExtension with an empty ext leaves no bare "." at the
    // end.
    if (ext.isEmpty() || ext.startsWith(u'.'))
        return ext;
    return u'.' + ext;
}

[[noreturn]] void RaiseOutsideFolder(const QString& folder, const QString& name)
{
    throw EBorlexError::CreateStr(
        Ext_Format(u"The name \"%s\" does not name a file inside the folder \"%s\"."_s, {name, folder}));
}

} // namespace ExtFileNamesDetail

QString ExtractFileBaseName(const QString& name)
{
    const QString file = ExtFileNamesDetail::FileNamePart(name);
    // The last dot decides: "a.b.c" gives "a.b", and ".abc" gives an empty base name.
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot >= 0 ? file.left(dot) : file;
}

QString RemoveFileExt(const QString& name)
{
    const qsizetype dot = ExtFileNamesDetail::ExtensionDot(name);
    return dot >= 0 ? name.left(dot) : name;
}

QString ExtractFileExtNoDot(const QString& name)
{
    const qsizetype dot = ExtFileNamesDetail::ExtensionDot(name);
    return dot >= 0 ? name.mid(dot + 1) : QString();
}

QString ChangeFileExtension(const QString& name, const QString& ext)
{
    return RemoveFileExt(name) + ExtFileNamesDetail::DottedExtension(ext);
}

QString ExtractLastFolderName(const QString& folder)
{
    QString path = folder;
    if (!path.isEmpty() && ExtFileNamesDetail::IsDelimiter(path.back()))
        path.chop(1);
    return ExtFileNamesDetail::FileNamePart(path);
}

QString ShortenFileNameForDisplay(const QString& name, int minLength)
{
    const qsizetype last = ExtFileNamesDetail::LastDelimiter(name);
    if (name.size() < minLength || last < 0)
        return name;
    const QString folder = name.left(last);
    QStringList parts;
    qsizetype start = 0;
    // The loop runs one step past the end to close the last part. A folder "/a/b" gives an empty
    // first part, so the shortened name still begins with its delimiter.
    for (qsizetype i = 0; i <= folder.size(); ++i) {
        if (i == folder.size() || ExtFileNamesDetail::IsDelimiter(folder[i])) {
            parts.append(folder.mid(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() <= 2)
        return name;
    const QChar delimiter = name[last];
    QString result = parts.first() + delimiter + u"..."_s + delimiter + parts.last();
    const QString file = name.mid(last + 1);
    if (!file.isEmpty())
        result += delimiter + file;
    return result;
}

QString BuildFolderPath(const QString& folder, const QString& subFolder)
{
    return ExtFileNamesDetail::WithTrailingDelimiter(ExtFileNamesDetail::WithTrailingDelimiter(folder) +
                                                     subFolder);
}

QString Ext_NumberedFileName(const QString& name, int number)
{
    // The number goes in front of the extension's dot, or at the end without one: "a.b/c" with 3
    // gives "a.b/c_3".
    const qsizetype dot = ExtFileNamesDetail::ExtensionDot(name);
    const QString stem = dot >= 0 ? name.left(dot) : name;
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    return stem + u'_' + QString::number(number) + ext;
}

QString MakeValidFileName(const QString& text)
{
    // The dot and both delimiters are in the set, so "x/plan.abc" becomes "x_plan_abc"; add folder
    // and extension afterwards.
    static const QString invalid = u"?<>|\"'*.,/\\:;"_s;
    return Ext_ReplaceCharsBy(text, invalid, static_cast<int>(invalid.size() - 1), u'_');
}

QString MakeUniqueFileName(const QString& folder, const QString& ext)
{
    const QString guid = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    return ExtFileNamesDetail::WithTrailingDelimiter(folder) + u"BORLEX_"_s + guid +
           ExtFileNamesDetail::DottedExtension(ext);
}

QString ExtractRelativeFileName(const QString& baseFile, const QString& fileName)
{
    // Both names are converted to "/" before QDir compares them part by part. A bare baseFile has
    // no folder part, and "." then stands for the current folder.
    const QString baseFolder = ExtFileNamesDetail::FolderPart(ExtFileNamesDetail::Slashed(baseFile));
    return QDir(baseFolder.isEmpty() ? u"."_s : baseFolder)
        .relativeFilePath(ExtFileNamesDetail::Slashed(fileName));
}

bool Ext_IsAbsolutePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    return ExtFileNamesDetail::IsDelimiter(path[0]) ||
           (path.size() >= 2 && path[1] == u':' && path[0].isLetter());
}

QString ExpandRelativeFileName(const QString& baseFile, const QString& fileName)
{
    const QString name = ExtFileNamesDetail::Slashed(fileName);
    // An empty name stays empty instead of turning into the folder of baseFile.
    if (name.isEmpty() || !QDir::isRelativePath(name))
        return QDir::cleanPath(name);
    // With baseFile "/a/b/x.txt", the name "../c/d.txt" becomes "/a/b/../c/d.txt" and is cleaned
    // to "/a/c/d.txt".
    return QDir::cleanPath(ExtFileNamesDetail::FolderPart(ExtFileNamesDetail::Slashed(baseFile)) + name);
}

bool Ext_IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return false;
    // "C:x" names a file relative to the current folder of drive C in data written on Windows.
    if (name.size() >= 2 && name[1] == u':' && name[0].unicode() < 128 && name[0].isLetter())
        return false;
    // A NUL would end the name early in a system call that takes a C string, so the file opened
    // would differ from the name checked.
    for (QChar ch : name) {
        if (ExtFileNamesDetail::IsDelimiter(ch) || ch.unicode() == 0)
            return false;
    }
    return true;
}

QString Ext_SafeJoinFileName(const QString& folder, const QString& name)
{
    if (!Ext_IsPlainFileName(name))
        ExtFileNamesDetail::RaiseOutsideFolder(folder, name);
    return ExtFileNamesDetail::WithTrailingDelimiter(ExtFileNamesDetail::Slashed(folder)) + name;
}

QString Ext_SafeJoinRelativePath(const QString& folder, const QString& relativePath)
{
    const QString path = ExtFileNamesDetail::Slashed(relativePath);
    // This test must precede the split, which drops empty parts: "/x/y" would otherwise lose its
    // root and pass as "x/y".
    if (Ext_IsAbsolutePath(path) || path.contains(QChar(0)))
        ExtFileNamesDetail::RaiseOutsideFolder(folder, relativePath);
    QStringList kept;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        // A ".." is refused even where it would stay inside, as in "a/../b"; nothing is resolved
        // here.
        if (part == u".."_s)
            ExtFileNamesDetail::RaiseOutsideFolder(folder, relativePath);
        if (part != u"."_s)
            kept.append(part);
    }
    // An empty path, or one of "." steps alone, would name the folder itself.
    if (kept.isEmpty())
        ExtFileNamesDetail::RaiseOutsideFolder(folder, relativePath);
    return ExtFileNamesDetail::WithTrailingDelimiter(ExtFileNamesDetail::Slashed(folder)) + kept.join(u'/');
}
