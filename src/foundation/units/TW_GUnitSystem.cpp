/*
 * Keeps the catalogue of unit groups and units, resolves symbols to units, and converts values
 * between unit expressions. Symbol queries pass through FindUnit, which trusts a stored position
 * only after checking that the unit there still has the symbol. The value conversions hand this
 * object to GetUnitConversion as the symbol source, so rules are read back through ExistsRule.
 * ForEachUnitSymbol supplies the one traversal that both the dictionary and the text search use.
 * The functions at the end manage one process-wide instance, which has to be loaded before
 * UnitConversionSystem returns anything.
 */
#include "foundation/units/TW_GUnitSystem.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TUnitConversionProtocol.h"
#include "foundation/units/TW_GUnitSystem_Unit.h"
#include "foundation/units/TW_GUnitSystem_Units.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"
#include "foundation/units/UnitConversion.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GUnitSystem, TW_Borlex)

namespace TWGUnitSystemDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // The table is searched once, on first use. The result is dereferenced at once, so the
    // identifier has to be present in the stream table.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"BORLEX-UNITSYSTEM"_s);
    return row;
}

// Hands out the owning pointer itself, by reference, so that loading and freeing can replace or
// reset it. It starts out null.
std::unique_ptr<TWClass_GUnitSystem>& ProcessUnitSystem()
{
    static std::unique_ptr<TWClass_GUnitSystem> system;
    return system;
}

} // namespace TWGUnitSystemDetail

void TWClass_GUnitSystem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GUnitSystem_UnitsGroups>(UnitGroupsIdent, 1);
    if (InitProperty<TW_PropertyWord32>(VersionIdent))
        SetVersion(1);
}

void TWClass_GUnitSystem::AfterComplete()
{
    TW_Borlex::AfterComplete();
    BuildUnitDict();
}

void TWClass_GUnitSystem::BeforeConnectFrame()
{
    TW_Borlex::BeforeConnectFrame();
    // Connecting a frame comes with its own rebuild, so symbols resolve against the catalogue as
    // it stands at that moment.
    BuildUnitDict();
}

TSTMIdf TWClass_GUnitSystem::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWGUnitSystemDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_GUnitSystem::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The check comes before the base class reads anything, so a refused stream raises while the
    // properties are still as they were.
    stream.CheckStream(TWGUnitSystemDetail::StreamIdentifier().Idf);
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

QString TWClass_GUnitSystem::GetUserClassName() const
{
    return LocalizedString(8718);
}

TWClass_GUnitSystem_UnitsGroups* TWClass_GUnitSystem::GetUnitGroups() const
{
    return ChildAs<TWClass_GUnitSystem_UnitsGroups>(UnitGroupsIdent);
}

bool TWClass_GUnitSystem::HasUnitDefinitions() const
{
    const TWClass_GUnitSystem_UnitsGroups* groups = GetUnitGroups();
    return groups && groups->GroupCount() > 0;
}

// Visits by group, then unit, then language; BuildUnitDict depends on this order for its rule that
// the first unit wins. Missing groups or units are skipped but still counted, so a TUnitPlace is a
// real catalogue position. A unit with the same symbol in several languages is visited once for
// each of them. The visitor must not add or remove units, as the loops hold pointers into the
// catalogue.
void TWClass_GUnitSystem::ForEachUnitSymbol(
    const std::function<void(const TUnitPlace&, const TWClass_GUnitSystem_UnitsGroup&,
                             const TWClass_GUnitSystem_Unit&, const QString&)>& visit) const
{
    const TWClass_GUnitSystem_UnitsGroups* groups = GetUnitGroups();
    if (!groups)
        return;
    for (qsizetype g = 0; g < groups->GroupCount(); ++g) {
        const TWClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        const TWClass_GUnitSystem_Units* units = group ? group->Units() : nullptr;
        if (!units)
            continue;
        for (qsizetype u = 0; u < units->UnitCount(); ++u) {
            const TWClass_GUnitSystem_Unit* unit = units->Unit(u);
            if (!unit)
                continue;
            for (int language = gstr_german; language <= TResourceLanguageLast; ++language) {
                const QString symbol = unit->SymbolInLanguage(static_cast<TResourceLanguage>(language));
                if (!symbol.isEmpty())
                    visit(TUnitPlace{g, u}, *group, *unit, symbol);
            }
        }
    }
}

