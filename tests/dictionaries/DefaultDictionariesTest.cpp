/*
 * Checks the dictionaries installed with the program, from their registration up to the fields,
 * edit tables and drawing attributes that depend on them. The DefaultLibrary tests load the object
 * type definitions and the registration from the folder of the unit conversion file, and free both
 * afterwards. The DictionarySystemLoader tests call the loaders themselves, mostly on temporary
 * folders, to cover damaged files and the state after freeing. The registration is global and is
 * reached through DictionaryRegistration() and the Current() hooks, so a test that loads it has to
 * free it again; the last test relies on finding none.
 */
#include "BorlexTestSupport.h"
#include "DictionaryTestSupport.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "dictionaries/model/TW_DictionaryTables.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_TranslationType.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace DictionaryTestSupport;

namespace DefaultDictionariesTest {

// A descriptor added here must also be installed as a .WSD file, registered with class language 1,
// carry the languages 1 and 5 and be listed by the first object type. One test also compares the
// length of this list with the number of registered items, so a dictionary registered without
// being entered here fails as well.
const QStringList DefaultDictionaries{u"DINBODEN"_s, u"DINFARBE"_s, u"DINKONS"_s,
                                      u"S3PETRO"_s,  u"S3SART"_s,   u"EPSGCODE"_s,
                                      u"PRBART"_s,   u"ASBELEM"_s,  u"ASBVERF"_s};
// The code lists of the example ground-description configuration (class language 9): installed as
// files, registered by their configuration when an object type loads it.
const QStringList GroundDescriptionDictionaries{u"BRSTPSTY"_s, u"BRSTCONS"_s, u"BRSTCOLR"_s, u"BRSTBGSC"_s};

class DefaultLibrary : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, which is why the tests use
    // Registration without checking it again.
    void SetUp() override
    {
        const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
        LoadSystemObjectTypeDefinitions(folder);
        LoadDictionaryRegistration(folder);
        Registration = DictionaryRegistration();
        ASSERT_NE(Registration, nullptr);
    }
    // Frees in the reverse order of loading. Registration is only a borrowed pointer and must not
    // be used after this.
    void TearDown() override
    {
        FreeDictionaryRegistration();
        FreeSystemObjectTypeDefinitions();
    }
    // Gives nullptr for an unknown table as well as for an unknown field, so one check by the
    // caller covers both.
    const TWClass_FieldDef* Field(const QString& table, const QString& name) const
    {
        const TWClass_TableStructure* structure =
            SystemObjectTypeDefinitions()->TableStructureByDescriptor(table);
        return structure ? structure->FieldDefs()->FindFieldDef(name) : nullptr;
    }

    TWClass_DictionaryRegistration* Registration = nullptr;
};

TEST_F(DefaultLibrary, EveryDictionaryIsRegisteredAndInstalledAtFirstStart)
{
    const QStringList files = DefaultSystemLibraryFiles();
    EXPECT_TRUE(files.contains(u"DICREG.SYS"_s));
    for (const QString& descriptor : DefaultDictionaries) {
        EXPECT_TRUE(files.contains(descriptor + u".WSD"_s)) << descriptor.toStdString();
        const TWClass_DictionaryRegistrationItem* item =
            Registration->GetRegistrationItemByDescriptor(descriptor);
        ASSERT_NE(item, nullptr) << descriptor.toStdString();
        EXPECT_EQ(item->ClassLanguage(), 1);
        TWClass_Dictionary* dictionary = Registration->LoadDictionary(descriptor, nullptr);
        ASSERT_NE(dictionary, nullptr);
        EXPECT_GT(dictionary->Codes()->Count(), 2);
        // Language 1 is the German text and 5 the English one, as the column titles "DIN
        // (deutsch)" and "INT (english)" show in the table test below.
        EXPECT_EQ(dictionary->Codes()->Languages(), (std::vector<uint16_t>{1, 5}));
    }
    // These are expected among the installed files but not in the registration, since no object
    // type that brings them has been loaded here.
    for (const QString& descriptor : GroundDescriptionDictionaries) {
        EXPECT_TRUE(files.contains(descriptor + u".WSD"_s)) << descriptor.toStdString();
        EXPECT_FALSE(Registration->HasRegistrationItem(descriptor)) << descriptor.toStdString();
    }
    // The registration's hooks answer for the rest of the program.
    EXPECT_EQ(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"dinboden"_s),
              Registration->GetDictionaryByDescriptor(u"DINBODEN"_s));
    EXPECT_EQ(ITableValidationServices::Current().CodeDefaultLongText(u"DINKONS"_s, u"stf"_s), u"steif"_s);
    EXPECT_TRUE(ITableValidationServices::Current().CodeExists(u"DINKONS"_s, u"stf"_s, TTW_ValidInfo()));
    // Starts as false so that the true expected below can only come from the call, which reports
    // it through this argument beside the returned number 1.
    bool subNumbering = false;
    EXPECT_EQ(
        ITableEditSupportServices::Current().TYPES_GetSampleTypeNumber(u"PRBART"_s, u"BP"_s, subNumbering),
        1);
    EXPECT_TRUE(subNumbering);
    EXPECT_EQ(TranslationTypeResourceLanguage(5), gstr_english);
}

