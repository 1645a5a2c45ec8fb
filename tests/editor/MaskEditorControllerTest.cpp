// The mask editor's controller without a window: building a mask, the caption variables, stepping
// through layers and the input checks that guard it, and the rules of the special radio buttons.
#include "LayerTestSupport.h"
#include "MaskTestSupport.h"
#include "MessageDialogRecorder.h"
#include "ObjectTestSupport.h"

#include "editor/masks/IMaskEditorUI.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Units.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;
using namespace MaskTestSupport;

namespace MaskEditorControllerTestDetail {

// Creates the label inside the page's item collection and hands back a borrowed pointer, so
// callers do not delete it. The same text is stored for English and German, which keeps a test's
// expected caption independent of the active language.
TWClass_MaskItem_Label* AddLabel(TWClass_MaskPage& page, const QString& text, int left, int top, int width,
                                 int height)
{
    auto* label = page.MaskItems()->AddClassToCollection<TWClass_MaskItem_Label>();
    label->Position()->SetBounds(left, top, width, height);
    label->LabelLocalizeStrings()->SetString(gstr_english, text);
    label->LabelLocalizeStrings()->SetString(gstr_german, text);
    // A caption counts as a macro when it begins with "$" but not with "$%". So "$Prev$" is a
    // macro, while "$%U$" is not, and "Depth [$%U$]" is not either because it begins with a
    // letter.
    label->SetIsMacro(text.startsWith(u'$') && !text.startsWith(u"$%"_s));
    return label;
}

// Left 120, width 100 and height 21 are fixed here; the scaling test computes its expected bounds
// from these numbers, so changing them breaks it.
TWClass_MaskItem_Edit* AddPlacedEdit(TWClass_MaskPage& page, const QString& field, int top)
{
    TWClass_MaskItem_Edit* edit = AddEdit(page, field);
    edit->Position()->SetBounds(120, top, 100, 21);
    return edit;
}

// The enlarged mask size of the editor for the life of a test.
class TEditDimensionScope
{
public:
    // The edit dimension is static state of the mask class, shared by all tests in the process.
    // The initializer reads the old value before the body overwrites it.
    explicit TEditDimensionScope(int32_t value) : FPrevious(TWClass_Mask::EditDimension())
    {
        TWClass_Mask::SetEditDimension(value);
    }
    // Restoring in the destructor also covers a test that a failed ASSERT leaves early, so the
    // enlarged size does not leak into the tests that follow.
    ~TEditDimensionScope() { TWClass_Mask::SetEditDimension(FPrevious); }

private:
    int32_t FPrevious;
};

// A borehole with a layer table "LAYERS" (depth in DEPTH, PETRO, NOTE) and its mask: DEPTH and
// PETRO on page 1, NOTE on page 2, and caption variables on page 1.
struct TLayerEditor
{
    // Builds the object first, then the mask on top of it. The fields have to be added and checked
    // before the structure can be asked for its depth field. Nothing is shown yet: a test can
    // still add rows, items or pages and then calls Open.
    TLayerEditor(bool components = false, const QStringList& moreFields = {})
    {
        Object.AddTable(u"LAYERS"_s, 2, QStringList{u"PETRO"_s, u"NOTE"_s} + moreFields, components);
        Object.Check();
        Mask = NewMask(u"LAYERS"_s);
        Mask->MaskType = gmaskt_LayerData;
        TWClass_MaskPage* first = FirstPage(*Mask);
        // The name of the depth field is taken from the structure instead of being written down,
        // so the tests keep working if the table support names it differently.
        const TWClass_TableStructure* structure = Object.Table(u"LAYERS"_s).TableStructure();
        DepthField = structure->FieldDefs()->GetFieldName(structure->GetDepthToFldNr());
        // The three edits belong to the mask's pages. The pointers stay usable as long as the mask
        // and the page holding the item exist.
        Depth = AddPlacedEdit(*first, DepthField, 10);
        Petro = AddPlacedEdit(*first, u"PETRO"_s, 40);
        TWClass_MaskPage* second = Mask->MaskPages()->AddPage();
        Note = AddPlacedEdit(*second, u"NOTE"_s, 10);
    }

    // Builds a fresh controller for editing and loads the current record. With -1 the main layers
    // are shown, with a layer number the components of that layer. ActLayerID is set on both sides
    // of Initalize, so it holds during the build and again when ShowData runs, whatever Initalize
    // leaves in it. A second call replaces the controller together with its UI.
    void Open(int32_t layerID = -1)
    {
        Controller = std::make_unique<TMaskEditorController>();
        Controller->ActLayerID = layerID;
        Controller->Initalize(&*Object, MSKEdLayerData, true, Mask.get(), QString(), u"LAYERS"_s);
        Controller->ActLayerID = layerID;
        Controller->ShowData(true);
    }
    // The UI belongs to the current controller. Call this after Open, and do not keep the
    // reference across another Open.
    TMaskEditorMemoryUI& UI() const { return *Controller->MemoryUI(); }
    // Types the text into the field's control and leaves it committed, as a user does.
    void Type(TWClass_MaskItem_Edit* item, const QString& text)
    {
        UI().FocusControl(item);
        UI().SetControlText(item, text);
        // Marks the text as user input before it is posted. Tests that call PostControl again
        // without this step look at what a repeated commit does.
        UI().SetControlModified(item, true);
        UI().PostControl(item);
    }
    // Counts the rows of the whole table, components included. The controller's RecordCount covers
    // just the opened level: with one main layer and two components, Open(1) gives 2 there and 3
    // here.
    int32_t Count() { return Object.Table(u"LAYERS"_s).RecordCount(); }
    // Reads the stored record, not the text in the control, so a test can tell typed input from
    // accepted input. The record number starts at 0 here, whereas the controller's
    // CurrentRecordIndex starts at 1: record 0 is the controller's record 1.
    QString Value(int32_t record, const QString& field)
    {
        const TWClass_Table& table = Object.Table(u"LAYERS"_s);
        return table.GetRecord(record)->GetValue(table.TableStructure()->FieldDefs()->FindFieldIndex(field));
    }

