// The layer text editor on an object of the default borehole type in a SQLite project: typed layers
// go into the layer records and are saved with the object.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerTextProjectTestDetail {

// The depths of the main layers of the table.
QStringList Depths(const TWClass_BorlexObject& object, const QString& table)
{
    // A null table pointer leaves the list empty instead of crashing. Otherwise the depths come
    // back in record order as short text, so 3.25 gives "3.25" and lists can be compared directly.
    QStringList depths;
    const TWClass_Table* layers = object.TABLES_FindTable(table);
    const int32_t depthTo = layers ? layers->TableStructure()->GetDepthToFldNr() : -1;
    // The pointer is tested before each use, so depthTo = -1 is never used to read a value.
    for (int32_t i = 0; layers && i < layers->GetTypeDependedRecordCount(-1); ++i)
        depths.append(QString::number(layers->FindTypeDependedRecord(i)->GetValueReal(depthTo)));
    return depths;
}

} // namespace LayerTextProjectTestDetail

using namespace LayerTextProjectTestDetail;

TEST(LayerTextOnAProject, TypedLayersAreSavedWithTheObject)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_NE(database, nullptr);
    const QString objectType = CreatableObjectType();
    ASSERT_FALSE(objectType.isEmpty());
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    // The id returned here, together with the project key, is what both loads below use to find
    // the same object.
    const int32_t id = access.OBJECT_AddNewToProject(objectType, u"PIT007"_s);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, u"PIT007"_s, id);
    // The table name is asked from the loaded object's own type definitions, so the test doesn't
    // depend on a fixed name.
    const QString layers =
        object->ObjectTypeDefinitions()->TableStructureDescByType(2, false, -1, object->ObjectDescriptor());
    ASSERT_FALSE(layers.isEmpty());

    TSynLayerEdit editor;
    editor.show();
    TLayerTextEditorController& controller = editor.Controller();
    controller.SetActSV(object.get(), layers, 1);
    // With no layers yet, the text is one empty line, not an empty list.
    EXPECT_EQ(controller.Lines(), QStringList{QString()});
    QTest::keyClicks(&editor, u"1.5"_s);
    QTest::keyClick(&editor, Qt::Key_Return);
    // The comma counts as a decimal separator like the point: "3,25" ends up as 3.25 in the
    // record.
    QTest::keyClicks(&editor, u"3,25"_s);
    EXPECT_TRUE(controller.CheckSyntax(false)) << controller.ErrorMsg().toStdString();
    EXPECT_EQ(Depths(*object, layers), (QStringList{u"1.5"_s, u"3.25"_s}));

    // A depth that is no number is shown where it stands and changes no record.
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, u"x"_s);
    EXPECT_TRUE(controller.HasSyntaxMsg());
    EXPECT_EQ(controller.ErrorMsg(), LocalizedString(1844));
    // Lines count from 0: "1.5" is 0, "3,25" is 1 and the faulty "x" is 2.
    EXPECT_EQ(controller.GetCaretPosition().y(), 2);
    EXPECT_EQ(editor.textCursor().selectedText(), u"x"_s);
    EXPECT_EQ(Depths(*object, layers), (QStringList{u"1.5"_s, u"3.25"_s}));
    // The first Backspace deletes the "x", the second removes the line break before it, so two
    // valid lines remain to be saved.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(controller.GetLineCount(), 2);

    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // A second, fresh object is loaded, so the depths compared are those read back through the
    // database access, not those still held by the edited object.
    auto reloaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*reloaded, u"PIT007"_s, id);
    EXPECT_EQ(Depths(*reloaded, layers), (QStringList{u"1.5"_s, u"3.25"_s}));
}
