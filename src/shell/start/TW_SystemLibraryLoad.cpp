#include "shell/start/TW_SystemLibraryLoad.h"

#include "database/TW_UnitSystemsHolder.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <algorithm>
#include <functional>

namespace TWSystemLibraryLoadDetail {

constexpr uint16_t TextDamagedDefaultFile = 10222;

// A file whose bytes are no stream of its kind: broken body or another type.
bool IsDamagedFileError(const EBorlexError& e)
{
    return e.WDError() == 1631 || e.WDError() == 1633;
}

bool IsDefaultSystemLibraryFile(const QString& name)
{
    const QStringList defaults = DefaultSystemLibraryFiles();
    return std::any_of(defaults.cbegin(), defaults.cend(),
                       [&name](const QString& file) { return Ext_SameTextAZ(file, name); });
}

// Runs the load of one file. The program installs its own copy of a missing default file at the
// next start, so a damaged one is named with the way out instead of the stream's inner errors.
void LoadFile(const QString& folder, const QString& name, const std::function<void()>& load)
{
    try {
        load();
    } catch (const EBorlexError& e) {
        if (!IsDamagedFileError(e) || !IsDefaultSystemLibraryFile(name))
            throw;
        QString fileName = Ext_FindSystemLibraryFile(folder, name);
        if (fileName.isEmpty())
            fileName = folder + name;
        throw EBorlexError::CreateResFmt(TextDamagedDefaultFile, {fileName});
    }
}

} // namespace TWSystemLibraryLoadDetail

void LoadSystemLibrary(const QString& systemLibraryFolder)
{
    using namespace TWSystemLibraryLoadDetail;
    const QString folder = Ext_CheckedSystemLibraryFolder(systemLibraryFolder);
    LoadFile(folder, QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName),
             [&] { LoadSystemObjectTypeDefinitions(folder); });
    SystemObjectTypeDefinitions()->LoadUGLConfigs(folder);
    LoadFile(folder, QString::fromUtf16(UnitConversionFileName), [&] { LoadUnitConversionSystem(folder); });
    LoadFile(folder, QString::fromUtf16(UnitSystemsFileName), [&] { LoadUnitSystems(folder); });
}

void FreeSystemLibrary()
{
    FreeUnitSystems();
    FreeUnitConversionSystem();
    FreeSystemObjectTypeDefinitions();
}
