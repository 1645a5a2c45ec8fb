// Build tool: compiles the readable unit catalogue (syslib/units/borlexunitconversion.tsv) into the
// conversion system's file "BORLEXUNITCONVERSION.SYS".
//
//   borlex_units_compile <catalogue.tsv> <output.SYS>
//
// The catalogue is checked before anything is written: every row well-formed, every symbol
// unique, every unit convertible into the first unit of its type (so a rule that names an unknown
// unit, mixes up dimensions or leads back to its own unit stops the build).

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TUnitConversionProtocol.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_Unit.h"
#include "foundation/units/TW_GUnitSystem_Units.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"
#include "foundation/units/UnitConversion.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BorlexUnitsCompileDetail {

// Turns a tab-separated catalogue into a unit system, checks the system as a whole and saves it.
// CatalogueReader carries state from line to line: the first content line fixes the language
// columns, a type row opens a group, and the unit rows after it go into that group, so the order
// of rows matters. It also remembers the line of each symbol, which lets CheckConversions report a
// failed conversion at its place in the catalogue. Failures are thrown up to main, which saves
// last, so a failed check leaves the output untouched.
struct LanguageColumn
{
    // Compared whole and with case: a header cell "DEU" matches, "deu" is an unknown column.
    const char16_t* Header;
    TResourceLanguage Language;
};

// A catalogue may use a subset of these columns in another order, since the reader keeps the order
// of its header. A further language needs an entry here before a header may name it.
constexpr LanguageColumn LanguageColumns[] = {
    {u"DEU", gstr_german},  {u"ENG", gstr_english}, {u"NLD", gstr_dutch},     {u"FRA", gstr_france},
    {u"RUS", gstr_russian}, {u"ITA", gstr_italian}, {u"PRT", gstr_portugese}, {u"TUR", gstr_turkish},
    {u"SPA", gstr_spanish}, {u"POL", gstr_polish},  {u"SWE", gstr_swedish},
};

// Also the index of the first language cell: with two languages a full row has 3 + 2 = 5 cells.
constexpr int FixedColumns = 3; // kind, symbol, rule

// Takes line numbers counted from 1 and never returns, so callers need no else branch. The message
// is put in last, so a "%1" inside it stays as it is.
[[noreturn]] void Fail(int lineNumber, const QString& message)
{
    throw EBorlexError::CreateStr(u"line %1: %2"_s.arg(lineNumber).arg(message));
}

// Serves one ReadFile call. The languages stay set afterwards, so the header of a second file
// would be taken for a row and rejected as an unknown kind.
class CatalogueReader
{
public:
    // Only a reference is kept, so the system must outlive the reader.
    explicit CatalogueReader(TWClass_GUnitSystem& system) : FSystem(system) {}

    void ReadFile(const QString& fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EBorlexError::CreateStr(u"cannot read %1"_s.arg(fileName));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // Without this a file with CRLF line ends would fail, as the last header cell would be
            // "SWE\r" rather than "SWE".
            if (line.endsWith(u'\r'))
                line.chop(1);
            // Lines of blanks or tabs alone are skipped too, but "#" counts only as the very first
            // character. Skipped lines still advance i, so reported numbers match the file.
            if (line.trimmed().isEmpty() || line.startsWith(u'#'))
                continue;
            if (FLanguages.empty())
                ReadHeader(line, i + 1);
            else
                ReadRow(line, i + 1);
        }
        if (FLanguages.empty())
            throw EBorlexError::CreateStr(u"%1 has no header line"_s.arg(fileName));
        // A type is checked for units when the next type row arrives. The last type has no
        // successor, so it is checked here.
        if (FUnits && FUnits->UnitCount() == 0)
            Fail(FTypeLine, u"unit type without units"_s);
    }

    const QHash<QString, int>& SymbolLines() const { return FSymbolLines; }