    // The order of the members matters. They are destroyed from the bottom up, so the controller
    // goes before the mask and the object, to which it was given plain pointers.
    TLayerObject Object;
    std::unique_ptr<TWClass_Mask> Mask;
    QString DepthField;
    TWClass_MaskItem_Edit* Depth = nullptr;
    TWClass_MaskItem_Edit* Petro = nullptr;
    TWClass_MaskItem_Edit* Note = nullptr;
    // Null until Open has run, or until a test creates the controller itself.
    std::unique_ptr<TMaskEditorController> Controller;
};

} // namespace MaskEditorControllerTestDetail

using namespace MaskEditorControllerTestDetail;

// ---- Building ------------------------------------------------------------------------------------

TEST(MaskEditorBuild, EnlargedGeneralDataMasksScaleAndGridMasksNever)
{
    // Lives for the whole test, so both mask types are built under the same enlarged setting and
    // just the type can explain the difference.
    TEditDimensionScope enlarged(1);
    struct TCase
    {
        TBorlexMaskType Type;
        bool Scaled;
    };
    for (const TCase& c : {TCase{gmaskt_GeneralData, true}, TCase{gmaskt_GridData, false}}) {
        TLayerEditor editor;
        // The type has to be set before Open, because fonts and bounds are worked out while the
        // mask is built.
        editor.Mask->MaskType = c.Type;
        TWClass_MaskItem_Label* label = AddLabel(*FirstPage(*editor.Mask), u"Depth"_s, 8, 10, 100, 21);
        editor.Open();
        // The lookup gives null for a label that was not built, so the ASSERT below has to come
        // before the pointer is used.
        const TMaskEditorMemoryUI::TStatic* shown = editor.UI().Static(label);
        ASSERT_NE(shown, nullptr);
        const TMaskInputControlSpec& depth = editor.UI().Control(editor.Depth)->Spec;
        if (c.Scaled) {
            EXPECT_EQ(shown->Label.FontSize, 10);
            EXPECT_EQ(depth.FontSize, 10);
            // One line (font 10: 12 high) is centred in its box, then scaled; labels move up by 2
            // and grow by 4.
            EXPECT_EQ(shown->Bounds.Left, qRound(10 * MaskScaleFactor));
            // The label's box starts at 10 and is 21 high. A line of 12 leaves (21 - 12) / 2 = 4
            // in whole numbers, so the text starts at 14 before scaling.
            EXPECT_EQ(shown->Bounds.Top, qRound(14 * MaskScaleFactor) - 2);
            EXPECT_EQ(shown->Bounds.Height, qRound(12 * MaskScaleFactor) + 4);
            EXPECT_EQ(depth.Bounds.Left, qRound(120 * MaskScaleFactor));
            EXPECT_EQ(depth.Bounds.Width, qRound(100 * MaskScaleFactor));
        } else {
            EXPECT_EQ(shown->Label.FontSize, 8);
            EXPECT_EQ(depth.FontSize, 8);
            EXPECT_EQ(shown->Bounds.Left, 10);
            // With font 8 the line is lower than with font 10, so centring moves it down by 5
            // instead of 4: 10 + 5 = 15. Nothing is scaled and the label corrections of -2 and +4
            // do not apply.
            EXPECT_EQ(shown->Bounds.Top, 15);
            EXPECT_EQ(depth.Bounds.Left, 120);
        }
    }
}

TEST(MaskEditorBuild, ASmallMaskIsCentredAndALargeOneScrolls)
{
    TLayerEditor editor;
    editor.Open();
    int horizontal = 0;
    int vertical = 0;
    QRect bounds;
    // The last three arguments are results: the width and height the mask needs, and the rectangle
    // where it is placed in a window of the given size.
    editor.Controller->DoResize(2000, 1500, horizontal, vertical, bounds);
    // Centring is horizontal. A mask 600 wide would start at (2000 - 600) / 2 = 700, while the top
    // stays at a fixed margin of 20 however high the window is.
    EXPECT_EQ(bounds.left(), (2000 - horizontal) / 2);
    EXPECT_EQ(bounds.top(), 20);
    EXPECT_EQ(bounds.width(), horizontal);
    // The edits end at 120 + 100 = 220, so a width of at least 401 is more than the items alone
    // would need.
    EXPECT_GE(horizontal, 401);
    // In a window smaller than the mask, the mask sits at the origin and keeps its full size, so
    // the scroll range can reach every part of it.
    editor.Controller->DoResize(100, 100, horizontal, vertical, bounds);
    EXPECT_EQ(bounds.topLeft(), QPoint(0, 0));
    EXPECT_EQ(bounds.size(), QSize(horizontal, vertical));
}

