/*
 * Checks how a table supports the editing of its records: filling dependent fields, proposing
 * sample names, presetting values before an insertion, validating imported data, marking misspelt
 * content and converting between codes and shown texts. A fake service object gives fixed answers
 * to the lookups, and a scope object installs it globally for one test and resets it afterwards.
 * Each test then builds a table from short column strings, fills records from "NAME=VALUE" text,
 * calls one of the table's edit methods and compares the result. Most groups run from arrays of
 * cases, where a row states the stored values and the expected outcome. Installing null instead of
 * the fake shows what happens when no lookup is available.
 */
#include "TW_FakeDictionaries.h"

#include "foundation/model/TBorlexEditSpellChecker.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

namespace TableEditSupportTest {

// Dictionary and map-sheet answers of a small fixed world.
class TFakeEditServices : public ITableEditSupportServices
{
public:
    // Any other dictionary name gets false, so a lookup that first asks for registration goes
    // ahead for this one name only.
    bool DictionaryIsRegistered(const QString& dictionary) const override
    {
        return Ext_SameTextAZ(dictionary, u"SHDGK5R"_s);
    }
    // One sheet east of x = 3500000; elsewhere no sheet.
    bool YIRM_GetDGK5(double y, double x, QString& sheet) const override
    {
        // Success is reported even when no sheet is found, so a caller has to test the text as
        // well as the return value. The row Dgk5NoSheet relies on this: x = 100 gives an empty
        // sheet, the stored 4711 stays and a message is expected. Note the parameter order, y
        // before x.
        sheet = x >= 3500000.0 && y > 0.0 ? u"5216"_s : QString();
        return true;
    }
    QString SEARCH_DefaultLong(const QString& dictionary, const QString& code, bool ignoreCase) const override
    {
        // The dictionary name must match exactly; only the code follows ignoreCase. The row
        // CodeTextIgnoringCase stores "GM01", which finds "gm01" here only when the caller asks
        // for a comparison that ignores case.
        const bool known = dictionary == u"GEM"_s &&
                           code.compare(u"gm01"_s, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
        // An unknown code is answered with an empty text and no separate failure sign, which is
        // how the row UnknownCodeClearsText comes to expect an emptied BFIRMA.
        return known ? u"Musterstadt"_s : QString();
    }
    bool SEARCH_InputLong(const QString& dictionary, const QString& code, QString& text) const override
    {
        // Keys join dictionary and code with a bar, as in "VF|KS", so the same code can stand in
        // several dictionaries. On a miss the caller's text is left as it was.
        const auto found = InputLongs.find(dictionary + u'|' + code);
        if (found == InputLongs.end())
            return false;
        text = found->second;
        return true;
    }
    bool SEARCH_CodeStringByInputLong(const QString& dictionary, const QString& inputLong,
                                      QString& code) const override
    {
        // The reverse lookup scans the whole map, since it is keyed by code and not by text. With
        // equal texts in one dictionary the first key in map order wins.
        for (const auto& [key, text] : InputLongs) {
            // The bar belongs to the prefix test: without it a dictionary "SO" would also match
            // the key "SOIL|S".
            if (text == inputLong && key.startsWith(dictionary + u'|')) {
                code = key.section(u'|', 1);
                return true;
            }
        }
        return false;
    }
    QString TRANSLATE_MultiCodeInputContent(const QString& dictionary, const QString& codes) const override
    {
        // The result shows both the dictionary asked for and the split codes: "S,G" in SOIL
        // becomes "SOIL: S + G".
        return dictionary + u": "_s + codes.split(u',').join(u" + "_s);
    }
    // "P" has sample type 1 with sub-numbering, "K" type 1 without, "B" type 2; others none.
    int32_t TYPES_GetSampleTypeNumber(const QString&, const QString& code, bool& subNumbering) const override
    {
        // Set on each call, also for an unknown type, so no value from an earlier call survives in
        // the caller's variable.
        subNumbering = code == u"P"_s;
        return code == u"P"_s || code == u"K"_s ? 1 : code == u"B"_s ? 2 : -1;
    }
    // Marks every comma-separated piece "XX" as an error.
    void SYNTAX_CodeSpell(const QString& dictionary, TBorlexEditSpellChecker& spellChecker,
                          TTW_ValidInfo&) const override
    {
        SpelledDictionary = dictionary;
        // Offset of the current piece within the whole content, which is what a spell element
        // reports. For "S,XX" the piece "S" starts at 0, and the step of 1 + 1 puts "XX" at 2.
        qsizetype position = 0;
        for (const QString& piece : spellChecker.Content.split(u',')) {
            if (piece == u"XX"_s)
                spellChecker.SpellElements.emplace_back(static_cast<uint32_t>(position), piece,
                                                        TSpellErrorType::mispct_Error);
            // The extra 1 skips the comma that split() removed. The step is taken for correct
            // pieces too, otherwise later offsets would be too small.
            position += piece.size() + 1;
        }
    }
    // Only the gravel code belongs to the input category "FIELD".
    bool CodeHasInputCategory(const QString&, const TW_Borlex& code, const QString& category) const override
    {
        return category == u"FIELD"_s && code.GetPVString(1) == u"G"_s;
    }
    // RESULT = A + B.
    std::vector<int32_t> EvaluateObjectFormulas(const QString&, TWClass_Record& record,
                                                int32_t changedFieldIndex) const override
    {
        const qsizetype result = record.FindFieldIndex(u"RESULT"_s);
        // Without a RESULT field there is nothing to calculate. A change of RESULT itself is
        // ignored as well, so the formula does not overwrite the field that was just edited.
        if (result < 0 || changedFieldIndex == result)
            return {};
        record.SetValue(result, QString::number(record.GetValueReal(u"A"_s) + record.GetValueReal(u"B"_s)));
        // The caller learns from the returned indexes which fields were written. In the row
        // ObjectFormulas, A = 1.5 and B = 2 give 3.5 in field 2.
        return {static_cast<int32_t>(result)};
    }

    // "Kies-Sand-Gemisch" is longer than the eight characters of the column "VFTYP/8", so the row
    // BackfillTypeFromInputLong can expect the shortened "Kies-San".
    std::map<QString, QString> InputLongs{{u"VF|KS"_s, u"Kies-Sand-Gemisch"_s}, {u"SOIL|S"_s, u"Sand"_s}};
    mutable QString SpelledDictionary;
};

// Installs the services (or the quiet defaults) and the three-code dictionaries for a test.
class TServicesScope
{
public:
    // The services are passed as a plain pointer and are not owned here. They must outlive the
    // scope, so the tests declare them first and C++ destroys them last.
    explicit TServicesScope(const ITableEditSupportServices* services)
    {
        ITableEditSupportServices::Install(services);
        // The sample types repeat the answers of TYPES_GetSampleTypeNumber for P, K and B. Change
        // both together, or the dictionary and the services disagree about a test type.
        FDictionaries.Soil().CodeTypes = {{u"P"_s, 1}, {u"K"_s, 1}, {u"B"_s, 2}};
    }
    // Runs before FDictionaries is destroyed and takes the services out again, so the next test
    // does not meet a pointer to a dead local object.
    ~TServicesScope() { ITableEditSupportServices::Install(nullptr); }
    // A copy would reset the installed services when it is destroyed, while the first scope is
    // still in use.
    TServicesScope(const TServicesScope&) = delete;
    TServicesScope& operator=(const TServicesScope&) = delete;
    TW_FakeDictionary& Soil() { return FDictionaries.Soil(); }

private:
    // As a member it is constructed before the constructor body runs, which already fills its soil
    // dictionary.
    TW_ThreeCodeDictionaries FDictionaries;
};

// Field columns "NAME", "NAME/length", "NAME@DICTIONARY#inputType", "NAME:N" (number with decimals),
// "NAME:I" (integer).
std::unique_ptr<TWClass_Table> MakeTable(const QString& descriptor, uint16_t type, const QStringList& columns)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableDescription* description = table->TableStructure()->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Type(type);
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    for (const QString& column : columns) {
        // Cuts the name off before the first separator, whichever one is used: "VFTYP/8",
        // "VFCODE@VF#1" and "RESULT:N" give VFTYP, VFCODE and RESULT. A name can therefore contain
        // none of the three characters.
        const QString name = column.section(u'/', 0, 0).section(u'@', 0, 0).section(u':', 0, 0);
        // Columns without a type suffix become text fields, 50 characters long unless a length
        // follows the slash. A length and a dictionary cannot be combined: in "X/8@D#1" the text
        // after the slash is "8@D#1", which toInt() turns into 0.
        TWClass_FieldDef* field = nullptr;
        if (column.endsWith(u":N"_s))
            field = fields->AddDoubleFieldDef(name, name);
        else if (column.endsWith(u":I"_s))
            field = fields->AddLongFieldDef(name, name);
        else
            field = fields->AddTextFieldDef(
                name, column.contains(u'/') ? column.section(u'/', 1).toInt() : 50, name);
        if (column.contains(u'@')) {
            // "VFCODE@VF#1" is taken apart into dictionary VF and input type 1. If the part after
            // "#" is left out, toInt() yields 0 and that becomes the input type.
            field->SetField_Dic(column.section(u'@', 1).section(u'#', 0, 0));
            field->SetDictionaryInputType(static_cast<TVAL_InpFldType>(column.section(u'#', 1).toInt()));
        }
    }
    // Called last, when all columns have their length, dictionary and input type.
    table->TableStructure()->PrepareValidationOptions(tuc_original);
    return table;
}

// "NAME=VALUE;NAME=VALUE"
void SetValues(TWClass_Record& record, const QString& pairs)
{
    // Empty parts are skipped, so an empty text sets nothing. Only the first "=" separates name
    // and value; commas stay in the value, as in "MULTI=S,G", but a semicolon cannot be part of
    // one.
    for (const QString& pair : pairs.split(u';', Qt::SkipEmptyParts))
        record.SetValue(pair.section(u'=', 0, 0), pair.section(u'=', 1));
}

// --- Dependent fields ----------------------------------------------------------------------------

struct TDependentCase
{
    // Also used as the generated test name, so it must be unique within the array and consist of
    // letters, digits or underscores.
    const char* Name;
    QString Descriptor;
    uint16_t Type;
    QStringList Fields;
    // Describes the record after the user's input: the changed field already holds its new value,
    // or is left out when it was cleared, as in WaterDepthClearedWithMethod.
    QString Stored;
    QString Changed;
    // False installs null in place of the fake services.
    bool WithServices;
    QString Expected;   // values after the change, "NAME=VALUE;..."
    // Must be in alphabetical order, because the test sorts the reported names before it compares
    // them.
    QString Calculated; // the fields reported as calculated, comma-separated
    QString Message;
};

// GoogleTest finds this overload through the namespace of the case type and prints the name
// instead of the raw bytes of the struct.
void PrintTo(const TDependentCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Shared by several rows and by the sample name tests. It has to stay above DependentCases, since
// globals of one source file are initialised in the order of their definition and the rows copy
// it.
const QStringList SampleFields{u"INVID"_s, u"TESTTYPE@SOIL#1"_s, u"INVNAME"_s, u"INVZBEG"_s, u"INVZEND"_s};

// Most rules come as a group of rows: one where the target is filled and others where it must
// stay. The height, UID and sample depth rules write only into an empty target, while code texts
// and the water depth replace old content. WATERDEPTH is taken from the field whose name stands in
// WDMETHOD, so "wdsound" with WDSOUND = 3.4 gives 3.4, and a later change of WDSOUND has to be
// followed as well. Fields left unchanged must not be reported as calculated.
const TDependentCase DependentCases[] = {
    {"Dgk5SheetFound",
     u"SHSTDAGD"_s,
     1,
     {u"XCOORD"_s, u"YCOORD"_s, u"DGK5"_s},
     u"XCOORD=3500100,5;YCOORD=5900000"_s,
     u"XCOORD"_s,
     true,
     u"DGK5=5216"_s,
     u"DGK5"_s,
     {}},
    {"Dgk5NoSheet",
     u"SHSTDAGD"_s,
     1,
     {u"XCOORD"_s, u"YCOORD"_s, u"DGK5"_s},
     u"XCOORD=100;YCOORD=5900000;DGK5=4711"_s,
     u"YCOORD"_s,
     true,
     u"DGK5=4711"_s,
     {},
     u"The DGK 5 could not be calculated; please enter per Hand."_s},
    {"Dgk5ZeroCoordinate",
     u"SHSTDAGD"_s,
     1,
     {u"XCOORD"_s, u"YCOORD"_s, u"DGK5"_s},
     u"XCOORD=3500100;YCOORD=0"_s,
     u"XCOORD"_s,
     true,
     u"DGK5="_s,
     {},
     {}},
    {"Dgk5WithoutService",
     u"SHSTDAGD"_s,
     1,
     {u"XCOORD"_s, u"YCOORD"_s, u"DGK5"_s},
     u"XCOORD=100;YCOORD=5900000"_s,
     u"XCOORD"_s,
     false,
     u"DGK5="_s,
     {},
     {}},
    {"HeightFillsEmptyTarget",
     u"SHSTDAGD"_s,
     1,
     {u"HFINHOEH"_s, u"HFINGHOE"_s},
     u"HFINHOEH=12.5"_s,
     u"HFINHOEH"_s,
     true,
     u"HFINGHOE=12.5"_s,
     u"HFINGHOE"_s,
     {}},
    {"HeightKeepsFilledTarget",
     u"shstdagd"_s,
     1,
     {u"HFINHOEH"_s, u"HFINGHOE"_s},
     u"HFINHOEH=12.5;HFINGHOE=11"_s,
     u"HFINHOEH"_s,
     true,
     u"HFINGHOE=11"_s,
     {},
     {}},
    {"CodeTextIgnoringCase",
     u"ABDBSEP3"_s,
     1,
     {u"GEMEINDESL@GEM#1"_s, u"GEMEINDE"_s},
     u"GEMEINDESL=GM01"_s,
     u"GEMEINDESL"_s,
     true,
     u"GEMEINDE=Musterstadt"_s,
     u"GEMEINDE"_s,
     {}},
    {"UnknownCodeClearsText",
     u"ABDBSEP3"_s,
     1,
     {u"BFIRMASL@GEM#1"_s, u"BFIRMA"_s},
     u"BFIRMASL=XY;BFIRMA=Old"_s,
     u"BFIRMASL"_s,
     true,
     u"BFIRMA="_s,
     u"BFIRMA"_s,
     {}},
    {"CodeWithoutDictionary",
     u"ABDBSEP3"_s,
     1,
     {u"PROJEKTSL"_s, u"PROJEKT"_s},
     u"PROJEKTSL=gm01;PROJEKT=Old"_s,
     u"PROJEKTSL"_s,
     true,
     u"PROJEKT=Old"_s,
     {},
     {}},
    {"GroundHeightFillsEmptyTarget",
     u"ADANOMS"_s,
     1,
     {u"ZCOORDB"_s, u"GHOEHE"_s},
     u"ZCOORDB=98.2"_s,
     u"ZCOORDB"_s,
     true,
     u"GHOEHE=98.2"_s,
     u"GHOEHE"_s,
     {}},
    {"GroundHeightKeepsFilledTarget",
     u"ABDBKWEP"_s,
     1,
     {u"ZCOORDB"_s, u"GHOEHE"_s},
     u"ZCOORDB=98.2;GHOEHE=97"_s,
     u"ZCOORDB"_s,
     true,
     u"GHOEHE=97"_s,
     {},
     {}},
    {"GroundHeightOtherTable",
     u"ABDBSEP3"_s,
     1,
     {u"ZCOORDB"_s, u"GHOEHE"_s},
     u"ZCOORDB=98.2"_s,
     u"ZCOORDB"_s,
     true,
     u"GHOEHE="_s,
     {},
     {}},
    {"UidFillsEmptyTarget",
     u"RUPEGEOA"_s,
     1,
     {u"UID"_s, u"SUID"_s},
     u"UID=A-17"_s,
     u"UID"_s,
     true,
     u"SUID=A-17"_s,
     u"SUID"_s,
     {}},
    {"UidKeepsFilledTarget",
     u"RUPEGEOA"_s,
     1,
     {u"UID"_s, u"SUID"_s},
     u"UID=A-17;SUID=B"_s,
     u"UID"_s,
     true,
     u"SUID=B"_s,
     {},
     {}},
    {"WaterDepthFromNamedField",
     u"W1BORLOG"_s,
     1,
     {u"WDMETHOD"_s, u"WATERDEPTH"_s, u"WDSOUND"_s},
     u"WDMETHOD=wdsound;WDSOUND=3.4"_s,
     u"WDMETHOD"_s,
     true,
     u"WATERDEPTH=3.4"_s,
     u"WATERDEPTH"_s,
     {}},
    {"WaterDepthClearedWithMethod",
     u"W1BORLOG"_s,
     1,
     {u"WDMETHOD"_s, u"WATERDEPTH"_s, u"WDSOUND"_s},
     u"WDSOUND=3.4;WATERDEPTH=3.4"_s,
     u"WDMETHOD"_s,
     true,
     u"WATERDEPTH="_s,
     u"WATERDEPTH"_s,
     {}},
    {"WaterDepthFollowsNamedField",
     u"W1BORLOG"_s,
     1,
     {u"WDMETHOD"_s, u"WATERDEPTH"_s, u"WDSOUND"_s},
     u"WDMETHOD=WDSOUND;WDSOUND=5;WATERDEPTH=3.4"_s,
     u"WDSOUND"_s,
     true,
     u"WATERDEPTH=5"_s,
     u"WATERDEPTH"_s,
     {}},
    {"SampleNameFromTestType",
     u"W1SAMPLE"_s,
     9,
     SampleFields,
     u"TESTTYPE=K;INVZBEG=2"_s,
     u"TESTTYPE"_s,
     true,
     u"INVNAME=1"_s,
     u"INVNAME"_s,
     {}},
    {"SampleNameKept",
     u"W1SAMPLE"_s,
     9,
     SampleFields,
     u"TESTTYPE=K;INVNAME=S7;INVZBEG=2"_s,
     u"TESTTYPE"_s,
     true,
     u"INVNAME=S7"_s,
     {},
     {}},
    {"SampleNameNotFromTestTypeOfOtherTable",
     u"X1SAMPLE"_s,
     9,
     SampleFields,
     u"TESTTYPE=K"_s,
     u"TESTTYPE"_s,
     true,
     u"INVNAME="_s,
     {},
     {}},
    {"SampleDepthFillsEmptyEnd",
     u"X1SAMPLE"_s,
     9,
     SampleFields,
     u"TESTTYPE=K;INVZBEG=2.5"_s,
     u"INVZBEG"_s,
     true,
     u"INVZEND=2.5;INVNAME=1"_s,
     u"INVNAME,INVZEND"_s,
     {}},
    {"SampleDepthKeepsFilledEnd",
     u"X1SAMPLE"_s,
     9,
     SampleFields,
     u"INVZBEG=2.5;INVZEND=3"_s,
     u"INVZBEG"_s,
     true,
     u"INVZEND=3"_s,
     {},
     {}},
    {"BackfillTypeFromInputLong",
     u"VERFUELL"_s,
     5,
     {u"VFCODE@VF#1"_s, u"VFTYP/8"_s},
     u"VFCODE=KS"_s,
     u"VFCODE"_s,
     true,
     u"VFTYP=Kies-San"_s,
     u"VFTYP"_s,
     {}},
    {"BackfillTypeUnknownCode",
     u"VERFUELL"_s,
     5,
     {u"VFCODE@VF#1"_s, u"VFTYP/8"_s},
     u"VFCODE=QQ;VFTYP=Old"_s,
     u"VFCODE"_s,
     true,
     u"VFTYP=Old"_s,
     {},
     {}},
    {"InstallationTypeBeforeBracket",
     u"EINBAU"_s,
     6,
     {u"ELCODE@EL#7"_s, u"ELTYP"_s},
     u"ELCODE=BR [Brunnen]"_s,
     u"ELCODE"_s,
     true,
     u"ELTYP=BR"_s,
     u"ELTYP"_s,
     {}},
    {"LayerTableHasNoTypeText",
     u"SCHICHT"_s,
     2,
     {u"VFCODE@VF#1"_s, u"VFTYP"_s},
     u"VFCODE=KS"_s,
     u"VFCODE"_s,
     true,
     u"VFTYP="_s,
     {},
     {}},
    {"ObjectFormulas",
     u"OBJCALC"_s,
     33,
     {u"A:N"_s, u"B:N"_s, u"RESULT:N"_s},
     u"A=1.5;B=2"_s,
     u"A"_s,
     true,
     u"RESULT=3.5"_s,
     u"RESULT"_s,
     {}},
    {"ObjectFormulasWithoutService",
     u"OBJCALC"_s,
     33,
     {u"A:N"_s, u"B:N"_s, u"RESULT:N"_s},
     u"A=1.5;B=2"_s,
     u"A"_s,
     false,
     u"RESULT="_s,
     {},
     {}},
};

class DependentFields : public ::testing::TestWithParam<TDependentCase>
{
};

TEST_P(DependentFields, FillsWhatDependsOnTheChangedField)
{
    const TDependentCase& c = GetParam();
    const TFakeEditServices services;
    // Declared after the services, so it is destroyed first and uninstalls them while they still
    // exist.
    TServicesScope scope(c.WithServices ? &services : nullptr);
    const auto table = MakeTable(c.Descriptor, c.Type, c.Fields);
    TWClass_Record* record = table->AppendRecord();
    SetValues(*record, c.Stored);
    auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
    QString message;

    // The edit method gets the index of the changed field, not its value; the value was already
    // stored by SetValues.
    table->Edit_FieldContentChanged(record, static_cast<int32_t>(record->FindFieldIndex(c.Changed)),
                                    *calculated, message);

    // A pair with nothing after "=", such as "DGK5=", demands an empty field. Fields not named in
    // the expected text are not checked here.
    for (const QString& pair : c.Expected.split(u';', Qt::SkipEmptyParts))
        EXPECT_EQ(record->GetValue(pair.section(u'=', 0, 0)), pair.section(u'=', 1)) << pair.toStdString();
    QStringList names;
    for (qsizetype i = 0; i < calculated->Count(); ++i)
        names << table->TableStructure()->FieldDefs()->GetFieldName(calculated->GetID(i));
    // The order in which fields are calculated is not part of the expectation. Sorting makes
    // "INVNAME,INVZEND" the only valid spelling for those two fields.
    names.sort();
    EXPECT_EQ(names.join(u','), c.Calculated);
    // Compared in each row, so a row with an empty message also proves that none is given.
    EXPECT_EQ(message, c.Message);
}

INSTANTIATE_TEST_SUITE_P(Rules, DependentFields, ::testing::ValuesIn(DependentCases),
                         [](const ::testing::TestParamInfo<TDependentCase>& info) {
                             return std::string(info.param.Name);
                         });

// --- Sample names --------------------------------------------------------------------------------

struct TSampleNameCase
{
    const char* Name;
    // Split at single blanks and read by position, so a sample needs all three parts and none of
    // them may contain a blank.
    QString Others; // "TESTTYPE NAME DEPTH" per sample, separated by ';'
    QString TestType;
    QString Depth;
    // Empty when no name can be proposed.
    QString Expected;
};

void PrintTo(const TSampleNameCase& c, std::ostream* os)
{
    *os << c.Name;
}

// With sub-numbering, samples of the same type at the same depth share a number and differ by
// letter: "12" and "12A" at depth 3 lead to "12B". Depths compare as numbers, so "3,0" equals "3",
// and a small letter counts like a capital. If no sample lies at that depth, or the type has no
// sub-numbering, the lowest free number is taken: 1, 2 and 4 in use give 3. Names of other sample
// types do not count, and after Z nothing is proposed.
const TSampleNameCase SampleNameCases[] = {
    {"NextLetterAtSameDepth", u"P 12 3.0;P 12A 3"_s, u"P"_s, u"3"_s, u"12B"_s},
    {"HighestLetterWins", u"P 12C 3;P 12A 3;P 12B 3"_s, u"P"_s, u"3"_s, u"12D"_s},
    {"LowerCaseSuffix", u"P 12 3;P 12a 3;P 12 4"_s, u"P"_s, u"3,0"_s, u"12B"_s},
    {"FirstLetterAtSameDepth", u"P 7 3;P 1 1"_s, u"P"_s, u"3"_s, u"7A"_s},
    {"LastSampleAtDepthIsBase", u"P 7 3;P 9A 3"_s, u"P"_s, u"3"_s, u"9B"_s},
    {"FirstFreeWithoutSameDepth", u"P 1 1;P 2 2;P 4 4;P 4A 4"_s, u"P"_s, u"3"_s, u"3"_s},
    {"FirstFreeWithoutSubNumbering", u"K 1 3;K 2 3"_s, u"K"_s, u"3"_s, u"3"_s},
    {"OnlySamplesOfTheType", u"B 1 1;K 2 2;P 3 3;X 4 4"_s, u"K"_s, u"5"_s, u"1"_s},
    {"NamesWithoutLeadingNumber", u"K P1 1;K 1 2"_s, u"K"_s, u"5"_s, u"2"_s},
    {"NoSamplesYet", {}, u"P"_s, u"3"_s, u"1"_s},
    {"NoLetterAfterZ", u"P 5Z 3"_s, u"P"_s, u"3"_s, {}},
    {"TestTypeWithoutSampleType", u"P 1 1"_s, u"X"_s, u"3"_s, {}},
    {"NoTestType", u"P 1 1"_s, {}, u"3"_s, {}},
};

class SampleNames : public ::testing::TestWithParam<TSampleNameCase>
{
};

TEST_P(SampleNames, ProposesTheNextName)
{
    const TSampleNameCase& c = GetParam();
    const TFakeEditServices services;
    TServicesScope scope(&services);
    const auto table = MakeTable(u"W1SAMPLE"_s, 9, SampleFields);
    for (const QString& sample : c.Others.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = sample.split(u' ');
        SetValues(*table->AppendRecord(),
                  u"TESTTYPE="_s + parts[0] + u";INVNAME="_s + parts[1] + u";INVZBEG="_s + parts[2]);
    }
    // The record under test is added last and gets no INVNAME, so it takes up no number itself.
    TWClass_Record* record = table->AppendRecord();
    SetValues(*record, u"TESTTYPE="_s + c.TestType + u";INVZBEG="_s + c.Depth);

    EXPECT_EQ(table->Edit_GetNewW1TestID(record), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleNames, ::testing::ValuesIn(SampleNameCases),
                         [](const ::testing::TestParamInfo<TSampleNameCase>& info) {
                             return std::string(info.param.Name);
                         });

// With the fake services the same input, type P at depth 3 without other samples, gives "1" in the
// row NoSamplesYet. The empty result here thus comes from the missing sample type.
TEST(SampleNames, QuietServicesProposeNothing)
{
    TServicesScope scope(nullptr);
    const auto table = MakeTable(u"W1SAMPLE"_s, 9, SampleFields);
    TWClass_Record* record = table->AppendRecord();
    SetValues(*record, u"TESTTYPE=P;INVZBEG=3"_s);
    EXPECT_EQ(table->Edit_GetNewW1TestID(record), QString());
}

// --- Defaults before an insertion ------------------------------------------------------------------

TEST(BeforeInsertRecord, CoreTableProposesNextDepth)
{
    // The new depth is a whole number beyond the current end depth: 4.6 leads to 6 and not to 5,
    // 12 leads to 13, and an empty depth to 1. The descriptor is matched in either case, and the
    // last row shows that another table gets no defaults.
    const struct
    {
        QString Descriptor;
        QString CurrentDepth;
        QString Depth;
        QString Description;
    } cases[] = {
        {u"ASFKERN"_s, u"4.6"_s, u"6"_s, u"KLF"_s},
        {u"asfkern"_s, u"12"_s, u"13"_s, u"KLF"_s},
        {u"ASFKERN"_s, {}, u"1"_s, u"KLF"_s},
        {u"KABHORIZ"_s, u"4.6"_s, {}, {}},
    };
    for (const auto& c : cases) {
        const auto table =
            MakeTable(c.Descriptor, 2, {u"KEY1"_s, u"KEY2"_s, u"ZEND"_s, u"DEPTH"_s, u"DESCR"_s});
        TWClass_Record* current = table->AppendRecord();
        // The proposal starts from ZEND of the current record but appears in DEPTH of the new one.
        current->SetValue(u"ZEND"_s, c.CurrentDepth);

        // The order matters: this call prepares the defaults from the current record, and the
        // insertion that follows applies them to the new one.
        table->Edit_BeforeInsertRecord(current);
        const TWClass_Record* inserted = table->InsertObjectRecord(1, true);

        EXPECT_EQ(inserted->GetValue(u"DEPTH"_s), c.Depth) << c.Descriptor.toStdString();
        EXPECT_EQ(inserted->GetValue(u"DESCR"_s), c.Description) << c.Descriptor.toStdString();
    }
}

TEST(BeforeInsertRecord, NothingWithoutCurrentRecord)
{
    const auto table = MakeTable(u"ASFKERN"_s, 2, {u"KEY1"_s, u"KEY2"_s, u"ZEND"_s, u"DEPTH"_s, u"DESCR"_s});
    // A missing current record differs from one with an empty depth: the latter still gets depth 1
    // and "KLF", here the description stays empty.
    table->Edit_BeforeInsertRecord(nullptr);
    EXPECT_TRUE(table->InsertObjectRecord(0, true)->GetValue(u"DESCR"_s).isEmpty());
}

// --- Import data ---------------------------------------------------------------------------------

TEST(ValidateImportData, NotesInvalidFieldsOfImportedRecords)
{
    // The column positions are used below: NAME is field 2, LOCKED is field 3 and NOTE is field 4.
    const auto table =
        MakeTable(u"MESDATA"_s, 16, {u"INVID"_s, u"SMPDAT"_s, u"NAME/5"_s, u"LOCKED/3"_s, u"NOTE/3"_s});
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->FindFieldDef(u"NAME"_s)->SetIsRequired(true);
    fields->FindFieldDef(u"LOCKED"_s)->SetIsReadOnly(true);
    // Appends a record with import data in the given state and returns its list of noted values,
    // which the test reads after the validation.
    const auto addRecord = [&](TGMesImportRecordState state, const QString& values) {
        TWClass_Record* record = table->AppendRecord();
        SetValues(*record, values);
        auto info = TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>();
        info->SetRecordState(state);
        record->SetRecordClassData(std::move(info));
        // Ownership of the info has moved to the record, so the local pointer is empty by now and
        // the list is fetched through the record. The cast is valid because this very type was
        // stored one line earlier.
        return static_cast<TWClass_GMesImportRecordInfo*>(record->RecordClassData())->ValueInfos();
    };
    // Breaks three rules: NAME is required but empty, and LOCKED and NOTE hold four characters
    // where three are allowed. NOTE is on the ignore list, which leaves two notes.
    const TWClass_GMesImportRecordValueInfos* failing =
        addRecord(gmirs_NewImport, u"LOCKED=ABCD;NOTE=ABCD"_s);
    // LOCKED is filled to exactly its three characters, so this record also checks that the limit
    // itself is still valid.
    const TWClass_GMesImportRecordValueInfos* passing =
        addRecord(gmirs_UpdateImport, u"NAME=P1;LOCKED=ABC"_s);
    // Holds the same overlong value as the failing record; only the state keeps it from being
    // checked.
    const TWClass_GMesImportRecordValueInfos* notImported = addRecord(gmirs_NewIgnore, u"LOCKED=ABCD"_s);
    // Has no import data at all. The validation must cope with that and must not create any, as
    // the last check confirms.
    TWClass_Record* plain = table->AppendRecord();
    plain->SetValue(u"LOCKED"_s, u"ABCD"_s);
    auto ignore = TW_Borlex::CreateRoot<TWClass_IDList>();
    ignore->AddID(static_cast<uint32_t>(fields->FindFieldIndex(u"NOTE"_s)));

    table->EDIT_ValidateImportData(*ignore);

    // An ASSERT stops the test here, because the entries looked up next would be missing if the
    // count were wrong.
    ASSERT_EQ(failing->Count(), 2);
    const TWClass_GMesImportRecordValueInfo* name = failing->FindValueInfo(2);
    ASSERT_NE(name, nullptr);
    // An empty required field has a state of its own, separate from the one for wrong content that
    // LOCKED gets.
    EXPECT_EQ(name->ValidState(), gmivs_IsInValidEmpty);
    // Only the end of the message is compared, so its beginning may change without breaking the
    // test.
    EXPECT_TRUE(name->ValidMessage().endsWith(u"An entry is required here."_s))
        << name->ValidMessage().toStdString();
    // Read-only fields are checked as well, since the import writes them.
    const TWClass_GMesImportRecordValueInfo* locked = failing->FindValueInfo(3);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->ValidState(), gmivs_IsInValid);
    EXPECT_TRUE(locked->ValidMessage().endsWith(u"maximum length of 3 characters."_s))
        << locked->ValidMessage().toStdString();
    EXPECT_EQ(passing->Count(), 0);
    EXPECT_EQ(notImported->Count(), 0);
    EXPECT_EQ(plain->RecordClassData(), nullptr);
}

// --- Spelling --------------------------------------------------------------------------------------

struct TSpellCase
{
    const char* Name;
    QString Field; // a column as MakeTable reads it
    QString Content;
    // Empty means that the field is not restricted to a category.
    QString InputCategory;
    QString Expected; // "position:text:E|W" per element, separated by ';'
};

void PrintTo(const TSpellCase& c, std::ostream* os)
{
    *os << c.Name;
}

// The digit after "#" decides the treatment. Types 1 and 2 are spelled code by code, with offsets
// such as 2 for "XX" in "S,XX"; type 3 is not spelled. For pick lists of type 6 and 7 an unknown
// text is an error, and a known text outside the input category only a warning; type 8 accepts
// free text. Plain text columns are never marked, number columns are marked as a whole.
const TSpellCase SpellCases[] = {
    {"IntegerOk", u"COUNT:I"_s, u"12"_s, {}, {}},
    {"IntegerBad", u"COUNT:I"_s, u"1x2"_s, {}, u"0:1x2:E"_s},
    {"RealOk", u"VALUE:N"_s, u"1.5"_s, {}, {}},
    {"RealBad", u"VALUE:N"_s, u"1.5.2"_s, {}, u"0:1.5.2:E"_s},
    {"TextNeverMarked", u"NOTE"_s, u"1x2"_s, {}, {}},
    {"EmptyContent", u"COUNT:I"_s, {}, {}, {}},
    {"DictionarySingleCodes", u"SOILS@SOIL#1"_s, u"S,XX"_s, {}, u"2:XX:E"_s},
    {"DictionaryMultiCodes", u"SOILS@SOIL#2"_s, u"XX,G"_s, {}, u"0:XX:E"_s},
    {"DictionaryLongInputNotSpelled", u"SOILS@SOIL#3"_s, u"XX"_s, {}, {}},
    {"PickListUnknown", u"SOILS@SOIL#6"_s, u"Clay"_s, {}, u"0:Clay:E"_s},
    {"PickListOutsideCategory", u"SOILS@SOIL#7"_s, u"Sand"_s, u"FIELD"_s, u"0:Sand:W"_s},
    {"PickListInCategory", u"SOILS@SOIL#6"_s, u"Gravel"_s, u"FIELD"_s, {}},
    {"PickListWithoutCategory", u"SOILS@SOIL#6"_s, u"Sand"_s, {}, {}},
    {"EditablePickListNotMarked", u"SOILS@SOIL#8"_s, u"Clay"_s, {}, {}},
};

class Spelling : public ::testing::TestWithParam<TSpellCase>
{
};

TEST_P(Spelling, MarksErroneousContent)
{
    const TSpellCase& c = GetParam();
    const TFakeEditServices services;
    TServicesScope scope(&services);
    const auto table = MakeTable(u"SPELL"_s, 1, {u"KEY"_s, c.Field});
    TTW_ValidInfo info;
    // Field 1 is the column under test, since KEY takes position 0.
    table->TableStructure()->PrepareValidationInfo(1, info);
    // Set after the info has been prepared for the field, so that the preparation cannot replace
    // it.
    info.InFieldDictionaryRestriction.InputCategory = c.InputCategory;
    TBorlexEditSpellChecker checker;
    checker.Content = c.Content;

    table->Edit_SpellFieldContent(checker, info);

    QStringList marks;
    for (const TSpellElement& element : checker.SpellElements)
        marks << QString::number(element.ErrorPosition) + u':' + element.ErrorString + u':' +
                     (element.ErrorType == TSpellErrorType::mispct_Error ? u'E' : u'W');
    EXPECT_EQ(marks.join(u';'), c.Expected);
    // Marks are only hints for display: the info stays valid even in the rows that expect an
    // error.
    EXPECT_TRUE(info.IsValid);
}

INSTANTIATE_TEST_SUITE_P(Cases, Spelling, ::testing::ValuesIn(SpellCases),
                         [](const ::testing::TestParamInfo<TSpellCase>& info) {
                             return std::string(info.param.Name);
                         });

// --- Dictionary texts in edit controls -------------------------------------------------------------

TEST(DictionaryControlTexts, InputTextsShownAndCodesStored)
{
    const TFakeEditServices services;
    TServicesScope scope(&services);
    // Input type 3 holds one code and type 5 several, so the two columns cover both ways of
    // turning codes into text.
    const auto table = MakeTable(u"TEXTS"_s, 1, {u"KEY"_s, u"SINGLE@SOIL#3"_s, u"MULTI@SOIL#5"_s});
    TWClass_Record* record = table->AppendRecord();
    SetValues(*record, u"SINGLE=S;MULTI=S,G"_s);

    EXPECT_EQ(table->Edit_ContentToEditControl(record, 1), u"Sand"_s);
    EXPECT_EQ(table->Edit_ContentToDisplayControl(record, 1), u"Sand"_s);
    // This is the form built by TRANSLATE_MultiCodeInputContent, which shows that the whole code
    // list was handed over in one call.
    EXPECT_EQ(table->Edit_ContentToEditControl(record, 2), u"SOIL: S + G"_s);
    EXPECT_EQ(table->Edit_ContentToDisplayControl(record, 2), u"SOIL: S + G"_s);

    // The shown text comes back as the stored code, so an untouched editor changes nothing.
    EXPECT_FALSE(table->Edit_ContentFromControl(record, 1, u"Sand"_s, 0.0, nullptr));
    EXPECT_EQ(record->GetValue(1), u"S"_s);
    // InputLongs has no text for "G", so the input is not translated back and is stored as typed.
    // The return value reports that the record changed.
    EXPECT_TRUE(table->Edit_ContentFromControl(record, 1, u"G"_s, 0.0, nullptr));
    EXPECT_EQ(record->GetValue(1), u"G"_s);
}

TEST(DictionaryControlTexts, QuietServicesShowStoredCodes)
{
    // With the same table and values as above but null services, the stored codes must appear
    // unchanged, neither emptied nor reformatted.
    TServicesScope scope(nullptr);
    const auto table = MakeTable(u"TEXTS"_s, 1, {u"KEY"_s, u"SINGLE@SOIL#3"_s, u"MULTI@SOIL#5"_s});
    TWClass_Record* record = table->AppendRecord();
    SetValues(*record, u"SINGLE=S;MULTI=S,G"_s);
    EXPECT_EQ(table->Edit_ContentToEditControl(record, 1), u"S"_s);
    EXPECT_EQ(table->Edit_ContentToEditControl(record, 2), u"S,G"_s);
}

} // namespace TableEditSupportTest
