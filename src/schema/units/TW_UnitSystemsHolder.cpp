/*
 * Owns the process-wide list of unit systems and remembers the GUID of the user's current one.
 * Loading fills a holder from the file, if there is one, and then adds the predefined unit systems
 * in front. Storing reverses this for a moment: BeforeTGStore moves them into FStoredAside and
 * AfterTGStore moves them back, so the two calls must come as a pair. The current GUID is kept
 * apart from the list and is not checked against it.
 */
#include "schema/units/TW_UnitSystemsHolder.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UnitSystemsHolder, TW_Borlex)

namespace TWUnitSystemsHolderDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // FindStreamIdentifier must know this name, since its result is dereferenced. The row is
    // looked up once and the reference kept, so it has to stay valid for the whole process.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"BORLEX-USERUNITSYSTEM"_s);
    return row;
}

std::unique_ptr<TWClass_UnitSystemsHolder>& ProcessHolder()
{
    static std::unique_ptr<TWClass_UnitSystemsHolder> holder;
    return holder;
}

QString& CurrentUnitSystemGUID()
{
    static QString guid;
    return guid;
}

// True when the list begins with the three predefined unit systems, in their order.
bool BeginsWithPredefined(const TWClass_UnitSystems& list)
{
    // This order must match the table that AddPredefinedUnitSystems inserts from; if only one of
    // them changes, the predefined unit systems are no longer recognised and get written to the
    // file.
    const QString guids[PredefinedUnitSystemCount] = {QString(), QString::fromUtf16(MetricUnitSystemGUID),
                                                      QString::fromUtf16(USCustomaryUnitSystemGUID)};
    for (qsizetype i = 0; i < PredefinedUnitSystemCount; ++i) {
        const TWClass_UnitSystem* unitSystem = list.UnitSystem(i);
        // A list with fewer than three items yields null here and so does not qualify.
        if (!unitSystem || unitSystem->GetGUID() != guids[i])
            return false;
    }
    return true;
}

} // namespace TWUnitSystemsHolderDetail

TWClass_UnitSystemsHolder::~TWClass_UnitSystemsHolder() = default;

void TWClass_UnitSystemsHolder::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_UnitSystems>(UnitSystemsIdent, 1);
}

TSTMIdf TWClass_UnitSystemsHolder::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWUnitSystemsHolderDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_UnitSystemsHolder::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The type is checked before the base class reads any property, so a foreign stream is refused
    // before it can change the list.
    stream.CheckStream(TWUnitSystemsHolderDetail::StreamIdentifier().Idf);
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

void TWClass_UnitSystemsHolder::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    TWClass_UnitSystems* list = UnitSystems();
    // Only a list that begins with the predefined unit systems loses anything: the user-defined
    // ones are always written.
    if (!list || !FStoredAside.empty() || !TWUnitSystemsHolderDetail::BeginsWithPredefined(*list))
        return;
    // Each removal moves the next item to place 0, so three removals there collect the items in
    // list order. FStoredAside owns them until AfterTGStore.
    for (qsizetype i = 0; i < PredefinedUnitSystemCount; ++i)
        FStoredAside.push_back(list->AtDelete(0));
}

void TWClass_UnitSystemsHolder::AfterTGStore()
{
    TW_Borlex::AfterTGStore();
    TWClass_UnitSystems* list = UnitSystems();
    // Inserting from the last to the first restores the order: 2, 1, 0 at the front gives 0, 1, 2.
    // When nothing was set aside, i starts at -1 and the loop does not run; the size is made
    // signed before the subtraction for that reason.
    for (qsizetype i = static_cast<qsizetype>(FStoredAside.size()) - 1; list && i >= 0; --i)
        list->AtInsert(0, std::move(FStoredAside[static_cast<size_t>(i)]));
    // The moved-from pointers still count as elements, and BeforeTGStore takes nothing out unless
    // the vector is empty.
    FStoredAside.clear();
}

QString TWClass_UnitSystemsHolder::GetUserClassName() const
{
    return LocalizedString(8385);
}

TWClass_UnitSystems* TWClass_UnitSystemsHolder::UnitSystems() const
{
    return ChildAs<TWClass_UnitSystems>(UnitSystemsIdent);
}

void TWClass_UnitSystemsHolder::InitPreDefinedUnitSystems()
{
    if (TWClass_UnitSystems* list = UnitSystems())
        list->AddPredefinedUnitSystems();
}

QString TWClass_UnitSystemsHolder::GetUnitSystemName(const QString& guid) const
{
    const TWClass_UnitSystems* list = UnitSystems();
    const TWClass_UnitSystem* unitSystem = list ? list->FindUnitSystem(guid) : nullptr;
    // A unit system without a name still gives a caption, so an empty result means that the GUID
    // was not found.
    return unitSystem ? unitSystem->GetUserClassName() : QString();
}

TWClass_UnitSystemsHolder* UnitSystemsHolder()
{
    return TWUnitSystemsHolderDetail::ProcessHolder().get();
}

void LoadUnitSystems(const QString& systemLibraryFolder)
{
    using namespace TWUnitSystemsHolderDetail;
    std::unique_ptr<TWClass_UnitSystemsHolder>& holder = ProcessHolder();
    // Destroys any earlier holder, so pointers obtained from it before a reload must not be used
    // afterwards.
    holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    // Read before the file is opened, so the user's choice is known even when loading the file
    // raises.
    CurrentUnitSystemGUID() =
        ExtReg_ReadString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, QString());
    const QString fileName =
        Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(UnitSystemsFileName));
    if (!fileName.isEmpty()) {
        // Loaded into a holder of its own, so that a file that fails leaves the predefined unit
        // systems, never a half-loaded list.
        std::unique_ptr<TWClass_UnitSystemsHolder> loaded;
        try {
            loaded = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
            loaded->LoadBorlexClassFromFile(fileName, true);
        } catch (...) {
            // The process-wide holder is still the new one with no file content. Rethrowing leaves
            // the function, so the call at its end cannot add the predefined unit systems twice.
            holder->InitPreDefinedUnitSystems();
            throw;
        }
        holder = std::move(loaded);
    }
    holder->InitPreDefinedUnitSystems();
}

void FreeUnitSystems()
{
    TWUnitSystemsHolderDetail::ProcessHolder().reset();
    // Clears only the value in memory; the stored user setting stays and is read again by the next
    // LoadUnitSystems.
    TWUnitSystemsHolderDetail::CurrentUnitSystemGUID().clear();
}

QString CurrentUserUnitSystemGUID()
{
    return TWUnitSystemsHolderDetail::CurrentUnitSystemGUID();
}

void SetCurrentUserUnitSystemGUID(const QString& guid)
{
    TWUnitSystemsHolderDetail::CurrentUnitSystemGUID() = guid;
    ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, guid);
}
