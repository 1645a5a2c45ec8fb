#pragma once

// What a benchmark of graphics with a main of its own sets up, as the program does at start-up:
// the memory setting of BorlexBenchMain.h, a headless application for fonts and painting (or the
// one the benchmark makes, for one that shows widgets), every class number, and the graphics
// palettes, which go again when it ends.

#include "BorlexBenchMain.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"

#include <QGuiApplication>

#include <functional>
#include <memory>

class TBorlexBenchGraphicsApp
{
public:
    using TMakeApplication = std::function<std::unique_ptr<QGuiApplication>(int& argc, char** argv)>;
    TBorlexBenchGraphicsApp(int& argc, char** argv, const TMakeApplication& make = {})
        : FApplication((Prepare(), make ? make(argc, argv) : std::make_unique<QGuiApplication>(argc, argv)))
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        TW_GraphicsStartup::InitPalettes();
    }
    ~TBorlexBenchGraphicsApp() { TW_GraphicsStartup::DonePalettes(); }
    TBorlexBenchGraphicsApp(const TBorlexBenchGraphicsApp&) = delete;
    TBorlexBenchGraphicsApp& operator=(const TBorlexBenchGraphicsApp&) = delete;

private:
    static void Prepare()
    {
        BorlexBenchKeepFreedMemory();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    std::unique_ptr<QGuiApplication> FApplication;
};