TEST(MaskEditorBuild, AFieldTheTableLacksShowsAnEmptyPlaceAndIsNeverChecked)
{
    TLayerEditor editor;
    // The item goes onto the mask before Open, because the controller creates the controls during
    // the build.
    TWClass_MaskItem_Edit* missing = AddPlacedEdit(*FirstPage(*editor.Mask), u"NOSUCH"_s, 70);
    editor.Open();
    EXPECT_FALSE(editor.UI().HasControl(missing));
    EXPECT_TRUE(editor.UI().HasControl(editor.Petro));
    const auto& bevels = editor.UI().Bevels();
    // Exactly one empty place is expected: the missing field gets one and the fields that exist
    // get none.
    EXPECT_EQ(std::count_if(bevels.begin(), bevels.end(),
                            [](const auto& bevel) { return bevel.Kind == TMaskBevelKind::EmptyPlace; }),
              1);
    // Gives the record real input, so that the check below has something to look at besides the
    // missing field.
    editor.Type(editor.Petro, u"sand"_s);
    TMessageDialogRecorder messages;
    // With false, a record that passes is accepted silently. With true the same result would bring
    // up the message that there are no errors, and the next line would fail.
    EXPECT_TRUE(editor.Controller->CheckSyntax(false));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST(MaskEditorBuild, WithoutADataSourceOnlyTheStaticItemsShow)
{
    TLayerEditor editor;
    TWClass_MaskItem_Label* label = AddLabel(*FirstPage(*editor.Mask), u"Depth"_s, 8, 10, 100, 21);
    TMaskEditorController controller;
    // The object is null, so there are no field definitions to build controls from. Labels and
    // pages come from the mask alone and still have to appear.
    controller.Initalize(nullptr, MSKEdLayerData, true, editor.Mask.get(), QString(), u"LAYERS"_s);
    EXPECT_NE(controller.MemoryUI()->Static(label), nullptr);
    EXPECT_FALSE(controller.MemoryUI()->HasControl(editor.Depth));
    EXPECT_FALSE(controller.MemoryUI()->HasControl(editor.Petro));
    // Both pages are built although their edits have no controls; a missing object does not
    // shorten the mask.
    EXPECT_EQ(controller.MemoryUI()->PageCaptions().size(), 2);
}

TEST(MaskEditorBuild, TheUnitMacroOfALabelShowsTheFieldsUnit)
{
    TLayerEditor editor;
    // This caption does not begin with "$", so AddLabel leaves its macro flag off. The unit inside
    // the text has to be replaced all the same.
    TWClass_MaskItem_Label* label = AddLabel(*FirstPage(*editor.Mask), u"Depth [$%U$]"_s, 8, 10, 100, 21);
    // The label has no control of its own, so the field name is what links it to the definition
    // that holds the unit.
    label->SetField_Name(editor.DepthField);
    TWClass_TableStructure* structure = editor.Object->TABLES_FindStructure(u"LAYERS"_s);
    structure->FieldDefs()->FindFieldDef(editor.DepthField)->SetField_Unit(u"m"_s);
    editor.Open();
    EXPECT_EQ(editor.UI().Static(label)->Text, u"Depth [m]"_s);
    // A language change sets the captions anew from the mask's strings. The unit has to be filled
    // in again there, or the label would show the raw "$%U$".
    editor.Controller->LanguageChanged();
    EXPECT_EQ(editor.UI().LabelText(label), u"Depth [m]"_s);
}

// ---- Caption variables ---------------------------------------------------------------------------

TEST(MaskEditorVariables, NeighboursCountsAndMainLayerValues)
{
    TLayerEditor editor;
    // The values of a row go by position: two leading fields, then depth, PETRO and NOTE. Fields
    // left out at the end stay empty.
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1.5"_s, u"S"_s});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"3"_s, u"G"_s});
    editor.Open();
    TMaskEditorController& controller = *editor.Controller;
    // The first record has no predecessor, so the variable is empty rather than an error. The
    // mixed spellings in this test, such as "$Prev$" and "$prev$", show that upper and lower case
    // make no difference.
    EXPECT_EQ(controller.VariableValue(u"$Prev$"_s), QString());
    EXPECT_FALSE(controller.VariableValue(u"$next$"_s).isEmpty());
    EXPECT_EQ(controller.VariableValue(u"$RECCOUNT$"_s), u"2"_s);
    // Record numbers start at 1 for the user, so the first of the two layers is "1" and the last
    // equals the record count.
    EXPECT_EQ(controller.VariableValue(u"$RecIdx$"_s), u"1"_s);
    // A main record has no main layer of its own.
    EXPECT_EQ(controller.VariableValue(u"$MainPetro$"_s), QString());
    controller.Navigate(engd_GotoNext);
    EXPECT_EQ(controller.CurrentRecordIndex(), 2);
    // The roles are now swapped: the second of two records has a predecessor but no successor.
    EXPECT_EQ(controller.VariableValue(u"$NEXT$"_s), QString());
    EXPECT_EQ(controller.VariableValue(u"$prev$"_s), controller.VariableValue(u"$Prev$"_s));
    EXPECT_FALSE(controller.VariableValue(u"$Prev$"_s).isEmpty());
    EXPECT_EQ(controller.VariableValue(u"$RecIdx$"_s), u"2"_s);
}

TEST(MaskEditorVariables, AComponentHasNoSubCount)
{
    TLayerEditor editor(true);
    // Layer 1 with two components.
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"2"_s, u"S"_s});
    // With components, the third value is the layer number and the fourth a counter: 0 is the main
    // layer, 1 and 2 are its components. PETRO moves to the seventh place.
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"1"_s, u""_s, u""_s, u"U"_s});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"2"_s, u""_s, u""_s, u"T"_s});
    editor.Open();
    EXPECT_FALSE(editor.Controller->VariableValue(u"$SubCount$"_s).isEmpty());
    EXPECT_EQ(editor.Controller->VariableValue(u"$MainPetro$"_s), QString());
    // Now the components of layer 1 are shown. The current one holds "U", so the expected "S" can
    // come only from the main layer, the row with counter 0.
    editor.Open(1);
    EXPECT_EQ(editor.Controller->VariableValue(u"$SubCount$"_s), QString());
    EXPECT_EQ(editor.Controller->VariableValue(u"$mainpetro$"_s), u"S"_s);
}

