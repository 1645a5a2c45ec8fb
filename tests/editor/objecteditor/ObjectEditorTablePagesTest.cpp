// The table pages of the object data editor that follow the object type's tables: links, samples
// and additional 1:n tables, opened with their page buttons from an object's node in the real main
// window. The tables are those of a small fixture type made from the library's borehole.
#include "ObjectEditorTestSupport.h"

#include "editor/grid/TBorlexCxTableView.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPxButtonEdit.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TDlgSelDesc.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "database/ui/TDlgSelLInv.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorTablePagesTestDetail {

const QString ProbeType = u"PROBE"_s;

// The fixture type for the test's lifetime: the borehole's tables behind tables of its own, each a
// copy of the borehole's sample table with another type: a hidden sample table, a hidden and a
// visible link table, and two additional 1:n tables.
class TProbeType
{
public:
    TProbeType()
    {
        TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
        const TWClass_ObjectType* borehole = system ? system->FindObjectType(ObjectType) : nullptr;
        const TWClass_TableStructure* sample =
            system ? system->TableStructureByDescriptor(u"BHSAMPLE"_s) : nullptr;
        if (!borehole || !sample || system->FindObjectType(ProbeType)) {
            ADD_FAILURE() << "the fixture type cannot be made";
            return;
        }
        FType = system->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        FType->AssignClass(borehole);
        FType->SetDescriptor(ProbeType);
        FType->SetDisplayNameCLDefault(u"Probe"_s);
        const struct
        {
            const char16_t* Descriptor;
            uint16_t Type;
            bool Hidden;
        } tables[] = {
            {u"PRSAMPH", 9, true},  {u"PRLINKH", 12, true}, {u"PRLINK", 12, false},
            {u"PREXT1", 16, false}, {u"PREXT2", 16, false},
        };
        for (qsizetype i = 0; i < qsizetype(std::size(tables)); ++i) {
            const QString descriptor = QString::fromUtf16(tables[i].Descriptor);
            auto* structure = system->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
            structure->AssignClass(sample);
            structure->Description()->SetTab_Desc(descriptor);
            structure->Description()->SetTab_Type(tables[i].Type);
            structure->Description()->SetUnVisible(tables[i].Hidden);
            structure->Description()->SetDisplayNameCLDefault(descriptor + u" table"_s);
            // A link table has the columns of the link register.
            if (tables[i].Type == 12) {
                structure->FieldDefs()->FreeAll();
                structure->FieldDefs()->AppendFields(
                    *SystemStructures().GetSystemStructure(u"LNKREG"_s)->FieldDefs(), {});
                structure->FieldDefs()->SetFieldCnt();
            }
            FType->TableNames()->AtInsertString(i, descriptor);
            FStructures.push_back(structure);
        }
    }
    ~TProbeType()
    {
        TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
        if (!system)
            return;
        for (TWClass_TableStructure* structure : FStructures)
            system->TableStructures()->FreeCollectionItem(structure);
        if (FType)
            system->ObjectTypes()->FreeCollectionItem(FType);
    }

private:
    TWClass_ObjectType* FType = nullptr;
    std::vector<TWClass_TableStructure*> FStructures;
};

// A probe "PR 1" in the site's project, opened in the editor.
TBAS_EDITOR* OpenProbe(TEditorSite& site)
{
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(ProbeType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME=PR 1"_s});
    // The type has no general-data mask of its own: the editor says so and shows the other pages.
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    TBAS_EDITOR* editor = site.OpenEditor(id);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.simplified().startsWith(LocalizedString(2679).simplified().left(20)))
        << message.toStdString();
    return editor;
}

void OpenTablePage(TEditorSite& site, TBAS_EDITOR& editor, int32_t tag)
{
    TBorlexSpeedButton* button = editor.Button(tag);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisibleTo(&editor));
    ASSERT_TRUE(button->isEnabled());
    ClickButton(site.Driver, editor, tag);
    EXPECT_TRUE(button->isChecked());
}

QString ShownPageTable(TBAS_EDITOR& editor)
{
    TBorlexCxGrid* grid = editor.PageGridWidget();
    return grid && grid->Table() ? grid->Table()->Descriptor() : QString();
}

} // namespace ObjectEditorTablePagesTestDetail

using namespace ObjectEditorTablePagesTestDetail;

// Samples take the first sample table of the type even when it is hidden; links and 1:n tables
// the first visible one of theirs.
TEST(ObjectEditorTablePages, EachPageDefaultsToItsTableOfTheType)
{
    TEditorSite site;
    TProbeType probe;
    TWClass_InputMaskRegistration* registration = InputMaskRegistration();
    ASSERT_NE(registration, nullptr);
    registration->LastUsedSampleTable.clear();
    registration->LastUsedLinkTable = u"BHSAMPLE"_s; // a table of another kind
    registration->LastUsed1ToManyTable.clear();
    TBAS_EDITOR* editor = OpenProbe(site);
    ASSERT_NE(editor, nullptr);

    OpenTablePage(site, *editor, TB_PBM);
    EXPECT_EQ(editor->Controller().GBActEditor, SEDEditor);
    EXPECT_EQ(ShownPageTable(*editor), u"PRSAMPH"_s);
    OpenTablePage(site, *editor, TB_Link);
    EXPECT_EQ(editor->Controller().GBActEditor, LNKEditor);
    EXPECT_EQ(ShownPageTable(*editor), u"PRLINK"_s);
    EXPECT_EQ(registration->LastUsedLinkTable, u"PRLINK"_s);
    OpenTablePage(site, *editor, TB_HExt);
    EXPECT_EQ(editor->Controller().GBActEditor, HEXTEditor);
    EXPECT_EQ(ShownPageTable(*editor), u"PREXT1"_s);
    // The pumping-test and result pages have no tables in this type.
    EXPECT_FALSE(editor->Button(TB_HNM)->isEnabled());
    EXPECT_FALSE(editor->Button(TB_DMD)->isEnabled());
    registration->LastUsedSampleTable.clear();
    registration->LastUsedLinkTable.clear();
    registration->LastUsed1ToManyTable.clear();
}

