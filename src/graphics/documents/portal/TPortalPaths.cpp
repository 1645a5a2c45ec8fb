/*
 * Maps file names given to the portal to full paths inside the folders it may use. Confined does
 * the checking for one folder and answers an empty string for a refusal; the other methods choose
 * the folders and turn an empty answer into an error through Refuse. Comparisons are made on
 * canonical paths, with links and ".." resolved.
 */
#include "graphics/documents/portal/TPortalPaths.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include <QDir>
#include <QFileInfo>

namespace TPortalPathsDetail {

// "The file %s lies outside the folders the portal may use."
constexpr uint16_t TextOutsideFolders = 10760;
constexpr int32_t CodeLayoutNotLoaded = 4;
constexpr int32_t CodeFileNotWritten = 8;

// The added slash keeps "/srv/site2/a" from counting as below "/srv/site". The folder itself is
// not below itself.
bool IsBelow(const QString& canonicalFolder, const QString& canonicalPath)
{
    return canonicalPath.startsWith(canonicalFolder + u'/') &&
           canonicalPath.size() > canonicalFolder.size() + 1;
}

// The automation error value is set before the throw, so it is in place when the exception is
// handled.
[[noreturn]] void Refuse(const QString& fileName, int32_t errorCode)
{
    AutomationState().AutomationErrorValue = errorCode;
    throw EBorlexError::CreateResFmt(TextOutsideFolders, {fileName});
}

} // namespace TPortalPathsDetail

QString TPortalPaths::Confined(const QString& folder, const QString& fileName, bool mustExist)
{
    using namespace TPortalPathsDetail;
    if (folder.isEmpty() || fileName.trimmed().isEmpty() || fileName.contains(QChar(0)))
        return QString();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return QString();
    // Names written on Windows may use "\".
    QString name = fileName.trimmed();
    name.replace(u'\\', u'/');
    // An absolute name stays as it is and is then judged by where it lies.
    const QFileInfo info(QDir(root).absoluteFilePath(name));
    // exists() follows links and is false for a broken one. The second test brings that case in
    // here, where its empty canonical path refuses it.
    if (info.exists() || info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || !IsBelow(root, canonical))
            return QString();
        // A link inside that points to another place inside is followed; a file that is to be
        // made must not be a link at all.
        if (!mustExist && info.isSymLink())
            return QString();
        return canonical;
    }
    if (mustExist)
        return QString();
    // A missing file has no canonical path, so its folder is resolved instead and must exist.
    // Under "/srv/out", "a\b.png" becomes "/srv/out/a/b.png" if "a" is there. The root is compared
    // separately because IsBelow excludes it.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (parent.isEmpty() || (parent != root && !IsBelow(root, parent)))
        return QString();
    return parent + u'/' + info.fileName();
}

QString TPortalPaths::ConfinedLayout(const QString& fileName)
{
    using namespace TPortalPathsDetail;
    const IBorlexPortalEnvironment& environment = IBorlexPortalEnvironment::Current();
    // A missing file inside the site root is left to the loader, which names it (3692).
    QString path = Confined(environment.SiteRoot(), fileName, true);
    if (path.isEmpty()) {
        path = Confined(environment.SiteRoot(), fileName, false);
        if (path.isEmpty())
            Refuse(fileName, CodeLayoutNotLoaded);
    }
    return path;
}

QString TPortalPaths::ConfinedPicture(const QString& fileName)
{
    using namespace TPortalPathsDetail;
    const IBorlexPortalEnvironment& environment = IBorlexPortalEnvironment::Current();
    // New files are allowed, so a plain "a.png" normally lands in the temp folder. The output
    // folder is reached by an absolute name in it or a subfolder found only there.
    QString path = Confined(environment.TempFolder(), fileName, false);
    if (path.isEmpty())
        path = Confined(environment.OutputFolder(), fileName, false);
    if (path.isEmpty())
        Refuse(fileName, CodeFileNotWritten);
    return path;
}

QString TPortalPaths::ConfinedResult(const QString& fileName)
{
    using namespace TPortalPathsDetail;
    const IBorlexPortalEnvironment& environment = IBorlexPortalEnvironment::Current();
    // The reverse order of ConfinedPicture: a relative name goes to the output folder first.
    QString path = Confined(environment.OutputFolder(), fileName, false);
    if (path.isEmpty())
        path = Confined(environment.TempFolder(), fileName, false);
    if (path.isEmpty())
        Refuse(fileName, CodeFileNotWritten);
    return path;
}
