/*
 * Checks how object type definitions are written to and read from LTPDEF.SYS, how they are
 * validated, and how the global system definitions are loaded and released. Most tests start from
 * a small borehole set with a master, a layer and a sample table, save it to a temporary folder or
 * to bytes, and compare what comes back. Several change single header bytes to see that a refused
 * load leaves memory and file as they were. The system definitions are global state, so a test
 * that loads them has to free them before it ends.
 */
#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "ObjectTypeDefinitionsFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsCache.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHolder.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTypeDefinitionsTest {

using Definitions = TWClass_ObjectTypeDefinitions;

// The object type belongs to the definitions, and the returned pointer is valid while they live.
// AddTable looks it up by this descriptor, so this call has to come first.
TWClass_ObjectType* AddObjectType(Definitions& definitions, const QString& descriptor)
{
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(descriptor);
    objectType->SetDisplayNameCLDefault(descriptor + u" name"_s);
    return objectType;
}

// A structure of the table type whose fields begin with those of the system structure (none for
// an empty name), followed by text fields of the given names; listed by the object type when one
// is given.
TWClass_TableStructure* AddTable(Definitions& definitions, const QString& objectType,
                                 const QString& descriptor, uint16_t tableType, const QString& systemName,
                                 const QStringList& extraFields = {})
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetDisplayNameCLDefault(descriptor + u" name"_s);
    structure->Description()->SetTab_Type(tableType);
    // System fields go in first because the structure check compares the beginning of a table with
    // its system structure. An empty name skips this step and leaves a table with the extra fields
    // alone.
    if (!systemName.isEmpty())
        structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(),
                                             {});
    for (const QString& name : extraFields)
        structure->FieldDefs()->AddTextFieldDef(name, 20, QString());
    // Numbers the fields by position once they are complete. Fields added to the table later are
    // not covered, which the check of the field counts makes use of.
    structure->FieldDefs()->SetFieldCnt();
    if (!objectType.isEmpty())
        definitions.FindObjectType(objectType)->TableNames()->AddString(descriptor);
    return structure;
}

// A borehole: master table (type 1), layers (type 2), samples (type 9), with one stored variable.
std::unique_ptr<Definitions> Borehole()
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    TWClass_ObjectType* objectType = AddObjectType(*definitions, u"BOREHOLE"_s);
    TWClass_TableStructure* master =
        AddTable(*definitions, u"BOREHOLE"_s, u"BHHEAD"_s, 1, u"LOCHEAD"_s, {u"NAME"_s});
    // The main mark matters twice: the object type takes its language from this table, and a type
    // 1 table needs an investigation type only when it is the main one.
    master->Description()->SetIsMainTab(true);
    master->Description()->SetTab_InvestigationType(u"BOH"_s);
    master->Description()->SetTab_Language(3);
    AddTable(*definitions, u"BOREHOLE"_s, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, {u"PETRO"_s});
    // Unlike the master, the sample table gets no investigation type here. CheckInvTypes reports
    // that until a test sets one.
    AddTable(*definitions, u"BOREHOLE"_s, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, {u"SAMPLETYPE"_s});
    auto* var = objectType->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
    var->SetDescriptor(u"STOREDVAR"_s);
    var->SetVarType(5);
    var->SetVarValue(u"log text"_s);
    return definitions;
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives an empty array, so the comparisons that follow fail and
    // nothing is dereferenced.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void.
    // On failure it leaves the helper while the calling test goes on. Opening with WriteOnly drops
    // the old content, and the destructor closes the file, so it can be read back at once.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Utf16Bytes(const QString& text)
{
    // Gives the text's UTF-16 units in the machine's byte order, two bytes for each unit and
    // without a terminator. That makes it fit for searching in the middle of a file.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The last message line of the error the call raised.
QString NewestErrorLine(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        // Message lines are collected in order, so the newest is the last one. An error without
        // lines falls back to its message. Other exception types are not caught here and fail the
        // test themselves.
        return e.Errors().isEmpty() ? e.Message() : e.Errors().constLast();
    }
    ADD_FAILURE() << "no EBorlexError";
    return QString();
}

} // namespace ObjectTypeDefinitionsTest

