// The property frames of input masks: the mask, its pages, items, positions and input checks.
#include "MessageDialogRecorder.h"

#include "SignPickerSteps.h"
#include "TW_SignRegistriesScope.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/ui/EditorFrameRegistration.h"
#include "editor/ui/TWFRM_MaskFrames.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MaskFramesTestDetail {

// Shows one property frame for an object in a window of its own for as long as the helper lives.
// The helper does not own the object, so the tests create the object first; locals are destroyed
// in reverse order, and the object therefore outlives the frame.
template <class TFrame> struct TMaskFrameOn
{
    QWidget Owner;
    TFrame* Frame = nullptr;

    explicit TMaskFrameOn(TW_Borlex* object)
    {
        Owner.resize(600, 800);
        // Create gives a pointer to the general frame type. The static_cast is unchecked and
        // relies on the row of TFrame really creating a TFrame.
        Frame = static_cast<TFrame*>(FrameClassOf<TFrame>().Create(&Owner));
        // The frame gets its object before RunSetupEdits fills the edits from it; the window is
        // shown last, already filled.
        Frame->SetPropertyClassObject(object, nullptr);
        Frame->RunSetupEdits();
        Owner.show();
    }
};

// System definitions with one object type whose master table has fields of every kind the edit
// frame tells apart.
class TMaskFieldsFixture : public ::testing::Test
{
protected:
    // The definitions are built completely through plain pointers into the tree and then handed
    // over. Mask and Item stand alone: neither is put into a page, so a test can bind a frame to
    // either of them directly.
    void SetUp() override
    {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        objectType->SetDescriptor(u"BH"_s);
        objectType->TableNames()->AddString(u"W1STAMM"_s);
        auto* structure = definitions->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
        // The same name as in the object type's TableNames, which is how the two belong together;
        // change both or neither.
        structure->Description()->SetTab_Desc(u"W1STAMM"_s);
        structure->Description()->SetTab_Type(1);
        structure->ObjectTypeStructureChecked = true;
        // Each row leads to another check when its field is selected: NOTE gives VNoV, COUNT gives
        // VRangeV, SOIL gives VDictV, DRILLED gives VPxPV, and NAME leaves a VRangeV set before as
        // it is. SOIL and NAME have the same type and differ in the dictionary alone.
        const struct
        {
            const char16_t* Name;
            TBorlexFieldType Type;
            const char16_t* Dictionary;
        } fields[] = {{u"NOTE", brlxft_Memo, u""},
                      {u"COUNT", brlxft_Small, u""},
                      {u"SOIL", brlxft_Text, u"SOIL"},
                      {u"DRILLED", brlxft_Date, u""},
                      {u"NAME", brlxft_Text, u""}};
        for (const auto& entry : fields) {
            auto* field = structure->FieldDefs()->AddClassToCollection<TWClass_FieldDef>();
            field->SetField_Name(QString::fromUtf16(entry.Name));
            field->SetFieldTypeType(entry.Type);
            field->SetField_Dic(QString::fromUtf16(entry.Dictionary));
        }
        // The move leaves the local pointer empty, so everything the tests need must be in the
        // definitions by now.
        SetSystemObjectTypeDefinitions(std::move(definitions));
        Mask = TW_Borlex::CreateRoot<TWClass_Mask>();
        Item = TW_Borlex::CreateRoot<TWClass_MaskItem_Edit>();
    }
    // The definitions are shared by the whole process; taking them away keeps these fields out of
    // the next test. Mask and Item still exist here, since members are destroyed after TearDown.
    void TearDown() override { SetSystemObjectTypeDefinitions(nullptr); }

    std::unique_ptr<TWClass_Mask> Mask;
    std::unique_ptr<TWClass_MaskItem_Edit> Item;
};

using Edit = TWFRM_MaskItem_Edit;

} // namespace MaskFramesTestDetail

using namespace MaskFramesTestDetail;

