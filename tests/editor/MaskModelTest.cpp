#include "BorlexTestSupport.h"
#include "MaskTestSupport.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_EditValidFormat.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_TableStructure.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace MaskTestSupport;

namespace MaskModelTest {

// The screen factor for the lifetime of the object.
class ScreenScope
{
public:
    explicit ScreenScope(double dotsPerInch)
        : FPrevious(SetScreenPixelsPerInchHook([dotsPerInch] { return dotsPerInch; }))
    {
    }
    ~ScreenScope() { SetScreenPixelsPerInchHook(FPrevious); }

private:
    TScreenPixelsPerInchHook FPrevious;
};

class EditDimensionScope
{
public:
    explicit EditDimensionScope(int32_t value) : FPrevious(TWClass_Mask::EditDimension())
    {
        TWClass_Mask::SetEditDimension(value);
    }
    ~EditDimensionScope() { TWClass_Mask::SetEditDimension(FPrevious); }

private:
    int32_t FPrevious;
};

QByteArray MaskHeader(uint8_t major, uint8_t minor)
{
    return HexBytes("E6 07 0D 00") + QByteArray("Borlex20-MASK") + QByteArray(1, char(major)) +
           QByteArray(1, char(minor));
}

TEST(MaskFile, StartsWithItsHeaderAndKeepsEveryItemThroughTheFile)
{
    auto mask = NewMask(u"BHX"_s);
    TWClass_MaskPage* page = FirstPage(*mask);
    auto* label = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Label>();
    label->Position()->SetBounds(8, 8, 100, 21);
    EXPECT_EQ(label->Font()->FontName(), u"Tahoma"_s);
    EXPECT_EQ(label->Border(), 1);
    TWClass_MaskItem_Edit* edit = AddEdit(*page, u"DEPTH"_s, VRealV);
    EXPECT_TRUE(edit->Enabled());
    edit->EditValidFloat()->SetMaxDecimals(3);
    edit->EditValidLookup()->Strings()->AddString(u"a"_s);

    const QByteArray bytes = mask->SaveToBytes();
    // Header, then the record of class 645 with its seven items.
    EXPECT_TRUE(bytes.startsWith(QByteArray(MaskHeader(6, 0) + HexBytes("01 00 85 02 07 00 00 00"))));
    auto loaded = TW_Borlex::CreateRoot<TWClass_Mask>();
    loaded->LoadFromBytes(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(mask.get()));
    EXPECT_EQ(loaded->FindItem_Edit(u"depth"_s)->EditValidFloat()->MaxDecimals(), 3);
}

class MaskFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Registration = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
        Registration->SetSyslibFolder(Dir.path());
        Registration->AddRegistrationItem(u"BHX"_s, u"Test mask"_s, gmaskt_GridData, false);
    }
    QString File(const QString& name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;
    std::unique_ptr<TWClass_InputMaskRegistration> Registration;
};

TEST_F(MaskFolder, TheDescriptorIsTheRegistrationsWhateverTheFileStores)
{
    auto stored = NewMask(u"STORED"_s);
    stored->SaveBorlexClassToFile(File(u"BHX.WBM"_s));
    TWClass_Mask* mask = Registration->LoadBorlexMask(u"bhx"_s);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), u"bhx"_s);
    EXPECT_EQ(mask->MaskType, gmaskt_GridData);
    // Loaded once; the same mask answers afterwards.
    EXPECT_EQ(Registration->LoadBorlexMask(u"BHX"_s), mask);
    EXPECT_EQ(Registration->LoadedMaskCount(), 1);
}