// The dictionary is mutable, so even const look-ups can rewrite it through FindUnit. Keep that in
// mind before sharing a system between threads.
void TWClass_GUnitSystem::BuildUnitDict() const
{
    FUnitDict.clear();
    ForEachUnitSymbol([this](const TUnitPlace& place, const TWClass_GUnitSystem_UnitsGroup&,
                             const TWClass_GUnitSystem_Unit&, const QString& symbol) {
        // QHash::insert would overwrite an existing entry, so the test is what keeps the first
        // unit. If the units at {0, 2} and {3, 0} share a symbol, {0, 2} stays.
        if (!FUnitDict.contains(symbol))
            FUnitDict.insert(symbol, place);
    });
}

// Follows a stored position through the current catalogue. The indexes are passed on as they are,
// and the unit found may be a different one than when the position was recorded; LookUp checks for
// that.
TWClass_GUnitSystem_Unit* TWClass_GUnitSystem::UnitAt(const TUnitPlace& place) const
{
    const TWClass_GUnitSystem_UnitsGroups* groups = GetUnitGroups();
    const TWClass_GUnitSystem_UnitsGroup* group = groups ? groups->Group(place.Group) : nullptr;
    const TWClass_GUnitSystem_Units* units = group ? group->Units() : nullptr;
    return units ? units->Unit(place.Unit) : nullptr;
}

TWClass_GUnitSystem_Unit* TWClass_GUnitSystem::LookUp(const QString& symbol) const
{
    const auto it = FUnitDict.constFind(symbol);
    if (it == FUnitDict.constEnd())
        return nullptr;
    TWClass_GUnitSystem_Unit* unit = UnitAt(it.value());
    // After sorting or editing, another unit may sit at the stored position. Comparing the symbol
    // turns such a hit into null instead of returning the wrong unit.
    return unit && unit->HasSymbol(symbol) ? unit : nullptr;
}

TWClass_GUnitSystem_Unit* TWClass_GUnitSystem::FindUnit(const QString& symbol) const
{
    if (symbol.isEmpty())
        return nullptr;
    // Only a symbol that the dictionary lists but LookUp rejects causes a rebuild. Unknown symbols
    // therefore stay cheap, but a symbol added in code is not found until BuildUnitDict has run.
    const bool known = FUnitDict.contains(symbol);
    if (TWClass_GUnitSystem_Unit* unit = LookUp(symbol))
        return unit;
    // The unit at the remembered place no longer has the symbol: the catalogue changed.
    if (known) {
        BuildUnitDict();
        // One retry is enough, since the positions are fresh now. If the symbol has left the
        // catalogue, the rebuilt dictionary no longer lists it and the result is null.
        return LookUp(symbol);
    }
    return nullptr;
}

bool TWClass_GUnitSystem::ExistsSymbol(const QString& symbol) const
{
    return FindUnit(symbol) != nullptr;
}

// On false the caller's ruleExpression keeps its former content.
bool TWClass_GUnitSystem::ExistsRule(const QString& symbol, QString& ruleExpression) const
{
    const TWClass_GUnitSystem_Unit* unit = FindUnit(symbol);
    if (!unit)
        return false;
    ruleExpression = unit->Expression();
    return true;
}

// Appends without clearing, unlike GetUnitsGroupUnitList. The matches come per language: a unit
// whose symbol reads the same in all 11 languages adds 33 entries.
void TWClass_GUnitSystem::FindUnits(const QString& searchString, QStringList& list) const
{
    ForEachUnitSymbol([&](const TUnitPlace&, const TWClass_GUnitSystem_UnitsGroup& group,
                          const TWClass_GUnitSystem_Unit& unit, const QString& symbol) {
        if (!symbol.contains(searchString, Qt::CaseSensitive))
            return;
        list.append(group.GetUserClassName());
        list.append(unit.GetUserClassName());
        list.append(symbol);
    });
}

TWClass_GUnitSystem_UnitsGroup* TWClass_GUnitSystem::GetUnitsGroup(const QString& unitSymbol) const
{
    const TWClass_GUnitSystem_Unit* unit = FindUnit(unitSymbol);
    if (!unit)
        return nullptr;
    // Walks up from the unit to the enclosing group, so no position is needed. The static cast
    // relies on GetParentClass having been asked for exactly this class.
    TW_Borlex* group = unit->GetParentClass(TWClass_GUnitSystem_UnitsGroup::StaticClass());
    return static_cast<TWClass_GUnitSystem_UnitsGroup*>(group);
}

QString TWClass_GUnitSystem::GetUnitsGroupName(const QString& unitSymbol) const
{
    const TWClass_GUnitSystem_UnitsGroup* group = GetUnitsGroup(unitSymbol);
    return group ? group->GetUserClassName() : QString();
}

void TWClass_GUnitSystem::GetUnitsGroupUnitList(const QString& unitSymbol, QStringList& list) const
{
    list.clear();
    if (const TWClass_GUnitSystem_UnitsGroup* group = GetUnitsGroup(unitSymbol))
        group->GetSymbolsAsList(list);
}

