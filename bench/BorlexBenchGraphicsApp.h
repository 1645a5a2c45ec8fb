#pragma once

// What a benchmark of graphics with a main of its own sets up, as the program does at start-up:
// the memory setting of BorlexBenchMain.h, a headless application for fonts and painting, every
// class number, and the graphics palettes, which go again when it ends.

#include "BorlexBenchMain.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"

#include <QGuiApplication>

class TBorlexBenchGraphicsApp
{
public:
    TBorlexBenchGraphicsApp(int& argc, char** argv) : FApplication((Prepare(), argc), argv)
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

    QGuiApplication FApplication;
};