using namespace ObjectTypeDefinitionsTest;

TEST(ObjectTypeDefinitions, ClassNumbersOfTheTable)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    // The number is part of the file format: 951 is 0x03B7 and stands as B7 03 behind the header
    // of a saved file. Files could no longer be matched to their class if it changed.
    EXPECT_EQ(registry.GetBorlexClassGUID(Definitions::StaticClass()), 951);
    EXPECT_EQ(registry.GetBorlexClassGUID(TWClass_ObjectTypeDefinitionsCache::StaticClass()), 1174);
    EXPECT_EQ(registry.GetBorlexClassGUID(TWClass_ObjectTypeDefinitionsHolder::StaticClass()), 1256);
}

TEST(ObjectTypeDefinitions, FileStartsWithTheTypeHeader)
{
    QTemporaryDir folder;
    Borehole()->SaveUpdates(folder.path());
    const QByteArray bytes = ReadFile(folder.filePath(u"LTPDEF.SYS"_s));
    // Old class id 2081 and the identifier's length little-endian, the identifier, version 2.0,
    // then the root record of class 951.
    const QByteArray expected =
        HexBytes("21 08 0F 00") + QByteArray("Borlex20-LTPDEF") + HexBytes("02 00 01 00 B7 03");
    // Only the start is compared, since the rest depends on the content. Hex text makes a mismatch
    // readable in the test output.
    EXPECT_EQ(bytes.left(expected.size()).toHex(' '), expected.toHex(' '));
}

TEST(ObjectTypeDefinitions, VersionsOfTheFile)
{
    struct Case
    {
        uint8_t Major;
        uint8_t Minor;
        // Above 0 it is the expected error number. With 0 the load fails while reading the older
        // format, and the test looks for a message line instead of a number.
        int Error; // -1: loads
    };
    const Case cases[] = {{2, 0, -1}, {2, 1, 1627}, {3, 0, 1627}, {1, 0, 0}, {0, 5, 0}};
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"LTPDEF.SYS"_s);
    Borehole()->SaveUpdates(folder.path());
    const QByteArray saved = ReadFile(fileName);
    // The version follows two bytes of class id, two bytes of length and the 15 characters of the
    // identifier, so the major number is at byte 19 and the minor at byte 20.
    const qsizetype versionAt = 4 + 15;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Major) << "." << int(c.Minor));
        QByteArray bytes = saved;
        bytes[versionAt] = char(c.Major);
        bytes[versionAt + 1] = char(c.Minor);
        WriteFile(fileName, bytes);
        // The target already has content, so the comparison with the bytes taken before the load
        // shows whether a refused load cleared or changed anything.
        auto definitions = Borehole();
        const QByteArray before = definitions->SaveToBytes();
        if (c.Error < 0) {
            EXPECT_NO_THROW(definitions->LoadBorlexClassFromFile(fileName, true));
            continue;
        }
        try {
            definitions->LoadBorlexClassFromFile(fileName, true);
            ADD_FAILURE() << "loaded";
        } catch (const EBorlexError& e) {
            if (c.Error == 0) { // read as the old format, which the bytes are not; the file is named
                EXPECT_TRUE(
                    e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-LTPDEF"_s, c.Major, c.Minor})))
                    << e.what();
            } else {
                EXPECT_EQ(e.WDError(), c.Error);
            }
            // The line naming the file comes last, after the reason for the refusal, whichever of
            // the two ways the load failed.
            EXPECT_EQ(e.Errors().constLast(), LocalizedStringFmt(1686, {fileName}));
        }
        // Nothing of the definitions or of the file changed, so no later save writes over it.
        EXPECT_EQ(definitions->SaveToBytes(), before);
        EXPECT_EQ(ReadFile(fileName), bytes);
    }
}

