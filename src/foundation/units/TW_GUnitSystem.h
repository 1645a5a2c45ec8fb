#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/units/SymbolSource.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TAffineConstant;
class TWClass_BorlexTree;
class TWClass_GUnitSystem_Unit;
class TWClass_GUnitSystem_UnitsGroup;
class TWClass_GUnitSystem_UnitsGroups;
struct TUnitConversionProtocol;

// The conversion system: the catalogue of unit types and units that fields, parameters and
// graphics refer to by symbol, and the conversion of values between units. It is the symbol source
// of the unit expressions: a symbol names a unit in any language in which it was entered, the
// first unit (in catalogue order) winning where several share one.
//
// Conversions parse both unit texts as unit expressions, so a compound unit such as kg/m^3 that is
// no symbol of its own converts too. A pair that does not convert gives false; a catalogue whose
// rules lead back to their own unit raises EBorlexError when such a unit is converted (see
// GetUnitConversion).
class TWClass_GUnitSystem : public TW_Borlex, public SymbolSource
{
    BORLEX_CLASS(TWClass_GUnitSystem)

    enum : uint8_t
    {
        UnitGroupsIdent = 1,
        VersionIdent = 2,
    };

    void InitProperties() override;
    // Creation, loading and copying end here: the symbol look-up is built again.
    void AfterComplete() override;
    void BeforeConnectFrame() override;
    // "BORLEX-UNITSYSTEM" 2.0.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses a stream of another type or of a newer version (1633, 1627).
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // "Conversion system".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 385; }

    TWClass_GUnitSystem_UnitsGroups* GetUnitGroups() const;
    uint32_t Version() const { return GetPVWord32(VersionIdent); }
    void SetVersion(uint32_t version) { SetPVWord32(VersionIdent, version); }
    // True when there is at least one unit type.
    bool HasUnitDefinitions() const;

    // Rebuilds the symbol look-up from the catalogue. Creation, loading and connecting a frame do
    // this; call it after changing units or symbols in code. A look-up never returns a unit that
    // was removed meanwhile: it checks the unit it found and rebuilds when the catalogue changed.
    void BuildUnitDict() const;

    // --- Symbols (exact, case-sensitive) ---
    TWClass_GUnitSystem_Unit* FindUnit(const QString& symbol) const;
    bool ExistsSymbol(const QString& symbol) const override;
    // True, with the unit's rule, when the symbol is known.
    bool ExistsRule(const QString& symbol, QString& ruleExpression) const override;
    // For every unit type, unit and language 1 to 11 whose symbol contains the search text
    // (case-sensitive), three lines: the unit type's name, the unit's display name, the symbol.
    void FindUnits(const QString& searchString, QStringList& list) const;
    // The unit type that holds the unit; none.
    TWClass_GUnitSystem_UnitsGroup* GetUnitsGroup(const QString& unitSymbol) const;
    // Its display name; empty.
    QString GetUnitsGroupName(const QString& unitSymbol) const;
    // Empties the list, then adds the short symbols of all units of the symbol's unit type.
    void GetUnitsGroupUnitList(const QString& unitSymbol, QStringList& list) const;
    // Long name / short symbol of the unit in the language (automatic: the user language); empty
    // for an unknown symbol.
    QString GetUnitSymbolLongname(const QString& symbol, TResourceLanguage translateLanguage) const;
    QString GetUnitSymbolShortname(const QString& symbol, TResourceLanguage translateLanguage) const;
    // The same in the resource language of a translation type.
    QString GetUnitSymbolLongname(const QString& symbol, int32_t translationType) const;
    QString GetUnitSymbolShortname(const QString& symbol, int32_t translationType) const;

    // --- Conversion ---
    // GetUnitConversion over this catalogue with a protocol of its own.
    bool GetConversion(const QString& fromExpression, const QString& toExpression,
                       std::unique_ptr<TAffineConstant>& conversion) const;
    // None and false when either text is empty or no conversion exists (the protocol says why);
    // otherwise the conversion, owned by the caller; a known unit converts into itself exactly.
    std::unique_ptr<TAffineConstant> GetConversionFactor(const QString& sourceUnit,
                                                         const QString& destinationUnit,
                                                         TUnitConversionProtocol& protocol,
                                                         bool& factorFounded) const;
    // True with targetValue = (sourceValue + offset) * factor when a conversion exists; false with
    // targetValue unchanged otherwise.
    bool Convert(const QString& sourceUnit, const QString& destinationUnit, double& targetValue,
                 double sourceValue) const;
    // The same on number texts ("," or "." as separator, an unreadable text counting as 0): the
    // target text is always rewritten in the general "." format, converted or not.
    bool Convert(const QString& sourceUnit, const QString& destinationUnit, QString& targetValue,
                 const QString& sourceValue) const;
    // UnitsAreConvertible over this catalogue.
    bool IsConvertable(const QString& sourceUnit, const QString& destinationUnit) const;

    // --- Lists and diagnostics ---
    // One node per unit type at the top of the tree (display name, image 509), below it one node
    // per unit (display name, short symbol as description, image 205); each node carries its object.
    void BuildUnitTree(TWClass_BorlexTree& tree) const;
    // Sorts the unit types, then the units of every type, ascending by sort value.
    void DoSort();
    // Writes "UnitsTest.csv" next to the program file (see Test_UnitsToFile).
    void Test_Units() const;
    // The diagnostic listing, UTF-8: for every unit type and every ordered pair of its different
    // units "type;symbol 1;rule 1;symbol 2;rule 2;" and the conversion of 1 (user number format)
    // or "FAILED"; a type with a single unit gives "type;symbol;rule;;;". Atomic.
    void Test_UnitsToFile(const QString& fileName) const;

private:
    struct TUnitPlace
    {
        qsizetype Group = -1;
        qsizetype Unit = -1;
    };
    TWClass_GUnitSystem_Unit* UnitAt(const TUnitPlace& place) const;
    TWClass_GUnitSystem_Unit* LookUp(const QString& symbol) const;
    // Every non-empty symbol of every unit in every language, in catalogue order.
    void ForEachUnitSymbol(
        const std::function<void(const TUnitPlace&, const TWClass_GUnitSystem_UnitsGroup&,
                                 const TWClass_GUnitSystem_Unit&, const QString&)>& visit) const;

    // Symbol -> position of its unit. Positions, not pointers: a catalogue edited since the last
    // rebuild can then never hand out a freed unit.
    mutable QHash<QString, TUnitPlace> FUnitDict;
};

// The conversion system's file in the system library folder.
inline constexpr char16_t UnitConversionFileName[] = u"BORLEXUNITCONVERSION.SYS";

// The process-wide conversion system; none before LoadUnitConversionSystem and after
// FreeUnitConversionSystem.
TWClass_GUnitSystem* UnitConversionSystem();
// Makes a new empty conversion system the process-wide one and loads it from
// "BORLEXUNITCONVERSION.SYS" of the folder when the file is there (the name's case does not
// matter). Without the file the system stays empty and every conversion fails. A file that does
// not load raises; the process-wide system is then empty.
void LoadUnitConversionSystem(const QString& systemLibraryFolder);
void FreeUnitConversionSystem();