// Every mask frame opens on a fresh object of its class and, filled and left alone, writes
// nothing; the program registers the same rows.
TEST(MaskFrames, EveryRegisteredFrameOpensAndWritesNothing)
{
    TBorlexFrameClasses registry;
    RegisterEditorFrameClasses(registry);
    // Guards the loops below, which would pass without checking anything on an empty registry. A
    // new frame row means a new number here.
    ASSERT_EQ(registry.Entries().size(), 12u);
    for (const TBorlexFrameClass& row : registry.Entries()) {
        SCOPED_TRACE(row.TheType->Name().toStdString());
        std::unique_ptr<TW_Borlex> object = TW_Borlex::CreateRoot(*row.TheType);
        ASSERT_NE(object, nullptr);
        // The saved bytes are the measure for "writes nothing": an edit that sends its value back
        // to the object while it is being filled would change them, even if the property looks
        // harmless.
        const QByteArray before = object->SaveToBytes();
        QWidget owner;
        TW3PropertyFrame* frame = row.TheFrame->Create(&owner);
        frame->SetPropertyClassObject(object.get(), nullptr);
        frame->RunSetupEdits();
        owner.show();
        // Lets events queued by creating and showing the frame run before the comparison, so that
        // a late write is caught too.
        QApplication::processEvents();
        EXPECT_EQ(object->SaveToBytes(), before);
    }
    // Fills the program's shared registry, which is then asked for each type of the local one and
    // has to name the same frame.
    RegisterFrameClasses();
    for (const TBorlexFrameClass& row : registry.Entries())
        EXPECT_EQ(FrameClassRegistry().FindFrameOfClass(*row.TheType), row.TheFrame)
            << row.TheType->Name().toStdString();
}

// Adds nothing to the fixture; it gives the tests of the edit frame a suite name of their own.
class MaskEditFrame : public TMaskFieldsFixture
{
};

TEST_F(MaskEditFrame, MemoFieldGivesNoCheckAndKeepsMultiline)
{
    // Both values are set before the frame opens, so the test can tell what the selection changes:
    // the value list is dropped, while the multiline setting stays.
    Item->SetMultiline(true);
    Item->SetValidationType(VStrLV);
    TMaskFrameOn<Edit> f(Item.get());
    // One entry for each of the five fields made in SetUp.
    ASSERT_EQ(f.Frame->Parameters()->topLevelItemCount(), 5);
    ASSERT_TRUE(f.Frame->SelectField(u"NOTE"_s));
    EXPECT_EQ(Item->FieldName(), u"NOTE"_s);
    EXPECT_EQ(Item->ValidationType(), VNoV);
    EXPECT_TRUE(Item->Multiline());
    EXPECT_TRUE(f.Frame->ValidButton(Edit::vb_None)->isChecked());
}

TEST_F(MaskEditFrame, SmallFieldGivesRangeUnlessValuesWereChosen)
{
    {
        // In a block of its own, so this frame and its window are gone before the second one
        // opens.
        TMaskFrameOn<Edit> f(Item.get());
        ASSERT_TRUE(f.Frame->SelectField(u"COUNT"_s));
        EXPECT_EQ(Item->ValidationType(), VRangeV);
        EXPECT_TRUE(f.Frame->ValidButton(Edit::vb_Range)->isChecked());
        EXPECT_FALSE(f.Frame->ValidButton(Edit::vb_None)->isEnabled());
    }
    // A second item that starts with a value list. A number field accepts that check and leaves
    // it, whereas the fresh item above went to the range.
    auto valuesItem = TW_Borlex::CreateRoot<TWClass_MaskItem_Edit>();
    valuesItem->SetValidationType(VStrLV);
    TMaskFrameOn<Edit> f(valuesItem.get());
    ASSERT_TRUE(f.Frame->SelectField(u"COUNT"_s));
    EXPECT_EQ(valuesItem->ValidationType(), VStrLV);
}

TEST_F(MaskEditFrame, TextWithDictionaryAlwaysGivesTheDictionaryCheck)
{
    // The same starting check that the number field left alone; here the field's dictionary
    // overrides it, and the button for values is disabled so it cannot be chosen again.
    Item->SetValidationType(VStrLV);
    TMaskFrameOn<Edit> f(Item.get());
    ASSERT_TRUE(f.Frame->SelectField(u"SOIL"_s));
    EXPECT_EQ(Item->ValidationType(), VDictV);
    EXPECT_TRUE(f.Frame->ValidButton(Edit::vb_Dictionary)->isChecked());
    EXPECT_FALSE(f.Frame->ValidButton(Edit::vb_Values)->isEnabled());
}

TEST_F(MaskEditFrame, DateFieldOffersOnlyDate)
{
    TMaskFrameOn<Edit> f(Item.get());
    ASSERT_TRUE(f.Frame->SelectField(u"DRILLED"_s));
    EXPECT_EQ(Item->ValidationType(), VPxPV);
    EXPECT_TRUE(f.Frame->ValidButton(Edit::vb_Date)->isChecked());
    // Runs over all buttons below vb_Count, which is the number of buttons and not one itself. The
    // streamed number tells which button failed.
    for (int button = 0; button < Edit::vb_Count; ++button)
        EXPECT_EQ(f.Frame->ValidButton(Edit::TValidButton(button))->isEnabled(), button == Edit::vb_Date)
            << button;
    // A click on the button already checked must not switch the check off.
    f.Frame->ValidButton(Edit::vb_Date)->click();
    EXPECT_EQ(Item->ValidationType(), VPxPV);
    // Compares just the start of the text, up to the opening bracket; what stands inside the
    // bracket is left open.
    EXPECT_TRUE(f.Frame->LBValidation()->text().startsWith(LocalizedStringColon(1635) + u" ("_s));
}

