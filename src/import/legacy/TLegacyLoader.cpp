/*
 * Opens a legacy file, checks its header and gives its root object, and enters all legacy classes
 * in the stream registry. Registration has to come first, since the objects are created from the
 * class numbers found in the file. Errors are chained from the inside out, so the cause stays
 * attached to the message that names the file.
 */
#include "import/legacy/TLegacyLoader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "import/legacy/TColl.h"
#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyDrawing.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyImportFilters.h"
#include "import/legacy/TLegacyLogElements.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyQueries.h"
#include "import/legacy/TLegacyScenes.h"

#include <QFile>

std::unique_ptr<TSObject> LoadStreamObjectFromFile(const TSTMIdf& idf, const QString& fileName,
                                                   uint16_t failureTextId)
{
    try {
        if (!QFile::exists(fileName))
            throw EBorlexError::CreateRes(1626);
        TBorlexStream stream;
        stream.LoadFromFile(fileName);
        try {
            stream.CheckStream(idf);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 1629, -1, {fileName});
        }
        try {
            // The scope comes before the reader, so the 8-bit format holds for the whole read and
            // ends with this block, even when an exception leaves it.
            TWStringFormatScope format(sfAnsiSystem);
            TSReader reader(stream, sfAnsiSystem);
            std::unique_ptr<TSObject> root = reader.Get();
            // An empty root counts as a damaged file and ends up under the caller's failure text.
            if (!root)
                TSReader::BadBlock();
            return root;
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 1, failureTextId);
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
    }
}

void RegisterStreamRecordClasses()
{
    // The flag lasts for the whole run, so later calls return without registering a class twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterLegacyClass<TColl>("TColl", 50);
    RegisterLegacyObjectTypeClasses();
    RegisterLegacyImportFilterClasses();
    RegisterLegacyDictionaryClasses();
    RegisterLegacyMeasurementClasses();
    RegisterLegacyQueryClasses();
    RegisterLegacyDrawingClasses();
    RegisterLegacyGraphicClasses();
    RegisterLegacyLogElementClasses();
    RegisterLegacySceneClasses();
}