TEST_F(DefaultLibrary, FieldsAreBoundToTheirDictionaries)
{
    const TWClass_ObjectType* borehole = SystemObjectTypeDefinitions()->ObjectTypes()->ObjectType(0);
    ASSERT_NE(borehole, nullptr);
    QStringList listed;
    for (const QString& descriptor : DefaultDictionaries) {
        if (borehole->ObjectTypeDictionaries()->HasString(descriptor, true))
            listed.append(descriptor);
    }
    // The list is filtered from DefaultDictionaries in its own order, so equality means that none
    // is missing; further dictionaries on the object type would not be noticed.
    EXPECT_EQ(listed, DefaultDictionaries);
    // Comes before the binding checks, which need every field to reach a dictionary object and not
    // just to name a descriptor.
    SystemObjectTypeDefinitions()->LoadObjectTypeDictionaries(nullptr, borehole->Descriptor(), {}, {}, 0);

    struct Binding
    {
        const char16_t* Table;
        const char16_t* Field;
        const char16_t* Dictionary;
        TVAL_InpFldType InputType;
    };
    // The input type belongs to the field, not to its table: in BHLAYER, SOIL takes TVQC_Multi
    // while COLOUR and CONSIST take TVQC_Single.
    for (const Binding& b : {Binding{u"BHHEAD", u"EPSG", u"EPSGCODE", TVQC_Single},
                             Binding{u"BHLAYER", u"SOIL", u"DINBODEN", TVQC_Multi},
                             Binding{u"BHLAYER", u"COLOUR", u"DINFARBE", TVQC_Single},
                             Binding{u"BHLAYER", u"CONSIST", u"DINKONS", TVQC_Single},
                             Binding{u"BHSEP3", u"PETRO", u"S3PETRO", TVQC_Multi},
                             Binding{u"BHSEP3", u"SART", u"S3SART", TVQC_Multi},
                             Binding{u"BHSAMPLE", u"SAMPLETYPE", u"PRBART", TVQC_Single},
                             Binding{u"BHFILL", u"VFCODE", u"ASBVERF", TVQC_Single},
                             Binding{u"BHPIPE", u"ELCODE", u"ASBELEM", TVQC_Single}}) {
        // Table and field name are looked up together; an ASSERT that fails here ends the test, so
        // later bindings then go unchecked.
        const TWClass_FieldDef* field = Field(QString::fromUtf16(b.Table), QString::fromUtf16(b.Field));
        ASSERT_NE(field, nullptr) << QString::fromUtf16(b.Field).toStdString();
        const IBorlexDictionary* dictionary = field->DICT_GetDictionary();
        ASSERT_NE(dictionary, nullptr) << QString::fromUtf16(b.Field).toStdString();
        EXPECT_EQ(dictionary->Descriptor(), QString::fromUtf16(b.Dictionary));
        EXPECT_EQ(field->DictionaryInputType(), b.InputType);
    }
}