TEST_F(MaskFolder, NewerOlderAndUnnamedFilesAreRefusedAndLeftAsTheyAre)
{
    const QByteArray good = NewMask(u"GOOD"_s)->SaveToBytes();
    QByteArray newer = good;
    newer[17] = 7;
    WriteFileBytes(File(u"NEWER.WBM"_s), newer);
    QByteArray older = good;
    older[17] = 4;
    WriteFileBytes(File(u"OLDER.WBM"_s), older);
    WriteFileBytes(File(u"GOOD.WBM"_s), good);

    EXPECT_EQ(ErrorNumberOf([&] { Registration->LoadBorlexMask(u"NEWER"_s); }), 1627);
    // Version 4 is read as the older generation's format, which these bytes are not.
    try {
        Registration->LoadBorlexMask(u"OLDER"_s);
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-MASK"_s, 4, 0}))) << e.what();
    }
    EXPECT_EQ(ErrorNumberOf([&] { Registration->LoadBorlexMask(u"MISSING"_s); }), 3692);
    // A descriptor that is no plain file name names no file, not even one that exists.
    EXPECT_EQ(ErrorNumberOf(
                  [&] { Registration->LoadBorlexMask(u"../" + QDir(Dir.path()).dirName() + u"/GOOD"_s); }),
              3692);
    EXPECT_EQ(Registration->LoadedMaskCount(), 0);
    EXPECT_EQ(ReadFileBytes(File(u"OLDER.WBM"_s)), older);
    EXPECT_NE(Registration->LoadBorlexMask(u"GOOD"_s), nullptr);
}

struct ModelCase
{
    const char* Name;
    std::function<void()> Check;
};

