/*
 * Installs the built-in system library into a temporary folder and checks what lands there, then
 * loads it and checks the object types, tables and fields it defines. Installing works on files
 * alone, while loading fills a library shared by the whole program that later calls read. Tests
 * that load it therefore free it at the end, after their last use of pointers into it.
 */
#include "foundation/model/TW_StringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Installing has to fill gaps without touching a file that is already there, and doing it twice
// must change nothing.
TEST(DefaultSystemLibrary, FirstStartInstallsWhatIsMissingAndNeverReplacesTheUsersFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path ends in a slash because file names are appended to it directly.
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    const QStringList all = DefaultSystemLibraryFiles();
    EXPECT_TRUE(all.contains(u"LTPDEF.SYS"_s));
    EXPECT_TRUE(all.contains(u"BORLEXUNITCONVERSION.SYS"_s));

    // The user's own definitions, named in another case, stay as they are.
    ASSERT_TRUE(QDir().mkpath(folder));
    // On a case-sensitive file system this is a different name from LTPDEF.SYS, so the installer
    // has to compare names without regard to case to recognise it.
    QFile own(folder + u"ltpdef.sys"_s);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    // Closing writes the buffered bytes out before the installer looks, and allows the same object
    // to be opened again for reading.
    own.close();

    QStringList expected = all;
    expected.removeAll(u"LTPDEF.SYS"_s);
    // The result names just the files written, in the order of the full list, so the user's one is
    // absent from it.
    EXPECT_EQ(InstallDefaultSystemLibrary(folder), expected);
    EXPECT_TRUE(InstallDefaultSystemLibrary(folder).isEmpty());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "mine");
}

// In an empty folder everything is installed, and the result can be loaded as it stands.
TEST(DefaultSystemLibrary, InstalledLibraryLoadsWithItsObjectTypes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    EXPECT_EQ(InstallDefaultSystemLibrary(folder), DefaultSystemLibraryFiles());
    LoadSystemLibrary(folder);
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    EXPECT_GE(SystemObjectTypeDefinitions()->ObjectTypes()->Count(), 1);
    FreeSystemLibrary();
}

// What the printed borehole log reads: the first groundwater of the head and the well tables with
// their code lists, in the field order of the well column.
TEST(DefaultSystemLibrary, TheBoreholeTypeHasTheFirstGroundwaterAndTheWellTables)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(folder);
    LoadSystemLibrary(folder);
    // The definitions belong to the loaded library. This pointer and those taken from it below are
    // valid until FreeSystemLibrary.
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    const TWClass_ObjectType* borehole = definitions->FindObjectType(u"BOREHOLE"_s);
    ASSERT_NE(borehole, nullptr);

    const TWClass_FieldDef* first =
        definitions->TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs()->FindFieldDef(u"GWFIRST"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsNumeric());
    EXPECT_EQ(first->Field_Len(), 8);
    EXPECT_EQ(first->Field_Dec(), 2);
    EXPECT_EQ(first->Field_Long(), u"First groundwater"_s);
    // Marked as a groundwater level of kind 1, and of no other kind.
    EXPECT_TRUE(first->UseForSign(1));
    EXPECT_FALSE(first->UseForSign(2));
    EXPECT_FALSE(first->UseForSign(3));
    // The layer column's fill comes from the soil, its marks from the consistency.
    const TWClass_FieldDefs* layer = definitions->TableStructureByDescriptor(u"BHLAYER"_s)->FieldDefs();
    EXPECT_TRUE(layer->FindFieldDef(u"SOIL"_s)->UseForSign(1));
    EXPECT_TRUE(layer->FindFieldDef(u"CONSIST"_s)->UseForSign(1));
    EXPECT_FALSE(layer->FindFieldDef(u"COLOUR"_s)->UseForSign(1));
    EXPECT_NE(definitions->TableStructureByDescriptor(u"BHSAMPLE"_s)->FieldDefs()->FindFieldDef(u"INVNAME"_s),
              nullptr);

    // What one table is expected to look like. An empty CodeField means that the table has no code
    // list, and the dictionary checks are skipped for it.
    struct TWellTable
    {
        QString Descriptor;
        uint16_t TableType;
        QStringList Fields;
        QString CodeField;
        QString Dictionary;
    };
    const TWellTable tables[] = {
        {u"BHSTAGE"_s, 4, {u"LOCID"_s, u"RECID"_s, u"BLBEG"_s, u"BLEND"_s, u"BLWIDE"_s}, QString(), QString()},
        {u"BHFILL"_s,
         5,
         {u"LOCID"_s, u"RECID"_s, u"VFCODE"_s, u"VFBEG"_s, u"VFEND"_s, u"VFTYP"_s, u"VFKGVON"_s, u"VFKGBIS"_s,
          u"VFWIDE"_s},
         u"VFCODE"_s,
         u"ASBVERF"_s},
        {u"BHPIPE"_s,
         6,
         {u"LOCID"_s, u"RECID"_s, u"INVID"_s, u"TOURID"_s, u"ELCODE"_s, u"ELBEG"_s, u"ELEND"_s, u"ELWIDE"_s,
          u"ELWALL"_s, u"ELTYP"_s, u"ELMAT"_s},
         u"ELCODE"_s,
         u"ASBELEM"_s},
        {u"BHFILTER"_s,
         8,
         {u"LOCID"_s, u"RECID"_s, u"INVID"_s, u"INVZBEG"_s, u"INVZEND"_s, u"INVNAME"_s},
         QString(),
         QString()},
    };
    for (const TWellTable& table : tables) {
        EXPECT_TRUE(borehole->TableNames()->HasString(table.Descriptor, false)) << table.Descriptor.toStdString();
        const TWClass_TableStructure* structure = definitions->TableStructureByDescriptor(table.Descriptor);
        // Asserted because the structure is dereferenced in the lines that follow.
        ASSERT_NE(structure, nullptr) << table.Descriptor.toStdString();
        EXPECT_EQ(structure->Description()->Tab_Type(), table.TableType);
        // The names are collected in order and compared as a whole, so an extra, absent or swapped
        // field fails alike.
        QStringList names;
        for (qsizetype i = 0; i < structure->FieldDefs()->Count(); ++i)
            names.append(structure->FieldDefs()->FieldDef(i)->Field_Name());
        EXPECT_EQ(names, table.Fields);
        if (!table.CodeField.isEmpty()) {
            // Both ends of the link are needed: the field names its dictionary, and the object
            // type lists that dictionary among its own.
            EXPECT_EQ(structure->FieldDefs()->FindFieldDef(table.CodeField)->Field_Dic(), table.Dictionary);
            EXPECT_TRUE(borehole->ObjectTypeDictionaries()->HasString(table.Dictionary, false));
        }
    }
    // A filter shares the INVID of its pipe: both tables name the same investigation type.
    EXPECT_EQ(definitions->TableStructureByDescriptor(u"BHPIPE"_s)->Description()->Tab_InvestigationType(),
              definitions->TableStructureByDescriptor(u"BHFILTER"_s)->Description()->Tab_InvestigationType());
    FreeSystemLibrary();
}