TEST(ObjectTypeDefinitions, OldDefinitionsFromAStreamAreRefusedToo)
{
    QByteArray bytes = Borehole()->SaveToBytes();
    // Byte 19 is the major version here too, because SaveToBytes writes the same header as the
    // file. The data now claims to be version 1.0.
    bytes[19] = 1;
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    // Read as the older format, which the bytes are not.
    try {
        definitions->LoadFromBytes(bytes);
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-LTPDEF"_s, 1, 0}))) << e.what();
    }
    // The target started empty and must still be empty, so no tables are left over from a load
    // that was given up.
    EXPECT_EQ(definitions->TableStructures()->Count(), 0);
}

TEST(ObjectTypeDefinitions, RuntimeVariablesStayInMemoryOnly)
{
    QTemporaryDir folder;
    auto definitions = Borehole();
    definitions->AddRuntimeObjectTypeVars(); // as after a load; the object type came later
    const TWClass_ObjectTypeVars* vars = definitions->FindObjectTypeVars(u"BOREHOLE"_s);
    ASSERT_NE(vars->FindObjectTypeVar(3, 54), nullptr); // run-time "INVID"
    // Saving has to keep run-time variables out of the file without losing them in memory, so both
    // sides are checked after this call, through the pointer fetched before it.
    definitions->SaveUpdates(folder.path());
    const QByteArray file = ReadFile(folder.filePath(u"LTPDEF.SYS"_s));

    // Memory holds both kinds of variable, and negative values stay allowed in memory.
    EXPECT_NE(vars->FindObjectTypeVar(3, 54), nullptr);
    EXPECT_NE(vars->FindObjectTypeVarByDescriptor(u"STOREDVAR"_s), nullptr);
    EXPECT_TRUE(definitions->TableStructureByDescriptor(u"BHLAYER"_s)
                    ->FieldDefs()
                    ->FindFieldDef(u"DEPTH"_s)
                    ->MesParamNegativeAllowed());
    // The file holds the stored variable only.
    EXPECT_TRUE(file.contains(Utf16Bytes(u"STOREDVAR"_s)));
    for (const QString& runtime : {u"QS_TIMELINE_START"_s, u"PORTAL_TIMEAXIS_TICKDATETIME"_s, u"CLISTGRP"_s})
        EXPECT_FALSE(file.contains(Utf16Bytes(runtime))) << qPrintable(runtime);

    // load -> save -> load gives the same definitions.
    auto loaded = TW_Borlex::CreateRoot<Definitions>();
    loaded->LoadBorlexClassFromFile(folder.filePath(u"LTPDEF.SYS"_s), true);
    EXPECT_NE(loaded->FindObjectTypeVarByDescriptor(u"BOREHOLE"_s, u"STOREDVAR"_s), nullptr);
    // Compared as saved bytes, which covers the whole content at once, whereas the check before it
    // looks at a single variable.
    EXPECT_EQ(loaded->SaveToBytes(), definitions->SaveToBytes());
}

TEST(ObjectTypeDefinitions, SaveReplacesTheFileWhateverItsCase)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath(u"ltpdef.sys"_s), "old");
    // The folder is passed with a trailing slash here and without one in other tests, and both
    // have to work. On a case-sensitive file system a plain write to LTPDEF.SYS would leave two
    // files, so the folder must still hold the lower-case one alone.
    Borehole()->SaveUpdates(folder.path() + u'/');
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"ltpdef.sys"_s});
    EXPECT_TRUE(ReadFile(folder.filePath(u"ltpdef.sys"_s)).startsWith(HexBytes("21 08")));
}

