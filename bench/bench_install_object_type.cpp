// Installing the default BOREHOLE object type (definitions, dictionaries, masks, data types) from a
// folder into a fresh system library, 20 times, beside copying the same files with QFile::copy
// (the limit). Prints the best of three runs of each and their ratio (aim: within 3).
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_ObjectTypeInstall.h"

#include "BorlexEmbeddedTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BorlexBenchTiming.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace BenchInstallObjectTypeDetail {

// Both the copy loop and the installation loop run this many times, so the ratio compares equal
// amounts of work.
constexpr int Installations = 20;
constexpr double RatioLimit = 3.0;

// Creates new root objects on each call and releases them on return, so one installation hands no
// definitions, masks or dictionaries to the next through them.
void InstallInto(const QString& source, const QString& target)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto masks = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    auto dictionaries = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    InstallObjectType(source, target, u"BOREHOLE"_s, false, *description, *masks, *dictionaries, *definitions,
                      otim_Export);
}

} // namespace BenchInstallObjectTypeDetail

using namespace BenchInstallObjectTypeDetail;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
    QTemporaryDir dir;
    // The trailing slash is needed: file paths are built by plain joining, as in source + file and
    // target(i) + file.
    const QString source = dir.filePath(u"source/"_s);
    InstallDefaultSystemLibrary(source);
    const QString targets = dir.filePath(u"targets/"_s);
    const auto target = [&](int i) -> QString { return targets + QString::number(i) + u'/'; };
    // QFile::copy does not overwrite an existing file, so targets left from an earlier run would
    // turn copies into quick failures. Clearing a folder that does not exist yet does no harm.
    const auto clear = [&] { QDir(targets).removeRecursively(); };

    // What one installation writes, copied as plain files.
    InstallInto(source, target(0));
    // The names come from a real installation, so the list follows what gets installed.
    // QDir::Files leaves out folders and does not descend into them.
    const QStringList written = QDir(target(0)).entryList(QDir::Files);
    clear();
    const double limit = BorlexBenchBestSeconds(clear, [&] {
        for (int i = 0; i < Installations; ++i) {
            // QFile::copy creates no folders, so the target must exist first; mkpath also restores
            // the parent that clear removes.
            QDir().mkpath(target(i));
            for (const QString& file : written)
                QFile::copy(source + file, target(i) + file);
        }
    });
    const double product = BorlexBenchBestSeconds(clear, [&] {
        for (int i = 0; i < Installations; ++i)
            InstallInto(source, target(i));
    });
    const double ratio = product / limit;
    // With 0.30 s against 0.12 s the ratio is 2.50 and no mark is printed; exactly 3.0 is not
    // marked either. A higher ratio changes only this line, since main still returns 0.
    std::printf("install %d x BOREHOLE (%lld files)   borlex %8.3f s   QFile::copy %8.3f s   ratio %5.2f%s\n",
                Installations, static_cast<long long>(written.size()), product, limit, ratio,
                ratio > RatioLimit ? "   ABOVE THE LIMIT" : "");
    clear();
    DoneStringResources();
    return 0;
}
