#pragma once

#include "BoreholeLogStore.h"

#include <QString>
#include <QStringList>

#include <vector>

class TBorlexWindowDriver;
class TGRF_MAIN;

// The steps of the borehole-log tests of this folder: fixture boreholes stored in a SQLite file of
// the test, the file registered and opened through the main window, the quick view of the graphics
// window on the default borehole log and its print into a folder, each through the windows.
namespace BoreholeLogFaults {

using LayerColumnFixture::TFixtureBorehole;
using LayerColumnFixture::TFixtureLayer;

// The database of the test as the main window shows it.
struct TLogSite
{
    QString DatabaseName = QStringLiteral("Logs");
    QString DatabaseFile;
    // The path of the project's "All objects" query node.
    QStringList AllObjects;
};

// B1, BW1 (a well with backfill) and "B 3": B1's layers and samples without a well.
std::vector<TFixtureBorehole> ThreeBoreholes();
// A borehole of the fixture B1's head named "name" with the layers (none: an empty layer table).
TFixtureBorehole BoreholeWithLayers(const QString& name, const std::vector<TFixtureLayer>& layers);
// A borehole of `metres` depth in `count` layers of equal thickness, alternating soils.
TFixtureBorehole DeepBorehole(const QString& name, double metres, int count);

// Stores the boreholes as objects 1, 2 ... of a new SQLite file in the test's folder (the system
// tables, the default borehole type and its project as the log tests make them).
using BoreholeLogStore::StoreBoreholes;
// The program's first start on a fresh program-data folder; the boreholes stored in a file of the
// test, which is registered as "Logs" through "Create database connection" and opened.
TLogSite StartOnFixtureDatabase(TBorlexWindowDriver& driver, const std::vector<TFixtureBorehole>& boreholes);
// Selects the project's "All objects" node: every stored borehole is the node's object.
void SelectAllBoreholes(TBorlexWindowDriver& driver, const TLogSite& site);
// Selects the node of the borehole below "All objects".
void SelectBorehole(TBorlexWindowDriver& driver, const TLogSite& site, const QString& title);
// The graphics window, if one is open.
TGRF_MAIN* GraphicsWindow();
// The default borehole log "BOREHOLE_LOG.WLO" draws the boreholes of the node side by side in its
// multi-object frame; its copy "BOREHOLE_LOG_1.WLO" ("Borehole log per object") holds the same
// columns in a single-object frame, so that the quick view prints it once per borehole.
inline const QString DefaultLog = QStringLiteral("BOREHOLE_LOG.WLO");
inline const QString PerObjectLog = QStringLiteral("BOREHOLE_LOG_1.WLO");
// Writes the per-object copy of the installed default log into the layout folder.
void InstallPerObjectLog(const QString& layoutFolder);
// The quick view opened with the main window's button and the layout of the file (in the layout
// folder) chosen with a double click on its thumbnail; the window (none when it did not open or
// show the layout).
TGRF_MAIN* OpenBoreholeLogQuickView(TBorlexWindowDriver& driver, const QString& layoutFile = PerObjectLog);
// A double click on the thumbnail of the layout whose file ends with the name.
bool DoubleClickThumbnail(TBorlexWindowDriver& driver, TGRF_MAIN& window, const QString& fileName);
// The quick view's print button; the printer-output dialog answered with "PDF files" into the
// folder (chosen with the folder button), asking for `objects` objects.
void PrintQuickViewToFolder(TBorlexWindowDriver& driver, TGRF_MAIN& window, const QString& folder,
                            int objects);
// Whether the text holds the name as a whole word.
bool HoldsName(const QString& text, const QString& name);
// The MD5 of the file's bytes (empty when it cannot be read).
QByteArray FileDigest(const QString& file);
// The contents of every file below the folder, by relative path, for "nothing stored changes".
QStringList FolderDigest(const QString& folder);

} // namespace BoreholeLogFaults