TEST(ObjectTypeDefinitions, DIN4022HeadTableIsSplitOnLoad)
{
    auto definitions = Borehole();
    QStringList names;
    // Names run from F003 to F150, padded to three digits. Three system fields come first and F003
    // is dropped by mid(1), so F004 is at index 3 and a field's number is its index plus 1.
    for (int i = 3; i <= 150; ++i)
        names.append(u"F%1"_s.arg(i, 3, 10, QChar(u'0')));
    AddTable(*definitions, u"BOREHOLE"_s, u"DINT4022"_s, 20, u"LOCDEPTH"_s, names.mid(1));
    ASSERT_EQ(definitions->TableStructureByDescriptor(u"DINT4022"_s)->FieldDefs()->Count(), 150);
    // Moves the table's entry in the list to position 1 and writes it in lower case. The split
    // then has to find it whatever its case and keep its position.
    definitions->FindObjectType(u"BOREHOLE"_s)->TableNames()->AtInsertString(1, u"dint4022"_s);
    definitions->FindObjectType(u"BOREHOLE"_s)->TableNames()->DeleteString(u"DINT4022"_s, false);

    auto loaded = TW_Borlex::CreateRoot<Definitions>();
    loaded->LoadFromBytes(definitions->SaveToBytes());

    EXPECT_EQ(loaded->TableStructureByDescriptor(u"DINT4022"_s), nullptr);
    const TWClass_FieldDefs* first = loaded->TableStructureByDescriptor(u"D4022_01"_s)->FieldDefs();
    const TWClass_FieldDefs* second = loaded->TableStructureByDescriptor(u"D4022_02"_s)->FieldDefs();
    // The first part keeps 107 fields, up to F107. The second repeats the two leading fields and
    // takes the 43 from F108 to F150, which makes 45.
    EXPECT_EQ(first->Count(), 107);
    ASSERT_EQ(second->Count(), 2 + 43);
    EXPECT_EQ(second->GetFieldName(1), first->GetFieldName(1));
    EXPECT_EQ(second->GetFieldName(2), u"F108"_s);
    // Field numbers are counted anew in the second part, from 1: index 2 has number 3, and index
    // 44 has number 45.
    EXPECT_EQ(second->FieldDef(2)->Field_Cnt(), 3);
    EXPECT_EQ(second->GetFieldName(44), u"F150"_s);
    EXPECT_EQ(second->FieldDef(44)->Field_Cnt(), 45);
    EXPECT_EQ(loaded->TableStructureByDescriptor(u"D4022_02"_s)->Description()->DisplayNameCLDefault(),
              u"Angaben zum Kopfblatt DIN 4022 (02)"_s);
    const TWClass_StringList* tables = loaded->FindObjectType(u"BOREHOLE"_s)->TableNames();
    // The first part takes over the position of the old table, while the second is appended at the
    // end of the list.
    EXPECT_EQ(tables->Text(), u"BHHEAD\r\nD4022_01\r\nBHLAYER\r\nBHSAMPLE\r\nD4022_02\r\n"_s);
}