TEST_F(DefaultLibrary, SoilTypesAsATableAndBack)
{
    TWClass_Dictionary* soil = Registration->LoadDictionary(u"DINBODEN"_s, nullptr);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->Params()->GetParamContent(u"$TRMINUS"_s, 5), u" to "_s);
    EXPECT_EQ(soil->SEARCH_CodeStringByDefaultLong(u"Sandstein"_s, false), u"Sst"_s);

    // The table is a root object owned by the test, and Dictionary_BuildTable fills both its
    // structure and its records from the dictionary.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    Dictionary_BuildTable(*table, *soil, false);
    QStringList names;
    const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(fields->FieldDef(i)->Field_Name());
    // The rest of the test addresses columns by position: 0 is the code, 1 and 2 are CODE_DB and
    // CODE_OPT, 3 and 4 the texts of languages 1 and 5, and 5 to 7 the types. Inserting a column
    // shifts all those numbers, including the ones passed to Dictionary_RefreshCodes.
    EXPECT_EQ(names, (QStringList{u"CODE_INP"_s, u"CODE_DB"_s, u"CODE_OPT"_s, u"CODE_L1"_s, u"CODE_L5"_s,
                                  u"CODE_TYP1"_s, u"CODE_TYP2"_s, u"CODE_TYP3"_s}));
    EXPECT_TRUE(fields->FieldDef(0)->IsRequired());
    EXPECT_EQ(fields->FieldDef(3)->Field_Long(), u"DIN (deutsch)"_s);
    EXPECT_EQ(fields->FieldDef(4)->Field_Long(), u"INT (english)"_s);
    const qsizetype codeCount = soil->Codes()->Count();
    // Codes, the parameters $TRMINUS, $TRPLUS and $TRNUMB5, the two types.
    ASSERT_EQ(table->RecordCount(), codeCount + 3 + 2);
    // Code rows come first and in the order of Codes(), so a code's index is also its record
    // number; the search for "S" below depends on that. BorlexTag links each of the two compared
    // sides by pointer: the first record points at the first code object itself.
    const TWClass_Record* first = table->GetRecord(0);
    EXPECT_EQ(first->GetValue(0), soil->Codes()->CodeAt(0)->Code());
    EXPECT_EQ(first->BorlexTag, soil->Codes()->CodeAt(0));
    const TWClass_Record* sand =
        table->GetRecord(static_cast<int32_t>(soil->Codes()->SEARCH_CodeIndex(u"S"_s)));
    EXPECT_EQ(sand->GetValue(3), u"Sand"_s);
    EXPECT_EQ(sand->GetValue(4), u"sand"_s);
    EXPECT_EQ(sand->GetValue(5), u"Hauptbestandteil"_s);
    const TWClass_Record* minus = table->GetRecord(static_cast<int32_t>(codeCount));
    EXPECT_EQ(minus->GetValue(0), u"$TRMINUS"_s);
    // The cell has an apostrophe after the trailing blank, while the content read through
    // GetParamContent above (" to " for language 5) ends in the blank itself.
    EXPECT_EQ(minus->GetValue(3), u" bis '"_s);
    // With N codes, records 0 to N-1 are the codes, N to N+2 the three parameters, and N+3 and N+4
    // the types, so this is the first type.
    EXPECT_EQ(table->GetRecord(static_cast<int32_t>(codeCount + 3))->GetValue(0), u"$TYP1"_s);

    auto forEdit = TW_Borlex::CreateRoot<TWClass_Table>();
    Dictionary_BuildTable(*forEdit, *soil, true);
    // With true as the last argument the table has five columns instead of eight, the number left
    // without the three CODE_TYP columns.
    EXPECT_EQ(forEdit->TableStructure()->FieldDefs()->Count(), 5);

    // A code twice leaves the dictionary as it was.
    auto codesOnly = TW_Borlex::CreateRoot<TWClass_Table>();
    Dictionary_BuildTable(*codesOnly, *soil, true);
    // Removes the rows that are not codes. Working from the end leaves the numbers of the code
    // records in front untouched.
    while (codesOnly->RecordCount() > codeCount)
        codesOnly->DeleteRecord(codesOnly->RecordCount() - 1);
    const QByteArray before = soil->SaveToBytes();
    // Record 1 now repeats the code of record 0, while record 2 gets a changed text that would be
    // acceptable by itself. As the saved bytes stay the same, the refresh must reject the table as
    // a whole and not keep the changes it could have applied.
    codesOnly->GetRecord(1)->SetValue(0, codesOnly->GetRecord(0)->GetValue(0));
    codesOnly->GetRecord(2)->SetValue(3, u"Neuer Text"_s);
    const EBorlexError error = ErrorOf(
        [&] { Dictionary_RefreshCodes(*codesOnly, *soil, 0, 3, -1, -1, 0, QString(), false, nullptr); });
    EXPECT_EQ(error.WDError(), 1740);
    EXPECT_EQ(soil->SaveToBytes(), before);
}

