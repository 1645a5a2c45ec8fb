#pragma once

#include <QString>

#include <memory>

class TBorlexWindowDriver;
class TGRF_MAIN;
class TGraphicsWindowSteps;
class TWClass_Graphic;

// Layouts written for the quick-view tests.
namespace QVTestLayouts {

// A one-page layout with the description; with frames single-object frames on it.
std::unique_ptr<TWClass_Graphic> Layout(const QString& description, int singleFrames = 0);
// A one-page layout with the description and a text element at the top that reads the title
// (marked for quick change when asked).
std::unique_ptr<TWClass_Graphic> TitledLayout(const QString& description, const QString& title,
                                              bool quickChange = false);
// The layout saved as a ".WLO" file.
void SaveLayout(const QString& fileName, const QString& description, int singleFrames = 0);
// The damaged layout of the fixtures.
QString DamagedLayoutFile();
// The quick view's configuration (as stored) shows the layouts of the one folder and no list.
void UseLayoutFolder(const QString& folder);
// The main window's tree node goes to the graphics window, which the quick-view button opens; a
// click on the layout's node in the panel's quick-view tree shows the layout. Throws when the
// quick view or the layout does not show.
TGRF_MAIN& ShowInQuickView(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, const QString& name);
// Waits for the quick view's layout loaders and delivers their completions; a loader still running
// after the tests' bound ends the run, naming what it waited for.
void WaitForLayoutLoaders();

} // namespace QVTestLayouts