private:
    void ReadHeader(const QString& line, int lineNumber)
    {
        const QStringList cells = line.split(u'\t');
        if (cells.size() <= FixedColumns || cells[0] != u"kind"_s || cells[1] != u"symbol"_s ||
            cells[2] != u"rule"_s)
            Fail(lineNumber, u"the header must be kind, symbol, rule and the language columns"_s);
        for (int c = FixedColumns; c < cells.size(); ++c) {
            bool known = false;
            for (const LanguageColumn& column : LanguageColumns) {
                if (cells[c] == QString::fromUtf16(column.Header)) {
                    // Entry k belongs to cell 3 + k: a header ending in ENG, DEU gives English,
                    // then German, and SetNames pairs the names in that order.
                    FLanguages.push_back(column.Language);
                    known = true;
                }
            }
            if (!known)
                Fail(lineNumber, u"unknown language column \"%1\""_s.arg(cells[c]));
        }
    }

    void ReadRow(const QString& line, int lineNumber)
    {
        QStringList cells = line.split(u'\t');
        if (cells.size() > FixedColumns + static_cast<int>(FLanguages.size()))
            Fail(lineNumber, u"more cells than the header has columns"_s);
        // Rows may leave out trailing cells. Padding makes the indexes below valid, and it must be
        // finished before references into the list are taken, as appending can move the cells.
        while (cells.size() < FixedColumns + static_cast<int>(FLanguages.size()))
            cells.append(QString());
        for (const QString& cell : cells) {
            // Symbols are compared exactly, so a stray blank would turn a duplicate into a
            // seemingly new symbol.
            if (cell != cell.trimmed())
                Fail(lineNumber, u"blanks around \"%1\""_s.arg(cell));
        }
        const QString& kind = cells[0];
        const QString& symbol = cells[1];
        const QString& rule = cells[2];
        const QStringList names = cells.mid(FixedColumns);
        // Single languages may be missing, one name is enough.
        if (names.join(QString()).isEmpty())
            Fail(lineNumber, u"no name in any language"_s);

        if (kind == u"type"_s) {
            if (!symbol.isEmpty() || !rule.isEmpty())
                Fail(lineNumber, u"a unit type has no symbol and no rule"_s);
            // This concerns the type before the current row, hence FTypeLine and not lineNumber.
            if (FUnits && FUnits->UnitCount() == 0)
                Fail(FTypeLine, u"unit type without units"_s);
            auto* group = FSystem.GetUnitGroups()->AddClassToCollection<TWClass_GUnitSystem_UnitsGroup>();
            SetNames(*group->NameLocalizeStrings(), names);
            FUnits = group->Units();
            FTypeLine = lineNumber;
        } else if (kind == u"unit"_s) {
            if (!FUnits)
                Fail(lineNumber, u"a unit before the first unit type"_s);
            if (symbol.isEmpty() || rule.isEmpty())
                Fail(lineNumber, u"a unit needs a symbol and a rule"_s);
            if (FSymbolLines.contains(symbol))
                Fail(lineNumber, u"the symbol \"%1\" is already used in line %2"_s.arg(symbol).arg(
                                     FSymbolLines.value(symbol)));
            FSymbolLines.insert(symbol, lineNumber);
            auto* unit = FUnits->AddClassToCollection<TWClass_GUnitSystem_Unit>();
            // The symbol is stored under German whatever columns the header has. CheckConversions
            // reads it back under the same language, so both places must change together.
            unit->SymbolLocalizeStrings()->SetString(gstr_german, symbol);
            SetNames(*unit->NameLocalizeStrings(), names);
            unit->SetExpression(rule);
        } else {
            Fail(lineNumber, u"unknown kind \"%1\" (type or unit)"_s.arg(kind));
        }
    }

    void SetNames(TWClass_LocalizeStrings& strings, const QStringList& names) const
    {
        for (size_t i = 0; i < FLanguages.size(); ++i)
            strings.SetString(FLanguages[i], names[static_cast<int>(i)]);
    }

    TWClass_GUnitSystem& FSystem;
    // Languages in header order; being empty also means that the header has not been read yet.
    std::vector<TResourceLanguage> FLanguages;
    // Units of the type opened last, null before the first type row; the reader does not delete
    // it.
    TWClass_GUnitSystem_Units* FUnits = nullptr;
    int FTypeLine = 0;
    QHash<QString, int> FSymbolLines;
};

// Every unit must convert into the first unit of its type, and back.
void CheckConversions(const TWClass_GUnitSystem& system, const QHash<QString, int>& symbolLines)
{
    const TWClass_GUnitSystem_UnitsGroups* groups = system.GetUnitGroups();
    for (qsizetype g = 0; g < groups->GroupCount(); ++g) {
        const TWClass_GUnitSystem_Units* units = groups->Group(g)->Units();
        // Needs at least one unit in each group, which the reader has ensured by rejecting types
        // without units.
        const QString first = units->Unit(0)->SymbolShortName(gstr_german);
        for (qsizetype u = 1; u < units->UnitCount(); ++u) {
            const QString symbol = units->Unit(u)->SymbolShortName(gstr_german);
            // Both directions are tried for each further unit, so a type with 4 units takes 3 * 2
            // = 6 conversions.
            for (const auto& [from, to] : {std::pair(symbol, first), std::pair(first, symbol)}) {
                TUnitConversionProtocol protocol;
                std::unique_ptr<TAffineConstant> conversion;
                try {
                    if (GetUnitConversion(system, from, to, protocol, conversion))
                        continue;
                } catch (const std::exception& e) {
                    Fail(symbolLines.value(symbol), QString::fromUtf8(e.what()));
                }
                // Reached when the conversion reports false. It stands outside the try block so
                // that its own exception is not caught there and given a second line prefix. The
                // line is that of the further unit in both directions.
                Fail(symbolLines.value(symbol),
                     u"\"%1\" does not convert into \"%2\": %3"_s.arg(from, to, protocol.Reason));
            }
        }
    }
}

} // namespace BorlexUnitsCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexUnitsCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_units_compile <catalogue.tsv> <output.SYS>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        // Units are kept sorted by their names in the user language; the file is written in the
        // English order, so that loading it with English texts changes nothing.
        SetUserLanguageValue(gstr_english);

        std::unique_ptr<TWClass_GUnitSystem> system = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
        CatalogueReader reader(*system);
        reader.ReadFile(QString::fromLocal8Bit(argv[1]));
        system->BuildUnitDict();
        TTW_ValidInfo validInfo;
        // InvalidClass can be null, in which case the message carries an empty name.
        if (!system->CheckClassValid(validInfo, true))
            throw EBorlexError::CreateStr(u"invalid unit \"%1\""_s.arg(
                validInfo.InvalidClass ? validInfo.InvalidClass->GetUserClassName() : QString()));
        CheckConversions(*system, reader.SymbolLines());

        const TWClass_GUnitSystem_UnitsGroups* groups = system->GetUnitGroups();
        qsizetype unitCount = 0;
        for (qsizetype g = 0; g < groups->GroupCount(); ++g) {
            // Sorting follows the language set above and comes before the save, so the file holds
            // the sorted order.
            groups->Group(g)->Units()->SortUnits();
            unitCount += groups->Group(g)->Units()->UnitCount();
        }
        system->SaveBorlexClassToFile(QString::fromLocal8Bit(argv[2]));
        std::printf("borlex_units_compile: %lld unit types, %lld units\n",
                    static_cast<long long>(groups->GroupCount()), static_cast<long long>(unitCount));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_units_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