TEST(ObjectTypeDefinitions, StructureCheckAgainstTheSystemStructures)
{
    struct Case
    {
        uint16_t Type;
        bool Components;
        const char16_t* Fields; // system structure whose fields the table begins with
        bool Passes;
    };
    // A layer table with components is measured against LOCDEPTN and one without against LOCDEPTH,
    // so the same fields can pass or fail depending on the flag. Type 17 passes with no system
    // fields at all.
    const Case cases[] = {
        {2, false, u"LOCDEPTH", true}, {2, true, u"LOCDEPTN", true},   {2, true, u"LOCDEPTH", false},
        {9, false, u"LOCPRBS", true},  {9, false, u"LOCDEPTH", false}, {17, false, u"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << qPrintable(QString::fromUtf16(c.Fields)));
        auto definitions = TW_Borlex::CreateRoot<Definitions>();
        TWClass_TableStructure* table =
            AddTable(*definitions, QString(), u"TAB"_s, c.Type, QString::fromUtf16(c.Fields), {u"EXTRA"_s});
        // Must be set before the check, since it decides which system structure a type 2 table is
        // compared with.
        table->Description()->SetLayerHasComponents(c.Components);
        if (c.Passes) {
            EXPECT_NO_THROW(definitions->CheckObjectTypeStructures());
            // Passing is not the same as being checked: a type 17 table raises no error, but it
            // does not get the mark either.
            EXPECT_EQ(table->ObjectTypeStructureChecked, c.Type != 17);
        } else {
            EXPECT_EQ(NewestErrorLine([&] { definitions->CheckObjectTypeStructures(); }),
                      LocalizedStringFmt(1919, {u"TAB"_s, u"TAB name"_s}));
            EXPECT_FALSE(table->ObjectTypeStructureChecked);
        }
    }
}

TEST(ObjectTypeDefinitions, ChecksThatReportWithoutRaising)
{
    auto definitions = Borehole();
    TWClass_TableStructure* layer = definitions->TableStructureByDescriptor(u"BHLAYER"_s);
    layer->FieldDefs()->AddTextFieldDef(u"Order"_s, 10, QString());
    layer->FieldDefs()->AddTextFieldDef(u"oRdEr"_s, 10, QString());
    QStringList reserved;
    EXPECT_TRUE(definitions->SearchReservedWords(reserved));
    // Reserved words are found in any spelling and reported in upper case, one line for each
    // field. Two fields that differ in case alone therefore give the same line twice.
    EXPECT_EQ(reserved, (QStringList{u"BHLAYER:  ORDER"_s, u"BHLAYER:  ORDER"_s}));
    // The two fields were added after the borehole's fields had been numbered, so their numbers do
    // not fit their positions and the table is reported by its display name.
    EXPECT_EQ(definitions->CheckAllFldCnt(), u"BHLAYER name"_s);

    EXPECT_EQ(definitions->CheckInvTypes(), u"BHSAMPLE name"_s); // type 9 without investigation type
    definitions->TableStructureByDescriptor(u"BHSAMPLE"_s)->Description()->SetTab_InvestigationType(u"PRB"_s);
    AddTable(*definitions, QString(), u"EXTRAHEAD"_s, 1, u"LOCHEAD"_s); // not a main table: no type needed
    EXPECT_EQ(definitions->CheckInvTypes(), QString());
    // Two characters are not enough for an investigation type, so the main table is reported
    // although the value is not empty.
    definitions->TableStructureByDescriptor(u"BHHEAD"_s)->Description()->SetTab_InvestigationType(u"AB"_s);
    EXPECT_EQ(definitions->CheckInvTypes(), u"BHHEAD name"_s);

    auto conditions = TW_Borlex::CreateRoot<TWClass_StringList>();
    conditions->AddString(u"LOCTYPE=borehole"_s);
    // The value is compared without regard to case. Every condition has to hold, so adding one for
    // the undefined WELL turns the answer to false.
    EXPECT_TRUE(definitions->CheckObjectTypeConditions(*conditions));
    conditions->AddString(u"LOCTYPE=WELL"_s);
    EXPECT_FALSE(definitions->CheckObjectTypeConditions(*conditions));
}

TEST(ObjectTypeDefinitions, ProjectIdField)
{
    auto definitions = Borehole();
    const TWClass_FieldDefs* master = definitions->TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs();
    // The unique index is on the first field at the start. PRJ_ID then moves that field to index 1
    // and takes the index away from it, because its values need no longer be unique on their own.
    // Removing PRJ_ID has to restore both the position and the index.
    ASSERT_TRUE(master->FieldDef(0)->HasUniqueIndex());
    definitions->AddFieldPrjID();
    EXPECT_EQ(master->GetFieldName(0), u"PRJ_ID"_s);
    EXPECT_FALSE(master->FieldDef(1)->HasUniqueIndex());
    definitions->RemoveFieldPrjID();
    EXPECT_EQ(master->GetFieldName(0), u"LOCID"_s);
    EXPECT_TRUE(master->FieldDef(0)->HasUniqueIndex());
}

TEST(ObjectTypeDefinitions, RuntimeStructureAndTranslationType)
{
    auto definitions = Borehole();
    // The object type is given in lower case and still found. The new table counts as checked
    // without a structure check and is listed by the object type, so the lookup limited to
    // BOREHOLE finds it.
    TWClass_TableStructure* added =
        definitions->AddRuntimeStructure(u"borehole"_s, u"RTTAB"_s, 4, 17, 0x20, u"Run time"_s);
    EXPECT_TRUE(added->ObjectTypeStructureChecked);
    EXPECT_EQ(added->FieldDefs()->GetFieldName(1), u"RECID"_s);
    EXPECT_EQ(definitions->TableStructureByDescriptor(u"RTTAB"_s, u"BOREHOLE"_s), added);
    // An object type speaks the language of its master table.
    EXPECT_EQ(definitions->FindObjectType(u"BOREHOLE"_s)->GetLanguageID(), 3);
    // Created without definitions around it, so there is no master table to take a language from,
    // and -1 stands for none.
    auto alone = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    EXPECT_EQ(alone->GetLanguageID(), -1);
}

TEST(ObjectTypeDefinitions, DeletingALinkedObjectType)
{
    auto definitions = Borehole();
    TWClass_ObjectType* well = AddObjectType(*definitions, u"WELL"_s);
    AddObjectType(*definitions, u"PUMP"_s)->LinkedObjectTypes()->AddString(u"WELL"_s);
    well->LinkedObjectTypes()->AddString(u"WELL"_s); // a link to itself does not count

    QStringList shown;
    // The hook replaces the message box, so the test needs no user, and it records what would have
    // been shown. It is global and refers to a local list, so the previous hook must be restored
    // before the test ends.
    const TMessageBoxTextHook previous =
        SetMessageBoxTextHook([&shown](const QString& text, const QString& caption, int dialogType) {
            shown << text << caption << QString::number(dialogType);
            return 1;
        });
    // PUMP links to WELL, so the deletion is refused with a message naming PUMP. Nothing links to
    // PUMP, so the second call allows its deletion without a message, and the list keeps the three
    // entries of one box.
    EXPECT_FALSE(definitions->ObjectTypes()->BeforeUserDeleteCollectionItem(well));
    EXPECT_TRUE(
        definitions->ObjectTypes()->BeforeUserDeleteCollectionItem(definitions->FindObjectType(u"PUMP"_s)));
    SetMessageBoxTextHook(previous);
    EXPECT_EQ(shown, (QStringList{LocalizedString(8728) + u' ' + LocalizedStringFmt(8727, {u"PUMP name"_s}),
                                  LocalizedString(1983), u"1"_s}));
}

TEST(ObjectTypeDefinitions, CacheHoldsSingleObjectTypes)
{
    auto source = Borehole();
    auto cache = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitionsCache>();
    TWClass_ObjectTypeDefinitions* item = cache->AddObjectTypeDefinitions(*source, u"BOREHOLE"_s);
    EXPECT_EQ(item->TableStructures()->Count(), 3);
    // Asking again in another spelling returns the item that is already there, so the count stays
    // at 1 and pointers handed out earlier remain usable.
    EXPECT_EQ(cache->AddObjectTypeDefinitions(*source, u"borehole"_s), item);
    EXPECT_EQ(cache->FindObjectTypeDefinitions(u"BoreHole"_s), item);
    EXPECT_EQ(cache->FindObjectTypeDefinitions(u"WELL"_s), nullptr);
    EXPECT_EQ(cache->Count(), 1);
}

TEST(ObjectTypeDefinitions, SystemLibraryFolderMustExist)
{
    const QString missing = QDir::tempPath() + u"/borlex-no-such-syslib"_s;
    try {
        LoadSystemLibrary(missing);
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 5032);
        EXPECT_EQ(e.Message(), LocalizedStringFmt(5032, {QString(u"\n\n"_s + missing)}));
    }
    // The failed load must not leave global definitions behind. The check also relies on other
    // tests having freed theirs.
    EXPECT_EQ(SystemObjectTypeDefinitions(), nullptr);
}

