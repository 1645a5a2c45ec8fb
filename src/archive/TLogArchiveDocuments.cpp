/*
 * Fills the picture list of an image log from the document archive: first the documents of the
 * element's location, then those named by the translated document source. The joined list is cut
 * down to images, given its descriptions and data, and at last cleared of empty pictures and
 * turned. Install and Remove act on one shared static hook.
 */
#include "archive/TLogArchiveDocuments.h"

#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/hooks/TBorlexOwnedHook.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QRegularExpression>

#include <memory>

namespace TLogArchiveDocumentsDetail {

TBorlexOwnedHook<IBorlexLogDocuments, TLogArchiveDocuments>& Owned()
{
    // Built on the first call, so the hook exists whenever Install is reached, even from another
    // static initialiser.
    static TBorlexOwnedHook<IBorlexLogDocuments, TLogArchiveDocuments> owned;
    return owned;
}

} // namespace TLogArchiveDocumentsDetail

void TLogArchiveDocuments::PrepareImageLogDocuments(const TWClass_GraphicElementar& element,
                                                    const QString& documentSource,
                                                    TADCGraphicADCs& graphicADCs)
{
    const TWClass_LoadedBorlexObject* loaded = element.DATA_GetObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    TWClass_Database* database = element.DATA_Database();
    if (!object || !database)
        return;
    // Has to succeed before the cache lookup below, which takes its project and INVID from
    // graphicADCs.
    if (!element.DOCUMENTS_PrepareADCObjects(gpadcl_location, object->INVID_GetLocationINVID(), graphicADCs))
        return;
    graphicADCs.ActProblem.clear();
    const TWClass_DocumentsOfObjects* cache = element.DOCUMENTS_GetADCObjectsCache();
    const TWClass_DocumentsOfObject* set =
        cache ? cache->FindADCObjects(graphicADCs.ADCObjectsPRJID, graphicADCs.ADCObjectsINVID) : nullptr;
    if (!set)
        return;
    TWClass_DocumentItems& list = *graphicADCs.ADCList;
    const TWClass_DocumentItems& items = *set->DocumentItems();
    for (qsizetype i = 0; i < items.Count(); ++i) {
        if (const TWClass_DocumentItem* item = items.Item(i))
            list.AddClassCopyToCollection(item);
    }
    if (!documentSource.trimmed().isEmpty()) {
        const QString names =
            object->TRANSLATE_GeneralData(documentSource, loaded->GetLanguageID(), TSVO_TransOpts());
        // A run of line ends counts as one break: "A\r\n\r\nB" gives the two names A and B. A line
        // of blanks passes the split and is dropped after the trim.
        for (const QString& line :
             names.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const QString name = line.trimmed();
            if (!name.isEmpty())
                element.DOCUMENTS_PrepareADCList(name, graphicADCs);
        }
    }
    // Comes before the two database steps, so that descriptions and data are fetched for images
    // alone.
    graphicADCs.KeepImagesOnly();
    database->DOCUMENTS_LoadBoreholeImageDescriptions(list, element.INFO_UnitSystem());
    database->DOCUMENTS_PrepareDocumentItemsData(
        list, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_GraphicDisplay));
    graphicADCs.RemoveEmptyPictures();
    graphicADCs.RotateImages();
}

void TLogArchiveDocuments::Install()
{
    TLogArchiveDocumentsDetail::Owned().Install();
}

void TLogArchiveDocuments::Remove()
{
    // One removed under a test's stays alive for that one to put back.
    TLogArchiveDocumentsDetail::Owned().Remove();
}