// ---- Navigation ----------------------------------------------------------------------------------

TEST(MaskEditorNavigation, NextOnTheLastLayerAppendsOnlyAfterInput)
{
    TLayerEditor editor;
    // A single row whose fields are all empty, so it is both the last layer and one without input.
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u""_s, u""_s});
    editor.Open();
    // Without input there is nothing to move on from: no row is added and the index stays at 1.
    // Otherwise repeated clicks would pile up empty layers.
    editor.Controller->Navigate(engd_GotoNext);
    EXPECT_EQ(editor.Count(), 1);
    EXPECT_EQ(editor.Controller->CurrentRecordIndex(), 1);

    editor.Type(editor.Depth, u"2"_s);
    editor.Type(editor.Petro, u"S"_s);
    // Goes to the second page first, so that the check for page 0 below proves that appending a
    // layer returns to the first page.
    editor.UI().SetActivePage(1);
    editor.Controller->Navigate(engd_GotoNext);
    EXPECT_EQ(editor.Count(), 2);
    EXPECT_EQ(editor.Controller->CurrentRecordIndex(), 2);
    EXPECT_EQ(editor.UI().ActivePage(), 0);
    // The input of the layer that was left has to be in its record, not just in the controls that
    // now show the new layer.
    EXPECT_EQ(editor.Value(0, u"PETRO"_s), u"S"_s);
}

TEST(MaskEditorNavigation, AnEmptyLastLayerIsDroppedWhenLeftBackwards)
{
    // Both ways of going backwards have to drop the empty row, so each runs on a new editor with
    // its own three rows.
    for (const TEditorNavigation navigation : {engd_GotoPrev, engd_GotoFirst}) {
        TLayerEditor editor;
        editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
        editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, u"G"_s});
        editor.Object.Add(u"LAYERS"_s, {});
        editor.Open();
        // Puts the controller on the empty third layer. ShowData has to follow, so that the
        // controls show this record before it is left.
        editor.Controller->SetCurrentRecordIndex(3);
        editor.Controller->ShowData(true);
        editor.Controller->Navigate(navigation);
        EXPECT_EQ(editor.Count(), 2);
        // From the third layer, one step back lands on 2 and the jump to the start on 1. In both
        // cases the two filled layers remain.
        EXPECT_EQ(editor.Controller->CurrentRecordIndex(), navigation == engd_GotoPrev ? 2 : 1);
    }
}

TEST(MaskEditorNavigation, AnEmptyMiddleLayerIsReportedAndStays)
{
    TLayerEditor editor;
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    // The empty row lies between two filled ones. Unlike an empty last layer it is not dropped
    // silently, and the user has to deal with it.
    editor.Object.Add(u"LAYERS"_s, {});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"3"_s, u"G"_s});
    editor.Open();
    editor.Controller->SetCurrentRecordIndex(2);
    editor.Controller->ShowData(true);
    // The recorder is created after the mask is open, so the single message expected below comes
    // from the attempt to leave the layer.
    TMessageDialogRecorder messages;
    editor.Controller->Navigate(engd_GotoPrev);
    EXPECT_EQ(messages.Texts(), QStringList{LocalizedString(1858)});
    EXPECT_EQ(editor.Count(), 3);
    EXPECT_EQ(editor.Controller->CurrentRecordIndex(), 2);
}

TEST(MaskEditorNavigation, PostingAnEmptyLastComponentDropsOnlyIt)
{
    TLayerEditor editor(true);
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"2"_s, u"S"_s});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"1"_s, u""_s, u""_s, u"U"_s});
    // This component has its layer number and counter but nothing else. These two do not count as
    // input, so the row is treated as empty.
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"2"_s});
    editor.Open(1);
    // Three rows are in the table but just two are components of layer 1. Index 2 below therefore
    // means the table's third row.
    ASSERT_EQ(editor.Controller->RecordCount(), 2);
    editor.Controller->SetCurrentRecordIndex(2);
    editor.Controller->ShowData(true);
    // Dropping the empty row counts as success, so the caller may go on although the current
    // record is gone.
    EXPECT_TRUE(editor.Controller->PostDataEdit());
    EXPECT_EQ(editor.Count(), 2);
    EXPECT_EQ(editor.Controller->RecordCount(), 1);
    // The main layer and the filled component have to survive. Checking both rows shows that the
    // right one was removed, which the counts alone would not.
    EXPECT_EQ(editor.Value(0, u"PETRO"_s), u"S"_s);
    EXPECT_EQ(editor.Value(1, u"PETRO"_s), u"U"_s);
}