TEST(MaskModel, CasesOfTheModel)
{
    const ModelCase cases[] = {
        {"a range with minimum = maximum is valid, a maximum below the minimum is not",
         [] {
             auto range = TW_Borlex::CreateRoot<TWClass_MaskItem_EditValidRange>();
             range->SetMin(-5);
             range->SetMax(-5);
             TTW_ValidInfo info;
             EXPECT_TRUE(range->ClassIsValid(info));
             range->SetMax(-6);
             EXPECT_FALSE(range->ClassIsValid(info));
             EXPECT_EQ(info.ErrorNumber, 7326);
             EXPECT_EQ(range->Max(), -6); // left as entered
         }},
        {"float settings with equal limits are valid, a lower maximum of decimals is not",
         [] {
             auto real = TW_Borlex::CreateRoot<TWClass_MaskItem_EditValidFloat>();
             real->SetMinPreDecimals(2);
             real->SetMaxPreDecimals(2);
             real->SetMinDecimals(1);
             real->SetMaxDecimals(1);
             TTW_ValidInfo info;
             EXPECT_TRUE(real->ClassIsValid(info));
             real->SetMaxDecimals(0);
             EXPECT_FALSE(real->ClassIsValid(info));
             EXPECT_EQ(info.ErrorNumber, 7326);
         }},
        {"recid in lower case is never bound",
         [] {
             auto mask = NewMask(u"M"_s);
             TWClass_MaskItem_Edit* recid = AddEdit(*FirstPage(*mask), u"recid"_s);
             TWClass_MaskItem_Edit* name = AddEdit(*FirstPage(*mask), u"name"_s);
             auto structure = NewStructure(1, u"T"_s, {u"LOCID"_s, u"RECID"_s, u"NAME"_s});
             FirstPage(*mask)->CreateEditInfo(structure.get());
             EXPECT_EQ(recid->EditFieldDef, nullptr);
             EXPECT_EQ(name->EditFieldDef, structure->FieldDefs()->FindFieldDef(u"NAME"_s));
             EXPECT_TRUE(FirstPage(*mask)->HasEditField(u"NAME"_s));
             EXPECT_FALSE(FirstPage(*mask)->HasEditField(u"RECID"_s));
             EXPECT_EQ(FirstPage(*mask)->EditFieldCount(), 2);
             EXPECT_TRUE(FirstPage(*mask)->MaskPageAvail);
         }},
        {"a field read-only after creation is shown disabled, another default is not",
         [] {
             auto mask = NewMask(u"M"_s);
             TWClass_MaskItem_Edit* locked = AddEdit(*FirstPage(*mask), u"A"_s);
             TWClass_MaskItem_Edit* open = AddEdit(*FirstPage(*mask), u"B"_s);
             auto structure = NewStructure(1, u"T"_s, {u"A"_s, u"B"_s});
             structure->FieldDefs()->FindFieldDef(u"A"_s)->SetField_Def(u"$%ReadOnlyAfterCreate"_s);
             structure->FieldDefs()->FindFieldDef(u"B"_s)->SetField_Def(u"$%ReadOnly"_s);
             FirstPage(*mask)->CreateEditInfo(structure.get());
             EXPECT_FALSE(locked->EditEnabled());
             EXPECT_TRUE(locked->Enabled()); // the mask itself is unchanged
             EXPECT_TRUE(open->EditEnabled());
         }},
        {"of two input fields for one field the first decides the grid",
         [] {
             auto mask = NewMask(u"M"_s);
             TWClass_MaskItem_Edit* first = AddEdit(*FirstPage(*mask), u"A"_s);
             first->SetEnabled(false);
             AddEdit(*FirstPage(*mask), u"B"_s);
             auto* second = mask->MaskPages()->AddPage();
             AddEdit(*second, u"a"_s);
             auto structure = NewStructure(1, u"T"_s, {u"LOCID"_s, u"A"_s, u"B"_s});
             auto indexes = TW_Borlex::CreateRoot<TWClass_IDList>();
             mask->PrepareGeneralDataGrid(structure.get(), tuc_original, *indexes);
             EXPECT_EQ(indexes->GetSeparatedIDs(u','), u"1,2"_s);
             EXPECT_TRUE(structure->FieldDefs()->FindFieldDef(u"A"_s)->IsReadOnly());
             EXPECT_FALSE(structure->FieldDefs()->FindFieldDef(u"B"_s)->IsReadOnly());
         }},
        {"a grid mask never scales",
         [] {
             EditDimensionScope enlarged(1);
             auto mask = NewMask(u"M"_s, 400, 200);
             mask->MaskType = gmaskt_GridData;
             EXPECT_FALSE(mask->CanScale());
             EXPECT_FALSE(mask->ShouldScale());
             EXPECT_EQ(mask->DisplayWidth(), 400);
             EXPECT_EQ(mask->MaskFontSize(), 8);
         }},
        {"width 400 enlarged gives 500 and font size 10",
         [] {
             auto mask = NewMask(u"M"_s, 400, 201);
             mask->MaskType = gmaskt_LayerData;
             {
                 EditDimensionScope normal(0);
                 EXPECT_EQ(mask->DisplayWidth(), 400);
                 EXPECT_EQ(mask->MaskFontSize(), 8);
             }
             EditDimensionScope enlarged(1);
             EXPECT_TRUE(mask->ShouldScale());
             EXPECT_EQ(mask->DisplayWidth(), 500);
             EXPECT_EQ(mask->DisplayHeight(), 251);
             EXPECT_EQ(mask->MaskFontSize(), 10);
         }},
        {"positions are unchanged at 96 dpi and times 1.25 at 120 dpi",
         [] {
             auto position = TW_Borlex::CreateRoot<TWClass_MaskItem_Position>();
             position->SetBounds(10, 21, 101, 3);
             {
                 ScreenScope screen(96);
                 EXPECT_EQ(position->Bounds(false), (TMaskBounds{10, 21, 101, 3}));
             }
             ScreenScope screen(120);
             EXPECT_EQ(position->Bounds(false), (TMaskBounds{13, 26, 126, 4}));
             // Enlarged and on a 120 dpi screen: both factors, each rounded.
             EXPECT_EQ(position->Bounds(true), (TMaskBounds{16, 33, 158, 5}));
             EXPECT_EQ(position->BoundsRect(), (TWRect{10, 21, 111, 24}));
             TMaskBounds bounds{8, 8, 40, 20};
             TWClass_MaskItem_Position::CheckScaleBounds(bounds, false, 1.0);
             EXPECT_EQ(bounds, (TMaskBounds{8, 8, 40, 20}));
         }},
        {"categories are compared trimmed and ignoring case",
         [] {
             auto mask = NewMask(u"M"_s);
             mask->SetMaskCategories(u" KA4 ,,sep3"_s);
             EXPECT_TRUE(mask->HasInputCategory(u"ka4"_s));
             EXPECT_TRUE(mask->HasInputCategory(u"SEP3"_s));
             EXPECT_FALSE(mask->HasInputCategory(QString()));
         }},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

TEST(MaskBinding, ValidationGoesIntoTheFieldDefinition)
{
    auto mask = NewMask(u"M"_s);
    TWClass_MaskPage* page = FirstPage(*mask);
    TWClass_MaskItem_Edit* real = AddEdit(*page, u"DEPTH"_s, VRealV);
    real->SetRequired(true);
    real->EditValidFloat()->SetMaxPreDecimals(5);
    real->EditValidFloat()->SetMaxDecimals(3);
    real->EditValidFloat()->SetSigned(true);
    real->SetCharCase(miechc_Uppercase);
    TWClass_MaskItem_Edit* picture = AddEdit(*page, u"CODE"_s, VPxPV);
    picture->EditValidFormat()->SetFormat(u"!99"_s);
    TWClass_MaskItem_Edit* values = AddEdit(*page, u"KIND"_s, VStrLV);
    values->EditValidLookup()->Strings()->AddString(u"gravel"_s);
    values->EditValidLookup()->Strings()->AddString(u"sand"_s);
    auto structure = NewStructure(2, u"T"_s, {u"DEPTH"_s, u"CODE"_s, u"KIND"_s}, {u"DEPTH"_s});
    page->CreateEditInfo(structure.get());
    TMaskItem_Edit_Enumerator edits = page->GetEnumerator();
    while (edits.MoveNext())
        page->PrepareValidationOptions(structure.get(), edits.Current(), tuc_original);

    TWClass_FieldDef* depth = structure->FieldDefs()->FindFieldDef(u"DEPTH"_s);
    ASSERT_NE(depth->ValidateOptions(), nullptr);
    EXPECT_TRUE(depth->IsRequired());
    EXPECT_EQ(depth->ValidateOptions()->ValidateType(), VRealV);
    EXPECT_EQ(depth->ValidateOptions()->ValidateFloatMaxDec(), 3);
    EXPECT_EQ(depth->ValidateOptions()->ValidateFloatMaxPre(), 5);
    EXPECT_TRUE(depth->ValidateOptions()->ValidateFloatSigned());
    EXPECT_EQ(depth->ValidateOptions()->InputCharCase(), miechc_Uppercase);
    const TWClass_FieldValidate* code = structure->FieldDefs()->FindFieldDef(u"CODE"_s)->ValidateOptions();
    EXPECT_EQ(code->ValidateType(), VPxPV);
    EXPECT_EQ(code->ValidatePicture(), u"!99;1; "_s);
    const TWClass_FieldValidate* kind = structure->FieldDefs()->FindFieldDef(u"KIND"_s)->ValidateOptions();
    EXPECT_EQ(kind->ValidateType(), VStrLV);
    EXPECT_EQ(kind->DictionaryLongItems().Count(), 2);

    // A field edited with its full decimals keeps the decimals the structure gives it.
    depth->SetNoInputValidation(true);
    depth->FreeValidateOptions();
    structure->PrepareFieldValidationOptions(*depth, tuc_original);
    const uint8_t ownDecimals = depth->ValidateOptions()->ValidateFloatMaxDec();
    ASSERT_NE(ownDecimals, 3);
    depth->FreeValidateOptions();
    page->PrepareValidationOptions(structure.get(), real, tuc_original);
    EXPECT_EQ(depth->ValidateOptions()->ValidateType(), VRealV);
    EXPECT_EQ(depth->ValidateOptions()->ValidateFloatMaxDec(), ownDecimals);
}

TEST(MaskBinding, APictureOnADateFieldLeavesTheDateValidation)
{
    auto mask = NewMask(u"M"_s);
    TWClass_MaskItem_Edit* edit = AddEdit(*FirstPage(*mask), u"DAY"_s, VPxPV);
    edit->EditValidFormat()->SetFormat(u"99.99.9999"_s);
    auto structure = NewStructure(1, u"T"_s, {});
    structure->FieldDefs()->AddField(u"DAY"_s, u"D"_s, u"Day"_s, 0, 0, 0, 8);
    FirstPage(*mask)->CreateEditInfo(structure.get());
    FirstPage(*mask)->PrepareValidationOptions(structure.get(), edit, tuc_original);
    const TWClass_FieldValidate* day = edit->EditFieldDef->ValidateOptions();
    ASSERT_NE(day, nullptr);
    EXPECT_NE(day->ValidateType(), VPxPV);
    EXPECT_TRUE(day->ValidatePicture().isEmpty() || !day->ValidatePicture().startsWith(u"99.99.9999"_s));
}

TEST(MaskBinding, AnUnusableDictionaryDisablesForTheBindingOnlyAndCarriesItsLoadError)
{
    auto dictionaries = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    TWClass_DictionaryRegistrationItem* item =
        dictionaries->AddRegistrationItem(u"DBDIC"_s, u"Database codes"_s, QString(), 1, 0, u","_s);
    item->SetIsDatabaseDictionary(true);
    item->Dic_DatabaseLoadError = u"The database of the code list is not reachable."_s;
    TBorlexDictionaryRegistrationScope dictionaryScope(*dictionaries);

    auto mask = NewMask(u"M"_s);
    TWClass_MaskPage* page = FirstPage(*mask);
    TWClass_MaskItem_Edit* search = AddEdit(*page, u"SOIL"_s, VDictV);
    TWClass_MaskItem_Edit* combo = AddEdit(*page, u"COLOUR"_s, VDictComboV);
    auto* radio = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Radio>();
    radio->SetRadioID(1);
    const QByteArray designed = mask->SaveToBytes();

    auto structure = NewStructure(2, u"T"_s, {u"SOIL"_s, u"COLOUR"_s});
    structure->FieldDefs()->FindFieldDef(u"SOIL"_s)->SetField_Dic(u"DBDIC"_s);
    structure->FieldDefs()->FindFieldDef(u"COLOUR"_s)->SetField_Dic(u"dbdic"_s);
    page->CreateEditInfo(structure.get());
    EXPECT_TRUE(search->EditEnabled());
    EXPECT_EQ(search->DictionaryError, item->Dic_DatabaseLoadError);
    EXPECT_FALSE(combo->EditEnabled());
    EXPECT_TRUE(page->MaskPageAvail);
    page->PrepareValidationOptions(structure.get(), search, tuc_original);
    EXPECT_TRUE(search->EditFieldDef->ValidateOptions()->ValidateDictionaryMissing());

    // What the editor switched and checked at run time is not saved with the mask.
    mask->FindItem_Radio(1)->SetRuntimeChecked(true);
    EXPECT_TRUE(radio->IsChecked());
    EXPECT_FALSE(radio->Checked());
    EXPECT_EQ(mask->SaveToBytes(), designed);
    auto reloaded = TW_Borlex::CreateRoot<TWClass_Mask>();
    reloaded->LoadFromBytes(mask->SaveToBytes());
    EXPECT_TRUE(reloaded->FindItem_Edit(u"colour"_s)->Enabled());
    EXPECT_TRUE(reloaded->FindItem_Edit(u"colour"_s)->EditEnabled());

    // Once the dictionary can be used, the next binding enables the field again.
    item->SetIsDatabaseDictionary(false);
    dictionaries->CreateInMemDic(u"DBDIC"_s, u"Database codes"_s, nullptr, 1);
    page->CreateEditInfo(structure.get());
    EXPECT_TRUE(combo->EditEnabled());
    EXPECT_TRUE(search->DictionaryError.isEmpty());
}

TEST(MaskItems, APastedItemKeepsItsPlace)
{
    auto mask = NewMask(u"M"_s);
    TWClass_MaskItem_Edit* target = AddEdit(*FirstPage(*mask), u"A"_s);
    target->Position()->SetBounds(1, 2, 3, 4);
    auto source = TW_Borlex::CreateRoot<TWClass_MaskItem_Edit>();
    source->SetFieldName(u"B"_s);
    source->SetRequired(true);
    source->Position()->SetBounds(50, 60, 70, 80);
    target->ExecutePasteFromClipboard(source.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(target->FieldName(), u"B"_s);
    EXPECT_TRUE(target->Required());
    EXPECT_EQ(target->Position()->UnscaledBounds(), (TMaskBounds{1, 2, 3, 4}));
}

} // namespace MaskModelTest