TEST(ObjectTypeDefinitions, SystemDefinitionsFoundWhateverTheCaseAndKeptOnAFailedLoad)
{
    // The build supplies the path of the unit conversion file, and the definitions lie in the same
    // folder.
    const QString compiled =
        QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath() + u"/LTPDEF.SYS"_s;
    QTemporaryDir lower;
    ASSERT_TRUE(QFile::copy(compiled, lower.filePath(u"ltpdef.sys"_s)));
    LoadSystemObjectTypeDefinitions(lower.path());
    const TWClass_ObjectTypeDefinitions* loaded = SystemObjectTypeDefinitions();
    ASSERT_NE(loaded, nullptr);
    EXPECT_GT(loaded->ObjectTypes()->Count(), 0);

    QTemporaryDir old;
    QByteArray bytes = ReadFile(compiled);
    // Sets the major version to 1, which turns a valid file into one that is refused.
    bytes[19] = 1;
    WriteFile(old.filePath(u"LTPDEF.SYS"_s), bytes);
    try {
        LoadSystemObjectTypeDefinitions(old.path());
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-LTPDEF"_s, 1, 0}))) << e.what();
    }
    // The same pointer is expected, so a failed load neither frees nor replaces the definitions in
    // use. That makes it necessary to free them explicitly afterwards.
    EXPECT_EQ(SystemObjectTypeDefinitions(), loaded);
    FreeSystemObjectTypeDefinitions();
}

