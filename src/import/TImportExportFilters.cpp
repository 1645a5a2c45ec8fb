/*
 * Reads the filter file of a system library folder and hands its filters to the program-wide set,
 * which SystemSEPFilters reads back. The root object is loaded and checked before the set is
 * replaced.
 */
#include "import/TImportExportFilters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "import/legacy/TLegacyImportFilters.h"
#include "import/legacy/TLegacyLoader.h"
#include "objects/TSVO_SEPFltrs.h"

#include <memory>

void LoadImportExportFilters(const QString& systemLibraryFolder)
{
    // An empty folder stays empty, since a lone slash would mean the root directory; "/lib"
    // becomes "/lib/".
    const QString folder = systemLibraryFolder.isEmpty() || systemLibraryFolder.endsWith(u'/')
                               ? systemLibraryFolder
                               : systemLibraryFolder + u'/';
    const QString name = QString::fromUtf16(ImportExportFiltersFileName);
    const QString fileName = Ext_FindSystemLibraryFile(folder, name);
    if (fileName.isEmpty()) {
        SetProgramSEPFilters(nullptr);
        return;
    }
    std::unique_ptr<TSObject> root =
        LoadStreamObjectFromFile(TSTMIdf::Make(QStringLiteral("Borlex20-IXFLTS"), 0, 1), fileName, 1630);
    auto* stream = dynamic_cast<TSVO_SEPFltrsStream*>(root.get());
    // Another root class under the right header is a damaged file too.
    if (!stream) {
        // Thrown and caught on the spot so that 1630 becomes the cause under 1686, which names the
        // file.
        try {
            throw EBorlexError::CreateRes(1630);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
        }
    }
    SetProgramSEPFilters(std::make_unique<TSVO_SEPFltrs>(std::move(stream->Filters)));
}

void FreeImportExportFilters()
{
    SetProgramSEPFilters(nullptr);
}

const TSVO_SEPFltrs* SystemSEPFilters()
{
    return ProgramSEPFilters();
}
