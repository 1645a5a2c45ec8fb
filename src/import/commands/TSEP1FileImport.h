#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TSVO_SEPFltr;
class TWClass_Database;

// The SEP1 import of the objects node without its window: every SEP1 file, or every object of a
// SEP catalogue, becomes one new object of the chosen type in the project, stored on its own. An
// error ends the import; the objects stored before it stay stored.
class TSEP1FileImport
{
public:
    struct TSettings
    {
        QString ObjectType;
        // 0 none, 1 to 4 the Gauss-Krueger strips 6°, 9°, 12° and 15°.
        int32_t Meridian = 0;
        // The fields that keep the original coordinates; empty when they are not kept.
        QString SaveX;
        QString SaveY;
    };

    TSEP1FileImport(TWClass_Database& database, const QString& projectID, TSettings settings);

    // Each file one object. 2246 without a SEP filter for the type, 2074 with the path of a file
    // the reader refuses.
    void ImportFiles(const QStringList& files);
    // The catalogue split into its objects (see IsMarkerLine): an object's lines begin after the
    // previous object's last marker line and end with its own last one. 1686 with its path when it
    // does not read, 2074 with its path for an object the reader refuses.
    void ImportCatalogue(const QString& catalogue);

    // A catalogue line of an object: the first of the codes "HY", "GE", "SE", "IG" and "BV" in it
    // begins at its fifth character.
    static bool IsMarkerLine(const QString& line);
    // The lines of a SEP1 file (UTF-8 or UTF-16 with a byte-order mark, else the legacy code
    // page); 1686 when it does not read.
    static QStringList ReadLines(const QString& fileName);

    // The ids of the objects stored so far, in order.
    const std::vector<int32_t>& StoredIDs() const { return FStoredIDs; }

private:
    const TSVO_SEPFltr& PrepareImport();
    void ImportLines(const QStringList& lines, const QString& fileName, const TSVO_SEPFltr& filter);

    TWClass_Database& FDatabase;
    QString FProjectID;
    TSettings FSettings;
    std::vector<int32_t> FStoredIDs;
};