TEST_F(MaskEditFrame, MultilineClearsTheCheckAndItsEndClearsJoining)
{
    // NAME is a text without a dictionary, so this range survives the selection and gives the
    // multiline click something to clear.
    Item->SetValidationType(VRangeV);
    TMaskFrameOn<Edit> f(Item.get());
    ASSERT_TRUE(f.Frame->SelectField(u"NAME"_s));
    EXPECT_EQ(Item->ValidationType(), VRangeV);
    EXPECT_FALSE(f.Frame->CBJoinFields()->isEnabled());
    // The order of clicks matters: the joining box is disabled until multiline is on, so it can be
    // clicked only after this.
    f.Frame->CBMultiline()->click();
    EXPECT_TRUE(Item->Multiline());
    EXPECT_EQ(Item->ValidationType(), VNoV);
    EXPECT_TRUE(f.Frame->CBJoinFields()->isEnabled());
    f.Frame->CBJoinFields()->click();
    EXPECT_TRUE(Item->JoinFields());
    // The second click ends multiline and takes joining with it, both in the item and in the box,
    // which would otherwise show a setting the item no longer has.
    f.Frame->CBMultiline()->click();
    EXPECT_FALSE(Item->Multiline());
    EXPECT_FALSE(Item->JoinFields());
    EXPECT_FALSE(f.Frame->CBJoinFields()->isChecked());

    // The box is the reverse of the property: checked means Enabled is false.
    f.Frame->CBDisabled()->click();
    EXPECT_FALSE(Item->Enabled());
    f.Frame->CBCharCase()->setCurrentIndex(2);
    EXPECT_EQ(Item->CharCase(), miechc_Lowercase);
}

TEST_F(MaskEditFrame, DictionaryInputTypeDecidesTheEditItemsCheck)
{
    // This object belongs to Item. The frame is bound to it but also writes the check of the edit
    // item around it, which is why both are examined below.
    TWClass_MaskItem_EditValidDictionary* valid = Item->EditValidDictionary();
    ASSERT_NE(valid, nullptr);
    TMaskFrameOn<TWFRM_MaskItem_EditValidDictionary> f(valid);
    EXPECT_EQ(f.Frame->MaskItem_Edit, Item.get());
    EXPECT_EQ(f.Frame->LBDictionary()->text(), LocalizedStringColon(5832) + u' ' + LocalizedString(4262));
    // The expected check alternates from row to row: VDictComboV, VDictV, VDictComboV, VDictV.
    // Each step thus has to change the item, and a value left over from the row before would fail.
    const struct
    {
        TVAL_InpFldType Type;
        TVAL_VType Check;
    } cases[] = {
        {TVKK_EditK, VDictComboV}, {TVQK_Multi, VDictV}, {TVKK_NoEditC, VDictComboV}, {TVQC_Single, VDictV}};
    for (const auto& entry : cases) {
        // The entry is looked up by its text, so the test does not depend on the order in the box.
        // findText gives -1 for a missing text, hence the assertion before the index is used.
        const int index =
            f.Frame->CBDicInpType()->findText(TWClass_FieldDef::DictionaryInputTypeDescriptionOf(entry.Type));
        ASSERT_GE(index, 0) << int(entry.Type);
        f.Frame->CBDicInpType()->setCurrentIndex(index);
        EXPECT_EQ(valid->DictionaryInputType(), entry.Type);
        EXPECT_EQ(Item->ValidationType(), entry.Check) << int(entry.Type);
    }
}

