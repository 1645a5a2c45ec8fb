/*
 * Turns SEP1 texts into stored objects, either one object per file or one per block of lines cut
 * from a catalogue. Both ways first look up the filter and prepare the object type, then hand the
 * lines of one object at a time to the same routine, which builds the object, lets it read the
 * lines and stores it. The ids gather in FStoredIDs over the life of the instance, since nothing
 * here clears them. A failure leaves as an exception and ends the run, while a user abort ends it
 * quietly between two objects.
 */
#include "import/commands/TSEP1FileImport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/TImportExportFilters.h"
#include "measurements/TDataSeqImportReader.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TSVO_SEPFltrs.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace TSEP1FileImportDetail {

constexpr uint16_t SepTextSEPImport = 2450;
constexpr uint16_t SepTextDamaged = 2074;
constexpr uint16_t SepTextNoFilter = 2246;
constexpr uint16_t SepTextCannotOpen = 1686;
// A SEP1 file or catalogue larger than this is no text a borehole description fills.
constexpr qint64 SepMaxFileBytes = qint64(256) * 1024 * 1024;

// The reader's lines first, then 2074 with the path: the number says which file failed.
[[noreturn]] void SepRaiseDamaged(const QString& fileName, const std::exception* cause)
{
    EBorlexError error = EBorlexError::CreateResFmt(SepTextDamaged, {fileName});
    if (cause) {
        QStringList lines;
        GetErrorMessages(*cause, lines);
        error.SetErrors(lines + error.Errors());
    }
    throw error;
}

} // namespace TSEP1FileImportDetail

using namespace TSEP1FileImportDetail;

TSEP1FileImport::TSEP1FileImport(TWClass_Database& database, const QString& projectID, TSettings settings)
    : FDatabase(database), FProjectID(projectID), FSettings(std::move(settings))
{
}

// Takes the smallest position at which one of the codes occurs and compares it with 4, the
// zero-based index of the fifth character. "0001HYGE" gives 4 and is a marker line; "GE01HY" has
// HY at 4 but GE at 0, so it is none. A line without a code keeps -1 and is none either.
bool TSEP1FileImport::IsMarkerLine(const QString& line)
{
    static const std::array<QString, 5> codes = {u"HY"_s, u"GE"_s, u"SE"_s, u"IG"_s, u"BV"_s};
    qsizetype first = -1;
    for (const QString& code : codes) {
        const qsizetype at = line.indexOf(code);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first == 4;
}

QStringList TSEP1FileImport::ReadLines(const QString& fileName)
{
    QByteArray bytes;
    if (!Ext_ReadRegularFile(fileName, SepMaxFileBytes, bytes))
        throw EBorlexError::CreateResFmt(SepTextCannotOpen, {fileName});
    // SEP1 files are texts of the older generation, read as its data-sequence files are.
    return TDataSeqImportReader::SplitImportText(bytes);
}

// Called before a file is read, so a type without a filter ends the import with nothing prepared
// or stored. The result refers to the filter held by the system list and is no copy.
const TSVO_SEPFltr& TSEP1FileImport::PrepareImport()
{
    const TSVO_SEPFltrs* filters = SystemSEPFilters();
    const TSVO_SEPFltr* filter = filters ? filters->GetFltr(FSettings.ObjectType) : nullptr;
    if (!filter)
        throw EBorlexError::CreateResFmt(SepTextNoFilter, {FSettings.ObjectType});
    // A type the database holds already is prepared from its own definition.
    const TWClass_ObjectTypeDefinitions* own = FDatabase.WDODatabase()->DatabaseOTD();
    const TWClass_ObjectTypeDefinitions* source =
        own && own->FindObjectType(FSettings.ObjectType) ? own : SystemObjectTypeDefinitions();
    TObjectDatabaseAccess(*FDatabase.WDODatabase(), &FDatabase)
        .OBJECT_PrepareObjectType(FSettings.ObjectType, source, FProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    return *filter;
}

void TSEP1FileImport::ImportLines(const QStringList& lines, const QString& fileName, const TSVO_SEPFltr& filter)
{
    TPJO_Database& physical = *FDatabase.WDODatabase();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(FDatabase.DatabaseName(), FProjectID, 0, *physical.DatabaseOTD(),
                                               FSettings.ObjectType);
    int32_t result = 0;
    // Only the reading is wrapped: an exception of the reader gets the path added, while one
    // raised by the storing further down passes on unchanged. A non-zero result is a refusal too,
    // but brings no lines of its own.
    try {
        result = object->IMPORT_ReadSEP1(lines, filter, FSettings.Meridian, FSettings.SaveX, FSettings.SaveY);
    } catch (const std::exception& e) {
        SepRaiseDamaged(fileName, &e);
    }
    if (result != 0)
        SepRaiseDamaged(fileName, nullptr);
    TObjectDatabaseAccess access(physical, &FDatabase);
    // The id is recorded only after OBJECT_Import has returned, so an object whose storing raised
    // is not in the list.
    FStoredIDs.push_back(access.OBJECT_Import(*object, FProjectID, 0, 0, object->LocRegOptions));
}

void TSEP1FileImport::ImportFiles(const QStringList& files)
{
    const TSVO_SEPFltr& filter = PrepareImport();
    TProgressActionScope progress(SepTextSEPImport, static_cast<int32_t>(files.size()) + 1, true);
    for (const QString& file : files) {
        if (UserAbortRequested())
            break;
        ProgressAction_SetActionTxtInc(file);
        ImportLines(ReadLines(file), file, filter);
    }
}

void TSEP1FileImport::ImportCatalogue(const QString& catalogue)
{
    const TSVO_SEPFltr& filter = PrepareImport();
    TProgressActionScope progress(SepTextSEPImport, 2, true);
    ProgressAction_SetActionTxtInc(catalogue);
    const QStringList lines = ReadLines(catalogue);
    // Each object is imported from its lines as a file of its own would be; a damaged object is
    // named by the catalogue.
    QStringList current;
    // True while the last line seen was a marker line. With M for a marker line, the lines a, M,
    // M, b, M give two objects: a, M, M is imported when b arrives, and b, M after the loop.
    bool inObject = false;
    for (const QString& line : lines) {
        const bool marker = IsMarkerLine(line);
        if (marker) {
            inObject = true;
        } else if (inObject) {
            // The first line after an object's marker lines begins the next object.
            ImportLines(current, catalogue, filter);
            current.clear();
            inObject = false;
            if (UserAbortRequested())
                return;
        }
        current.append(line);
    }
    // The last object has no following line to trigger its import. Lines after the last marker
    // line leave the flag false and are not imported, and a catalogue without marker lines stores
    // nothing.
    if (inObject)
        ImportLines(current, catalogue, filter);
}
