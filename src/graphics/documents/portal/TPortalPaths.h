#pragma once

#include <QString>

// The files a portal request names, confined to the folders of the portal environment. Names are
// resolved canonically (".." and symbolic links followed) before they are compared, so a name that
// leads out of its folder in any way is refused. A relative name is taken inside the folder.
class TPortalPaths
{
public:
    // The canonical file name of an existing file inside the folder, or of a file that may be made
    // there (its folder exists inside, and it is no symbolic link); empty otherwise or without a
    // folder.
    static QString Confined(const QString& folder, const QString& fileName, bool mustExist);
    // The layout file inside the site root. Refused: error code 4 and text 10760.
    static QString ConfinedLayout(const QString& fileName);
    // A page picture inside the temporary or output folder (an automation request names it as its
    // output file), a result file inside the output or temporary folder. Refused: error code 8 and
    // text 10760.
    static QString ConfinedPicture(const QString& fileName);
    static QString ConfinedResult(const QString& fileName);
};
