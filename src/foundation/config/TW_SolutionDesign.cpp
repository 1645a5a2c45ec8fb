/*
 * Owns the one active solution design and keeps the global slot for text look-ups pointing at that
 * design's string table. The slot does not own the table, so loading, replacing and freeing a
 * design each detach it first. Start-up creates an empty design, fills it from the design file and
 * then passes the solution's name to the registry; if that does not succeed, no design stays
 * active.
 */
#include "foundation/config/TW_SolutionDesign.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SolutionData.h"
#include "foundation/config/TW_SolutionMethods.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SolutionDesign, TW_Borlex)

namespace TWSolutionDesignDetail {

// The single owner, empty while no design is active. Returning a reference lets callers replace or
// reset it as well as look at it.
std::unique_ptr<TWClass_SolutionDesign>& ActiveDesign()
{
    static std::unique_ptr<TWClass_SolutionDesign> design;
    return design;
}

const TWStreamIdentifier& StreamIdentifier()
{
    // Looked up once and dereferenced at once, so the identifier table must contain this entry.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-SolutionDesign"_s);
    return row;
}

// As the error dialog logs what it shows: newest line first, then an empty line.
void LogLoadError(const std::exception& e)
{
    QStringList* log = ErrorModuleList();
    if (!log)
        return;
    QStringList lines;
    GetErrorMessagesReversed(e, lines);
    log->append(lines);
    log->append(QString());
}

} // namespace TWSolutionDesignDetail

// Compares the tables instead of asking for the active design, because unique_ptr::reset has
// already emptied the owner when this runs. A design whose table is not in the slot leaves the
// slot alone.
TWClass_SolutionDesign::~TWClass_SolutionDesign()
{
    // Whoever frees the design, no text look-up may reach its table afterwards.
    if (const TWClass_StringResources* texts = StringResources();
        texts && SolutionDesignStringResources() == texts)
        SetSolutionDesignStringResources(nullptr);
}

void TWClass_SolutionDesign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SolutionData>(InfoImageIdent);
    InitBorlexClass<TWClass_SolutionData>(IconIdent);
    InitBorlexClass<TWClass_SolutionResources>(ResourcesIdent);
    InitBorlexClass<TWClass_StringResources>(StringResourcesIdent);
    InitBorlexClass<TWClass_SolutionMethods>(SolutionMethodsIdent);
}

void TWClass_SolutionDesign::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // A new content brings a new table.
    AttachTextsIfActive();
}

TSTMIdf TWClass_SolutionDesign::GetStmIdf(int16_t& oldStreamClassId) const
{
    // The same row that loading checks a stream against, so both use one identifier.
    const TWStreamIdentifier& row = TWSolutionDesignDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_SolutionDesign::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // Done before the slot is touched: if the check raises, the active texts stay attached.
    const TSTMVersion version = stream.CheckStream(TWSolutionDesignDetail::StreamIdentifier().Idf);

    // Loading frees the current table; the slot is emptied first and filled again at the end,
    // with the new table or, after a failure, the old one.
    const bool active = TWSolutionDesignDetail::ActiveDesign().get() == this;
    // Loading a design that is not the active one must not take away the active one's texts.
    if (active)
        SetSolutionDesignStringResources(nullptr);
    // The destructor runs on a normal return and also while an exception unwinds, and it asks for
    // the string table only then, so it finds whichever table the design holds at that moment. If
    // AfterComplete has attached the same table already, setting it again changes nothing.
    struct ReattachTexts
    {
        TWClass_SolutionDesign* Design;
        ~ReattachTexts() { Design->AttachTextsIfActive(); }
    } reattach{this};

    // The major version decides how strings are decoded: 1 reads them as ANSI, 2 and above as
    // Unicode. This has to be in force before the object record is read.
    TWStringFormatScope format(version.VHi < 2 ? sfAnsiSystem : sfUnicode);
    TSReader reader(stream);
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}

TWClass_SolutionData* TWClass_SolutionDesign::InfoImage() const
{
    return ChildAs<TWClass_SolutionData>(InfoImageIdent);
}

TWClass_SolutionData* TWClass_SolutionDesign::Icon() const
{
    return ChildAs<TWClass_SolutionData>(IconIdent);
}

TWClass_SolutionResources* TWClass_SolutionDesign::Resources() const
{
    return ChildAs<TWClass_SolutionResources>(ResourcesIdent);
}

TWClass_StringResources* TWClass_SolutionDesign::StringResources() const
{
    return ChildAs<TWClass_StringResources>(StringResourcesIdent);
}

TWClass_SolutionMethods* TWClass_SolutionDesign::SolutionMethods() const
{
    return ChildAs<TWClass_SolutionMethods>(SolutionMethodsIdent);
}

void TWClass_SolutionDesign::AttachTextsIfActive()
{
    if (TWSolutionDesignDetail::ActiveDesign().get() == this)
        SetSolutionDesignStringResources(StringResources());
}

void InitSolutionDesign()
{
    // Detaches and frees a previous design first, so two designs never compete for the slot.
    DoneSolutionDesign();
    auto& active = TWSolutionDesignDetail::ActiveDesign();
    active = TW_Borlex::CreateRoot<TWClass_SolutionDesign>();
    // While CreateRoot runs, the owner is still empty and AttachTextsIfActive would do nothing, so
    // the new table is attached here.
    SetSolutionDesignStringResources(active->StringResources());
}

void DoneSolutionDesign()
{
    // The slot is cleared before the design is freed, so that it never points at a deleted table.
    // Calling this without an active design is harmless, as resetting an empty owner does nothing.
    SetSolutionDesignStringResources(nullptr);
    TWSolutionDesignDetail::ActiveDesign().reset();
}

TWClass_SolutionDesign* ActiveSolutionDesign()
{
    return TWSolutionDesignDetail::ActiveDesign().get();
}

bool IsWoeldauSolution()
{
    const TWClass_SolutionDesign* design = ActiveSolutionDesign();
    // Without a design or without its resources the answer is false.
    const TWClass_SolutionResources* resources = design ? design->Resources() : nullptr;
    return resources && Ext_SameTextAZ(resources->SolutionName(), u"Woeldau"_s);
}

// Returns true only when the design file was found and loaded; exceptions end here and give false.
// Call it before any setting is read, because the solution's name changes the per-user registry
// root.
bool InitSolutionDesignAtStartup(const QString& systemLibraryFolder)
{
    try {
        InitSolutionDesign();
        const QString fileName =
            Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(SolutionDesignFileName));
        // Without the file the program simply runs without a design.
        if (!fileName.isEmpty()) {
            TWClass_SolutionDesign* design = ActiveSolutionDesign();
            design->LoadBorlexClassFromFile(fileName, true);
            const TWClass_SolutionResources* resources = design->Resources();
            // Runs after the load, so a failed load leaves the registry root as it was. A design
            // without a name also keeps the root but still counts as loaded.
            if (resources && !resources->SolutionName().isEmpty())
                ExtReg_SetSolutionName(resources->SolutionName());
            return true;
        }
    } catch (const std::exception& e) {
        // Logging can raise too, and an exception leaving this handler would not be caught by the
        // catch below, which belongs to the same outer try.
        try {
            TWSolutionDesignDetail::LogLoadError(e);
        } catch (...) {
            // The log is a courtesy; the start-up goes on without it.
        }
    } catch (...) {
    }
    // Reached when there is no file or after a failure; it removes the empty or partly loaded
    // design, so ActiveSolutionDesign() gives null afterwards.
    DoneSolutionDesign();
    return false;
}
