#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/Ext_SystemPassword.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gui/TBorlexGuiApplication.h"
#include "import/TLegacyImport.h"
#include "measurementdata/TMeasurementObjectCopy.h"
#include "queries/objectqueries/TMeasurementQueryServices.h"
#include "queries/objectqueries/TW_QuerySystemLoader.h"
#include "schema/datasequences/TW_DataSequenceTypeServices.h"

#include "BorlexEmbeddedTexts.h"
#include "TestChildProcess.h"
#include "TestWaits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widgets, painting and the clipboard are tested headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Map services are asked on this machine only: a map or the data editor's background map never
    // reaches the internet from a test.
    qputenv("BORLEX_TEST_LOOPBACK_ONLY", "1");
    // The program's application object: errors that leave an event handler are shown, not fatal.
    TBorlexGuiApplication app(argc, argv);
    // Per-user settings of a test run never touch the user's own.
    QTemporaryDir settings;
    ExtReg_SetRegistryFileName(settings.filePath(QStringLiteral("registry.ini")));
    // Nor its cache folder (the map tiles kept on disk).
    qputenv("XDG_CACHE_HOME", settings.filePath(QStringLiteral("cache")).toLocal8Bit());
    // As the program does at start-up: every class number is known before any object is loaded,
    // then the built-in text tables are read.
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
    RegisterMeasurementSystemLibraryLoader();
    InstallMeasurementObjectCopy();
    InstallMeasurementQueryServices();
    RegisterObjectQuerySystemLibraryStep();
    InstallDataSequenceTypeServices();
    // Numbers and dates in the program's own forms whatever the locale of the machine that runs
    // the tests; a test of other habits sets its locale before it starts the program.
    QLocale::setDefault(QLocale::c());
    // Texts in English whatever the locale of the machine that runs the tests.
    TWClass_StringResources::SetUserLanguage(9);
    // The system library loads as the program loads it.
    RegisterDictionarySystemLibraryStep();
    RegisterLegacyImport();
    // Password hashes with few rounds; one test checks the program's real count.
    Ext_SetSystemPasswordIterations(1000);
    // A process started for the work of one test runs that work only.
    if (int childResult = 0; RunTestChildIfAsked(childResult)) {
        DoneStringResources();
        return childResult;
    }
    ::testing::InitGoogleTest(&argc, argv);
    // A dialog nobody answers ends its wait with a failure instead of hanging the run.
    InstallModalWindowBound();
    const int result = RUN_ALL_TESTS();
    // Objects the last tests left for deferred deletion go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No pool thread is still ending when the leak checker stops the threads at exit.
    QThreadPool::globalInstance()->waitForDone();
    DoneStringResources();
    return result;
}
