/*
 * Registers the persistent properties of an object type variable, converts its type between the
 * in-memory and the stored form, and interprets its value as a macro kind, an integer or a set of
 * table types. The conversion frames every store: BeforeTGStore packs the language into the type,
 * and AfterTGStore takes it out again through UnpackLanguage, which InitProperties also calls.
 * Between the two store hooks VarType returns the packed number, so code running then can't
 * compare it with plain types. The remaining methods only read the properties and fall back to a
 * default when nothing matches.
 */
#include "schema/objecttypes/TW_ObjectTypeVar.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectTypeVar, TW_Borlex)

namespace TWObjectTypeVarDetail {

struct CalcMacro
{
    const char16_t* Macro;
    TLocVarCalcMacroType Type;
};

// GetCalcMacroType scans this table from the top and takes the first match; a new system macro
// needs an entry here as well as an enum value.
constexpr CalcMacro CalcMacros[] = {
    {u"$%AUTOCHARID$", cmt_autocharid}, {u"$%DBUSERNAME$", cmt_dbusername}, {u"$%NOW$", cmt_now},
    {u"$%CLEAR$", cmt_clear},           {u"$%WSUSERNAME$", cmt_WUserName},
};

// The order is that of display, not of number (16 follows 29), and numbers are missing, so find a
// caption by comparing VarType, never by using the type as an index.
constexpr TObjectTypeVarTypeCaption VarTypeCaptions[] = {
    {1, u"Berechneter Parameter für Schichtdaten"},
    {2, u"Berechneter Text aus Schichtsignatur"},
    {3, u"Berechneter System-Parameter"},
    {4, u"Berechneter Parameter für Probendaten"},
    {5, u"Log: Standard-Klartext"},
    {6, u"Log: Standard-Normtext"},
    {7, u"Well: Standard-Bohrlochtext"},
    {8, u"Well: Standard-Verfüllungstext"},
    {9, u"Well: Standard-Rohretext"},
    {10, u"Well: Standard-Sondereinbautentext"},
    {11, u"Well: Standard-Filtertext"},
    {12, u"Berechneter Parameter für Rohre"},
    {13, u"Variablen für AutoBuild von GeolDesc"},
    {14, u"Log: Standard-Kodierungstext"},
    {15, u"Makros MIT Überschreiben von Datenfeldinhalten"},
    {18, u"Formeln MIT Überschreiben von Datenfeldinhalten"},
    {24, u"Makros OHNE Überschreiben von Datenfeldinhalten"},
    {25, u"Formeln OHNE Überschreiben von Datenfeldinhalten"},
    {28, u"Makros GENERELLES Überschreiben von Datenfeldinhalten"},
    {29, u"Formeln GENERELLES Überschreiben von Datenfeldinhalten"},
    {16, u"Feld-Reihenfolge im Datengitter"},
    {17, u"Maske abhängig von Datenfeldinhalten"},
    {19, u"Statuszeile im Messwerteditor für Messpunktzuordnung LOC"},
    {20, u"Statuszeile im Messwerteditor für Messpunktzuordnung FIL"},
    {21, u"Statuszeile im Messwerteditor für Messpunktzuordnung PRB"},
    {22, u"Interne Laufzeitvariable für Translate"},
    {23, u"Messprogramm für Lokation"},
    {27, u"SQL-Order für eine LOC-Tabelle"},
    {30, u"Aktion bei Feldänderung"},
};

} // namespace TWObjectTypeVarDetail

void TWClass_ObjectTypeVar::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyInt32>(PropVarType);
    InitProperty<TW_PropertyString>(PropVarValue);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
    InitProperty<TW_PropertyInt16>(PropVarLanguage);
    // Has to come last: it reads and writes VarType and VarLanguage, which must be registered by
    // then.
    UnpackLanguage();
}

void TWClass_ObjectTypeVar::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    const int32_t type = VarType();
    // Tests the whole type, so one that is already packed, such as 517, is left alone and not
    // packed twice.
    if (!IsLanguageVarType(type))
        return;
    // Type 5 in language 2 becomes 2 * 256 + 5 = 517. The mask keeps just the low byte of the
    // language, so values from 0 to 255 survive a store unchanged.
    const int32_t language = (static_cast<int32_t>(VarLanguage()) * 256) & 0xFFFF;
    SetVarType(language + type % 256);
}

void TWClass_ObjectTypeVar::AfterTGStore()
{
    TW_Borlex::AfterTGStore();
    UnpackLanguage();
}

// Splits 517 into language 2 and type 5. Call it only on a type in stored form: a plain 5 has a
// zero high byte, so a second call would reset VarLanguage to 0.
void TWClass_ObjectTypeVar::UnpackLanguage()
{
    const int32_t type = VarType();
    // The remainder strips the language before the test; other kinds keep their number and
    // VarLanguage untouched.
    if (!IsLanguageVarType(type % 256))
        return;
    SetVarLanguage(static_cast<int16_t>((type >> 8) & 0xFF));
    SetVarType(type & 0xFF);
}

bool TWClass_ObjectTypeVar::IsLanguageVarType(int32_t varType)
{
    return (varType >= 5 && varType <= 11) || varType == 14;
}

std::span<const TObjectTypeVarTypeCaption> TWClass_ObjectTypeVar::VarTypeCaptions()
{
    // The qualifier is needed because the unqualified name would mean this method. The array has
    // static storage, so the returned span stays valid.
    return TWObjectTypeVarDetail::VarTypeCaptions;
}

TWClass_LocalizeStrings* TWClass_ObjectTypeVar::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

TResourceLanguage TWClass_ObjectTypeVar::ResourceLanguage() const
{
    return TranslationTypeResourceLanguage(GetLanguageID());
}

QString TWClass_ObjectTypeVar::DisplayNameIPLocalized() const
{
    // The child may be null; the default name then stands in for the translation.
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildIPString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

QString TWClass_ObjectTypeVar::DisplayNameUILocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildUIString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

QString TWClass_ObjectTypeVar::ParameterListName() const
{
    return DisplayNameUILocalized() + u" [%"_s + Descriptor() + u']';
}

TLocVarCalcMacroType TWClass_ObjectTypeVar::GetCalcMacroType() const
{
    const QString value = VarValue();
    for (const TWObjectTypeVarDetail::CalcMacro& macro : TWObjectTypeVarDetail::CalcMacros) {
        if (Ext_SameTextAZ(value, QString::fromUtf16(macro.Macro)))
            return macro.Type;
    }
    // Any other value counts as an ordinary macro, for example "$TABLE.FIELD$".
    return cmt_macro;
}

int32_t TWClass_ObjectTypeVar::VarValueAsInteger() const
{
    return Ext_StrToIntOrZero(VarValue());
}

void TWClass_ObjectTypeVar::GetTabSetForObjectTypeVar(
    const std::function<int32_t(const QString&)>& tableTypeByDescriptorExt, TTableTypeSet& tableTypes) const
{
    // Cleared first, so a value without macros yields an empty set, not the caller's old content.
    tableTypes.reset();
    QStringList names;
    QStringList tables;
    Ext_ParseMacros(VarValue(), names, &tables, true, false, false);
    for (const QString& table : tables) {
        // Without a look-up function every table counts as unknown (0) and the set stays empty.
        const int32_t type = tableTypeByDescriptorExt ? tableTypeByDescriptorExt(table) : 0;
        // Checked before the cast, which would turn a negative type into a huge index. A table
        // named twice just sets the same entry again.
        if (type >= 1 && type <= 255)
            tableTypes.set(static_cast<size_t>(type));
    }
}