// What the borehole log draws of a code: the signs of "BRLXDEF.SGN" with their share and colours,
// the same in both languages of the code.
TEST_F(DefaultLibrary, CodesCarryTheirGraphics)
{
    // One expected drawing. Sign, Intensity and BackColor are compared with the definition's
    // Sign(), GraphicType with its Graphic().
    struct TCase
    {
        QString Dictionary;
        QString Code;
        uint16_t Sign;
        uint8_t Intensity;
        uint32_t BackColor;
        uint16_t GraphicType;
    };
    // Codes differ by case, unlike dictionary descriptors: "S" is sign 5 at intensity 10 on
    // 0x99FFFF, "s" the same sign at intensity 5 on 0xFFFFFF. A lower-case code need not share the
    // sign of its upper-case partner either: "T" uses 10, "t" uses 16.
    const TCase cases[] = {
        {u"DINBODEN"_s, u"Mu"_s, 12, 10, 0x2F5A8B, 0}, // topsoil
        {u"DINBODEN"_s, u"S"_s, 5, 10, 0x99FFFF, 0},   // dots
        {u"DINBODEN"_s, u"G"_s, 1, 10, 0x66CCFF, 0},   // circles
        {u"DINBODEN"_s, u"U"_s, 9, 10, 0xCCFFCC, 0},   // dashes
        {u"DINBODEN"_s, u"T"_s, 10, 10, 0x6699CC, 0},  // hatching
        {u"DINBODEN"_s, u"g"_s, 1, 5, 0xFFFFFF, 0},    // sub signs over the main fill
        {u"DINBODEN"_s, u"s"_s, 5, 5, 0xFFFFFF, 0},
        {u"DINBODEN"_s, u"u"_s, 9, 5, 0xFFFFFF, 0},
        {u"DINBODEN"_s, u"t"_s, 16, 5, 0xFFFFFF, 0},
        {u"DINFARBE"_s, u"br"_s, 0, 0, 0x326496, 0},
        {u"DINFARBE"_s, u"gr"_s, 0, 0, 0xA0A0A0, 0},
        {u"DINFARBE"_s, u"h"_s, 0, 0, 0xFFFFFF, 0}, // a brightness prefix has no colour
        {u"DINKONS"_s, u"stf"_s, 0, 0, 0xFFFFFF, 4},
        {u"DINKONS"_s, u"hfst"_s, 0, 0, 0xFFFFFF, 5},
        {u"ASBELEM"_s, u"vr"_s, 0, 0, 0xFFFFFF, 2},   // casing: its walls
        {u"ASBELEM"_s, u"fir"_s, 10, 0, 0xFFFFFF, 1}, // screen: filled with the hatch
        {u"ASBELEM"_s, u"kp"_s, 0, 0, 0xFFFFFF, 6},   // cap
        {u"ASBELEM"_s, u"sr"_s, 0, 0, 0xFFFFFF, 10},  // sump
        {u"ASBVERF"_s, u"fik"_s, 1, 0, 0x66CCFF, 0},  // filter gravel
        {u"ASBVERF"_s, u"ts"_s, 10, 0, 0x6699CC, 0},  // clay seal
    };
    for (const TCase& c : cases) {
        // Names dictionary and code in each failure message, since all rows run through the same
        // checks.
        SCOPED_TRACE(QString(c.Dictionary + u' ' + c.Code).toStdString());
        TWClass_Dictionary* dictionary = Registration->LoadDictionary(c.Dictionary, nullptr);
        ASSERT_NE(dictionary, nullptr);
        const TWClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(c.Code, false);
        ASSERT_NE(code, nullptr);
        // Each language has its own definition with its own sign and graphic, so the values have
        // to be entered for both or the drawing would change with the language.
        for (const int32_t language : {1, 5}) {
            const TWClass_DictionaryCodeDef* definition = code->CodeDefs()->FindCodeDef(language);
            ASSERT_NE(definition, nullptr) << language;
            EXPECT_EQ(definition->Sign()->Sign1(), c.Sign) << language;
            EXPECT_EQ(definition->Sign()->Sign2(), 0) << language;
            EXPECT_EQ(definition->Sign()->Intensity(), c.Intensity) << language;
            EXPECT_EQ(definition->Sign()->BackColor(), c.BackColor) << language;
            EXPECT_EQ(definition->Graphic()->GraphicType(), c.GraphicType) << language;
        }
    }
    TWClass_Dictionary* soil = Registration->LoadDictionary(u"DINBODEN"_s, nullptr);
    // A secondary component without a number is a share of 30 percent.
    EXPECT_EQ(soil->PARAMS_GetProzent(5), 30);
    EXPECT_EQ(soil->SEARCH_DefaultLong(u"Mu"_s, false), u"Mutterboden"_s);
    // Consistencies are drawn as marks beside the layer, screens are measuring points.
    TWClass_Dictionary* consistency = Registration->LoadDictionary(u"DINKONS"_s, nullptr);
    // The codes searched from here on all appear in the cases above, where a missing one has
    // already ended the test, so the results are used without a null check.
    EXPECT_TRUE(consistency->Codes()->SEARCH_SearchCode(u"stf"_s, false)->IsKonsistenz());
    TWClass_Dictionary* parts = Registration->LoadDictionary(u"ASBELEM"_s, nullptr);
    EXPECT_TRUE(parts->Codes()->SEARCH_SearchCode(u"fir"_s, false)->SyntaxOptionMeasurementPoint());
    EXPECT_FALSE(parts->Codes()->SEARCH_SearchCode(u"vr"_s, false)->SyntaxOptionMeasurementPoint());
    // The well column draws a part only in one of its passes 1 to 7 and outlines it with the
    // code's line style: the pipes in pass 1, the cap over them in pass 2, all solid.
    for (const auto& [code, order] : {std::pair{u"vr"_s, 1}, {u"fir"_s, 1}, {u"sr"_s, 1}, {u"kp"_s, 2}}) {
        SCOPED_TRACE(code.toStdString());
        const TWClass_DictionaryCodeDef* definition =
            parts->Codes()->SEARCH_SearchCode(code, false)->CodeDefs()->FindCodeDef(1);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->Graphic()->DrawOrder(), order);
        EXPECT_EQ(definition->Graphic()->LineStyle(), 1);
    }
}