TEST(MaskEditorNavigation, ADuplicatedMainLayerHasNoDepthTo)
{
    TLayerEditor editor;
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s, u"dry"_s});
    editor.Open();
    bool duplicated = false;
    // The last argument tells a copied record from a new empty one. It is stored here because the
    // callback runs inside DuplicateRecord.
    editor.Controller->OnAfterInsertRecord = [&](TMaskEditorController*, TWClass_Record*, bool isDuplicate) {
        duplicated = isDuplicate;
    };
    ASSERT_TRUE(editor.Controller->DuplicateRecord(1));
    EXPECT_TRUE(duplicated);
    ASSERT_EQ(editor.Count(), 2);
    EXPECT_EQ(editor.Value(1, u"PETRO"_s), u"S"_s);
    EXPECT_EQ(editor.Value(1, u"NOTE"_s), u"dry"_s);
    // Everything but the depth is copied. With the depth kept, the new layer would end exactly
    // where its source ends.
    EXPECT_EQ(editor.Value(1, editor.DepthField), QString());
    // The copy becomes the current record, ready for its missing depth to be typed.
    EXPECT_EQ(editor.Controller->CurrentRecordIndex(), 2);
}

TEST(MaskEditorNavigation, ADuplicatedComponentKeepsItsOwnLayerIdAndCount)
{
    TLayerEditor editor(true);
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"2"_s, u"S"_s});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"1"_s, u""_s, u"1.5"_s, u"U"_s});
    editor.Open(1);
    // The index counts within the opened level: 1 is the first component, which is row 1 of the
    // table, and not the main layer in row 0.
    ASSERT_TRUE(editor.Controller->DuplicateRecord(1));
    ASSERT_EQ(editor.Count(), 3);
    EXPECT_EQ(editor.Value(2, u"LAYERID"_s), u"1"_s);
    // The copy stays in layer 1 but takes the next counter, 1 + 1 = 2. Repeating the source's
    // counter would leave two components that cannot be told apart.
    EXPECT_EQ(editor.Value(2, u"LAYERCNTR"_s), u"2"_s);
    EXPECT_EQ(editor.Value(2, u"PETRO"_s), u"U"_s);
    // A component keeps its depth.
    EXPECT_EQ(editor.Value(2, editor.DepthField), editor.Value(1, editor.DepthField));
}

// ---- Input checks --------------------------------------------------------------------------------

TEST(MaskEditorChecks, AValidRecordGivesTheNoErrorsMessage)
{
    TLayerEditor editor;
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    editor.Open();
    TMessageDialogRecorder messages;
    // True asks for a message even when nothing is wrong, so the user who started the check gets
    // an answer.
    EXPECT_TRUE(editor.Controller->CheckSyntax(true));
    EXPECT_EQ(messages.Texts(), QStringList{LocalizedString(1642)});
}

TEST(MaskEditorChecks, ARefusedValueIsNotReportedTwiceWithinHalfASecond)
{
    TLayerEditor editor;
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    editor.Open();
    qint64 now = 1000;
    // Replaces the controller's clock with a variable, so the test sets the time in milliseconds
    // itself and does not depend on how fast it runs.
    editor.Controller->Clock = [&] { return now; };
    TMessageDialogRecorder messages;
    editor.Type(editor.Depth, u"abc"_s);
    ASSERT_EQ(messages.Requests.size(), 1u);
    // The record keeps its value.
    EXPECT_EQ(editor.Value(0, editor.DepthField).toDouble(), 1.0);
    // At 1499, 499 ms after the report at 1000, the same error stays silent.
    now += 499;
    editor.UI().PostControl(editor.Depth);
    EXPECT_EQ(messages.Requests.size(), 1u);
    // At 1500 exactly 500 ms have passed and the error is reported again, so the limit itself is
    // outside the silent span. It also shows that the silent attempt at 1499 did not restart the
    // span.
    now += 1;
    editor.UI().PostControl(editor.Depth);
    EXPECT_EQ(messages.Requests.size(), 2u);
    EXPECT_EQ(editor.Value(0, editor.DepthField).toDouble(), 1.0);
}

// The check a save runs takes the focused field's text first: "abc" typed into a number field and
// not left is refused, named at the field, and the record keeps its number.
TEST(MaskEditorChecks, TheSavesCheckRefusesTextInANumberFieldAndTheRecordKeepsItsNumber)
{
    TLayerEditor editor;
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1.25"_s, u"S"_s});
    editor.Open();
    TMessageDialogRecorder messages;
    // The text is typed but not posted, so it exists just in the control when the checks begin.
    editor.UI().FocusControl(editor.Depth);
    editor.UI().SetControlText(editor.Depth, u"abc"_s);
    editor.UI().SetControlModified(editor.Depth, true);
    EXPECT_TRUE(editor.Controller->HasSyntaxMsg()) << "the save goes on";
    EXPECT_EQ(editor.Value(0, editor.DepthField), u"1.25"_s);
    EXPECT_FALSE(editor.Controller->CheckSyntax(false));
    // One message over both calls: the user is not told twice about the same text.
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().front().contains(u"abc"_s)) << messages.Texts().front().toStdString();
    EXPECT_EQ(editor.UI().FocusedItem(), editor.Depth);
    EXPECT_EQ(editor.UI().ControlText(editor.Depth), u"abc"_s) << "the field keeps what was typed";
    EXPECT_EQ(editor.Value(0, editor.DepthField), u"1.25"_s);
}

