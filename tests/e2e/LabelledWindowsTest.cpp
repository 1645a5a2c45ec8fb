// What the user sees on the grids and buttons: every grid names its columns with the fields' long
// names, and every command and tool button shows a picture of its own that says what it does.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"

#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace LabelledWindowsTestDetail {

// The captions the grid's header shows for its visible columns, and the fields' long names.
void ExpectNamedColumns(TBorlexCxGrid& grid)
{
    QHeaderView* header = grid.horizontalHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible()) << "the grid shows no header";
    // The header has the height of its text and lies above the rows, not under them.
    EXPECT_GE(header->height(), header->fontMetrics().height());
    EXPECT_LE(header->geometry().bottom(), grid.viewport()->geometry().top());
    const TWClass_FieldDefs* fields = grid.Table()->TableStructure()->FieldDefs();
    int shown = 0;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        ++shown;
        const QString caption = grid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const TWClass_FieldDef* field = fields->FieldDef(column);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(caption.trimmed().isEmpty())
            << "column " << column << " (" << field->Field_Name().toStdString() << ") has no caption";
        // The whole caption fits its column.
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption))
            << caption.toStdString();
        EXPECT_EQ(caption.section(u'[', 0, 0).trimmed(),
                  field->Field_LocalizedLong().section(u'[', 0, 0).trimmed())
            << field->Field_Name().toStdString();
    }
    EXPECT_GT(shown, 0);
}

} // namespace LabelledWindowsTestDetail

using namespace LabelledWindowsTestDetail;

TEST(LabelledWindows, TheSampleGridAndTheGroupDataGridNameTheirColumns)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, Name);
    ClickButton(driver, *editor, TB_Save);
    ClickButton(driver, *editor, TB_PBM);
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    {
        SCOPED_TRACE("sample page");
        ExpectNamedColumns(*editor->PageGridWidget());
    }
    CloseEditor(driver);

    // The general data of all objects of the query in one grid.
    const QStringList objects = ObjectsPath(driver, site);
    driver.ExpandNode(objects);
    QStringList all;
    for (const QString& caption : driver.ChildCaptions(objects)) {
        if (caption.startsWith(u"All"_s))
            all = objects + QStringList{caption};
    }
    ASSERT_FALSE(all.isEmpty());
    driver.SelectNode(all);
    driver.ClickCommand(LocalizedString(2314));
    driver.Settle();
    editor = EditorWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    {
        SCOPED_TRACE("group data grid");
        ExpectNamedColumns(*editor->PageGridWidget());
    }
    CloseEditor(driver);
}