TEST_F(DefaultLibrary, RefreshingCodesFromATable)
{
    // PRBART starts with three codes. One is removed and one added below, so the count is three
    // again at the end and does not show the exchange by itself; the checks of BP and KP do.
    TWClass_Dictionary* kinds = Registration->LoadDictionary(u"PRBART"_s, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    Dictionary_BuildTable(*table, *kinds, true);
    // The table may hold rows after the codes; they are cut off so that the refresh sees codes
    // only and the appended record follows directly on them.
    while (table->RecordCount() > kinds->Codes()->Count())
        table->DeleteRecord(table->RecordCount() - 1);
    // BP goes, SP takes the text of WP, and the new code KP arrives with a category.
    table->DeleteRecord(0);
    // With BP deleted, record 0 is now SP. Giving it the text of WP makes two codes share one long
    // text, and the refresh resolves this as "Wasserprobe [SP]".
    table->GetRecord(0)->SetValue(3, u"Wasserprobe"_s);
    TWClass_Record* added = table->AppendRecord();
    added->SetValue(0, u"KP"_s);
    added->SetValue(3, u"Kernprobe"_s);
    // Column 1 serves as the category column in the refresh below. The blank after the comma does
    // not survive: the code ends up with "SH,XX".
    added->SetValue(1, u"SH, XX"_s);
    QStringList errors;
    // Columns 0 and 3 supply code and text and column 1 the categories; 16 reappears as the base
    // options of the new code KP. "SH,NI" lists the known categories: XX is not among them, so it
    // is reported in errors, yet it stays on the code and does not stop the refresh.
    Dictionary_RefreshCodes(*table, *kinds, 0, 3, -1, 1, 16, u"SH,NI"_s, false, &errors);
    EXPECT_EQ(kinds->Codes()->Count(), 3);
    EXPECT_EQ(kinds->SEARCH_CODEExists(u"BP"_s), false);
    EXPECT_EQ(kinds->SEARCH_DefaultLong(u"SP"_s, false), u"Wasserprobe [SP]"_s);
    const TWClass_DictionaryCode* core = kinds->Codes()->SEARCH_SearchCode(u"KP"_s, false);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->CodeBaseOptions(), 16u);
    EXPECT_EQ(core->CodeCategories(), u"SH,XX"_s);
    EXPECT_EQ(errors, QStringList{LocalizedStringFmt(9319, {u"XX"_s})});
    // The search by text must lead back to the same object, so the refresh has to bring the text
    // lookup up to date along with the codes.
    EXPECT_EQ(kinds->Codes()->SEARCH_CodeByDefaultLong(u"Kernprobe"_s), core);
}