TEST(MaskEditorChecks, ARequiredFieldLetsThePageChangeButNotTheRecord)
{
    TLayerEditor editor;
    // The mask makes the field required.
    editor.Petro->SetRequired(true);
    // The first record has no PETRO and breaks the rule; the second is complete, so just leaving
    // the first one can fail.
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u""_s});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, u"G"_s});
    editor.Open();
    TMessageDialogRecorder messages;
    // True means the page may change. The missing value is not reported yet, because the user may
    // still be on the way to fill it in.
    EXPECT_TRUE(editor.Controller->PageChanging());
    EXPECT_TRUE(messages.Texts().isEmpty());
    // Leaving the record is where the rule applies: the index stays at 1 and one message appears.
    editor.Controller->Navigate(engd_GotoNext);
    EXPECT_EQ(editor.Controller->CurrentRecordIndex(), 1);
    EXPECT_EQ(messages.Requests.size(), 1u);
}

TEST(MaskEditorChecks, AnErrorInAFieldTheMaskDoesNotShowDoesNotBlock)
{
    TLayerEditor editor;
    TWClass_TableStructure* structure = editor.Object->TABLES_FindStructure(u"LAYERS"_s);
    // NOTE is required, but the mask has no control for it once its page is gone.
    structure->FieldDefs()->FindFieldDef(u"NOTE"_s)->SetIsRequired(true);
    // Pages count from 0, so this removes the second page together with the NOTE item. It has to
    // happen before Open, and editor.Note is not used after it.
    editor.Mask->MaskPages()->AtDelete(1);
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, u"G"_s});
    editor.Open();
    TMessageDialogRecorder messages;
    // Neither row has a NOTE, yet the step succeeds. Blocking here would trap the user, since the
    // mask offers no place to enter the value.
    editor.Controller->Navigate(engd_GotoNext);
    EXPECT_EQ(editor.Controller->CurrentRecordIndex(), 2);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// ---- Special radio buttons -----------------------------------------------------------------------

