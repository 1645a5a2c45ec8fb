/*
 * Keeps a collection of layout file references together with the reports that name them by id, and
 * prints those reports. Loading builds a separate object first and moves its content in only after
 * success. Before printing, PrepareRuntimeLayouts copies the referenced layouts in id order and
 * records a validity flag and an id for each position. The portal methods then go from report id
 * to position to copy, so they depend on that preparation. Loading new content empties the
 * prepared set again.
 */
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LayoutReferenceList, TW_Borlex)

namespace TWLayoutReferenceListDetail {

constexpr uint16_t TextNoLayouts = 1590;
constexpr uint16_t TextNotInList = 3304;

// The references in id order (equal ids in stored order).
std::vector<TWClass_LayoutReference*> ReferencesByID(const TWClass_LayoutReferences* references)
{
    std::vector<TWClass_LayoutReference*> sorted;
    for (qsizetype i = 0; references && i < references->Count(); ++i)
        if (TWClass_LayoutReference* reference = references->Item(i))
            sorted.push_back(reference);
    // The stable sort makes duplicates predictable: ids 5, 2, 5 become 2, first 5, second 5, and a
    // lookup of 5 then finds the one stored first.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const TWClass_LayoutReference* a, const TWClass_LayoutReference* b) { return a->ID() < b->ID(); });
    return sorted;
}

} // namespace TWLayoutReferenceListDetail

TWClass_LayoutReferenceList::TWClass_LayoutReferenceList() = default;
TWClass_LayoutReferenceList::~TWClass_LayoutReferenceList() = default;

void TWClass_LayoutReferenceList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LayoutReferences>(PropLayoutReferences, 1);
    InitBorlexClass<TWClass_LayoutReports>(PropLayoutReports, 2);
}

void TWClass_LayoutReferenceList::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FRuntimeLayouts = TW_Borlex::CreateRoot<TWClass_LayoutCollection>();
}

void TWClass_LayoutReferenceList::DoneRuntimeFields()
{
    // The prepared copies belong to this object and are released before the base class tears down
    // its own run-time state.
    FRuntimeLayouts.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_LayoutReferenceList::GetUserClassName() const
{
    return FFileName.isEmpty() ? LocalizedString(1552) : Displayname();
}

void TWClass_LayoutReferenceList::ListViewUI_AddClassesByIDs(std::vector<TW_Object*>& collector,
                                                             const TWClass_IDList* idList)
{
    const TWClass_LayoutReferences* references = References();
    for (qsizetype i = 0; references && idList && i < idList->Count(); ++i) {
        const uint32_t id = idList->GetID(i);
        // Larger ids are rejected before the cast, as 65537 would otherwise wrap to 1 and select
        // an unrelated layout. Ids with no reference or no loaded layout are passed over.
        const TWClass_LayoutReference* reference =
            id <= 0xFFFF ? references->ReferenceByID(uint16_t(id)) : nullptr;
        if (reference && reference->ReferencedLayout())
            collector.push_back(reference->ReferencedLayout());
    }
}

const TSTMIdf& TWClass_LayoutReferenceList::ReferenceListIdf()
{
    // Looked up once, on the first call, and kept for later ones.
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex-LayoutReferenceList"_s)->Idf;
    return idf;
}

TSTMIdf TWClass_LayoutReferenceList::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = 0;
    return ReferenceListIdf();
}

void TWClass_LayoutReferenceList::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The header check stands outside the try block, so its errors reach the caller as raised,
    // without the 1631 wrapping used for damaged content.
    const TSTMVersion version = stream.CheckStream(ReferenceListIdf());
    TWLoadedVersionScope loadedVersion(ReferenceListIdf().STM_ID, version);
    // The record is read into a separate shell, so an error while reading cannot leave this
    // collection half filled.
    auto loaded = std::unique_ptr<TWClass_LayoutReferenceList>(
        static_cast<TWClass_LayoutReferenceList*>(CreateShell(StaticClass(), nullptr).release()));
    try {
        TSReader reader(stream);
        loaded->SkipStreamHeader(reader);
        loaded->ReadObjectRecord(reader);
        // Both children must be present, and the loop below refuses empty entries too, so the code
        // after a load can use them without a null check.
        if (!loaded->References() || !loaded->Reports())
            TSReader::BadBlock();
        for (qsizetype i = 0; i < loaded->References()->Count(); ++i)
            if (!loaded->References()->Item(i))
                TSReader::BadBlock();
    } catch (const EBorlexError& e) {
        stream.SetPosition(0);
        // An error that is already 1631 passes through unchanged, which avoids nesting the same
        // message twice; other errors become its cause. The stream is back at its start in either
        // case.
        if (e.WDError() == 1631)
            throw;
        RaiseChainedErrorRes(e, 1, 1631);
    } catch (const std::exception& e) {
        stream.SetPosition(0);
        RaiseChainedErrorRes(e, 1, 1631);
    }
    // The first change to this object. The old children must go before the loaded ones are moved
    // in.
    FreeAll();
    loaded->MoveStructureTo(this);
    if (FRuntimeLayouts)
        FRuntimeLayouts->FreeAll();
    // Flags and ids describe positions in the prepared set, so they are emptied together with it.
    FValidLayouts.clear();
    FRuntimeIDs.clear();
}

