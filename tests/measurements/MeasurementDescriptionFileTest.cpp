/*
 * Tests how a measurement description is written to INVDEF.SYS, read back and protected against
 * loss, and how the system library load makes one available to the rest of the program. The first
 * group of tests works in an empty temporary folder and compares file bytes before and after a
 * save, a load or a failure. The second group installs the default library files into a folder,
 * loads them and looks at the result through global access functions, so the library has to be
 * freed again after each test. A recurring subject is the data type G78, which is added at run
 * time and kept out of the file by the folder save. Numbers such as 9551 or 3692 are message
 * numbers, which the tests compare instead of message texts.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemAssignments.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace MeasurementDescriptionFileTest {

// Descriptor of the data type that DESCRIPTION_AddSystemDataTypes supplies. The tests use it for
// look-ups and, turned into stored bytes, to search the file.
const QString G78 = u"G78"_s;

// A file that cannot be opened gives an empty array instead of an error, so a missing file shows
// up as a mismatch with the expected bytes.
QByteArray ReadBytes(const QString& fileName)
{
    // The file is opened without the text flag, so line ends are not translated and comparisons
    // are exact to the byte.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The descriptor as the object stream stores a text (UTF-16).
QByteArray StoredText(const QString& text)
{
    // QString::size() counts UTF-16 units of two bytes, hence the factor 2. "G78" becomes 6 bytes,
    // 47 00 37 00 38 00 on a little-endian machine, without a length or terminator, so the result
    // can be found anywhere inside a file.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Counts matches instead of stopping at the first one, because a look-up by descriptor could not
// reveal a data type that was added twice. Only the top-level list is walked, not data types
// nested in others.
int CountDataTypes(const TWClass_MeasurementDescription& description, const QString& descriptor)
{
    int count = 0;
    for (qsizetype i = 0; i < description.DataTypes()->Count(); ++i)
        count += description.DataTypes()->DataType(i)->Descriptor() == descriptor ? 1 : 0;
    return count;
}

// googletest builds a new fixture object for each test, so each one starts with an empty folder of
// its own, which QTemporaryDir deletes at the end.
class DescriptionFile : public ::testing::Test
{
protected:
    // The upper-case name is the one a save creates when the folder holds no such file yet.
    QString FileName() const { return Folder.filePath(u"INVDEF.SYS"_s); }
    std::unique_ptr<TWClass_MeasurementDescription> Load() const
    {
        // The caller owns the result. If the load throws, the description is destroyed on the way
        // out, so tests that inspect a description after a failed load create it themselves.
        auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        // The folder is passed with a closing slash here and without one in other tests; both
        // forms have to lead to the same file.
        description->DESCRIPTION_LoadFromFolder(Folder.path() + u'/');
        return description;
    }

    QTemporaryDir Folder;
};

// Follows G78 through two cycles of load and save. It must be absent from the file, present once
// after each load, and attached to the sample register PRB but not to BOH or FIL.
TEST_F(DescriptionFile, TheFileHoldsNoG78AndEveryLoadAddsOneToEverySampleRegister)
{
    auto description = SampleDescription();
    AddInvType(*description, u"FIL"_s, 2, {u"GWS"_s});
    description->DESCRIPTION_AddSystemDataTypes();
    // Without this check the later search for G78 in the file would prove nothing, since the data
    // type might not have been there to leave out.
    ASSERT_EQ(CountDataTypes(*description, G78), 1);
    description->DESCRIPTION_SaveToFolder(Folder.path());

    // These bytes are the reference for both rounds below.
    const QByteArray bytes = ReadBytes(FileName());
    // Old class number 2104, the identifier and the version 2.3.
    const QByteArray header = HexBytes("38 08 0F 00") + QByteArray("Borlex20-INVDEF") + HexBytes("02 03");
    // The header is 21 bytes long: two for the class number (0x0838 = 2104), two for the length
    // 15, the 15 characters of the identifier, and one each for major and minor version. The
    // version therefore sits at offsets 19 and 20, which other tests overwrite.
    EXPECT_TRUE(bytes.startsWith(header));
    EXPECT_FALSE(bytes.contains(StoredText(G78)));
    // The running description keeps it, once.
    EXPECT_EQ(CountDataTypes(*description, G78), 1);

    // The second round reads the file written by the first. If a save let G78 through, or a load
    // added it to one already stored, the count or the bytes would differ by then.
    for (int round = 0; round < 2; ++round) {
        auto loaded = Load();
        EXPECT_EQ(CountDataTypes(*loaded, G78), 1);
        const TWClass_MeasurementDataType* g78 = loaded->DATATYPE_ROOT_FindDataType(G78);
        ASSERT_NE(g78, nullptr);
        // Bits 5, 6, 12 and 13 give 32 + 64 + 4096 + 8192 = 12384. The comparison is exact, so an
        // additional bit fails as well.
        EXPECT_EQ(g78->Options(), (1u << 5) | (1u << 6) | (1u << 12) | (1u << 13));
        EXPECT_EQ(g78->DisplayNameCLDefault(), LocalizedString(5434));
        EXPECT_EQ(g78->FIELDDEFS_DATTYPE_FindFieldIndex(u"GRZSOIL"_s), 9);
        EXPECT_TRUE(loaded->InvTypes()->InvTypeHasDataType(u"PRB"_s, G78));
        EXPECT_FALSE(loaded->InvTypes()->InvTypeHasDataType(u"BOH"_s, G78));
        EXPECT_FALSE(loaded->InvTypes()->InvTypeHasDataType(u"FIL"_s, G78));
        // Text() closes each entry with CR LF, the last one too. G78 stands after the stored
        // entries, so adding it leaves their order alone.
        EXPECT_EQ(loaded->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(), u"CHE\r\nCHS\r\nG78\r\n"_s);
        // Saving what was loaded writes the same file again.
        loaded->DESCRIPTION_SaveToFolder(Folder.path());
        EXPECT_EQ(ReadBytes(FileName()), bytes);
    }
}

// A file may already contain G78. The load must then end up with one G78, the built-in one, and
// not with two or with the stored version.
TEST_F(DescriptionFile, AStoredG78GivesWayToTheBuiltInOne)
{
    // Written as a whole, as another program may have done it.
    auto description = SampleDescription();
    description->DESCRIPTION_AddSystemDataTypes();
    // The altered name marks the stored G78, so that the check after loading can tell which of the
    // two survived.
    description->DATATYPE_ROOT_FindDataType(G78)->SetDisplayNameCLDefault(u"Stored"_s);
    // Writes the object as it stands, G78 included, whereas DESCRIPTION_SaveToFolder leaves G78
    // out.
    description->SaveBorlexClassToFile(FileName());
    ASSERT_TRUE(ReadBytes(FileName()).contains(StoredText(G78)));
    auto loaded = Load();
    EXPECT_EQ(CountDataTypes(*loaded, G78), 1);
    EXPECT_EQ(loaded->DATATYPE_ROOT_FindDataType(G78)->DisplayNameCLDefault(), LocalizedString(5434));
    // The register entry must not be doubled either, although the stored list of PRB already named
    // G78.
    EXPECT_EQ(loaded->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(), u"CHE\r\nCHS\r\nG78\r\n"_s);
    EXPECT_NO_THROW(loaded->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs());
}

// With G78 left out, SMP would reach the file as an investigation type without data types, so the
// save drops it altogether. The description in memory still has G78 afterwards.
TEST_F(DescriptionFile, AnInvestigationTypeHoldingOnlyG78IsNotWritten)
{
    auto description = SampleDescription();
    // SMP starts with an empty list, so the G78 found below can only come from
    // DESCRIPTION_AddSystemDataTypes.
    AddInvType(*description, u"SMP"_s, 3, {});
    description->DESCRIPTION_AddSystemDataTypes();
    EXPECT_EQ(description->InvTypes()->FindInvType(u"SMP"_s)->DataTypes()->Text(), u"G78\r\n"_s);
    description->DESCRIPTION_SaveToFolder(Folder.path());
    EXPECT_FALSE(ReadBytes(FileName()).contains(StoredText(u"SMP"_s)));
    // The loaded description is a temporary that lives just until the comparison is done; a
    // pointer taken from it must not be kept beyond this statement.
    EXPECT_EQ(Load()->InvTypes()->FindInvType(u"SMP"_s), nullptr);
    EXPECT_NE(description->DATATYPE_ROOT_FindDataType(G78), nullptr);
}

// Each kind of child collection is turned into bytes on its own first, which gives a reference for
// comparing the collections after a load, independent of the bytes of the whole file.
TEST_F(DescriptionFile, ChildrenComeBackByteIdentical)
{
    auto description = SampleDescription();
    // CHE carries the formulas and rules, while CHS, found through the COMPLEX look-up, carries
    // the programmes and comparison lists. Children are thus tested on two different data types.
    TWClass_MeasurementDataType* che = description->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    TWClass_MeasurementDataType* chs = description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    // Formulas, rules, programmes and comparison lists as the program writes them.
    QByteArray formulas;
    QByteArray rules;
    QByteArray programmes;
    QByteArray lists;
    {
        // The four collections go through the same steps: fill, convert to bytes, empty. The
        // objects made here must not be used after FreeAll, and the block keeps their pointers
        // from being visible further down.
        TWClass_CalcFormula* formula = che->CalcFormulas()->AddFormula(u"Sum"_s, u"$PH$ > 14"_s, u"PH"_s);
        formula->SetOptions(7);
        formula->SetDTLType(tcfdtl_value);
        formulas = che->CalcFormulas()->SaveToBytes();
        che->CalcFormulas()->FreeAll();
        che->Plausibilities()
            ->AddPlausibility(u"pH [PH]"_s, u"$PH$ > 14"_s, u"pH $PH$"_s)
            ->SetPlausiType(pt_Message);
        rules = che->Plausibilities()->SaveToBytes();
        che->Plausibilities()->FreeAll();
        auto* program = chs->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
        program->SetName(u"$PH$ > 14"_s);
        program->FieldList()->AddString(u"NA"_s);
        program->SetOptions(7);
        programmes = chs->MesPrograms()->SaveToBytes();
        chs->MesPrograms()->FreeAll();
        TWClass_CompList* list =
            chs->CompareLists()->AddGroup(u"Drinking water"_s)->CompLists()->AddList(u"I"_s);
        auto* limit = list->CompListFields()->AddClassToCollection<TWClass_CompListField>();
        limit->Field()->SetField_Name(u"NA"_s);
        limit->SetValue(200);
        lists = chs->CompareLists()->SaveToBytes();
        chs->CompareLists()->FreeAll();
    }
    // The children are put back from the bytes alone, so whatever the byte form loses is missing
    // from here on and cannot be hidden by the objects built above.
    che->CalcFormulas()->LoadFromBytes(formulas);
    che->Plausibilities()->LoadFromBytes(rules);
    chs->MesPrograms()->LoadFromBytes(programmes);
    chs->CompareLists()->LoadFromBytes(lists);
    description->DESCRIPTION_SaveToFolder(Folder.path());
    const QByteArray saved = ReadBytes(FileName());

    auto loaded = Load();
    const TWClass_MeasurementDataType* loadedChe = loaded->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    const TWClass_MeasurementDataType* loadedChs = loaded->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    ASSERT_NE(loadedChs, nullptr);
    // Converting the loaded children again must give the reference bytes, which covers their
    // fields without comparing them one by one.
    EXPECT_EQ(loadedChe->CalcFormulas()->SaveToBytes(), formulas);
    EXPECT_EQ(loadedChe->Plausibilities()->SaveToBytes(), rules);
    EXPECT_EQ(loadedChs->MesPrograms()->SaveToBytes(), programmes);
    EXPECT_EQ(loadedChs->CompareLists()->SaveToBytes(), lists);
    loaded->DESCRIPTION_SaveToFolder(Folder.path());
    // Comparing the whole file as well catches changes outside the four collections, such as a
    // different order of data types.
    EXPECT_EQ(ReadBytes(FileName()), saved);
    // A copy keeps them too.
    auto copy = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    copy->AssignClass(loaded.get());
    copy->DESCRIPTION_SaveToFolder(Folder.path());
    EXPECT_EQ(ReadBytes(FileName()), saved);
}

// Whatever a save does to keep G78 out of the file must be undone when writing throws; otherwise
// the running description would lose a data type because of a disk error.
TEST_F(DescriptionFile, AFailedWriteLeavesG78InTheDescription)
{
    auto description = SampleDescription();
    description->DESCRIPTION_AddSystemDataTypes();
    // No folder of this name exists below the temporary one, so the file cannot be created there.
    EXPECT_THROW(description->DESCRIPTION_SaveToFolder(Folder.filePath(u"missing/folder"_s)), EBorlexError);
    EXPECT_EQ(CountDataTypes(*description, G78), 1);
    EXPECT_TRUE(description->InvTypes()->InvTypeHasDataType(u"PRB"_s, G78));
}

TEST_F(DescriptionFile, AFailedWriteLeavesTheOldFile)
{
    // Permission bits do not stop an account such as root. The save would succeed there and the
    // expected error would not come.
    BORLEX_REQUIRE_ORDINARY_USER();
    auto description = SampleDescription();
    description->DESCRIPTION_SaveToFolder(Folder.path());
    const QByteArray before = ReadBytes(FileName());
    // Makes the new content differ from the old. Without a change, a file that had been
    // overwritten would look the same as one left alone.
    description->DATATYPE_ROOT_FindDataType(u"GWS"_s)->SetDisplayNameCLDefault(u"Changed"_s);
    {
        // Without write permission on a folder, entries can be neither created nor renamed in it,
        // though an existing file could still be written in place. The expected error therefore
        // also shows that a save needs a new entry in the folder and does not start by overwriting
        // the old file.
        TPermissionsScope readOnly(Folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(description->DESCRIPTION_SaveToFolder(Folder.path()), EBorlexError);
    }
    EXPECT_EQ(ReadBytes(FileName()), before);
}

TEST_F(DescriptionFile, AnExistingFileIsWrittenOverWhateverTheCaseOfItsName)
{
    auto description = SampleDescription();
    Ext_SaveBytesToFile(Folder.filePath(u"invdef.sys"_s), "old");
    description->DESCRIPTION_SaveToFolder(Folder.path());
    // Exactly one file, under its old spelling: the save takes over the existing name instead of
    // adding its own.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{u"invdef.sys"_s});
    // Load has to find the lower-case file too, and its content must be the new description, not
    // the three bytes written above.
    EXPECT_NE(Load()->DATATYPE_ROOT_FindDataType(u"GWS"_s), nullptr);
}

// The companion files hold text that is no valid content, so an attempt to read them would be
// likely to surface as a failed load.
TEST_F(DescriptionFile, TheCurrentFormatReadsNoCompanionFiles)
{
    SampleDescription()->DESCRIPTION_SaveToFolder(Folder.path());
    // Files of the older generation beside it are neither read nor touched.
    Ext_SaveBytesToFile(Folder.filePath(u"DTOPTION.WDO"_s), "damaged options");
    Ext_SaveBytesToFile(Folder.filePath(u"COMPLIST.SYS"_s), "damaged lists");
    auto loaded = Load();
    EXPECT_FALSE(loaded->LoadFailed());
    EXPECT_NE(loaded->DATATYPE_COMPLEX_FindDataType(u"CHS"_s), nullptr);
    EXPECT_EQ(ReadBytes(Folder.filePath(u"DTOPTION.WDO"_s)), "damaged options");
    EXPECT_EQ(ReadBytes(Folder.filePath(u"COMPLIST.SYS"_s)), "damaged lists");
}

// After a failed load the description is empty. Saving it would replace the user's data with
// nothing, so the object remembers the failure and refuses to save.
TEST_F(DescriptionFile, AFailedConversionOfTheOlderFormatIsNeverWrittenOver)
{
    auto description = SampleDescription();
    description->DESCRIPTION_SaveToFolder(Folder.path());
    QByteArray bytes = ReadBytes(FileName());
    // Offsets 19 and 20 hold the major and minor version, after 4 bytes of class number and length
    // and 15 of identifier. This turns 2.3 into 1.5 and leaves the rest in the current layout.
    bytes[19] = 1;
    bytes[20] = 5;
    Ext_SaveBytesToFile(FileName(), bytes);
    Ext_SaveBytesToFile(Folder.filePath(u"DTOPTION.WDO"_s), "options");
    Ext_SaveBytesToFile(Folder.filePath(u"COMPLIST.SYS"_s), "lists");

    // Created here and not by Load(), because the object is still needed after its load has
    // thrown.
    auto loaded = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    try {
        loaded->DESCRIPTION_LoadFromFolder(Folder.path());
        // Reached only if nothing was thrown. Without it the test would pass silently in that
        // case, as the checks on the error stand in the catch block.
        ADD_FAILURE() << "loaded a file of the older format";
    } catch (const EBorlexError& e) {
        // Read as the older generation's format, which these bytes are not.
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-INVDEF"_s, 1, 5}))) << e.what();
        // The errors are ordered from cause to context: the version message is somewhere in the
        // list, and the message naming the file comes last.
        EXPECT_EQ(e.Errors().constLast(), LocalizedStringFmt(1686, {FileName()}));
    }
    EXPECT_TRUE(loaded->LoadFailed());
    // Nothing half read stays behind.
    EXPECT_EQ(loaded->DataTypes()->Count(), 0);
    EXPECT_EQ(ErrorNumberOf([&] { loaded->DESCRIPTION_SaveToFolder(Folder.path()); }), 9551);
    // The refused save must leave the file and both companions byte for byte as they were, so that
    // a later conversion can still use them.
    EXPECT_EQ(ReadBytes(FileName()), bytes);
    EXPECT_EQ(ReadBytes(Folder.filePath(u"DTOPTION.WDO"_s)), "options");
    EXPECT_EQ(ReadBytes(Folder.filePath(u"COMPLIST.SYS"_s)), "lists");
    // Knowing none of its data types, it counts every dictionary as needed.
    EXPECT_TRUE(loaded->DICT_COMPLEX_NeedDictionary(u"ANY"_s));

    // The same stream from elsewhere (clipboard, packages) is refused too.
    TBorlexStream stream(bytes);
    // The stream is given directly, without a folder or file name, so the version has to be
    // refused by the reading of the object itself and not just by the folder load.
    try {
        loaded->LoadBorlexClassFromStream(stream);
        ADD_FAILURE() << "loaded a stream of the older format";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-INVDEF"_s, 1, 5}))) << e.what();
    }
}

// Two failures with opposite results. With no file there is nothing to lose and the description
// stays savable; a file that exists but cannot be read must not be replaced.
TEST_F(DescriptionFile, AMissingFileMayBeSavedADamagedOneNot)
{
    auto missing = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    EXPECT_EQ(ErrorNumberOf([&] { missing->DESCRIPTION_LoadFromFolder(Folder.path()); }), 3692);
    EXPECT_FALSE(missing->LoadFailed());

    // A valid header of 21 bytes followed by only 01 00, 23 bytes in all. Identifier and version
    // are accepted, so the error comes from the data ending too early.
    const QByteArray truncated =
        HexBytes("38 08 0F 00") + QByteArray("Borlex20-INVDEF") + HexBytes("02 03 01 00");
    Ext_SaveBytesToFile(FileName(), truncated);
    auto damaged = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    EXPECT_EQ(ErrorNumberOf([&] { damaged->DESCRIPTION_LoadFromFolder(Folder.path()); }), 1631);
    EXPECT_TRUE(damaged->LoadFailed());
    // The same refusal as for a failed conversion: the failure flag counts, not the kind of
    // damage.
    EXPECT_EQ(ErrorNumberOf([&] { damaged->DESCRIPTION_SaveToFolder(Folder.path()); }), 9551);
}

// --- The system library load ------------------------------------------------------------------

class SystemDescriptionLoad : public ::testing::Test
{
protected:
    // Only installs the files. Each test loads the library itself, which lets it damage or change
    // a file first or look at the state before loading.
    void SetUp() override
    {
        // The closing slash is part of the value, since tests append file names to it directly.
        Folder = Dir.filePath(u"SYSLIB/"_s);
        InstallDefaultSystemLibrary(Folder);
    }
    // The loaded library is global and would leak into the next test. This also runs after tests
    // that freed it themselves or whose load failed, so freeing has to be possible in those states
    // too.
    void TearDown() override { FreeSystemLibrary(); }

    QTemporaryDir Dir;
    QString Folder;
};

// Checks the shipped default file from three sides: its content, the global hooks that give access
// to it, and its agreement with the object type definitions loaded from the same library.
TEST_F(SystemDescriptionLoad, TheDefaultDescriptionLoadsAndTheHookReturnsItWithG78)
{
    EXPECT_TRUE(DefaultSystemLibraryFiles().contains(u"INVDEF.SYS"_s));
    ASSERT_EQ(SystemLibraryLoader(TSystemLibraryStep::sls_MeasurementDescription).FileName, u"INVDEF.SYS"_s);
    LoadSystemLibrary(Folder);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->DescriptionType, mesdest_System);
    // Pointers are compared, not contents: the hook has to hand out the loaded description itself,
    // not a copy that could drift apart from it.
    EXPECT_EQ(IBorlexMeasurementDescription::Current().DataTypes(), system->DataTypes());
    EXPECT_EQ(IBorlexMeasurementDescription::Current().InvTypes(), system->InvTypes());
    // The same object also answers the dictionary question. The description pointer is converted
    // to the interface type for the comparison, so a differing base address does not matter.
    EXPECT_EQ(&IBorlexDictionaryDataTypeUsage::Current(), system);

    QStringList descriptors;
    for (qsizetype i = 0; i < system->DataTypes()->Count(); ++i)
        descriptors.append(system->DataTypes()->DataType(i)->Descriptor());
    // L02 is missing here although PRB names it below, because it is nested in L01 and this list
    // shows the top level only. G78 comes last, added after the stored types.
    EXPECT_EQ(descriptors, (QStringList{u"GWS"_s, u"WAN"_s, u"L01"_s, G78}));
    EXPECT_EQ(system->InvTypes()->FindInvType(u"BOH"_s)->DataTypes()->Text(), u"GWS\r\nWAN\r\n"_s);
    EXPECT_EQ(system->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(), u"L01\r\nL02\r\nG78\r\n"_s);
    // The lower-case spelling is deliberate: the register type is found whatever the case of the
    // descriptor.
    EXPECT_EQ(system->InvTypes()->GetRegType(u"boh"_s), mprt_LocReg);
    EXPECT_EQ(system->InvTypes()->GetRegType(u"PRB"_s), mprt_PrbReg);

    const TWClass_MeasurementDataType* gws = system->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    EXPECT_TRUE(gws->Option_SDM() && gws->Option_WithDateTime() && gws->Option_WithTime());
    EXPECT_EQ(gws->FIELDDEFS_DATTYPE_FindFieldIndex(u"GWDEPTH"_s), 8);
    EXPECT_EQ(gws->FIELDDEFS_DATTYPE_FindFieldIndex(u"GWLEVEL"_s), 9);
    EXPECT_EQ(gws->MESPARAM_DATTYPE_FindFieldDef(u"GWLEVEL"_s)->Field_Unit(), u"m"_s);
    const TWClass_MeasurementDataType* l01 = system->DATATYPE_ROOT_FindDataType(u"L01"_s);
    EXPECT_TRUE(l01->Option_SDM() && l01->Option_WithoutDateTime() && l01->INFO_IsGeotechnical());
    EXPECT_EQ(l01->MESPARAM_DATTYPE_FindFieldDef(u"WN"_s)->Field_Unit(), u"%"_s);
    EXPECT_EQ(l01->MESPARAM_DATTYPE_FindFieldDef(u"WN"_s)->Field_Grp(), u"WG"_s);
    EXPECT_NO_THROW(system->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs());
    // The investigation types are those of the default object type's tables, with their registration.
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    for (qsizetype i = 0; i < system->InvTypes()->Count(); ++i) {
        const TWClass_MeasurementInvType* invType = system->InvTypes()->InvType(i);
        const TWClass_TableStructure* table = definitions->FindInvTypeStructure(invType->Descriptor());
        ASSERT_NE(table, nullptr) << invType->Descriptor().toStdString();
        // The registration is kept in two places, the table description and the investigation
        // type, and the two numbers must agree.
        EXPECT_EQ(table->Description()->GetInvTypeRegType(), static_cast<int32_t>(invType->Options()));
    }
    // Starts from an empty description, so the investigation types found in it can only come from
    // the object type definitions.
    auto fromObjectTypes = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    fromObjectTypes->INVTYPES_AddObjectsInvTypes(*definitions);
    // The borehole, its samples and the filters of its well.
    ASSERT_EQ(fromObjectTypes->InvTypes()->Count(), 3);
    // The positions follow the order in which the definitions supply the tables: borehole, sample,
    // filter. The count checked above makes the indexes 0 to 2 valid.
    EXPECT_EQ(fromObjectTypes->InvTypes()->InvType(0)->DisplayNameCLDefault(), u"Borehole"_s);
    EXPECT_EQ(fromObjectTypes->InvTypes()->InvType(1)->Descriptor(), u"PRB"_s);
    EXPECT_EQ(fromObjectTypes->InvTypes()->InvType(2)->Descriptor(), u"FIL"_s);
    EXPECT_EQ(fromObjectTypes->InvTypes()->GetRegType(u"FIL"_s), mprt_FilReg);
    EXPECT_TRUE(system->DATATYPE_ROOT_FindDataType(G78)->INFO_IsGrainSize());

    // From here on the pointers taken from the library, such as system and gws, must no longer be
    // used.
    FreeSystemLibrary();
    EXPECT_EQ(SystemMeasurementDescription(), nullptr);
    // The hook can still be called without a library. It answers with no data types, and below it
    // reports any dictionary as needed, so nothing is left out for lack of knowledge.
    EXPECT_EQ(IBorlexMeasurementDescription::Current().DataTypes(), nullptr);
    EXPECT_TRUE(IBorlexDictionaryDataTypeUsage::Current().DICT_COMPLEX_NeedDictionary(u"ANY"_s));
}

TEST_F(SystemDescriptionLoad, TheDefaultLibraryKeepsProgrammesAndComplexes)
{
    LoadSystemLibrary(Folder);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* l01 = system->DATATYPE_ROOT_FindDataType(u"L01"_s);
    const TWClass_MeasurementDataType* l02 = system->DATATYPE_COMPLEX_FindDataType(u"L02"_s);
    ASSERT_NE(l02, nullptr);
    // The ROOT look-up sees only the top level and the COMPLEX one also nested data types; the
    // parent pointer then leads from L02 back to L01.
    EXPECT_EQ(system->DATATYPE_ROOT_FindDataType(u"L02"_s), nullptr);
    EXPECT_EQ(l02->INFO_GetParentDataType(), l01);
    EXPECT_EQ(l01->MeasurementDataTypeGroups()->Group(0)->Name(), u"Single tests"_s);
    EXPECT_EQ(l02->MESPARAM_DATTYPE_FindFieldDef(u"RHO"_s)->Field_Unit(), u"g/cm³"_s);
    EXPECT_EQ(l02->MESPARAM_DATTYPE_FindFieldDef(u"WNI"_s)->Field_Grp(), u"EV"_s);

    const TWClass_MeasurementDataType* gws = system->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    EXPECT_TRUE(gws->Option_AutoCreate());
    ASSERT_NE(gws->MESPROGRAM_GetStandard(), nullptr);
    EXPECT_EQ(gws->MESPROGRAM_GetStandard()->Name(), u"Standard"_s);
    EXPECT_EQ(gws->MESPROGRAM_GetStandard()->FieldList()->Text(), u"GWDEPTH\r\nGWLEVEL\r\n"_s);

    // A new database takes GWS for a borehole (automatic bit and standard programme) and WAN (a
    // standard programme of its own parameters); L01 has neither the automatic bit nor a standard
    // programme.
    auto database = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    // The type is set before the question below. The description itself is still empty, so all
    // suggestions come from the system description.
    database->DescriptionType = mesdest_DBDefault;
    TBorlexStringList dataTypes;
    database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(u"BOREHOLE"_s, dataTypes);
    ASSERT_EQ(dataTypes.ToQStringList(), (QStringList{u"GWS"_s, u"WAN"_s}));
    // The list carries pointers to the system's own data types, not copies, so it is valid only as
    // long as the library stays loaded.
    EXPECT_EQ(dataTypes.Objects(0), gws);
    TBorlexStringList fields;
    // The list stores objects without their exact type. The cast back is right because entry 0 was
    // just shown to be gws.
    static_cast<const TWClass_MeasurementDataType*>(dataTypes.Objects(0))
        ->MESPROGRAM_GetStandard()
        ->GetFields(fields);
    EXPECT_EQ(fields.ToQStringList(), (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s}));
    // From here on GWS alone decides: WAN loses its standard programme.
    SystemMeasurementDescription()
        ->DATATYPE_ROOT_FindDataType(u"WAN"_s)
        ->MESPROGRAM_GetStandard()
        ->SetStandard(false);
    // Without the automatic bit only a standard programme that names parameters of the data type
    // brings it; names the data type lacks are skipped.
    TWClass_MeasurementDataType* systemGws =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    systemGws->SetOption(TWClass_MeasurementDataType::dtopt_AutoCreate, false);
    systemGws->MESPROGRAM_GetStandard()->FieldList()->SetText(u"MISSING\r\n"_s);
    // MISSING matches no parameter of GWS, so its programme counts as empty. WAN has lost its
    // standard programme and L01 had none, which leaves 0. The database sees such changes to the
    // system description at once.
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(u"BOREHOLE"_s), 0);
    systemGws->MESPROGRAM_GetStandard()->FieldList()->SetText(u"MISSING\r\nGWLEVEL\r\n"_s);
    // MISSING is skipped and GWLEVEL matches: one known name is enough to bring GWS back, so the
    // count goes from 0 to 1.
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(u"BOREHOLE"_s), 1);
    // A programme naming a parameter the data type lacks is kept as it is through save and load.
    SystemMeasurementDescription()->DESCRIPTION_SaveToFolder(Folder);
    // A separate object reads the file, so the text checked next comes from disk and not from the
    // description that was changed in memory.
    auto reloaded = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    reloaded->DESCRIPTION_LoadFromFolder(Folder);
    EXPECT_EQ(reloaded->DATATYPE_ROOT_FindDataType(u"GWS"_s)->MESPROGRAM_GetStandard()->FieldList()->Text(),
              u"MISSING\r\nGWLEVEL\r\n"_s);

    // Once the database has GWS there is nothing to create.
    AddDataType(*database->DataTypes(), u"GWS"_s, u"Levels"_s);
    // The descriptor decides: GWS counts as present although its display name differs and it has
    // no programme.
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(u"BOREHOLE"_s), 0);
    // An unknown object type gives 0, not an error.
    EXPECT_EQ(database->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(u"UNKNOWN"_s), 0);
}

// A data type is useful if an investigation type of the chosen object type refers to it. The
// reduction works on a copy, so the loaded system description stays complete.
TEST_F(SystemDescriptionLoad, ADescriptionReducedToOneObjectType)
{
    LoadSystemLibrary(Folder);
    auto package = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    package->AssignClass(SystemMeasurementDescription());
    AddDataType(*package->DataTypes(), u"OTH"_s, u"Other object type"_s);
    // XXX does not belong to BOREHOLE and names one data type used there and one that is not, so
    // both outcomes are visible on a single entry.
    AddInvType(*package, u"XXX"_s, 1, {u"OTH"_s, u"GWS"_s});
    package->DESCRIPTION_RemoveUselessDataTypes(*SystemObjectTypeDefinitions(), u"BOREHOLE"_s);
    QStringList roots;
    for (qsizetype i = 0; i < package->DataTypes()->Count(); ++i)
        roots.append(package->DataTypes()->DataType(i)->Descriptor());
    // OTH is gone because only XXX referred to it. GWS stays since BOH uses it as well, and the
    // order of the others is unchanged.
    EXPECT_EQ(roots, (QStringList{u"GWS"_s, u"WAN"_s, u"L01"_s, G78}));
    // XXX keeps only what is left; an investigation type left without data types goes.
    EXPECT_EQ(package->InvTypes()->FindInvType(u"XXX"_s)->DataTypes()->Text(), u"GWS\r\n"_s);
    package->DESCRIPTION_RemoveUselessDataTypes(*SystemObjectTypeDefinitions(), u"NOSUCHTYPE"_s);
    // NOSUCHTYPE has no investigation types, so no data type is in use and all of them go, G78
    // included. The investigation types then have empty lists and go as well.
    EXPECT_EQ(package->DataTypes()->Count(), 0);
    EXPECT_EQ(package->InvTypes()->Count(), 0);
}

// Unit system assignments sit on the views of single parameters. The functions tested here take
// just a GUID and have to reach those views through the loaded library.
TEST_F(SystemDescriptionLoad, UnitSystemsReachTheParametersOfTheSystemDataTypes)
{
    const QString metric = u"{5E1B7D1C-0000-4000-8000-000000000001}"_s;
    const QString copy = u"{5E1B7D1C-0000-4000-8000-000000000002}"_s;
    // Asking is allowed before anything is loaded; the answer is no.
    EXPECT_FALSE(UnitSystemHasAssignments(metric));
    LoadSystemLibrary(Folder);
    TWClass_FieldDef* level =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"GWS"_s)->MESPARAM_DATTYPE_FindFieldDef(
            u"GWLEVEL"_s);
    // The view is added in memory only and disappears with the library at the end of the test.
    auto* view = level->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
    view->SetUnitSymbol(u"cm"_s);
    view->UnitSystems()->AddString(metric);
    EXPECT_TRUE(UnitSystemHasAssignments(metric));
    CopyUnitSystemAssignments(metric, copy);
    // Copying adds the second GUID to the existing view instead of creating another, hence the
    // comparison with the same pointer.
    EXPECT_TRUE(level->Field_ParameterViews()->GetByUnitSystemGUID(copy) == view);
    RemoveUnitSystemAssignments(metric);
    EXPECT_FALSE(UnitSystemHasAssignments(metric));
    // Removing one unit system must take only its own GUID out of the view and leave the other in
    // place.
    EXPECT_TRUE(UnitSystemHasAssignments(copy));
    FreeSystemLibrary();
    // With the library freed there are no parameters left to search. level and view point to
    // destroyed objects by now.
    EXPECT_FALSE(UnitSystemHasAssignments(copy));
}

// A project database gets a measurement description of its own once the system's is loaded: its
// data types count, and the data-type rights of the database's users reach them.
TEST_F(SystemDescriptionLoad, AProjectDatabaseGetsItsOwnDescription)
{
    // A database created while no system description is loaded has none of its own either, so
    // callers must expect a null pointer.
    EXPECT_EQ(TPJO_Database(FDC_DataBase, u"before"_s).DatabaseINV(), nullptr);
    LoadSystemLibrary(Folder);
    {
        // The inner block destroys the database before the system library is freed.
        TPJO_Database database(FDC_DataBase, u"Project"_s);
        // DatabaseINV returns a more general type. The cast gives null for another kind of object
        // as well, which the next check catches.
        auto* description = dynamic_cast<TWClass_MeasurementDescription*>(database.DatabaseINV());
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->DescriptionType, mesdest_DBDefault);
        EXPECT_NE(description, SystemMeasurementDescription());
        // Its own description starts empty; the data types of the system do not count as data
        // types of the database.
        EXPECT_FALSE(database.HasDatTypes());

        auto* gws = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        gws->SetDescriptor(u"GWS"_s);
        EXPECT_TRUE(database.HasDatTypes());
        // The right names the data type by its descriptor, followed by option bits: 768 = 512 +
        // 256, two bits, and both options checked below are expected to be set.
        database.UserRights()->AddRight(2, QString(), u"GWS=768"_s);
        // Carries the rights over to the data types of the database's description, so it comes
        // after both the data type and the right have been added.
        database.USERRIGHTS_SetDataTypeOptions();
        EXPECT_TRUE(gws->Option_Hidden());
        EXPECT_TRUE(gws->Option_ReadOnly());
    }
    FreeSystemLibrary();
    EXPECT_EQ(TPJO_Database(FDC_DataBase, u"after"_s).DatabaseINV(), nullptr);
}

// The same protection as for a single folder, now for the global description: a failed library
// load must not open the way to overwriting the file.
TEST_F(SystemDescriptionLoad, AVersionOneFileIsReportedAndNothingCanBeSavedOverIt)
{
    const QString fileName = Folder + u"INVDEF.SYS"_s;
    QByteArray bytes = ReadBytes(fileName);
    // Only the major version changes, so the header now reads 1.3 and the data behind it keeps the
    // current layout.
    bytes[19] = 1;
    Ext_SaveBytesToFile(fileName, bytes);
    try {
        LoadSystemLibrary(Folder);
        ADD_FAILURE() << "loaded a file of the older format";
    } catch (const EBorlexError& e) {
        // Read as the older generation's format, which these bytes are not: a damaged default file.
        EXPECT_TRUE(e.Errors().join(u'\n').contains(u"INVDEF.SYS"_s)) << e.what();
    }
    // The hook still answers after the failed load, and the refusal 9551 shows that it passes on
    // the description that knows about its failure.
    EXPECT_EQ(
        ErrorNumberOf([&] { IBorlexMeasurementDescription::Current().DESCRIPTION_SaveToFolder(Folder); }),
        9551);
    EXPECT_EQ(ReadBytes(fileName), bytes);
}

// Loading through the library reports a number of its own for a damaged file, not the 1631 that a
// direct folder load gives for a truncated one.
TEST_F(SystemDescriptionLoad, ADamagedDefaultFileIsNamedWithTheWayBack)
{
    const QString fileName = Folder + u"INVDEF.SYS"_s;
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // 60 bytes keep the whole 21-byte header and cut the data behind it, so the file is recognised
    // and then found incomplete. Opening with ReadWrite does not itself shorten the file.
    ASSERT_TRUE(file.resize(60));
    // Closed before the load, so that the library does not meet a file still held open here.
    file.close();
    EXPECT_EQ(ErrorNumberOf([&] { LoadSystemLibrary(Folder); }), 10222);
}

} // namespace MeasurementDescriptionFileTest