TEST(MaskEditorRules, TheReferenceRadiosOfTheWellLayers)
{
    // Used for its object alone; its own mask is not opened, and the test builds another one for
    // the second table.
    TLayerEditor editor;
    editor.Object.AddTable(u"KWEPSD"_s, 2, {u"PETRO"_s, u"F4"_s, u"F5"_s, u"F6"_s, u"REF"_s});
    editor.Object.Check();
    editor.Object.Add(u"KWEPSD"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    // Declared before the controller, so the mask is still there when the controller is destroyed.
    auto mask = NewMask(u"KWEPSD"_s);
    TWClass_MaskPage* page = FirstPage(*mask);
    AddPlacedEdit(*page, u"PETRO"_s, 10);
    for (uint8_t id : {1, 2}) {
        auto* radio = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Radio>();
        radio->SetRadioID(id);
        radio->Position()->SetBounds(10, 40 + 20 * id, 100, 20);
    }
    TMaskEditorController controller;
    controller.Initalize(&*editor.Object, MSKEdLayerData, true, mask.get(), QString(), u"KWEPSD"_s);
    controller.ShowData(true);
    // The checks below address the field by number. Two leading fields, the depth, PETRO, F4, F5
    // and F6 take 0 to 6, which leaves 7 for REF. If the order changes, the test stops here
    // instead of reading another field.
    ASSERT_EQ(editor.Object.Table(u"KWEPSD"_s).TableStructure()->FieldDefs()->GetFieldName(7), u"REF"_s);
    // REF is empty in the row, and an empty value selects the first radio button.
    EXPECT_TRUE(mask->FindItem_Radio(1)->IsChecked());
    EXPECT_FALSE(mask->FindItem_Radio(2)->IsChecked());
    EXPECT_TRUE(controller.SubLayerEnabled());
    // A click writes straight to the record without a separate post: the second button stores its
    // code in REF and turns the sub layer off, the first one clears the field and turns it on
    // again.
    controller.RadioClicked(mask->FindItem_Radio(2));
    EXPECT_EQ(editor.Object.Table(u"KWEPSD"_s).GetRecord(0)->GetValue(7), u"63776"_s);
    EXPECT_FALSE(controller.SubLayerEnabled());
    controller.RadioClicked(mask->FindItem_Radio(1));
    EXPECT_EQ(editor.Object.Table(u"KWEPSD"_s).GetRecord(0)->GetValue(7), QString());
    EXPECT_TRUE(controller.SubLayerEnabled());
}

namespace MaskEditorControllerTestDetail {

// An object of the special geology family: general data "GEOHEAD" with the pair XCOORD / YCOORD,
// and its general-data mask with the two fields and the radio buttons of the source system.
struct TGeologyEditor
{
    // The order is fixed by what depends on what: the object type before its table, the fields
    // before the structures are checked, and the mask with all its items before the controller is
    // initialized. The editor is fully open when the constructor returns.
    TGeologyEditor() : Object(TW_Borlex::CreateRoot<TWClass_BorlexObject>())
    {
        Object->Params()->SetProjectID(u"PRJ001"_s);
        Object->Params()->SetLocationID(5);
        TWClass_ObjectTypeDefinitions& definitions = *Object->ObjectTypeDefinitions();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"DELMOGEO"_s);
        TWClass_TableStructure* structure =
            AddObjectTestTable(definitions, u"DELMOGEO"_s, u"GEOHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {});
        structure->FieldDefs()->AddField(u"XCOORD"_s, u"N"_s, u"X"_s, 0, 0, 2, 14);
        structure->FieldDefs()->AddField(u"YCOORD"_s, u"N"_s, u"Y"_s, 0, 0, 2, 14);
        // The two fields were added by hand after the table was made, so the field count is
        // brought up to date before the structures are checked.
        structure->FieldDefs()->SetFieldCnt();
        definitions.CheckObjectTypeStructures();
        Mask = NewMask(u"DELMOGEO"_s);
        TWClass_MaskPage* page = FirstPage(*Mask);
        X = AddPlacedEdit(*page, u"XCOORD"_s, 10);
        Y = AddPlacedEdit(*page, u"YCOORD"_s, 40);
        for (uint8_t id : {1, 2, 3}) {
            auto* radio = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Radio>();
            radio->SetRadioID(id);
            radio->Position()->SetBounds(250, 10 + 25 * id, 100, 20);
        }
        // For general data the object type is named and the table name stays empty, the reverse of
        // the layer editors above.
        Controller.Initalize(Object.get(), MSKEdTIT, true, Mask.get(), u"DELMOGEO"_s, QString());
        Controller.ShowData(true);
    }
    // Commits the text in the same steps as the layer editor: focus, text, modified mark, post.
    // Conversion of the coordinates happens in the post.
    void Type(TWClass_MaskItem_Edit* item, const QString& text)
    {
        TMaskEditorMemoryUI& ui = *Controller.MemoryUI();
        ui.FocusControl(item);
        ui.SetControlText(item, text);
        ui.SetControlModified(item, true);
        ui.PostControl(item);
    }
    // Reads the stored number from the general data, so the tests see the result of a conversion
    // and not just the text on display.
    double Value(const QString& field) { return Object->GENDATA_GetFieldContentReal(field); }

    std::unique_ptr<TWClass_BorlexObject> Object;
    std::unique_ptr<TWClass_Mask> Mask;
    TWClass_MaskItem_Edit* X = nullptr;
    TWClass_MaskItem_Edit* Y = nullptr;
    // Held by value and declared last, so it is destroyed before the mask and the object it works
    // on.
    TMaskEditorController Controller;
};

} // namespace MaskEditorControllerTestDetail

TEST(MaskEditorRules, GeologyCoordinatesStayAsTypedWithoutASourceSystem)
{
    TGeologyEditor editor;
    // With the first button chosen, a complete pair is committed too, so the unchanged values are
    // due to the choice and not to a missing coordinate.
    editor.Controller.RadioClicked(editor.Mask->FindItem_Radio(1));
    editor.Type(editor.X, u"4500000"_s);
    editor.Type(editor.Y, u"5800000"_s);
    EXPECT_EQ(editor.Value(u"XCOORD"_s), 4500000.0);
    EXPECT_EQ(editor.Value(u"YCOORD"_s), 5800000.0);
}

// The reference is PROJ's Helmert transformation between the two transverse Mercator definitions
// (the values of the strip tests); the stored pair is whole metres.
TEST(MaskEditorRules, GeologyCoordinatesAreConvertedOncePerCommit)
{
    TGeologyEditor editor;
    // The source system is chosen before anything is typed, because it is applied when a
    // coordinate is committed.
    editor.Controller.RadioClicked(editor.Mask->FindItem_Radio(2));
    editor.Type(editor.X, u"4500000"_s);
    // One coordinate alone is not converted.
    EXPECT_EQ(editor.Value(u"XCOORD"_s), 4500000.0);
    // The second coordinate completes the pair and both values change together: 4500000 becomes
    // 4499976, which is 24 less, and 5800000 becomes 5799412, which is 588 less.
    editor.Type(editor.Y, u"5800000"_s);
    EXPECT_EQ(editor.Value(u"XCOORD"_s), 4499976.0);
    EXPECT_EQ(editor.Value(u"YCOORD"_s), 5799412.0);
    // The control shows the stored pair; committing it again converts nothing.
    EXPECT_EQ(editor.Controller.MemoryUI()->ControlText(editor.Y).toDouble(), 5799412.0);
    // Posts again without new input. A second conversion would shift the stored pair by about the
    // same amounts once more, and the values would drift with each commit.
    editor.Controller.MemoryUI()->PostControl(editor.Y);
    EXPECT_EQ(editor.Value(u"XCOORD"_s), 4499976.0);
    EXPECT_EQ(editor.Value(u"YCOORD"_s), 5799412.0);
}

TEST(MaskEditorRules, MediaButtonsOpenFilesWhileViewing)
{
    TLayerEditor editor(false, {u"MEDIA"_s});
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    TWClass_MaskPage* page = FirstPage(*editor.Mask);
    AddPlacedEdit(*page, u"MEDIA"_s, 70);
    std::vector<TWClass_MaskItem_Button*> buttons;
    for (uint8_t id : {1, 11}) {
        auto* button = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Button>();
        button->SetButtonID(id);
        button->Position()->SetBounds(250, 10 * id, 80, 21);
        buttons.push_back(button);
    }
    // Open is not used here because it starts the controller for editing. The third argument,
    // false, makes this a mask for viewing.
    editor.Controller = std::make_unique<TMaskEditorController>();
    editor.Controller->Initalize(&*editor.Object, MSKEdLayerData, false, editor.Mask.get(), QString(),
                                 u"LAYERS"_s);
    editor.Controller->ShowData(false);
    // Viewing turns off the button with ID 1 but leaves the one with ID 11 usable, so the two
    // cannot share one rule for the whole mask.
    EXPECT_FALSE(editor.UI().ButtonEnabled(buttons[0]));
    EXPECT_TRUE(editor.UI().ButtonEnabled(buttons[1]));
}

// The KRUV mask's first button posts the main window's command of the agency's client window; an
// object outside the agency's database has it disabled while the second one stays usable.
TEST(MaskEditorRules, TheKRUVCreateButtonIsDisabledOutsideTheAgencysDatabase)
{
    TLayerObject object;
    object.AddTable(u"KRUVSTV2"_s, 2, {u"PETRO"_s}, false);
    object.Check();
    std::unique_ptr<TWClass_Mask> mask = NewMask(u"KRUVSTV2"_s);
    mask->MaskType = gmaskt_LayerData;
    TWClass_MaskPage* page = FirstPage(*mask);
    AddPlacedEdit(*page, u"PETRO"_s, 10);
    std::vector<TWClass_MaskItem_Button*> buttons;
    for (uint8_t id : {1, 2}) {
        auto* button = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Button>();
        button->SetButtonID(id);
        button->Position()->SetBounds(250, 30 * id, 80, 21);
        buttons.push_back(button);
    }
    TMaskEditorController controller;
    // The mask is opened for editing, so the first button is not disabled just because the mask is
    // being viewed.
    controller.Initalize(&*object, MSKEdLayerData, true, mask.get(), QString(), u"KRUVSTV2"_s);
    controller.ShowData(true);
    const TMaskEditorMemoryUI& ui = *controller.MemoryUI();
    EXPECT_FALSE(ui.ButtonEnabled(buttons[0]));
    EXPECT_TRUE(ui.ButtonEnabled(buttons[1]));
}

TEST(MaskEditorRules, TheThirdPageOfTheWellMaskUsesItsOwnLayerTable)
{
    auto registration = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    // Install exchanges a global pointer and returns the old one, which has to be kept for the end
    // of the test.
    IBorlexInputMaskRegistration* previous = IBorlexInputMaskRegistration::Install(registration.get());
    // The rule depends on the general-data mask used last, so this is set before the layer mask is
    // opened.
    registration->LastUsedMasks[gmaskt_GeneralData] = u"SHSTMSVZ"_s;
    TLayerEditor editor;
    // The mask has two pages so far. The third one, index 2, has to exist before Open builds the
    // pages.
    editor.Mask->MaskPages()->AddPage();
    editor.Open();
    // Changing the page is what triggers the rule, and the layer table it picks is recorded in the
    // registration.
    editor.UI().SetActivePage(2);
    EXPECT_EQ(registration->LastUsedLayerTable, u"SHSVZV03"_s);
    // Puts the old registration back before the local one is destroyed, or the global pointer
    // would be left dangling. The test uses EXPECT and not ASSERT, because an early return would
    // skip this line.
    IBorlexInputMaskRegistration::Install(previous);
}

// A date field whose mask item has no check of its own: a day that does not exist is refused with
// its message, not taken as no date.
TEST(MaskEditorChecks, ADayThatDoesNotExistIsRefusedInADateFieldWithoutPicture)
{
    TLayerEditor editor(false, {u"SEEN"_s});
    // The type is changed both in the definitions and in the table's own structure, so the field
    // is a date wherever the controller looks it up.
    for (TWClass_TableStructure* structure :
         {editor.Object->ObjectTypeDefinitions()->TableStructureByDescriptorExt(u"LAYERS"_s),
          editor.Object.Table(u"LAYERS"_s).TableStructure()}) {
        TWClass_FieldDef* seen = structure->FieldDefs()->FindFieldDef(u"SEEN"_s);
        ASSERT_NE(seen, nullptr);
        seen->SetField_Type(u"D"_s);
        // The validation options are prepared again after the type has changed, so that they match
        // a date field.
        seen->PrepareValidationOptions();
    }
    TWClass_MaskItem_Edit* item = AddPlacedEdit(*FirstPage(*editor.Mask), u"SEEN"_s, 70);
    // The mask item brings no check of its own, so the refusal further down has to come from the
    // type of the field.
    ASSERT_EQ(item->ValidationType(), VNoV);
    editor.Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s, u""_s, u"01.02.2026"_s});
    editor.Open();
    // Open links the item to its field definition. The next check dereferences that link, so a
    // missing one has to stop the test here.
    ASSERT_NE(item->EditFieldDef, nullptr);
    ASSERT_TRUE(TMaskEditorController::TypedAsDate(*item)) << item->EditFieldDef->Field_Type().toStdString();
    TMessageDialogRecorder messages;
    // February has no 31st day: the text has the right form but names no date. The field holds a
    // valid date before, so taking the input as empty would lose it.
    editor.Type(item, u"31.02.2026"_s);
    EXPECT_FALSE(editor.Controller->CheckSyntax(false));
    ASSERT_FALSE(messages.Texts().isEmpty());
    // The message names the forms a date is taken in.
    EXPECT_TRUE(messages.Texts().last().contains(LocalizedStringFmt(1645, {u"31.02.2026"_s})))
        << messages.Texts().last().toStdString();
    // The message has two parts: it names the refused text and ends with the accepted form.
    EXPECT_TRUE(messages.Texts().last().endsWith(LocalizedStringFmt(10310, {u"DD.MM.YYYY"_s})))
        << messages.Texts().last().toStdString();
    // A day of the calendar passes and is kept.
    editor.Type(item, u"28.02.2026"_s);
    // The same field accepts a real day directly after the refusal, so the earlier error does not
    // stick to it.
    EXPECT_TRUE(editor.Controller->CheckSyntax(false));
    EXPECT_EQ(editor.Value(0, u"SEEN"_s), u"28.02.2026"_s);
}
