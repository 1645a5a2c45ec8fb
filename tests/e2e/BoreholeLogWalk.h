#pragma once

#include "BoreholeWalk.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TBorlexWindowDriver;
class TGRF_MAIN;

// The borehole's log as a user sees, changes, prints and exports it through the program's
// windows, after the borehole was entered with the steps of BoreholeWalk: the steps shared by the
// walk tests on the embedded database and on a server, and the checks of what they wrote.
namespace BoreholeLogWalk {

// The borehole whose log the walk shows, with its five DIN 4022 layers down to the final depth
// and the long texts the log writes for them, in depth order.
inline const QString BoreholeName = QStringLiteral("BH-LOG-1");
const std::vector<BoreholeWalk::TDinLayer>& LogLayers();
const QStringList& LogLayerLongTexts();

// The open graphics window; none.
TGRF_MAIN* GraphicsWindow();

// Step 2: the quick view opened with the main window's button, the borehole's node selected in
// the tree and the layout "Borehole log" chosen among the quick view's thumbnails (a double click
// on its folder, then on it); the window once the log is drawn (none and a failed test when it
// does not come).
TGRF_MAIN* ShowLogInQuickView(TBorlexWindowDriver& driver, const BoreholeWalk::TWalkSite& site);
// Step 3's start: the quick view's edit button takes the shown log into the editor as a page of
// its own, with the window's menus and tool bars.
void TakeIntoEditor(TBorlexWindowDriver& driver, TGRF_MAIN& window);
// The drawing surface of the active page as it shows now (its viewport only).
QImage SurfacePicture(TGRF_MAIN& window);

// ---- Checks of the written files
// Step 1: the first start installed the default log and layout list into "LAYOUTS/".
void ExpectDefaultLayoutsInstalled(TBorlexWindowDriver& driver);
// Step 1: the database holds the layers, the first groundwater and the well's pipes as typed.
void ExpectStoredLogData(const BoreholeWalk::TWalkSite& site);
// Step 4: a well-formed PDF of one A4 page with every font embedded, whose text holds the
// layers' long texts in depth order, the first groundwater and both sample names.
void ExpectPrintedLog(const QString& pdf);
// Step 5: the PNG passes pngcheck, the EMF is one and renders, the DXF passes the audit and lists
// entities.
void ExpectExportedPng(const QString& png);
void ExpectExportedEmf(const QString& emf);
void ExpectExportedDxf(const QString& dxf);

} // namespace BoreholeLogWalk
