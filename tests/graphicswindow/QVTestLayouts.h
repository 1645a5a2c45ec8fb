#pragma once

#include <QString>

#include <memory>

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

} // namespace QVTestLayouts
