// The number editors as a user meets them in a mask field and in a grid cell, typed into key by key
// with the habits of a German user and with the program's own forms: a decimal comma is the
// decimal separator ("4,5" is 4.5), and a whole-number field refuses "4,5" with its message and
// keeps the value it had.
#include "../MaskTestSupport.h"
#include "../grid/GridTestSupport.h"
#include "LayerTestSupport.h"
#include "MessageDialogRecorder.h"

#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_Variant.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace NumericEditorsTestDetail {

// The number and date habits of the locale for the scope (none: the program's own forms).
class THabits
{
public:
    explicit THabits(const QString& locale) : FSaved(UserFormatSettings())
    {
        if (locale.isEmpty())
            return;
        QLocale::setDefault(QLocale(locale));
        InitUserFormatSettings(QLocale(locale));
    }
    ~THabits() { QLocale::setDefault(QLocale::c()); }

private:
    TWFormatSettingsScope FSaved;
};

const QStringList Locales{u"de_DE"_s, QString()};

// A whole-number field made of a text field of the structures the object uses.
void MakeWholeNumberField(TLayerObject& object, const QString& table, const QString& field)
{
    for (TWClass_TableStructure* structure :
         {object->ObjectTypeDefinitions()->TableStructureByDescriptorExt(table),
          object.Table(table).TableStructure()}) {
        TWClass_FieldDef* definition = structure->FieldDefs()->FindFieldDef(field);
        ASSERT_NE(definition, nullptr);
        definition->SetField_Type(u"N"_s);
        definition->SetField_Len(4);
        definition->SetField_Dec(0);
        definition->PrepareValidationOptions();
    }
}

// A number field of the mask of up to four digits before the separator and the decimals after it.
void SetDigits(TWClass_MaskItem_Edit& item, uint8_t decimals)
{
    TWClass_MaskItem_EditValidFloat* digits = item.EditValidFloat();
    digits->SetMaxPreDecimals(4);
    digits->SetMaxDecimals(decimals);
}

// The line edit of the mask field.
QLineEdit* LineOf(TBorlexMaskEditor& editor, const TWClass_MaskItem_Edit* item)
{
    QWidget* control = editor.ControlOf(item);
    auto* line = qobject_cast<QLineEdit*>(control);
    return line ? line : (control ? control->findChild<QLineEdit*>() : nullptr);
}

// The cell editor the grid shows; none.
QLineEdit* ShownCellEditor(const TBorlexCxGrid& grid)
{
    for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            return line;
    return nullptr;
}

// Keys typed into the grid's focused cell: the first opens the cell's editor, the rest go into it.
void TypeIntoGrid(TBorlexCxGrid& grid, const QString& text)
{
    for (const QChar c : text) {
        QLineEdit* editor = ShownCellEditor(grid);
        QTest::keyClick(editor ? static_cast<QWidget*>(editor) : &grid, char(c.unicode()));
    }
}

} // namespace NumericEditorsTestDetail

using namespace NumericEditorsTestDetail;

