#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TWClass_Database;
class TWClass_DatabaseProject;
class TWClass_Databases;

// Where the objects of a sheet go: the project node of the id below the destination database, and
// the project that node holds open.
struct TMapSheetTarget
{
    bool NodeFound = false;
    // None when the node's project could not be opened.
    TWClass_DatabaseProject* Project = nullptr;
};
// Finds (and opens) the project of the id in the destination.
using TMapSheetTargetFinder = std::function<TMapSheetTarget(const QString& projectID)>;

// Moves the boreholes of one project of an outside database into the map-sheet projects of the
// agency's database ("MB" and the TK25 sheet number of the borehole's position): each borehole of
// the agency's types that passes the checks is converted to the current type, imported into its
// sheet's project and deleted from its source project. The lines say what happened to each.
class TMapSheetMove
{
public:
    static constexpr const char16_t* OldObjectType = u"KRUVSTV1";
    static constexpr const char16_t* ObjectType = u"KRUVSTV2";

    // "LONGNAME [0007][KRUVSTV2]: ".
    static QString ObjectPrefix(const QString& longName, int32_t objectID, const QString& objectType);
    // "ID  name" of a list entry.
    static QString EntryText(const TWClass_DatabaseProject& project);
    // The open projects of every registered database but the destination, database by database
    // in registration order and project by project in the order of opening.
    static std::vector<TWClass_DatabaseProject*> OfferedProjects(const TWClass_Databases& databases,
                                                                 const TWClass_Database* destination);
    // The finder of a run without the tree: the project of the id in the destination's project list,
    // opened.
    static TMapSheetTargetFinder ProjectListFinder(TWClass_Database& destination);

    // Moves the objects of the source project (the progress window shows the steps, a cancel stops
    // before the next object). An error while an object is loaded, converted, imported or deleted
    // ends the move: its lines close the protocol. The protocol lines.
    static QStringList Move(TWClass_DatabaseProject& source, TWClass_Database& destination,
                            const TMapSheetTargetFinder& findTarget);
};
