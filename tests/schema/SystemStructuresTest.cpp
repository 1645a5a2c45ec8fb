/*
 * Checks the built-in system table structures against fixed expectations. Most tests build a fresh
 * set of structures with Build, look up a table by its descriptor and compare its description or
 * field definitions with literals; the order test compares them with the raw rows from
 * SystemFieldDefs instead. Display names and long names depend on the user language and the text
 * table, which are process-wide state. The language test therefore changes both only under scope
 * objects and depends on a strict order: build, change the texts, switch the language, then notify
 * the structures.
 */
#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_SystemStructureTables.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace SystemStructuresTest {

// The caller owns the new root, so a test that changes names in it leaves the shared instance
// returned by SystemStructures() alone.
std::unique_ptr<TWClass_SystemStructures> Build()
{
    return TW_Borlex::CreateRoot<TWClass_SystemStructures>();
}

// An unknown table gives null here, so callers check the result before use where a miss is
// possible. The field definition belongs to the structures and must not outlive the system passed
// in.
TWClass_FieldDef* Field(const TWClass_SystemStructures& system, const QString& descriptor,
                        const QString& name)
{
    const TWClass_TableStructure* structure = system.GetSystemStructure(descriptor);
    return structure ? structure->FieldDefs()->FindFieldDef(name) : nullptr;
}

// Adds up the fields of every table, so it can be compared with one total such as 412.
int FieldCount(const TWClass_TableStructures& structures)
{
    int count = 0;
    for (qsizetype i = 0; i < structures.Count(); ++i)
        count += static_cast<int>(structures.Structure(i)->FieldDefs()->Count());
    return count;
}

// Restores the user language after a test that switches it.
class TUserLanguageScope
{
public:
    // The language is read at construction, so the scope has to be declared before the first
    // SetUserLanguageValue of a test.
    TUserLanguageScope() : FLanguage(UserLanguage()) {}
    // Runs as well when a failed ASSERT leaves the test early, so later tests do not inherit the
    // switched language.
    ~TUserLanguageScope() { SetUserLanguageValue(FLanguage); }
    // A copy would restore the language a second time, at a moment nobody chose.
    TUserLanguageScope(const TUserLanguageScope&) = delete;
    TUserLanguageScope& operator=(const TUserLanguageScope&) = delete;

private:
    TResourceLanguage FLanguage;
};

// Ties the built structures to the raw rows: the tables must appear in row order, and joining
// their fields must give back the row list one for one.
TEST(SystemStructures, BuildsEveryTableAndFieldInOrder)
{
    const auto system = Build();
    const TWClass_TableStructures& structures = *system->TableStructures();
    // Stops here on a wrong count, because the fixed index 77 below is the last of 78 tables.
    ASSERT_EQ(structures.Count(), 78);
    EXPECT_EQ(FieldCount(structures), 412);
    EXPECT_EQ(structures.Structure(0)->Description()->Tab_Desc(), u"ADCALIAS"_s);
    EXPECT_EQ(structures.Structure(77)->Description()->Tab_Desc(), u"MESREGEXT"_s);
    // Every structure holds exactly its own rows, in the rows' order.
    qsizetype row = 0;
    // The row index is not reset between tables: field 0 of the second table must match the row
    // right after the last field of the first.
    const auto fieldRows = SystemFieldDefs();
    for (qsizetype i = 0; i < structures.Count(); ++i) {
        const TWClass_TableStructure* structure = structures.Structure(i);
        const TWClass_FieldDefs* fields = structure->FieldDefs();
        for (qsizetype f = 0; f < fields->Count(); ++f, ++row) {
            // Guards the two reads of fieldRows below; with more fields than rows the test ends
            // here instead of reading past the end.
            ASSERT_LT(row, static_cast<qsizetype>(fieldRows.size()));
            EXPECT_EQ(QString::fromUtf16(fieldRows[row].TAB_DESC), structure->Description()->Tab_Desc());
            EXPECT_EQ(QString::fromUtf16(fieldRows[row].FIELD_NAME), fields->FieldDef(f)->Field_Name());
        }
    }
    EXPECT_EQ(row, 412);
}