// A layer's depth (two decimals) and a whole number of the layer, typed into the mask's fields.
TEST(NumericEditors, AMaskFieldTakesTheDecimalCommaAndAWholeNumberFieldRefusesIt)
{
    for (const QString& locale : Locales) {
        SCOPED_TRACE(locale.isEmpty() ? "the program's own forms" : locale.toStdString());
        THabits habits(locale);
        TLayerObject object;
        object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s, u"PIECES"_s});
        object.Check();
        MakeWholeNumberField(object, u"LAYERS"_s, u"PIECES"_s);
        ASSERT_FALSE(HasFatalFailure());
        TWClass_Table& table = object.Table(u"LAYERS"_s);
        const QString depthField =
            table.TableStructure()->FieldDefs()->GetFieldName(table.TableStructure()->GetDepthToFldNr());
        object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1.25"_s, u"S"_s, u"3"_s});
        auto mask = MaskTestSupport::NewMask(u"LAYERS"_s);
        mask->MaskType = gmaskt_LayerData;
        TWClass_MaskPage* page = MaskTestSupport::FirstPage(*mask);
        // Number fields: the mask's number editor, its decimals those of the field.
        TWClass_MaskItem_Edit* depth = MaskTestSupport::AddEdit(*page, depthField, VRealV);
        depth->Position()->SetBounds(120, 10, 100, 21);
        SetDigits(*depth, 2);
        TWClass_MaskItem_Edit* pieces = MaskTestSupport::AddEdit(*page, u"PIECES"_s, VRealV);
        pieces->Position()->SetBounds(120, 40, 100, 21);
        SetDigits(*pieces, 0);

        QWidget host;
        host.resize(500, 300);
        auto* editor = new TBorlexMaskEditor(&host);
        editor->Initalize(&*object, MSKEdLayerData, true, mask.get(), QString(), u"LAYERS"_s);
        editor->resize(500, 300);
        editor->Controller().ShowData(true);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host)) << "the mask's window takes the keys";
        const auto stored = [&](const QString& field) {
            return table.GetRecord(0)->GetValue(table.TableStructure()->FieldDefs()->FindFieldIndex(field));
        };

        QLineEdit* depthLine = LineOf(*editor, depth);
        ASSERT_NE(depthLine, nullptr);
        depthLine->setFocus();
        QTest::keyClick(depthLine, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(depthLine, u"4,5"_s);
        EXPECT_EQ(depthLine->text(), locale.isEmpty() ? u"4.5"_s : u"4,5"_s)
            << "the field shows the user's decimal separator";
        TMessageDialogRecorder messages;
        QTest::keyClick(depthLine, Qt::Key_Tab);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(stored(depthField), u"4.5"_s);

        QLineEdit* piecesLine = LineOf(*editor, pieces);
        ASSERT_NE(piecesLine, nullptr);
        piecesLine->setFocus();
        QTest::keyClick(piecesLine, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(piecesLine, u"4,5"_s);
        QTest::keyClick(piecesLine, Qt::Key_Tab);
        ASSERT_EQ(messages.Texts().size(), 1) << "the whole-number field refuses";
        const QString digits =
            LocalizedStringFmt(8895, {TWVariant::FromInt32(4), TWVariant::FromInt32(0)}).simplified();
        EXPECT_TRUE(messages.Texts().front().simplified().contains(digits))
            << messages.Texts().front().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), piecesLine) << "the user stays in the field";
        EXPECT_EQ(piecesLine->text(), u"4,5"_s) << "with what was typed";
        EXPECT_EQ(stored(u"PIECES"_s), u"3"_s) << "the 4 typed first does not stay";
        EXPECT_FALSE(editor->Controller().CheckSyntax(false)) << "the save is refused too";
        EXPECT_EQ(stored(u"PIECES"_s), u"3"_s);
        EXPECT_EQ(stored(depthField), u"4.5"_s);
    }
}

// The same in the cells of a grid, each cell's editor opened by typing into the focused cell.
TEST(NumericEditors, AGridCellTakesTheDecimalCommaAndAWholeNumberCellRefusesIt)
{
    for (const QString& locale : Locales) {
        SCOPED_TRACE(locale.isEmpty() ? "the program's own forms" : locale.toStdString());
        THabits habits(locale);
        auto table = NewGridTable();
        TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        fields->AddField(u"DEPTH"_s, u"N"_s, u"Depth"_s, 2, 8);
        fields->AddField(u"PIECES"_s, u"N"_s, u"Pieces"_s, 0, 4);
        AddGridRow(*table, {u"1.25"_s, u"3"_s});
        TBorlexCxGrid grid;
        grid.resize(600, 300);
        grid.MainView()->Initialize(table.get(), tuc_original, true);
        grid.RefreshGrid();
        grid.show();
        grid.BeginDataEdit();
        grid.setCurrentIndex(grid.model()->index(0, 0));
        TMessageDialogRecorder messages;
        TypeIntoGrid(grid, u"4,5"_s);
        QLineEdit* cell = ShownCellEditor(grid);
        ASSERT_NE(cell, nullptr) << "typing opens the cell's editor";
        EXPECT_EQ(cell->text(), locale.isEmpty() ? u"4.5"_s : u"4,5"_s);
        QTest::keyClick(cell, Qt::Key_Tab);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(table->GetRecord(0)->GetValue(0), u"4.5"_s);
        EXPECT_EQ(grid.MainView()->FocusedFieldIndex(), 1) << "Tab went on to the whole number";

        TypeIntoGrid(grid, u"4,5"_s);
        cell = ShownCellEditor(grid);
        ASSERT_NE(cell, nullptr);
        QTest::keyClick(cell, Qt::Key_Tab);
        ASSERT_EQ(messages.Texts().size(), 1) << "the whole-number cell refuses";
        EXPECT_TRUE(messages.Texts().front().simplified().contains(LocalizedString(8897)))
            << messages.Texts().front().toStdString();
        EXPECT_EQ(ShownCellEditor(grid), cell) << "the refused cell keeps its editor";
        EXPECT_EQ(cell->text(), u"4,5"_s);
        EXPECT_EQ(table->GetRecord(0)->GetValue(1), u"3"_s);
        QTest::keyClick(cell, Qt::Key_Escape);
        EXPECT_EQ(ShownCellEditor(grid), nullptr);
        EXPECT_EQ(table->GetRecord(0)->GetValue(1), u"3"_s);
        EXPECT_EQ(table->GetRecord(0)->GetValue(0), u"4.5"_s);
    }
}
