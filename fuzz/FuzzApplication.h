#pragma once

// What a fuzz target sets up once, as the program does at start-up: a headless application for
// fonts, painting and text documents, every class number, and per-user settings in a temporary
// file, so that a run never touches the user's own.

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QGuiApplication>
#include <QTemporaryDir>

inline void EnsureFuzzApplication()
{
    static const bool ready = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "borlex-fuzz";
        static char* argv[] = {name, nullptr};
        // Never destroyed: the font caches it owns stay reachable when the fuzzer ends.
        static QGuiApplication* app = new QGuiApplication(argc, argv);
        (void)app;
        static QTemporaryDir settings;
        ExtReg_SetRegistryFileName(settings.filePath(QStringLiteral("registry.ini")));
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        return true;
    }();
    (void)ready;
}