// The descriptor may come in any case, but it must match as a whole: "locreg" finds LOCREG, while
// LOCREGX and an empty descriptor find nothing.
TEST(SystemStructures, LookupIgnoresCase)
{
    const auto system = Build();
    struct Case
    {
        QString Descriptor;
        QString Found; // empty: none
    };
    const Case cases[] = {
        {u"locreg"_s, u"LOCREG"_s},
        {u"LocStrs"_s, u"LOCSTRS"_s},
        {u"$%PARAMETERLINKLONG"_s, QString()}, // a field name, not a table
        {u"LOCREGX"_s, QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        const TWClass_TableStructure* structure = system->GetSystemStructure(c.Descriptor);
        // A miss becomes an empty text, so hits and misses go through the same comparison with
        // Found.
        const QString found = structure ? structure->Description()->Tab_Desc() : QString();
        EXPECT_EQ(found, c.Found) << c.Descriptor.toStdString();
    }
}

TEST(SystemStructures, FieldsKeepTheirStoredValues)
{
    const auto system = Build();
    // The cases fill these members by position, so a new member has to be added to each row at the
    // same place. An empty pair of braces expects an empty text.
    struct Case
    {
        QString Table;
        QString Name;
        QString Type;
        int Length;
        int Decimals;
        int Counter;
        uint32_t Options;
        QString Dictionary;
        QString Format;
        uint16_t LongText;
    };
    const Case cases[] = {
        // Field lengths and decimals outside the usual ranges are not corrected.
        {u"COMPLISTFIELD"_s, u"CLF_LONG"_s, u"C"_s, 255, 0, 1, 16384, {}, {}, 1087},
        {u"REGRPAIR"_s, u"CORRCOEF"_s, u"N"_s, 2, 8, 5, 16384, {}, u"2.8"_s, 8543},
        {u"REGRPAIR"_s, u"FITVALUE"_s, u"N"_s, 2, 8, 8, 16384, {}, u"2.8"_s, 8546},
        {u"REGRPAIR"_s, u"FITCURVE"_s, u"C"_s, 4, 0, 4, 1179712, u"%IMDRGFT"_s, {}, 8554},
        {u"REGRPAIR"_s, u"MACROPAR"_s, u"C"_s, 50, 0, 3, 0, u"@BTNMACRO"_s, {}, 3050},
        {u"REGRPAIR"_s, u"REGRID"_s, u"N"_s, 4, 0, 1, 16384, {}, {}, 0},
        {u"DATRELAT"_s, u"DAT_TYPE"_s, u"C"_s, 3, 0, 0, 0, {}, {}, 6420},
        {u"DATRELAT"_s, u"BORLEXGUID"_s, u"C"_s, 38, 0, 0, 0, {}, {}, 6420},
        {u"LOCREG"_s, u"INVID"_s, u"C"_s, 16, 0, 4, 3, {}, {}, 2524},
        {u"LOCREG"_s, u"XCOORD"_s, u"N"_s, 20, 4, 6, 0, {}, u"20.4"_s, 2517},
        {u"LOCVARS"_s, u"VAR_OPT"_s, u"C"_s, 15, 0, 3, 0, u"%IMDVTY"_s, u"5"_s, 2854},
        {u"PESKGT"_s, u"DEPTH"_s, u"N"_s, 20, 4, 3, 0, {}, u".2"_s, 2791},
        {u"GRAINAREOMETER"_s, u"GAr_Time"_s, u"S"_s, 20, 10, 1, 0, {}, {}, 1945},
        {u"GRAINAREOMETER"_s, u"GAr_RKorr"_s, u"N"_s, 10, 4, 5, 542720, {}, u"10.4"_s, 8687},
        {u"GRAINCONFIDENTRANGE"_s, u"GCIR_NameShort"_s, u"C"_s, 20, 0, 4, 32, {}, {}, 5338},
        {u"GRAINCONFAREOMETERDEFAULTTIME"_s,
         u"GCADT_DateTimeValue"_s,
         u"N"_s,
         20,
         10,
         5,
         0,
         {},
         u"20.10"_s,
         0},
        {u"MESIMPORTPARAMETERLINK"_s, u"$%PARAMETERLINKSOURCE"_s, u"C"_s, 255, 0, 3, 0, {}, u"15"_s, 3141},
        {u"ADCDATA"_s, u"ADC_DATA"_s, u"B"_s, 0, 0, 10, 0, {}, {}, 3812},
        {u"LDMVAL"_s, u"MESCOMMENT"_s, u"M"_s, 0, 0, 11, 0, {}, {}, 6802},
        {u"LOCSTRS"_s, u"FIELD_LONG"_s, u"C"_s, 140, 0, 8, 0, {}, u"20"_s, 2051},
    };
    for (const Case& c : cases) {
        // Each failure names its field as table and name, for example REGRPAIR.CORRCOEF.
        SCOPED_TRACE(QString(c.Table + u'.' + c.Name).toStdString());
        const TWClass_FieldDef* field = Field(*system, c.Table, c.Name);
        // Field may return null, and the checks below dereference the pointer.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Field_Type(), c.Type);
        EXPECT_EQ(field->Field_Len(), c.Length);
        EXPECT_EQ(field->Field_Dec(), c.Decimals);
        EXPECT_EQ(field->Field_Cnt(), c.Counter);
        EXPECT_EQ(field->Field_Opt(), c.Options);
        EXPECT_EQ(field->Field_Dic(), c.Dictionary);
        EXPECT_EQ(field->Field_Fmt(), c.Format);
        // The expected text is resolved from the same text number, so this checks that the field
        // is tied to the right number in whatever language is set.
        EXPECT_EQ(field->Field_Long(), LocalizedString(c.LongText));
        // Asks for English explicitly, so this check does not depend on the current user language.
        EXPECT_EQ(field->Field_LongLocalizeStrings()->GetString(gstr_english),
                  ResourceStringInLanguage(c.LongText, gstr_english));
    }
    // This field has text number 0, which stands for no text and leaves the long name empty.
    EXPECT_TRUE(
        Field(*system, u"GRAINCONFAREOMETERDEFAULTTIME"_s, u"GCADT_DateTimeValue"_s)->Field_Long().isEmpty());
    // Text 6420 is compared with its wording here, since the loop above would also pass if both
    // sides were empty.
    EXPECT_EQ(Field(*system, u"DATRELAT"_s, u"DAT_TYPE"_s)->Field_Long(), u"Data type"_s);
}

// Counters are not renumbered by position: EXPW1GD holds 5 twice and ends with 8 before 7,
// GRAINCONFIDENTRANGE starts at 4, and DATRELAT ends with two zeros. Comparing whole vectors also
// fixes the number of fields in each table.
TEST(SystemStructures, CountersStayAsStored)
{
    const auto system = Build();
    struct Case
    {
        QString Table;
        std::vector<int> Counters;
    };
    const Case cases[] = {
        {u"EXPW1GD"_s, {1, 2, 3, 5, 5, 6, 8, 7}}, {u"DATRELAT"_s, {1, 2, 3, 4, 5, 0, 0}},
        {u"GRAINCONFIDENTRANGE"_s, {4, 1, 2, 3}}, {u"LOCREGSYSEXTSTR"_s, {0}},
        {u"MESREG"_s, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        // Each table in the cases must exist, because the lookup result is dereferenced at once.
        const TWClass_FieldDefs* fields = system->GetSystemStructure(c.Table)->FieldDefs();
        std::vector<int> counters;
        for (qsizetype i = 0; i < fields->Count(); ++i)
            counters.push_back(fields->FieldDef(i)->Field_Cnt());
        EXPECT_EQ(counters, c.Counters) << c.Table.toStdString();
    }
}

// A display name can be shared by two tables, can be the same in both languages, or can be empty,
// as for LOCSTRS and BORLEXCL.
TEST(SystemStructures, DisplayNames)
{
    const auto system = Build();
    struct Case
    {
        QString Table;
        QString Name;
        QString German; // the German per-language text
    };
    const Case cases[] = {
        {u"LOCREG"_s, u"Object registration"_s, u"Objektregistrierung"_s},
        {u"LOCREGSYSEXTSTR"_s, u"Object registration"_s, u"Objektregistrierung"_s},
        {u"DICTABLE"_s, u"Wörterbuch"_s, u"Wörterbuch"_s},
        {u"ADCALIAS"_s, u"Additional Document Aliasnames"_s, u"Additional Document Aliasnames"_s},
        {u"LOCSTRS"_s, {}, {}},
        {u"BORLEXCL"_s, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table.toStdString());
        const TWClass_TableDescription* description = system->GetSystemStructure(c.Table)->Description();
        // The default name and the German text are separate values: for LOCREG the first is
        // "Object registration" while the second is "Objektregistrierung".
        EXPECT_EQ(description->DisplayNameCLDefault(), c.Name);
        EXPECT_EQ(description->DisplayName_LocalizeStrings()->GetString(gstr_german), c.German);
        EXPECT_EQ(description->Tab_Type(), 0);
        EXPECT_EQ(description->Tab_Opt(), 0u);
    }
    EXPECT_EQ(system->GetSystemStructure(u"LOCREG"_s)
                  ->Description()
                  ->DisplayName_LocalizeStrings()
                  ->GetString(gstr_english),
              u"Object registration"_s);
}

// Every column with a text number gets a long name: a field without one is refused when another
// connection reads the object types back from the database.
TEST(SystemStructures, EveryNumberedFieldHasALongName)
{
    // Reads the raw rows directly, so no structures need to be built for this check.
    for (const TSysFldDef& field : SystemFieldDefs()) {
        // Number 0 means that the column has no text, so an empty long name is right for it.
        if (field.FIELD_ResID == 0)
            continue;
        EXPECT_FALSE(LocalizedString(field.FIELD_ResID).isEmpty())
            << QString::fromUtf16(field.TAB_DESC).toStdString() << "."
            << QString::fromUtf16(field.FIELD_NAME).toStdString() << " text " << field.FIELD_ResID;
    }
}

// Copying must not add the source's tables to ones the copy already has; a doubled copy would show
// 156 tables and 824 fields.
TEST(SystemStructures, CopyDoesNotDuplicateTables)
{
    const auto system = Build();
    const std::unique_ptr<TW_Borlex> copy = system->CreateCopy();
    // CreateCopy returns the base type. The cast relies on the copy having the class of its
    // source, and the unique_ptr keeps ownership.
    const auto* copied = static_cast<const TWClass_SystemStructures*>(copy.get());
    EXPECT_EQ(copied->TableStructures()->Count(), 78);
    EXPECT_EQ(FieldCount(*copied->TableStructures()), 412);
}

// Names that come from text numbers follow the new language after LanguageChanged, while literal
// names and the stored per-language texts stay as they were.
TEST(SystemStructures, LanguageChangedRenamesFromTextNumbers)
{
    // Declared first and so destroyed last: the language comes back only after the structures and
    // the replaced texts are gone.
    TUserLanguageScope language;
    // The texts exist in every language while the structures are built.
    TTextTableScope texts(
        {{2527, u"Object registration"_s}, {3798, u"Object ID"_s}, {3669, u"Descriptor"_s}});
    // Must come before the German texts are put in, so that the per-language strings pick up the
    // English wording that is checked further down.
    const auto system = Build();
    for (const auto& [number, german] :
         {std::pair{2527, u"Objektregistrierung"_s}, {3798, u"Objekt-ID"_s}, {3669, u"Deskriptor"_s}})
        GlobalStringResources()->FindResourceEntry(number)->SetResourceString(gstr_german, german);

    // LanguageChanged takes no language argument, so the new language has to be set before the
    // call.
    SetUserLanguageValue(gstr_german);
    system->LanguageChanged();

    const TWClass_TableDescription* locreg = system->GetSystemStructure(u"LOCREG"_s)->Description();
    EXPECT_EQ(locreg->DisplayNameCLDefault(), u"Objektregistrierung"_s);
    // The per-language texts keep what they had when the structures were built.
    EXPECT_EQ(locreg->DisplayName_LocalizeStrings()->GetString(gstr_german), u"Object registration"_s);
    // One text number can serve several tables: LOCID is renamed in both LOCREG and LNKREG.
    EXPECT_EQ(Field(*system, u"LOCREG"_s, u"LOCID"_s)->Field_Long(), u"Objekt-ID"_s);
    EXPECT_EQ(Field(*system, u"LNKREG"_s, u"LOCID"_s)->Field_Long(), u"Objekt-ID"_s);
    EXPECT_EQ(Field(*system, u"LOCSTRS"_s, u"TAB_DESC"_s)->Field_Long(), u"Deskriptor"_s);
    // Texts without a German translation fall back to English.
    EXPECT_EQ(Field(*system, u"LOCREG"_s, u"PRJ_ID"_s)->Field_Long(), LocalizedString(2126));
    // Literal names stay.
    EXPECT_EQ(system->GetSystemStructure(u"ASBBOHRL"_s)->Description()->DisplayNameCLDefault(),
              u"Ausbau Bohrloch"_s);
    EXPECT_EQ(system->GetSystemStructure(u"ADCDATA"_s)->Description()->DisplayNameCLDefault(),
              u"Additional Document Data"_s);
    // A table without a display name does not gain one through the language change.
    EXPECT_TRUE(system->GetSystemStructure(u"LOCSTRS"_s)->Description()->DisplayNameCLDefault().isEmpty());
}

// Repeated calls hand out the same object, so a change made through this reference would be seen
// by all its other users.
TEST(SystemStructures, ProcessInstance)
{
    TWClass_SystemStructures& system = SystemStructures();
    EXPECT_EQ(&system, &SystemStructures());
    // Guards the dereference in the next check.
    ASSERT_NE(system.GetSystemStructure(u"DATTABS"_s), nullptr);
    EXPECT_EQ(system.GetSystemStructure(u"DATTABS"_s)->FieldDefs()->Count(), 6);
}

} // namespace SystemStructuresTest