TWClass_LayoutReferences* TWClass_LayoutReferenceList::References() const
{
    return ChildAs<TWClass_LayoutReferences>(PropLayoutReferences);
}

TWClass_LayoutReports* TWClass_LayoutReferenceList::Reports() const
{
    return ChildAs<TWClass_LayoutReports>(PropLayoutReports);
}

QString TWClass_LayoutReferenceList::Displayname() const
{
    // Cuts at the first dot, not the last: "Forms.old.WLC" gives "Forms".
    return QFileInfo(FFileName).fileName().section(u'.', 0, 0);
}

void TWClass_LayoutReferenceList::LoadFromFileExt(const QString& fileName)
{
    try {
        // Raised inside the try block, so a missing file also reaches the caller as 1632 with the
        // file name, with 3692 as its cause.
        if (!QFile::exists(fileName))
            throw EBorlexError::CreateResFmt(3692, {fileName});
        TBorlexStream stream;
        stream.LoadFromFile(fileName);
        // Loaded apart, layouts included, so that a failure leaves this collection as it was.
        auto loaded = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
        loaded->LoadBorlexClassFromStream(stream);
        // Must be set before the layouts are loaded, because each reference resolves its relative
        // name against this path and loads nothing while it is empty.
        loaded->FFileName = QFileInfo(fileName).absoluteFilePath();
        for (qsizetype i = 0; i < loaded->References()->Count(); ++i)
            if (TWClass_LayoutReference* reference = loaded->References()->Item(i))
                reference->AddLayoutRuntimeInstance();
        FreeAll();
        loaded->MoveStructureTo(this);
        // The file name is a plain field outside the moved structure, so it is carried over
        // separately.
        FFileName = loaded->FFileName;
        if (FRuntimeLayouts)
            FRuntimeLayouts->FreeAll();
        FValidLayouts.clear();
        FRuntimeIDs.clear();
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1632, -1, {fileName});
    }
}

void TWClass_LayoutReferenceList::SaveToFile(const QString& fileName)
{
    SaveBorlexClassToFile(fileName);
    // Taken over only after the write, so a save that raises keeps the previous name.
    FFileName = QFileInfo(fileName).absoluteFilePath();
}

// Rebuilds the set that reports print from. References 7 (loaded), 3 (file missing) and 5 (loaded)
// give ids 3, 5, 7 and flags false, true, true, so id 5 is found at position 1.
void TWClass_LayoutReferenceList::PrepareRuntimeLayouts()
{
    if (!FRuntimeLayouts)
        FRuntimeLayouts = TW_Borlex::CreateRoot<TWClass_LayoutCollection>();
    FRuntimeLayouts->FreeAll();
    FValidLayouts.clear();
    FRuntimeIDs.clear();
    for (const TWClass_LayoutReference* reference :
         TWLayoutReferenceListDetail::ReferencesByID(References())) {
        // Flag, id and layout are added in the same pass, one of each per reference. The lookups
        // rely on this shared index and compare the sizes before using it.
        FValidLayouts.push_back(reference->ReferencedLayout() != nullptr);
        FRuntimeIDs.push_back(reference->ID());
        if (const TWClass_Graphic* layout = reference->ReferencedLayout()) {
            // Printing works on a copy, so the new session and the calculation do not touch the
            // layout held by the reference.
            TW_Borlex* copy = FRuntimeLayouts->AddClassCopyToCollection(layout);
            auto* graphic = static_cast<TWClass_Graphic*>(copy);
            graphic->CreateSessionID();
            try {
                graphic->CALC_Initialization();
            } catch (const std::exception&) {
                // Prints as it stands, as the loaded layout would.
            }
        } else {
            // Keeps the position; never printed. A bare object, as a collection of thousands of
            // missing files must not build thousands of documents.
            FRuntimeLayouts->AddClassToCollection(TW_Borlex::StaticClass());
        }
    }
}