TEST(ObjectTypeDefinitions, DefaultSystemLibraryLoadsHeadless)
{
    const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
    ASSERT_TRUE(QFileInfo::exists(folder + u"/LTPDEF.SYS"_s));
    LoadSystemLibrary(folder);
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(UnitConversionSystem(), nullptr);
    EXPECT_NO_THROW(SystemObjectTypeDefinitions()->CheckObjectTypeStructures());
    // The borehole: a master table with its investigation type, layers and samples, all checked.
    bool found = false;
    for (qsizetype i = 0; i < system->ObjectTypes()->Count(); ++i) {
        const QString descriptor = system->ObjectTypes()->ObjectType(i)->Descriptor();
        const TWClass_TableStructure* master = system->TableStructureByType(1, false, -1, descriptor);
        const TWClass_TableStructure* layers = system->TableStructureByType(2, false, -1, descriptor);
        const TWClass_TableStructure* samples = system->TableStructureByType(9, false, -1, descriptor);
        // Object types that lack one of the three tables are skipped. The found flag makes sure
        // that the loop did not skip everything and pass without a single check.
        if (!master || !layers || !samples)
            continue;
        found = true;
        EXPECT_TRUE(master->ObjectTypeStructureOK(1) && layers->ObjectTypeStructureOK(2) &&
                    samples->ObjectTypeStructureOK(9));
        EXPECT_EQ(master->Description()->Tab_InvestigationType().size(), 3);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(system->CheckInvTypes(), QString());
    // Field names fit the column a database stores them in (LOCSTRS.FIELD_NAME, 10 characters):
    // a longer one comes back cut and no longer matches its table.
    const TWClass_TableStructures* structures = system->TableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TWClass_FieldDefs* fields = structures->Structure(i)->FieldDefs();
        // A structure may have no field definitions, so the pointer is tested before each use of
        // the count.
        for (qsizetype f = 0; fields && f < fields->Count(); ++f)
            EXPECT_LE(fields->FieldDef(f)->Field_Name().size(), 10)
                << fields->FieldDef(f)->Field_Name().toStdString();
    }

    // Saving the system configuration leaves the definitions without run-time variables.
    QTemporaryDir target;
    TWClass_ObjectTypeDefinitionsHolder::SaveStructures(target.path());
    const TWClass_ObjectTypeVars* vars = system->ObjectTypes()->ObjectType(0)->ObjectTypeVars();
    // The first object type is looked at after the save, when the run-time variable must be gone
    // from memory. This differs from SaveUpdates, which leaves such variables in place.
    EXPECT_EQ(vars->FindObjectTypeVar(3, 54), nullptr);
    // Written again without changes, the file must be identical to its source byte for byte, so a
    // load and a save neither lose nor reorder anything.
    EXPECT_EQ(ReadFile(target.filePath(u"LTPDEF.SYS"_s)), ReadFile(folder + u"/LTPDEF.SYS"_s));
    // Frees the global library, to which system, structures and vars point. None of them may be
    // used after this line.
    FreeSystemLibrary();
    EXPECT_EQ(SystemObjectTypeDefinitions(), nullptr);
}

// The fuzzer's corpus: a file loads, is used and saves to bytes that load again alike, or it is
// refused with the file's error.
TEST(ObjectTypeDefinitions, FuzzCorpusLoadsOrIsRefused)
{
    // The result has to be above 0, so a corpus that yields nothing fails the test and does not
    // pass unnoticed.
    EXPECT_GT(
        RunFuzzCorpus(QStringLiteral("object_type_definitions_corpus"), CheckObjectTypeDefinitionsInput), 0);
}
