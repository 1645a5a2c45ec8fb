#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TWClass_GrainConfAreometer;
class TWClass_GrainConfAreometerDefaultTimes;
class TWClass_GrainConfFilterSet;
class TWClass_GrainConfiguration;

// The rules of editing the grain-size catalogue and of its entry pages; the commands and frames
// only bind them.
class TGrainConfigEditor
{
public:
    // Raises 5811 with the file's name when the catalogue was not read from its file.
    static void RequireLoaded(const TWClass_GrainConfiguration& configuration, const QString& fileName);
    // "Edit grain configuration", or "View grain configuration:" without the right to edit.
    static QString DialogCaption(bool systemEdit);
    // Writes the whole catalogue, its folder made first. A failed write raises and keeps the old file.
    static void Save(TWClass_GrainConfiguration& configuration, const QString& fileName);

    // A hydrometer of older files kept heights in its reading interval: an upper limit that
    // truncates to 8 becomes the interval 0.995 to 1.03. True when it was changed.
    static bool NormaliseInterval(TWClass_GrainConfAreometer& areometer);
    // The corrections typed; the total is their sum unless both are 0, when the typed total holds.
    // Answers the total.
    static double SetCorrections(TWClass_GrainConfAreometer& areometer, double meniscus, double hydrometer,
                                 double typedTotal);

    // The mesh sizes of the grid of a sieve set: sorted, largest first, each once.
    static void TakeSieves(TWClass_GrainConfFilterSet& set, const std::vector<double>& diameters);
    // The rows of the reading-times grid (days, hours, minutes, seconds), shortest first.
    static void TakeTimes(TWClass_GrainConfAreometerDefaultTimes& times,
                          const std::vector<std::array<int32_t, 4>>& rows);
};

// Merging another catalogue file into the shared one.
class TGrainConfigImport
{
public:
    // The file read once, as a catalogue; none when it is no catalogue (or missing).
    static std::unique_ptr<TWClass_GrainConfiguration> TryLoad(const QString& fileName);
    // Appends every entry of the imported catalogue whose name the catalogue has not yet,
    // collection by collection; answers how many.
    static int Merge(TWClass_GrainConfiguration& configuration, const TWClass_GrainConfiguration& imported);
};