bool TWClass_LayoutReferenceList::GetIsValidLayout(qsizetype position) const
{
    // What the preparation saw, while the references are the ones it saw.
    if (FRuntimeLayouts && qsizetype(FValidLayouts.size()) == FRuntimeLayouts->Count() && References() &&
        FRuntimeLayouts->Count() == References()->Count())
        return position >= 0 && position < qsizetype(FValidLayouts.size()) && FValidLayouts[size_t(position)];
    // Without a matching preparation the answer comes from the references themselves, sorted the
    // same way so that a position means the same in both cases.
    const std::vector<TWClass_LayoutReference*> sorted =
        TWLayoutReferenceListDetail::ReferencesByID(References());
    return position >= 0 && position < qsizetype(sorted.size()) &&
           sorted[size_t(position)]->ReferencedLayout();
}

// Gives the first position holding the id, or -1 when the id is unknown or the set does not match
// its id list. The full 32-bit value is compared, so 65541 does not match 5.
qsizetype TWClass_LayoutReferenceList::RuntimePositionOfID(uint32_t id) const
{
    if (!FRuntimeLayouts || qsizetype(FRuntimeIDs.size()) != FRuntimeLayouts->Count())
        return -1;
    const auto found = std::find(FRuntimeIDs.begin(), FRuntimeIDs.end(), id);
    return found == FRuntimeIDs.end() ? -1 : qsizetype(found - FRuntimeIDs.begin());
}

TWClass_Graphic* TWClass_LayoutReferenceList::RuntimeLayoutOfID(uint32_t id) const
{
    const qsizetype position = RuntimePositionOfID(id);
    // Placeholders of missing layouts have a position too; this check turns them into null, and
    // the type test below guards the cast.
    if (position < 0 || !GetIsValidLayout(position))
        return nullptr;
    TW_Borlex* layout = FRuntimeLayouts->Layout(position);
    return layout && layout->InheritsFrom(TWClass_Graphic::StaticClass())
               ? static_cast<TWClass_Graphic*>(layout)
               : nullptr;
}

// The page size comes from the first id of the report that has a usable layout. With ids 3, 5 and
// 3 missing, layout 5 decides. An unknown report and one without a usable layout end in the same
// error.
QPoint TWClass_LayoutReferenceList::PORTAL_GetInitialPageSize(const QString& reportName) const
{
    using namespace TWLayoutReferenceListDetail;
    if (!FRuntimeLayouts || FRuntimeLayouts->Count() == 0) {
        // The run's error code is set before the throw here and in the other failure paths.
        TLayoutReportRun::SetErrorCode(4);
        throw EBorlexError::CreateResFmt(TextNoLayouts, {Displayname()}, EC_LayoutEngine_Error);
    }
    const TWClass_LayoutReport* report = Reports() ? Reports()->GetReportByName(reportName) : nullptr;
    const TWClass_IDList* ids = report ? report->LayoutIDs() : nullptr;
    for (qsizetype i = 0; ids && i < ids->Count(); ++i)
        if (const TWClass_Graphic* layout = RuntimeLayoutOfID(ids->GetID(i)))
            return QPoint(layout->GetPageSizeX(), layout->GetPageSizeY());
    TLayoutReportRun::SetErrorCode(4);
    throw EBorlexError::CreateResFmt(TextNotInList, {reportName}, EC_LayoutEngine_Error);
}

void TWClass_LayoutReferenceList::PORTAL_PrintReport(const QString& reportName,
                                                     TWClass_PortalReportPrinter& printer,
                                                     const TGO_PortalData& data)
{
    const TWClass_LayoutReport* report = Reports() ? Reports()->GetReportByName(reportName) : nullptr;
    if (!report) {
        TLayoutReportRun::SetErrorCode(4);
        throw EBorlexError::CreateResFmt(TWLayoutReferenceListDetail::TextNotInList, {reportName},
                                         EC_WebService_System_Error);
    }
    std::vector<TWClass_Graphic*> positions;
    const TWClass_IDList* ids = report->LayoutIDs();
    // An id without a usable layout adds a null instead of being dropped, so the list keeps one
    // entry per report id, in report order.
    for (qsizetype i = 0; ids && i < ids->Count(); ++i)
        positions.push_back(RuntimeLayoutOfID(ids->GetID(i)));
    TLayoutReportRun(printer, data).Print(positions);
}

TLayoutReportResult TWClass_LayoutReferenceList::PORTAL_ProduceReport(const QString& request)
{
    // Must come first: both callbacks below read the prepared set, and without it the page size
    // request would fail with 1590. Rebuilding on each request also picks up references changed
    // since the last one.
    PrepareRuntimeLayouts();
    return TLayoutReportRun::Produce(
        request, [this](const QString& reportName) { return PORTAL_GetInitialPageSize(reportName); },
        [this](const QString& reportName, TWClass_PortalReportPrinter& printer, const TGO_PortalData& data) {
            PORTAL_PrintReport(reportName, printer, data);
        });
}