// The mask's sizes are limited to their ranges; the position keeps typed numbers.
TEST_F(MaskEditFrame, MaskSizesAreClampedPositionsAreNot)
{
    {
        TMaskFrameOn<TWFRM_Mask> f(Mask.get());
        // Setting the text writes to the mask at once. 150 becomes the lower limit 200 and 1200
        // the upper limit 1000; for the height, 900 becomes 800, while 450 lies inside the range
        // and stays.
        f.Frame->EDWidth()->Editor()->setText(u"150"_s);
        EXPECT_EQ(Mask->GetPVInt32(TWClass_Mask::PropWidth), 200);
        f.Frame->EDWidth()->Editor()->setText(u"1200"_s);
        EXPECT_EQ(Mask->GetPVInt32(TWClass_Mask::PropWidth), 1000);
        f.Frame->EDHeight()->Editor()->setText(u"900"_s);
        EXPECT_EQ(Mask->GetPVInt32(TWClass_Mask::PropHeight), 800);
        f.Frame->EDHeight()->Editor()->setText(u"450"_s);
        EXPECT_EQ(Mask->GetPVInt32(TWClass_Mask::PropHeight), 450);
        // Blanks around the text are trimmed; the comma between the categories stays.
        f.Frame->EDCat()->setText(u" A,B "_s);
        EXPECT_EQ(Mask->GetPVString(TWClass_Mask::PropMaskCategories), u"A,B"_s);
        ASSERT_NE(f.Frame->LocalizeFrame(), nullptr);
        EXPECT_EQ(f.Frame->LocalizeFrame()->objectName(), u"SubFrameLoc"_s);
    }
    TWClass_MaskItem_Position* position = Item->Position();
    TMaskFrameOn<TWFRM_MaskItem_Position> p(position);
    // 1500 is above the 1000 that limits the mask's width, yet it is stored as typed.
    p.Frame->EDLeft()->Editor()->setText(u"1500"_s);
    EXPECT_EQ(position->GetPVInt32(TWClass_MaskItem_Position::PropLeft), 1500);
    p.Frame->EDHeight()->Editor()->setText(u"12"_s);
    EXPECT_EQ(position->GetPVInt32(TWClass_MaskItem_Position::PropHeight), 12);
}

TEST(MaskFrames, LabelRadioButtonAndLookupWriteTheirProperty)
{
    // Declared first, so it lasts until all frames of this test are gone.
    const TW_SignRegistriesScope registries;
    auto label = TW_Borlex::CreateRoot<TWClass_MaskItem_Label>();
    {
        TMaskFrameOn<TWFRM_MaskItem_Label> f(label.get());
        // The stored alignment is not the index in the box: index 1 gives 6 and index 2 gives 2.
        // The border further down does store its index.
        f.Frame->CBAlign()->setCurrentIndex(1);
        EXPECT_EQ(label->Font()->TextAlign(), 6);
        f.Frame->CBAlign()->setCurrentIndex(2);
        EXPECT_EQ(label->Font()->TextAlign(), 2);
        f.Frame->CBBorder()->setCurrentIndex(2);
        EXPECT_EQ(label->GetPVByte(TWClass_MaskItem_Label::PropBorder), 2);
        // Entries in the box stand one place after their palette index, so the colour at index 0
        // is picked at position 1.
        PickComboItem(*f.Frame->ColorBox(), int(ColorPalette()->GetColorIndexByColor(0x0000FF)) + 1);
        EXPECT_EQ(label->Font()->FontColor(), 0x0000FF);
        f.Frame->TbxFieldDef()->setText(u" DEPTH "_s);
        EXPECT_EQ(label->GetPVString(TWClass_MaskItem_Label::PropField_Name), u"DEPTH"_s);
    }
    auto radio = TW_Borlex::CreateRoot<TWClass_MaskItem_Radio>();
    {
        TMaskFrameOn<TWFRM_MaskItem_Radio> f(radio.get());
        // Radio numbers are limited as well: 14 is stored as 10.
        f.Frame->EDID()->Editor()->setText(u"14"_s);
        EXPECT_EQ(radio->GetPVByte(TWClass_MaskItem_Radio::PropRadioID), 10);
        f.Frame->CBChecked()->click();
        EXPECT_TRUE(radio->GetPVBoolean(TWClass_MaskItem_Radio::PropChecked));
    }
    // Owns the lookup object and must outlive the frame bound to it.
    auto lookupOwner = TW_Borlex::CreateRoot<TWClass_MaskItem_Edit>();
    TWClass_MaskItem_EditValidLookup* lookup = lookupOwner->EditValidLookup();
    TMaskFrameOn<TWFRM_MaskItem_EditValidLookup> f(lookup);
    // Each line of the memo becomes one string. The index counts from 0, so GetString(1) is the
    // second line.
    f.Frame->Lookups()->setPlainText(u"sand\ngravel"_s);
    EXPECT_EQ(lookup->Strings()->Count(), 2);
    EXPECT_EQ(lookup->Strings()->GetString(1), u"gravel"_s);
}