QString TWClass_GUnitSystem::GetUnitSymbolLongname(const QString& symbol,
                                                   TResourceLanguage translateLanguage) const
{
    const TWClass_GUnitSystem_Unit* unit = FindUnit(symbol);
    return unit ? unit->SymbolLongName(translateLanguage) : QString();
}

QString TWClass_GUnitSystem::GetUnitSymbolShortname(const QString& symbol,
                                                    TResourceLanguage translateLanguage) const
{
    const TWClass_GUnitSystem_Unit* unit = FindUnit(symbol);
    return unit ? unit->SymbolShortName(translateLanguage) : QString();
}

QString TWClass_GUnitSystem::GetUnitSymbolLongname(const QString& symbol, int32_t translationType) const
{
    return GetUnitSymbolLongname(symbol, TranslationTypeResourceLanguage(translationType));
}

QString TWClass_GUnitSystem::GetUnitSymbolShortname(const QString& symbol, int32_t translationType) const
{
    return GetUnitSymbolShortname(symbol, TranslationTypeResourceLanguage(translationType));
}

bool TWClass_GUnitSystem::GetConversion(const QString& fromExpression, const QString& toExpression,
                                        std::unique_ptr<TAffineConstant>& conversion) const
{
    // The protocol is dropped on return; call GetConversionFactor when the reason for a failure is
    // needed.
    TUnitConversionProtocol protocol;
    return GetUnitConversion(*this, fromExpression, toExpression, protocol, conversion);
}

std::unique_ptr<TAffineConstant> TWClass_GUnitSystem::GetConversionFactor(const QString& sourceUnit,
                                                                          const QString& destinationUnit,
                                                                          TUnitConversionProtocol& protocol,
                                                                          bool& factorFounded) const
{
    // Set first, so that the early return for an empty text also reports false. That return leaves
    // the protocol as the caller passed it.
    factorFounded = false;
    std::unique_ptr<TAffineConstant> conversion;
    if (sourceUnit.isEmpty() || destinationUnit.isEmpty())
        return conversion;
    // True has to come with a conversion object, because the code below and Convert dereference it
    // without a further test.
    factorFounded = GetUnitConversion(*this, sourceUnit, destinationUnit, protocol, conversion);
    // Expanding both sides to base units may leave a factor a rounding step away from 1; a unit
    // converts into itself exactly.
    if (factorFounded && sourceUnit == destinationUnit) {
        conversion->SetOffset(0.0);
        conversion->SetFactor(1.0);
    }
    return conversion;
}

bool TWClass_GUnitSystem::Convert(const QString& sourceUnit, const QString& destinationUnit,
                                  double& targetValue, double sourceValue) const
{
    TUnitConversionProtocol protocol;
    bool found = false;
    const std::unique_ptr<TAffineConstant> conversion =
        GetConversionFactor(sourceUnit, destinationUnit, protocol, found);
    if (!found)
        return false;
    // Written only after success, which keeps targetValue unchanged on failure. The offset is
    // added before scaling: with offset 10 and factor 2, a source value of 5 gives 30, not 20.
    targetValue = conversion->Transform(sourceValue);
    return true;
}

bool TWClass_GUnitSystem::Convert(const QString& sourceUnit, const QString& destinationUnit,
                                  QString& targetValue, const QString& sourceValue) const
{
    // Seeding from the old target text lets a failed conversion keep its number, though not its
    // spelling: "2,5" comes back as "2.5", and an unreadable text becomes zero.
    double target = Ext_StrToFloatOrZero(targetValue);
    const bool converted = Convert(sourceUnit, destinationUnit, target, Ext_StrToFloatOrZero(sourceValue));
    targetValue = Ext_FloatToStrGeneralDot(target);
    return converted;
}

bool TWClass_GUnitSystem::IsConvertable(const QString& sourceUnit, const QString& destinationUnit) const
{
    return UnitsAreConvertible(*this, sourceUnit, destinationUnit);
}

void TWClass_GUnitSystem::BuildUnitTree(TWClass_BorlexTree& tree) const
{
    const TWClass_GUnitSystem_UnitsGroups* groups = GetUnitGroups();
    if (!groups)
        return;
    for (qsizetype g = 0; g < groups->GroupCount(); ++g) {
        TWClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        if (!group)
            continue;
        // A group gets its node even when it holds no units; the loop condition below covers a
        // missing unit list. The nodes receive raw pointers to catalogue objects, so the catalogue
        // has to outlive their use.
        TWClass_BorlexTreeNode* groupNode = tree.AddNameNode(nullptr, group->GetUserClassName(), group, 509);
        const TWClass_GUnitSystem_Units* units = group->Units();
        for (qsizetype u = 0; units && u < units->UnitCount(); ++u) {
            if (TWClass_GUnitSystem_Unit* unit = units->Unit(u))
                tree.AddNameDescriptorNode(groupNode, unit->GetUserClassName(), unit, 205,
                                           unit->SymbolShortName());
        }
    }
}