// Choosing the shown 1:n table again leaves the page as it is; another one builds it anew.
TEST(ObjectEditorTablePages, TheSameOneToManyTableChosenAgainKeepsThePage)
{
    TEditorSite site;
    TProbeType probe;
    TWClass_InputMaskRegistration* registration = InputMaskRegistration();
    ASSERT_NE(registration, nullptr);
    registration->LastUsed1ToManyTable.clear();
    TBAS_EDITOR* editor = OpenProbe(site);
    ASSERT_NE(editor, nullptr);
    OpenTablePage(site, *editor, TB_HExt);
    TBorlexCxGrid* shown = editor->PageGridWidget();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(ShownPageTable(*editor), u"PREXT1"_s);

    QStringList offered;
    site.Driver.OnWindow<TDlgSelDesc>([&](TDlgSelDesc& dialog) {
        for (const QString& table : {u"PREXT1"_s, u"PREXT2"_s, u"PRLINK"_s})
            if (dialog.ListView()->FindItemByDesc(table))
                offered.append(table);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ClickButton(site.Driver, *editor, TB_SelectTable);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(offered, (QStringList{u"PREXT1"_s, u"PREXT2"_s}));
    EXPECT_EQ(editor->PageGridWidget(), shown);

    site.Driver.OnWindow<TDlgSelDesc>([&](TDlgSelDesc& dialog) {
        dialog.ListView()->TrySelectItemByDesc(u"PREXT2"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ClickButton(site.Driver, *editor, TB_SelectTable);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ShownPageTable(*editor), u"PREXT2"_s);
    EXPECT_EQ(registration->LastUsed1ToManyTable, u"PREXT2"_s);
    registration->LastUsed1ToManyTable.clear();
}

// The link to an investigation of another object is chosen in the link dialog from the cell's
// button: the object itself is not offered, and the link record takes the choice.
TEST(ObjectEditorTablePages, ALinkToAnotherObjectIsChosenFromTheCellButton)
{
    TEditorSite site;
    TProbeType probe;
    TWClass_InputMaskRegistration* registration = InputMaskRegistration();
    ASSERT_NE(registration, nullptr);
    registration->LastUsedLinkTable.clear();
    TBAS_EDITOR* editor = OpenProbe(site);
    ASSERT_NE(editor, nullptr);
    OpenTablePage(site, *editor, TB_Link);
    ClickButton(site.Driver, *editor, TB_Edit);
    ClickButton(site.Driver, *editor, TB_InsertLine);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    const int field = int(grid->Table()->TableStructure()->FieldDefs()->FindFieldIndex(u"LNKINVIDT"_s));
    ASSERT_GE(field, 0);
    grid->MainView()->SetFocusedFieldIndex(field);
    site.Driver.Settle();
    grid->edit(grid->currentIndex());
    site.Driver.Settle();
    auto* cell = grid->findChild<TBorlexPxButtonEdit*>();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->Button(), nullptr);

    QStringList offered;
    QString chosen;
    site.Driver.OnWindow<TDlgSelLInv>([&](TDlgSelLInv& dialog) {
        site.Driver.Click(dialog.InvTypeItem(0));
        for (int i = 0; i < dialog.DescView()->topLevelItemCount(); ++i)
            offered.append(dialog.DescView()->topLevelItem(i)->text(0));
        ASSERT_EQ(offered.size(), 1);
        chosen = TBorlexListViewItem::Of(dialog.DescView()->topLevelItem(0))->SubItem(0).left(16);
        site.Driver.Click(dialog.ButtonOK());
    });
    cell->Button()->trigger();
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(offered, QStringList{u"BH 1"_s});
    // The cell shows the choice; Return ends its edit.
    EXPECT_EQ(cell->text(), u"BH 1"_s);
    QTest::keyClick(cell, Qt::Key_Return);
    site.Driver.Settle();
    // The link record of the object holds the chosen investigation and its name.
    const TWClass_Table* links = editor->Controller().BorlexObject()->TABLES_FindTable(u"PRLINK"_s);
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->RecordCount(), 1);
    EXPECT_EQ(links->GetRecord(0)->GetValue(u"LNKINVIDT"_s), u"BH 1"_s);
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_EQ(links->GetRecord(0)->GetValue(u"LNKINVID"_s), chosen);
    registration->LastUsedLinkTable.clear();
}