TEST(DictionarySystemLoader, ABrokenRegistrationFileIsReportedAndKept)
{
    QTemporaryDir folder;
    // The literal is split because the B of "Borlex" is a hex digit and would be read as part of
    // \x00. The lengths are given since a zero byte would otherwise end the first part: 4 bytes,
    // then 15 characters plus 3 bytes make 18.
    const QByteArray broken =
        QByteArray("\x03\x08\x0F\x00", 4) + QByteArray("Borlex20-DICREG\x02\x02\xFF", 18);
    WriteFileBytes(folder.filePath(u"DICREG.SYS"_s), broken);
    // ErrorOf catches what the load throws, so the test can go on to the state left behind: a
    // registration object exists all the same, marked by LoadFailed.
    ErrorOf([&] { LoadDictionaryRegistration(folder.path()); });
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->LoadFailed());
    // Saving after a failed load must leave the file alone. Otherwise the registration in memory
    // would replace content that might still be recovered, so the bytes are compared with the ones
    // written above.
    ErrorOf([&] { registration->SaveDictionaryRegistration(folder.path()); });
    EXPECT_EQ(ReadFileBytes(folder.filePath(u"DICREG.SYS"_s)), broken);
    FreeDictionaryRegistration();
    EXPECT_EQ(DictionaryRegistration(), nullptr);
}

// The program's system library load reads the registration in its own step and frees it again.
TEST(DictionarySystemLoader, TheSystemLibraryLoadReadsTheRegistration)
{
    QTemporaryDir dir;
    // The trailing slash matters, because file names are appended to this string directly. The
    // folder does not exist yet and comes into being with the installation.
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(folder);
    LoadSystemLibrary(folder);
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    ASSERT_NE(registration, nullptr);
    QStringList registered;
    for (const QString& descriptor : DefaultDictionaries) {
        if (registration->HasRegistrationItem(descriptor))
            registered.append(descriptor);
    }
    EXPECT_EQ(registered, DefaultDictionaries);
    // Together with the list check above this means that exactly the default dictionaries are
    // registered and nothing else.
    EXPECT_EQ(registration->RegistrationItems()->Count(), DefaultDictionaries.size());
    EXPECT_NE(registration->LoadDictionary(u"DINBODEN"_s), nullptr);
    EXPECT_NE(SystemObjectTypeDefinitions(), nullptr);
    // Frees the registration along with the object type definitions; the hook then answers with
    // nullptr instead of reaching into a freed registration.
    FreeSystemLibrary();
    EXPECT_EQ(DictionaryRegistration(), nullptr);
    EXPECT_EQ(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"DINBODEN"_s), nullptr);
}

// A damaged "DICREG.SYS" of the default library is named with the way back to the default.
TEST(DictionarySystemLoader, ADamagedDefaultRegistrationIsNamed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(folder);
    QFile file(folder + u"DICREG.SYS"_s);
    // ReadWrite keeps the existing content, where WriteOnly alone would empty the file first, so
    // the resize leaves the genuine beginning of the registration and cuts off the rest.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(40));
    file.close();
    const EBorlexError error = ErrorOf([&] { LoadSystemLibrary(folder); });
    // The number and the list must agree: a single entry, text 10222 with the full path of the
    // file, and no further messages from the levels below.
    EXPECT_EQ(error.WDError(), 10222);
    EXPECT_EQ(error.Errors(), QStringList{LocalizedStringFmt(10222, {QString(folder + u"DICREG.SYS"_s)})});
    // Still needed after a load that threw, so that no partly loaded library is left over for the
    // next test.
    FreeSystemLibrary();
    EXPECT_EQ(DictionaryRegistration(), nullptr);
}

// Depends on every earlier test in the process having freed the registration. The defaults differ
// by question: a dictionary lookup finds nothing, while CodeExists says yes to any code, here
// "nonsense", so that values are not rejected for want of a dictionary.
TEST(DictionarySystemLoader, WithoutTheRegistrationTheQuietDefaultsAnswer)
{
    EXPECT_EQ(DictionaryRegistration(), nullptr);
    EXPECT_EQ(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"DINBODEN"_s), nullptr);
    EXPECT_TRUE(ITableValidationServices::Current().CodeExists(u"DINKONS"_s, u"nonsense"_s, TTW_ValidInfo()));
}

} // namespace DefaultDictionariesTest