// Sorting moves units without rebuilding the dictionary here. A look-up that lands on the wrong
// unit afterwards is noticed in LookUp, and FindUnit then rebuilds.
void TWClass_GUnitSystem::DoSort()
{
    TWClass_GUnitSystem_UnitsGroups* groups = GetUnitGroups();
    if (!groups)
        return;
    groups->SortUp(false);
    for (qsizetype g = 0; g < groups->GroupCount(); ++g) {
        const TWClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        if (TWClass_GUnitSystem_Units* units = group ? group->Units() : nullptr)
            units->SortUnits();
    }
}

void TWClass_GUnitSystem::Test_Units() const
{
    Test_UnitsToFile(QDir(QCoreApplication::applicationDirPath()).filePath(u"UnitsTest.csv"_s));
}

void TWClass_GUnitSystem::Test_UnitsToFile(const QString& fileName) const
{
    QString text;
    const TWClass_GUnitSystem_UnitsGroups* groups = GetUnitGroups();
    for (qsizetype g = 0; groups && g < groups->GroupCount(); ++g) {
        const TWClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        const TWClass_GUnitSystem_Units* units = group ? group->Units() : nullptr;
        if (!units)
            continue;
        const QString groupName = group->GetUserClassName();
        // A lone unit has no partner to convert to, so it gets a line of its own with the last
        // three fields empty.
        if (units->UnitCount() == 1) {
            if (const TWClass_GUnitSystem_Unit* unit = units->Unit(0))
                text += groupName + u';' + unit->SymbolShortName() + u';' + unit->Expression() + u";;;\n"_s;
            continue;
        }
        // Both directions are listed because each is a conversion of its own: three units give 3 *
        // 2 = 6 lines.
        for (qsizetype a = 0; a < units->UnitCount(); ++a) {
            for (qsizetype b = 0; b < units->UnitCount(); ++b) {
                const TWClass_GUnitSystem_Unit* first = units->Unit(a);
                const TWClass_GUnitSystem_Unit* second = units->Unit(b);
                if (a == b || !first || !second)
                    continue;
                text += groupName + u';' + first->SymbolShortName() + u';' + first->Expression() + u';' +
                        second->SymbolShortName() + u';' + second->Expression() + u';';
                double value = 0.0;
                bool converted = false;
                // A listing of what works: a rule that leads back to its own unit is one more
                // failure to show, not a reason to stop.
                try {
                    converted = Convert(first->SymbolShortName(), second->SymbolShortName(), value, 1.0);
                } catch (const EBorlexError&) {
                    converted = false;
                }
                // Completes the line begun before the conversion, on success and failure alike, so
                // each pair stays on one line.
                text += (converted ? Ext_FloatToStrLocal(value) : u"FAILED"_s) + u'\n';
            }
        }
    }
    // The text is complete before the file is touched; an exception not caught above leaves an
    // earlier listing in place.
    TSafeFileWriter::WriteFile(fileName, text.toUtf8());
}

TWClass_GUnitSystem* UnitConversionSystem()
{
    // The pointer is borrowed. Loading or freeing the system destroys the object behind it, so
    // fetch it again instead of storing it.
    return TWGUnitSystemDetail::ProcessUnitSystem().get();
}

void LoadUnitConversionSystem(const QString& systemLibraryFolder)
{
    std::unique_ptr<TWClass_GUnitSystem>& system = TWGUnitSystemDetail::ProcessUnitSystem();
    // The previous system is destroyed here, before the file is even looked for, so a missing file
    // does not bring the old catalogue back.
    system = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    const QString fileName =
        Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(UnitConversionFileName));
    if (fileName.isEmpty())
        return;
    // Loaded into a system of its own, so that a file that fails leaves an empty system, never a
    // half-loaded one.
    std::unique_ptr<TWClass_GUnitSystem> loaded = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    // If this raises, the local object is discarded and the empty system assigned above stays in
    // place.
    loaded->LoadBorlexClassFromFile(fileName, true);
    system = std::move(loaded);
}

// Without a loaded system this does nothing, and a later load can fill the pointer again.
void FreeUnitConversionSystem()
{
    TWGUnitSystemDetail::ProcessUnitSystem().reset();
}
