/*
 * Follows old masks, object types, location objects and measurement definitions on their way into
 * the current model. Some tests feed composed bytes to ReadLegacyTree and inspect the legacy tree,
 * where defaults, scaling and wrapping are already applied. Others load such bytes through the
 * current classes, and several of these save and load again to show that the result stands in the
 * current format. Composer calls mirror the stream: a count must equal the number of records that
 * follow, and trailing fields of an outer object come after its nested ones. Family versions, the
 * list of Russian data types and the system object type definitions are shared state, set before
 * reading.
 */
#include "BorlexTestSupport.h"
#include "TLegacyStreamComposer.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Bevel.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "import/legacy/convert/TLegacyLocationObjectConverter.h"
#include "import/legacy/convert/TLegacyMaskConverter.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListCollection.h"
#include "measurements/model/TW_CompListDatTyp.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_ShortCut.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include "foundation/model/TSObject.h"
#include "foundation/model/TW_StringList.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyObjectTypesTestDetail {

// One mask entry in the layout of the major version.
void Entry(TLegacyStreamComposer& c, int major, uint8_t type, int left, int top, int width, int height,
           uint8_t validatorType = VNoV, const std::function<void()>& validator = {})
{
    // The layout grows by major: 2 adds the byte for CharCase and the last three values, 4 puts
    // two flags between them. The flags therefore have to be written in the middle, not at the
    // end, or the values after them would be read from the wrong place.
    c.Obj(2020).I16(left).I16(top).I16(width).I16(height);
    c.U8(type).Str(u"Text"_s).Str(u"FIELD"_s).U8(validatorType);
    // An empty function writes nothing, as for VNoV and VMemoV, whose type byte stands alone. A
    // validator object has to follow its type byte directly.
    if (validator)
        validator();
    c.Str(u"short"_s).Str(u"long"_s).Bool(true).Bool(false);
    if (major >= 2)
        c.U8(1);
    if (major >= 4)
        c.Bool(true).Bool(false);
    // The 2 is read back as Border, which tells a stored border from the 0 or 1 that major 1 gets
    // as a default.
    if (major >= 2)
        c.U8(0).U8(2).U32(0xFF);
}

// Builds a mask of one page with a frame, an edit field, a text and a button. Majors below 3 have
// no place for a size or for the scaled flag, so the argument has no effect there.
QByteArray Mask(int major, bool scaled = false)
{
    TLegacyStreamComposer c;
    c.Obj(2022).Header(u"Borlex20-MASK"_s, major, 0).D9(u"M1"_s).Str(u"Mask"_s).I32(0);
    if (major >= 3)
        c.I32(600).I32(400).Bool(scaled);
    c.Str(u"Caption"_s).Coll(1);
    c.Obj(2021).Str(u"Page"_s).I16(0).Coll(4);
    // The values that get scaled are multiples of 5 and so stay whole when reading multiplies them
    // by 0.8, as with 200 to 160 and 55 to 44.
    Entry(c, major, MEFrame, 100, 50, 200, 30);
    Entry(c, major, MEEdit, 10, 10, 55, 21);
    Entry(c, major, METext, 20, 20, 40, 15);
    Entry(c, major, MEButton, 30, 30, 70, 25);
    return c.Data();
}

// Appends the definition of one object type, BOHRUNG, which names STAMM as its table. Without the
// master that name is still written, but no structure follows, so nothing supplies an
// investigation type. Returns the composer, so that calls can be chained.
TLegacyStreamComposer& LTP(TLegacyStreamComposer& c, bool withMaster)
{
    c.Obj(2081).Header(u"Borlex20-LTPDEF"_s, 1, 0);
    c.Coll(1).Obj(2076).D9(u"BOHRUNG"_s).Str(u"Borehole"_s).I32(0).SList({u"STAMM"_s}).Coll(0);
    if (!withMaster)
        return c.Coll(0);
    // The second I32 is the table type. BHR is the investigation type that ends up inside the
    // investigation id.
    c.Coll(1).Obj(2080).D9(u"STAMM"_s).Str(u"Master"_s).I32(1).I32(1).U8(0).D4(u"BHR"_s).Obj(2071).U32(0);
    return c;
}

// Builds a location object that carries its own object type definition and one data record for
// STAMM. The record is written in both variants, so they differ in the table structure alone.
QByteArray LocationObject(bool withMaster)
{
    TLegacyStreamComposer c;
    c.Obj(2000).Header(u"Borlex20-LOCOBJ"_s, 0, 9).U16(1).S6(u"PRJ001"_s).I16(7);
    // This name differs from the "Borehole" of the definition, so a test can tell which of the two
    // GenLTP carries in the end.
    c.Obj(2073).D9(u"BOHRUNG"_s).Str(u"old name"_s).I32(0);
    LTP(c, withMaster);
    c.Coll(1).Obj(2003).D9(u"STAMM"_s).Str(u"Master"_s).I32(1).I32(1).U8(0).D4(u"BHR"_s);
    c.Coll(1).Obj(2002).Coll(1).Obj(2001).I16(0).Str(u"B1"_s);
    return c.Data();
}

} // namespace LegacyObjectTypesTestDetail

using namespace LegacyObjectTypesTestDetail;

// Reading multiplies the geometry of major 1 by 0.8: the frame goes from 100, 50, 200, 30 to 80,
// 40, 160, 24. The edit field keeps its height of 21, and the button keeps all four values.
TEST(LegacyMasks, AMajorOneMaskIsScaledAndItsTextsBecomeStatic)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(Mask(1));
    auto* mask = dynamic_cast<TMasken*>(root.get());
    ASSERT_TRUE(mask);
    // Major 1 stores no size, so width and height are defaults set while reading.
    EXPECT_EQ(mask->Width, 506);
    EXPECT_EQ(mask->Height, 281);
    // The stream held no such flag. It is set because the geometry in the tree is the scaled one
    // now.
    EXPECT_TRUE(mask->IsScaled);
    const auto* page = mask->MaskPages->AtAs<TMaske>(0);
    ASSERT_TRUE(page);
    const auto* frame = page->MaskItems->AtAs<TMEntry>(0);
    EXPECT_EQ((std::array<int, 4>{frame->Left, frame->Top, frame->Width, frame->Height}),
              (std::array<int, 4>{80, 40, 160, 24}));
    // Major 1 stores no border either: the frame gets 1, the edit field and the text get 0.
    EXPECT_EQ(frame->Border, 1);
    const auto* edit = page->MaskItems->AtAs<TMEntry>(1);
    EXPECT_EQ(edit->Width, 44);
    EXPECT_EQ(edit->Height, 21);
    EXPECT_EQ(edit->Params.CharCase, 0);
    EXPECT_EQ(edit->Border, 0);
    const auto* text = page->MaskItems->AtAs<TMEntry>(2);
    // A text of major 1 turns into MEStatic. It keeps its caption but loses the field name "FIELD"
    // that was stored with it.
    EXPECT_EQ(text->Params.EType, MEStatic);
    EXPECT_EQ(text->Params.EText, u"Text"_s);
    EXPECT_TRUE(text->Params.DataFld.isEmpty());
    EXPECT_EQ(text->Border, 0);
    EXPECT_EQ(text->Left, 16);
    const auto* button = page->MaskItems->AtAs<TMEntry>(3);
    EXPECT_EQ((std::array<int, 4>{button->Left, button->Top, button->Width, button->Height}),
              (std::array<int, 4>{30, 30, 70, 25}));
    EXPECT_EQ(page->CountEntryType(MEStatic), 1);
}

// With the scaled flag stored, the widths 600 and 200 come back unchanged. CharCase 1 and Border 2
// are taken from the stream, where major 1 leaves the frame with a border of 1.
TEST(LegacyMasks, AScaledMajorThreeMaskKeepsItsGeometry)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(Mask(3, true));
    auto* mask = dynamic_cast<TMasken*>(root.get());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Width, 600);
    const auto* frame = mask->MaskPages->AtAs<TMaske>(0)->MaskItems->AtAs<TMEntry>(0);
    EXPECT_EQ(frame->Width, 200);
    EXPECT_EQ(frame->Params.CharCase, 1);
    EXPECT_EQ(frame->Border, 2);
    // From major 2 a plain text stays what it is.
    EXPECT_EQ(mask->MaskPages->AtAs<TMaske>(0)->MaskItems->AtAs<TMEntry>(2)->Params.EType, METext);
}

TEST(LegacyMasks, ValidatorsFollowTheValidatorType)
{
    TLegacyStreamComposer c;
    // Version 4.0 with the scaled flag set, so the geometry of the entries plays no part here.
    c.Obj(2022).Header(u"Borlex20-MASK"_s, 4, 0).D9(u"M"_s).Str({}).I32(0).I32(1).I32(1).Bool(true).Str({});
    c.Coll(1).Obj(2021).Str(u"P"_s).I16(0).Coll(2);
    // The stored options 4 (binary 100) come back as 6 (binary 110): reading adds the bit of value
    // 2, and this is what leads to input type 6.
    Entry(c, 4, MEEdit, 0, 0, 10, 10, VDictComboV, [&] { c.Obj(1558).I32(4); });
    // A memo has no validator object in the stream. The type byte alone sets AsMemo, and VObj
    // stays null.
    Entry(c, 4, MEEdit, 0, 0, 10, 10, VMemoV);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    auto* mask = dynamic_cast<TMasken*>(root.get());
    ASSERT_TRUE(mask);
    const TColl& items = *mask->MaskPages->AtAs<TMaske>(0)->MaskItems;
    const auto* dict = dynamic_cast<const TVAL_DictValid*>(items.AtAs<TMEntry>(0)->Params.VObj.get());
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->Options, 6);
    EXPECT_EQ(dict->GetDictionaryInputType(), 6);
    EXPECT_EQ(items.AtAs<TMEntry>(1)->Params.VObj, nullptr);
    EXPECT_TRUE(items.AtAs<TMEntry>(1)->Params.AsMemo);
}

TEST(LegacyMasks, DictionaryInputTypes)
{
    // The options are bits that count in combination. With bit 2 set, adding bit 4 gives 6, adding
    // bit 1 gives 8, and alone it gives 7. Without it, 0 gives 1 and bit 1 gives 2, while bit 8
    // gives 3, or 5 together with bit 1 and 4 together with bit 16. The value -1 has all bits set
    // yet must give 0, so it cannot be treated like a combination of them.
    const std::pair<int32_t, int> cases[] = {{-1, 0}, {0b110, 6},  {0b011, 8},   {0b010, 7}, {0b0001, 2},
                                             {0, 1},  {0b1001, 5}, {0b11000, 4}, {0b1000, 3}};
    for (const auto& [options, type] : cases) {
        TVAL_DictValid valid;
        valid.Options = options;
        EXPECT_EQ(valid.GetDictionaryInputType(), type) << options;
    }
}

TEST(LegacyLocationObjects, TheInvestigationIdIsBuiltFromItsParts)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(LocationObject(true));
    auto* object = dynamic_cast<TSVO_LOCOBJ*>(root.get());
    ASSERT_TRUE(object);
    // Project PRJ001, object number 7 padded to four digits, investigation type BHR and 000 make
    // up the 16 characters.
    EXPECT_EQ(object->LoadedINVID, u"PRJ0010007BHR000"_s);
    EXPECT_TRUE(object->ImperialUnits);
    EXPECT_EQ(object->GenLTP->DisplayName, u"Borehole"_s);
    EXPECT_EQ(object->AllTables->AtAs<TSVO_ListData>(0)->TabData->Count(), 1);

    std::unique_ptr<TSObject> bare = ReadLegacyTree(LocationObject(false));
    auto* without = dynamic_cast<TSVO_LOCOBJ*>(bare.get());
    ASSERT_TRUE(without);
    // With no master structure to supply the investigation type, three question marks keep its
    // place, so the id has the same length and the parts after it do not move.
    EXPECT_EQ(without->LoadedINVID, u"PRJ0010007???000"_s);
}

// Of the structures of kind 1, at index 1, 2 and 3, the last two carry the main option, and the
// later of them is returned. A kind that is not in the list gives null.
TEST(LegacyObjectTypes, TheMasterStructureOfAKind)
{
    auto structure = [](int kind, bool main) {
        auto s = std::make_unique<TLTO_LocStrs>();
        s->LocStrTyp = kind;
        s->LocStrOptions = main ? 1 : 0;
        return s;
    };
    TLTO_LTP ltp;
    ltp.LTP_LocTabTy = std::make_unique<TColl>();
    ltp.LTP_LocTabTy->Insert(structure(2, true));
    ltp.LTP_LocTabTy->Insert(structure(1, false));
    ltp.LTP_LocTabTy->Insert(structure(1, true));
    ltp.LTP_LocTabTy->Insert(structure(1, true));
    // Compares addresses, since the two main structures of kind 1 have the same content and could
    // not be told apart by their values.
    EXPECT_EQ(ltp.LTPTableStructureByType(1), ltp.LTP_LocTabTy->At(3));
    EXPECT_EQ(ltp.LTPTableStructureByType(2), ltp.LTP_LocTabTy->At(0));
    EXPECT_EQ(ltp.LTPTableStructureByType(3), nullptr);
}

// DBIdent is the first string, or the third when the first is empty or carries a marker such as
// LocDataBase or _PDB_. With "A" and a path, "A" wins; with "A_PDB_" and the same path, the path
// wins.
TEST(LegacyObjectTypes, ProjectParametersChooseTheirDatabase)
{
    struct Case
    {
        const char16_t* First;
        const char16_t* Third;
        const char16_t* Ident;
    };
    for (const Case& k : {Case{u"A", u"", u"A"}, Case{u"", u"C", u"C"}, Case{u"A", u"C", u"A"},
                          Case{u"x LocDataBase", u"c:\\db", u"c:\\db"}, Case{u"A_PDB_", u"c:\\db", u"c:\\db"},
                          Case{u"A", u"c:\\db", u"A"}}) {
        TLegacyStreamComposer c;
        // The second string sits between the two candidates and must not turn up in the result,
        // whichever of them is chosen.
        c.Obj(2086).U8(0).Str(QString::fromUtf16(k.First)).Str(u"dropped"_s).Str(QString::fromUtf16(k.Third));
        c.U8(0)
            .U8(0)
            .S6(u"PRJ001"_s)
            .S40(u"Name"_s)
            .S40(u"Alias"_s)
            .Chr('P')
            .I32(3)
            .S20(u"Me"_s)
            .F64(45000.5);
        std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
        auto* param = dynamic_cast<TPJO_PrjID*>(root.get());
        ASSERT_TRUE(param);
        EXPECT_EQ(param->DBIdent, QString::fromUtf16(k.Ident));
        EXPECT_EQ(param->PrjName, u"Name"_s);
        EXPECT_DOUBLE_EQ(param->PrjDate, 45000.5);
        // The record ends with the date, so there is no stored value for this text and it must be
        // empty.
        EXPECT_TRUE(param->ExtPrjInfo.isEmpty());
    }
}

namespace LegacyObjectTypesTestDetail {

// Writes one field with differing numbers, so that swapped values show: length 1, decimals 2,
// counter 3, options 4. Other tests rely on these numbers, on the dictionary DICT, the unit "m"
// and the default "1"; changing them here breaks the checks there.
void FieldEntry(TLegacyStreamComposer& c, const QString& name)
{
    c.Obj(2070).Str(name).Chr('N').U8(1).U8(2).U8(3).I32(4).Str(u"long"_s).Str(u"DICT"_s).Str(u"G"_s).Str(
        u"m"_s);
    c.Str(u"0.00"_s).Str(u"1"_s);
}

} // namespace LegacyObjectTypesTestDetail

// At minor 0 the group holds field entries of class 2070 directly, while minor 3 puts a wrapper of
// class 2118 before each. Reading builds the wrapper itself, with an empty original name and no
// properties, so code that walks the tree meets one shape for both.
TEST(LegacyMeasurementDefinitions, MinorZeroWrapsFieldEntriesIntoExtendedFields)
{
    TLegacyStreamComposer c;
    c.Obj(2104).Header(u"Borlex20-INVDEF"_s, 1, 0).Coll(1);
    c.Obj(2103).D4(u"BHR"_s).Str(u"Bohrung"_s).I32(0).SList({u"KF"_s});
    c.Coll(1).Obj(2102).D4(u"KF"_s).Str(u"Korn"_s).I32(0).Coll(1);
    c.Obj(2101).D4(u"G1"_s).Str(u"Group"_s).I32(0).D9(u"TAB"_s).I16(1).Coll(1);
    FieldEntry(c, u"DEPTH"_s);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    auto* inv = dynamic_cast<TIVO_INV*>(root.get());
    ASSERT_TRUE(inv);
    const auto* type = inv->INV_DatTypes->AtAs<TIVO_DATTYP>(0);
    // The stream has no shortcut at this minor, yet one without a letter is created, so the
    // pointer is set here as well.
    ASSERT_TRUE(type && type->ShortCut);
    EXPECT_TRUE(type->ShortCut->Letter.isEmpty());
    const auto* group = type->STF_GRPS->AtAs<TIVO_STFGRP>(0);
    ASSERT_TRUE(group);
    const auto* field = group->STF_Fields->AtAs<TIVO_ExtField>(0);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->OrgName.isEmpty());
    EXPECT_TRUE(field->Properties.isEmpty());
    EXPECT_EQ(field->FieldObj->FldName, u"DEPTH"_s);
    EXPECT_EQ(field->FieldObj->FldType, 'N');
    EXPECT_EQ(field->FieldObj->FldDefault, u"1"_s);
}

TEST(LegacyMeasurementDefinitions, ARussianDataTypeReadsItsTextsInCyrillic)
{
    // Read as a member of a description of the newest layout.
    TLegacyFamilyVersionScope keep(u"Borlex20-INVDEF"_s);
    // The record of class 2102 has no header of its own, so the layout has to be set by hand
    // before the first read.
    TLegacyFamilies::SetLoaded(u"Borlex20-INVDEF"_s, {2, 3});
    // The same bytes are needed twice, once read with the list of Russian types and once without
    // it. The true behind the name makes the composer write it in Cyrillic.
    auto dataType = [] {
        TLegacyStreamComposer c;
        // The descriptor stands ahead of the name in the record, so by the time the name is
        // reached it is known whether the type is in the list.
        c.Obj(2102).D4(u"KF"_s).Str(u"Зерно"_s, true).I32(0).Coll(0).Obj(2150).U8(0).U8(1).U8(0).Str(u"K"_s);
        return c.Data();
    };
    {
        TLegacyRussianDataTypesScope russian;
        // The list exists while the scope object lives, so it has to be filled inside this block
        // and before the read. After the block Current gives null again.
        TLegacyRussianDataTypesScope::Current()->insert(u"KF"_s);
        std::unique_ptr<TSObject> root = ReadLegacyTree(dataType());
        auto* type = dynamic_cast<TIVO_DATTYP*>(root.get());
        ASSERT_TRUE(type);
        EXPECT_EQ(type->IV_Name, u"Зерно"_s);
        EXPECT_EQ(type->IV_Desc, u"KF"_s);
        // The shortcut stores Shift in its first byte and Ctrl in its second; here the second one
        // is 1.
        EXPECT_TRUE(type->ShortCut->Ctrl);
    }
    // Without the list nothing switches.
    EXPECT_EQ(TLegacyRussianDataTypesScope::Current(), nullptr);
    std::unique_ptr<TSObject> root = ReadLegacyTree(dataType());
    EXPECT_NE(dynamic_cast<TIVO_DATTYP*>(root.get())->IV_Name, u"Зерно"_s);
}

TEST(LegacyMeasurementDefinitions, OptionsCompListsAndSelections)
{
    TLegacyStreamComposer options;
    options.Obj(2125).Header(u"Borlex20-DTOPTIONS"_s, 1, 3).Coll(1).Obj(2124).Str(u"Set"_s).Coll(1);
    // A null stands here in place of a collection, but Fields must come out as an empty
    // collection, so that its Count can be asked for without a null check.
    options.Obj(2123).D4(u"KF"_s).Nil().Coll(0).Coll(0).Coll(1);
    options.Obj(2122).Str(u"F"_s).Str(u"a+b"_s).I32(0).Coll(0);
    options.I32(0);
    std::unique_ptr<TSObject> root = ReadLegacyTree(options.Data());
    auto* all = dynamic_cast<TDTO_DTOptions*>(root.get());
    ASSERT_TRUE(all);
    const auto* type = all->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0)->SO_DTOptions->AtAs<TDTO_DatType>(0);
    ASSERT_TRUE(type && type->Fields);
    EXPECT_EQ(type->Fields->Count(), 0);
    EXPECT_EQ(type->Formeln->AtAs<TDTO_CalcFormula>(0)->CF_Formula, u"a+b"_s);

    TLegacyStreamComposer lists;
    lists.Obj(2109).Header(u"Borlex20-CompListObj"_s, 1, 0).Coll(1).Obj(2108).D4(u"KF"_s).Coll(1);
    // At minor 0 neither the group nor the list has a short name: the string after "List" is
    // already its Stand. The layout of minor 2 puts a short name between the two.
    lists.Obj(2107).Str(u"Group"_s).Coll(1).Obj(2106).Str(u"List"_s).Str(u"2001"_s).Coll(1);
    lists.Obj(2105);
    FieldEntry(lists, u"PH"_s);
    lists.R48(7.5);
    root = ReadLegacyTree(lists.Data());
    auto* compLists = dynamic_cast<TBWO_CompListObj*>(root.get());
    ASSERT_TRUE(compLists);
    const auto* group = compLists->CompObj->AtAs<TBWO_DatTypListen>(0)->Listen->AtAs<TBWO_CompListGroup>(0);
    const auto* list = group->Group->AtAs<TBWO_CompList>(0);
    // Short, Formeln and Options have no place in the layout of minor 0 and must be empty or 0,
    // not taken from neighbouring bytes.
    EXPECT_TRUE(list->Short.isEmpty());
    EXPECT_TRUE(list->Formeln.isEmpty());
    EXPECT_EQ(list->Options, 0);
    EXPECT_EQ(list->Stand, u"2001"_s);
    EXPECT_DOUBLE_EQ(list->CompListEntry->AtAs<TBWO_CompListEntry>(0)->Value, 7.5);

    TIVO_Selector selector;
    // The parts are joined with nothing between them, so each one has to bring its own blanks and
    // operators, like the leading blank of the second part.
    selector.Filter = QStringList{u"A > 1"_s, u" AND B"_s};
    EXPECT_EQ(selector.GetFilterString(), u"A > 1 AND B"_s);
    // A selector without a filter gives an empty text. The comparison does not tell a null QString
    // from an empty one, so either would pass.
    EXPECT_EQ(TIVO_Selector().GetFilterString(), QString());
}

// Loads a registration of version 1.0, saves it over the same file and loads that again. Masks and
// object types are stored in separate lists and linked by descriptor, so both the items and the
// links have to survive.
TEST(LegacyMaskRegistration, AnOldRegistrationLoadsAndSavesAsACurrentOne)
{
    QTemporaryDir folder;
    TLegacyStreamComposer c;
    c.Obj(2083).Header(u"Borlex20-MSKREG"_s, 1, 0);
    c.Coll(2).Obj(2073).D9(u"M1"_s).Str(u"First mask"_s).I32(gmaskt_GridData);
    c.Obj(2073).D9(u"M2"_s).Str(u"Second"_s).I32(0);
    // Names the masks in the reverse order of their registration, so a link resolved by position
    // instead of by descriptor would lead to the wrong mask.
    c.Coll(1).Obj(2082).D9(u"BOREHOLE"_s).SList({u"M2"_s, u"M1"_s});
    WriteFileBytes(folder.filePath(u"MSKREG.SYS"_s), c.Data());

    auto registration = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    // Takes the folder, not the file, so the composed bytes have to be stored as MSKREG.SYS.
    registration->LoadRegistrationFile(folder.path());
    EXPECT_FALSE(registration->LoadFailed());
    ASSERT_EQ(registration->RegistrationItems()->Count(), 2);
    const TWClass_InputMaskRegistrationItem* first = registration->GetRegistrationItemByDescriptor(u"M1"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->DisplayNameCLDefault(), u"First mask"_s);
    EXPECT_EQ(first->MaskType(), gmaskt_GridData);
    EXPECT_TRUE(registration->InputMaskListHasItem(u"BOREHOLE"_s, u"M1"_s));
    EXPECT_EQ(registration->FindMaskLink(u"M2"_s), u"BOREHOLE"_s);

    registration->SaveInputMaskRegistration(folder.path());
    const QByteArray bytes = ReadFileBytes(folder.filePath(u"MSKREG.SYS"_s));
    // Skips 4 bytes, then compares the 15 characters of the family name and the two version bytes,
    // 17 in all. The bytes 02 00 are major 2 and minor 0, where the old file had 1 and 0.
    EXPECT_EQ(bytes.mid(4, 17), QByteArray("Borlex20-MSKREG") + HexBytes("02 00"));
    auto again = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    again->LoadRegistrationFile(folder.path());
    EXPECT_EQ(again->RegistrationItems()->Count(), 2);
    EXPECT_TRUE(again->InputMaskListHasItem(u"BOREHOLE"_s, u"M2"_s));
}

// An object type with a variable and a table of two fields goes through loading, saving and
// loading again. The single values are checked after the first load, and the second load is
// compared with it as a whole.
TEST(LegacyObjectTypeConversion, OldDefinitionsLoadAndSaveAsCurrentOnes)
{
    QTemporaryDir folder;
    TLegacyStreamComposer c;
    c.Obj(2081).Header(u"Borlex20-LTPDEF"_s, 1, 0);
    c.Coll(2).Obj(2076).D9(u"BOREHOLE"_s).Str(u"Borehole"_s).I32(4).SList({u"BHHEAD"_s}).Coll(1);
    c.Obj(2084).D9(u"VAR1"_s).Str(u"Variable"_s).I32(3).Str(u"value"_s);
    // A second entry of the same descriptor is left out.
    c.Obj(2076).D9(u"BOREHOLE"_s).Str(u"Again"_s).I32(0).SList({}).Coll(0);
    c.Coll(1).Obj(2080).D9(u"BHHEAD"_s).Str(u"General data"_s).I32(1).I32(1).U8(0).D4(u"BOH"_s);
    // The count must equal the two FieldEntry calls that follow; with another number the reader
    // would stop early or run past the end.
    c.Obj(2071).U32(2);
    FieldEntry(c, u"LOCID"_s);
    FieldEntry(c, u"DEPTH"_s);
    const QString file = folder.filePath(u"LTPDEF.SYS"_s);
    WriteFileBytes(file, c.Data());

    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(file, true);
    // Two entries were stored under one descriptor and the first is kept, which is why the display
    // name further down is "Borehole" and not "Again".
    ASSERT_EQ(definitions->ObjectTypes()->Count(), 1);
    const TWClass_ObjectType* type = definitions->FindObjectType(u"BOREHOLE"_s);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->DisplayNameCLDefault(), u"Borehole"_s);
    EXPECT_EQ(type->TableNames()->GetString(0), u"BHHEAD"_s);
    const TWClass_ObjectTypeVar* var = definitions->FindObjectTypeVarByDescriptor(u"BOREHOLE"_s, u"VAR1"_s);
    ASSERT_TRUE(var);
    EXPECT_EQ(var->VarValue(), u"value"_s);
    const TWClass_TableStructure* structure = definitions->TableStructureByDescriptor(u"BHHEAD"_s);
    ASSERT_TRUE(structure);
    EXPECT_EQ(structure->Description()->Tab_Type(), 1);
    EXPECT_EQ(structure->Description()->Tab_InvestigationType(), u"BOH"_s);
    ASSERT_EQ(structure->FieldDefs()->Count(), 2);
    // Index 1 is the second field of the structure. Its type was stored as the character N and is
    // a text now; length 1 and decimals 2 are the numbers that FieldEntry wrote.
    const TWClass_FieldDef* depth = structure->FieldDefs()->FieldDef(1);
    EXPECT_EQ(depth->Field_Name(), u"DEPTH"_s);
    EXPECT_EQ(depth->Field_Type(), u"N"_s);
    EXPECT_EQ(depth->Field_Len(), 1);
    EXPECT_EQ(depth->Field_Dec(), 2);
    EXPECT_EQ(depth->Field_Dic(), u"DICT"_s);
    EXPECT_EQ(depth->Field_Unit(), u"m"_s);

    const QString saved = folder.filePath(u"SAVED.SYS"_s);
    definitions->SaveBorlexClassToFile(saved);
    EXPECT_EQ(ReadFileBytes(saved).mid(4, 17), QByteArray("Borlex20-LTPDEF") + HexBytes("02 00"));
    auto again = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    again->LoadBorlexClassFromFile(saved, true);
    // Comparing whole objects also covers values that are not checked one by one above, such as
    // the variable after the second load.
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(definitions.get()));
}

namespace LegacyObjectTypesTestDetail {

// Builds a mask of major 4 with a static text, a frame, two edit fields with different validators
// and a button. With cyrillic set, the caption and the entry texts are written in Cyrillic, while
// the names, field names and help texts are not.
QByteArray MaskForConversion(bool cyrillic)
{
    TLegacyStreamComposer c;
    c.Obj(2022).Header(u"Borlex20-MASK"_s, 4, 0).D9(u"BHMASK"_s).Str(u"Borehole mask"_s).I32(0);
    c.I32(400).I32(300).Bool(true).Str(cyrillic ? u"Скважина"_s : u"Borehole"_s, cyrillic).Coll(1);
    c.Obj(2021).Str(u"Page 1"_s).I16(0).Coll(5);
    // Appends to the composer captured by reference, so the order of the calls below is the order
    // of the items on the page. The count of 5 given for the page must match them.
    auto entry = [&](uint8_t type, const QString& text, const QString& field, uint8_t validatorType,
                     const std::function<void()>& validator, uint8_t align) {
        c.Obj(2020)
            .I16(10)
            .I16(20)
            .I16(100)
            .I16(21)
            .U8(type)
            .Str(text, cyrillic)
            .Str(field)
            .U8(validatorType);
        if (validator)
            validator();
        // The first flag after the two help texts is the one that makes a field required.
        c.Str(u"help"_s).Str(QString()).Bool(true).Bool(false).U8(1).Bool(false).Bool(false);
        c.U8(align).U8(1).U32(0);
    };
    entry(MEStatic, cyrillic ? u"Глубина"_s : u"Depth"_s, QString(), VNoV, {}, 1);
    entry(MEFrame, QString(), QString(), VNoV, {}, 0);
    // The second byte, 4, comes back as the number of digits before the decimal point, and the
    // flag at the end as Signed.
    entry(
        MEEdit, QString(), u"DEPTH"_s, VRealV, [&] { c.Obj(1555).U8(1).U8(4).U8(0).U8(2).Bool(true); }, 0);
    entry(
        MEEdit, QString(), u"SOIL"_s, VDictComboV, [&] { c.Obj(1558).I32(4); }, 0);
    entry(MEButton, u"OK"_s, QString(), VNoV, {}, 0);
    return c.Data();
}

} // namespace LegacyObjectTypesTestDetail

TEST(LegacyMaskConversion, AMajorFourMaskLoadsAndSavesAsACurrentOne)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"BHMASK.WBM"_s);
    WriteFileBytes(file, MaskForConversion(false));
    auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
    mask->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(mask->Descriptor(), u"BHMASK"_s);
    EXPECT_EQ(mask->Width(), 400);
    ASSERT_EQ(mask->MaskPages()->Count(), 1);
    const TWClass_MaskItems* items = mask->MaskPages()->Page(0)->MaskItems();
    ASSERT_EQ(items->Count(), 5);
    // Each entry type becomes a class of its own at the same index: the static text a label, the
    // frame a bevel, the edit fields edit items and the button a button.
    const auto* label = dynamic_cast<const TWClass_MaskItem_Label*>(items->At(0)->AsBorlex());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->LabelLocalizeStrings()->GetUIString(gstr_automatic), u"Depth"_s);
    EXPECT_EQ(label->Position()->Left(), 10);
    // Stays at the stored 100 and does not become 80, because this mask is marked as scaled.
    EXPECT_EQ(label->Position()->Width(), 100);
    EXPECT_TRUE(dynamic_cast<const TWClass_MaskItem_Bevel*>(items->At(1)->AsBorlex()));
    const auto* depth = dynamic_cast<const TWClass_MaskItem_Edit*>(items->At(2)->AsBorlex());
    ASSERT_TRUE(depth);
    EXPECT_EQ(depth->FieldName(), u"DEPTH"_s);
    EXPECT_TRUE(depth->Required());
    EXPECT_EQ(depth->ValidationType(), VRealV);
    EXPECT_EQ(depth->EditValidFloat()->MaxPreDecimals(), 4);
    EXPECT_TRUE(depth->EditValidFloat()->Signed());
    const auto* soil = dynamic_cast<const TWClass_MaskItem_Edit*>(items->At(3)->AsBorlex());
    ASSERT_TRUE(soil);
    EXPECT_EQ(soil->ValidationType(), VDictComboV);
    // The stored options 4 are completed to 6 while reading, and this input type is the result.
    EXPECT_EQ(soil->EditValidDictionary()->DictionaryInputType(), TVKK_NoEditC);
    EXPECT_TRUE(dynamic_cast<const TWClass_MaskItem_Button*>(items->At(4)->AsBorlex()));

    const QString saved = folder.filePath(u"SAVED.WBM"_s);
    mask->SaveBorlexClassToFile(saved);
    // The 13 characters of the family name and two version bytes make 15. Masks are saved as 6.0,
    // so an old mask moves up by two majors.
    EXPECT_EQ(ReadFileBytes(saved).mid(4, 15), QByteArray("Borlex20-MASK") + HexBytes("06 00"));
    auto again = TW_Borlex::CreateRoot<TWClass_Mask>();
    again->LoadBorlexClassFromFile(saved, true);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(mask.get()));
}

TEST(LegacyMaskConversion, ACyrillicMaskKeepsItsTextsInRussian)
{
    TBorlexStream stream(MaskForConversion(true));
    // The reader is made by hand to fix code page 1251, so the result does not depend on the code
    // page of the system that runs the test.
    TSReader reader(stream, sfAnsi1251);
    std::unique_ptr<TSObject> root = reader.Get();
    ASSERT_TRUE(root);
    auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
    // Calls the conversion directly, with no file in between, and fills a mask that already
    // exists. Texts read in code page 1251 must be filed under Russian, which the checks ask for
    // by name instead of leaving the choice to gstr_automatic.
    ConvertLegacyMask(*root, *mask);
    EXPECT_EQ(mask->CaptionLocalizeStrings()->GetString(gstr_russian), u"Скважина"_s);
    const auto* label = dynamic_cast<const TWClass_MaskItem_Label*>(
        mask->MaskPages()->Page(0)->MaskItems()->At(0)->AsBorlex());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->LabelLocalizeStrings()->GetString(gstr_russian), u"Глубина"_s);
}

TEST(LegacyMeasurementConversion, AnOldDescriptionLoadsAndSavesAsACurrentOne)
{
    QTemporaryDir folder;
    TLegacyStreamComposer c;
    c.Obj(2104).Header(u"Borlex20-INVDEF"_s, 1, 3).Coll(1);
    c.Obj(2103).D4(u"BOH"_s).Str(u"Borehole"_s).I32(0).SList({u"KF"_s});
    c.Coll(1).Obj(2102).D4(u"KF"_s).Str(u"Grain size"_s).I32(0).Coll(1);
    c.Obj(2101).D4(u"G1"_s).Str(u"Sieving"_s).I32(1).D9(u"KFTAB"_s).I16(2).Coll(2);
    // At minor 3 a wrapper stands before each field entry. Its property P=1 and its number 17
    // become Field_Prp and Param_ID of the converted field. The second wrapper has empty texts and
    // must not upset the count of two.
    c.Obj(2118).Str(u"orig"_s).Str(u"mm"_s).Str(u"ext"_s).Str(u"m"_s).List({u"P=1"_s}).I32(17);
    FieldEntry(c, u"D10"_s);
    c.Obj(2118).Str({}).Str({}).Str({}).Str({}).List({}).I32(18);
    FieldEntry(c, u"D60"_s);
    // Comes after the last field because it belongs to the data type and not to the group. The
    // first byte is Shift, the text at the end is the letter.
    c.Obj(2150).U8(1).U8(0).U8(0).Str(u"K"_s);
    WriteFileBytes(folder.filePath(u"INVDEF.SYS"_s), c.Data());

    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(folder.path());
    ASSERT_EQ(description->InvTypes()->Count(), 1);
    EXPECT_EQ(description->InvTypes()->InvType(0)->DataTypes()->GetString(0), u"KF"_s);
    TWClass_MeasurementDataType* dataType = description->DATATYPE_ROOT_FindDataType(u"KF"_s);
    ASSERT_TRUE(dataType);
    EXPECT_EQ(dataType->DisplayNameCLDefault(), u"Grain size"_s);
    EXPECT_TRUE(dataType->ShortCut()->Shift());
    EXPECT_EQ(dataType->ShortCut()->Letter(), u"K"_s);
    ASSERT_EQ(dataType->MeasurementParameterGroups()->Count(), 1);
    const TWClass_MeasurementParameterGroup* group = dataType->MeasurementParameterGroups()->Group(0);
    EXPECT_EQ(group->Descriptor(), u"G1"_s);
    ASSERT_EQ(group->ParamDefs()->Count(), 2);
    EXPECT_EQ(group->ParamDefs()->FieldDef(0)->Field_Name(), u"D10"_s);
    EXPECT_EQ(group->ParamDefs()->FieldDef(0)->Param_ID(), 17u);
    EXPECT_EQ(group->ParamDefs()->FieldDef(0)->Field_Prp(), u"P=1"_s);

    // Writes over the old INVDEF.SYS, so the second load below reads the current format and not
    // the composed bytes again.
    description->DESCRIPTION_SaveToFolder(folder.path());
    // The major rises while the minor stays: 1.3 is saved as 2.3.
    EXPECT_EQ(ReadFileBytes(folder.filePath(u"INVDEF.SYS"_s)).mid(4, 17),
              QByteArray("Borlex20-INVDEF") + HexBytes("02 03"));
    auto again = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    again->DESCRIPTION_LoadFromFolder(folder.path());
    ASSERT_TRUE(again->DATATYPE_ROOT_FindDataType(u"KF"_s));
    EXPECT_EQ(again->DATATYPE_ROOT_FindDataType(u"KF"_s)
                  ->MeasurementParameterGroups()
                  ->Group(0)
                  ->ParamDefs()
                  ->Count(),
              2);
}

namespace LegacyObjectTypesTestLocation {

// A location object of major 0 with its own object type: one master record, and data of a table
// the type does not describe; with casings, the type also describes a table of casing tours.
QByteArray LegacyBorehole(bool withCasings = false)
{
    // Writes a field with 0 decimals and the name repeated as its first text. The two fields with
    // 2 decimals further down do not fit this pattern and are written out in full.
    auto field = [](TLegacyStreamComposer& c, const QString& name, char type, int length, int counter,
                    int options) {
        c.Obj(2070).Str(name).Chr(type).U8(length).U8(0).U8(counter).I32(options);
        c.Str(name).Str({}).Str({}).Str({}).Str({}).Str({});
    };
    TLegacyStreamComposer c;
    c.Obj(2000).Header(u"Borlex20-LOCOBJ"_s, 0, 9).U16(0).S6(u"PRJ001"_s).I16(7);
    c.Obj(2073).D9(u"BOREHOLE"_s).Str(u"Borehole"_s).I32(0);
    c.Obj(2081).Header(u"Borlex20-LTPDEF"_s, 1, 0);
    c.Coll(1).Obj(2076).D9(u"BOREHOLE"_s).Str(u"Borehole"_s).I32(4);
    // The type lists its tables by descriptor. The names have to match the structures written
    // next, so the casing table appears here and there under the same condition.
    c.SList(withCasings ? QStringList{u"BHCATEG"_s, u"BHHEAD"_s} : QStringList{u"BHHEAD"_s}).Coll(0);
    c.Coll(withCasings ? 2 : 1)
        .Obj(2080)
        .D9(u"BHHEAD"_s)
        .Str(u"General data"_s)
        .I32(1)
        .I32(1)
        .U8(0)
        .D4(u"BOH"_s);
    // The position in this list is the index used by the data records: LOCID is 0, RECID is 1 and
    // LONGNAME is 2.
    c.Obj(2071).U32(3);
    field(c, u"LOCID"_s, 'N', 4, 1, 3);
    field(c, u"RECID"_s, 'N', 4, 2, 0);
    field(c, u"LONGNAME"_s, 'C', 60, 3, 0);
    // A table of casing tours (type 6), for the run-time tables made from it.
    if (withCasings) {
        c.Obj(2080).D9(u"BHCATEG"_s).Str(u"Casings"_s).I32(1).I32(6).U8(0).D4(u"BOH"_s);
        // Eight fields follow: five from the lambda, two from the loop and ELWIDE at the end. The
        // counters 1 to 8 run through all of them.
        c.Obj(2071).U32(8);
        field(c, u"LOCID"_s, 'N', 4, 1, 1);
        field(c, u"RECID"_s, 'N', 4, 2, 0);
        field(c, u"INVID"_s, 'C', 16, 3, 0);
        field(c, u"TOURID"_s, 'N', 2, 4, 32);
        field(c, u"ELCODE"_s, 'C', 8, 5, 160);
        for (const auto& [name, counter, options] :
             {std::tuple{u"ELBEG"_s, 6, 32}, std::tuple{u"ELEND"_s, 7, 0}}) {
            c.Obj(2070).Str(name).Chr('N').U8(8).U8(2).U8(uint8_t(counter)).I32(options);
            c.Str(name).Str({}).Str({}).Str({}).Str({}).Str({});
        }
        field(c, u"ELWIDE"_s, 'N', 4, 8, 0);
    }
    c.Coll(2).Obj(2003).D9(u"BHHEAD"_s).Str(u"General data"_s).I32(1).I32(1).U8(0).D4(u"BOH"_s);
    // A record holds pairs of field index and text for the fields that have a value. RECID at
    // index 1 is left out here, so "B1" has to land at index 2 and not in the next free place.
    c.Coll(1).Obj(2002).Coll(2).Obj(2001).I16(0).Str(u"7"_s).Obj(2001).I16(2).Str(u"B1"_s);
    // Data of a table the object type does not describe is left out.
    c.Obj(2003).D9(u"GONE"_s).Str({}).I32(0).I32(2).U8(0).D4({}).Coll(0);

    return c.Data();
}

} // namespace LegacyObjectTypesTestLocation

// Loads an object of version 0.9 from bytes and carries it through a save and a second load. What
// the old record stored in parts, such as the project and the number, is found again under the
// current accessors.
TEST(LegacyLocationObjectConversion, AMajorZeroObjectLoadsAndSavesAsACurrentOne)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->LoadFromBytes(LegacyObjectTypesTestLocation::LegacyBorehole());
    EXPECT_EQ(object->ObjectDescriptor(), u"BOREHOLE"_s);
    EXPECT_EQ(object->ObjectID(), 7);
    EXPECT_EQ(object->ProjectID(), u"PRJ001"_s);
    // Put together from the project, the object number and the investigation type of the master
    // table: PRJ001, 0007, BOH and 000.
    EXPECT_EQ(object->Params()->INVID(), u"PRJ0010007BOH000"_s);
    ASSERT_EQ(object->TABLES_GetRecordCount(u"BHHEAD"_s), 1);
    EXPECT_EQ(object->TABLES_FindTable(u"BHHEAD"_s)->GetRecord(0)->GetValue(2), u"B1"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"GONE"_s), nullptr);

    const QByteArray saved = object->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    again->LoadFromBytes(saved);
    // Saving what was just loaded must give the same bytes, so a round trip through the current
    // format neither drops nor adds anything.
    EXPECT_EQ(again->SaveToBytes(), saved);
    EXPECT_EQ(again->TABLES_FindTable(u"BHHEAD"_s)->GetRecord(0)->GetValue(2), u"B1"_s);
}

// Asked to, the conversion prepares the object's run-time tables (an object a layout draws);
// otherwise it leaves them to the object's loader.
TEST(LegacyLocationObjectConversion, ThePrepareFlagPreparesTheRunTimeTables)
{
    for (const bool prepare : {false, true}) {
        SCOPED_TRACE(prepare);
        // Tree and object are made anew in each round, so tables prepared in one round cannot show
        // up in the other.
        std::unique_ptr<TSObject> root = ReadLegacyTree(LegacyObjectTypesTestLocation::LegacyBorehole(true));
        ASSERT_TRUE(root);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        ConvertLegacyLocationObject(*root, *object, prepare);
        EXPECT_EQ(object->TABLES_FindTable(u"BHHEAD"_s)->GetRecord(0)->GetValue(2), u"B1"_s);
        // Ties the pointer to the flag in both directions: null when nothing was asked for, set
        // when it was.
        EXPECT_EQ(object->CategorieTables != nullptr, prepare);
    }
}

// The layout of minor 2 stores more with a comparison list than minor 0 does: short names for
// group and list, and several values behind each entry. The unit and the value at the end come out
// right if those additions are read in full.
TEST(LegacyCompListConversion, OldComparisonListsLoadWithEveryField)
{
    QTemporaryDir folder;
    TLegacyStreamComposer c;
    c.Obj(2109).Header(u"Borlex20-CompListObj"_s, 1, 2).Coll(1).Obj(2108).D4(u"WAN"_s).Coll(1);
    c.Obj(2107).Str(u"Drinking water"_s).Str(u"DW"_s).Coll(1);
    c.Obj(2106).Str(u"Class I"_s).Str(u"I"_s).Str(u"2001"_s).Coll(1);
    c.Obj(2105);
    FieldEntry(c, u"NO3"_s);
    // These values finish the field entry. The three lines after them finish the objects around
    // it, from the inside out, so their order cannot be changed.
    c.R48(50).List({u"f1"_s}).I32(3).Str(u"x"_s);
    c.List({}).I32(0);
    c.List({u"g"_s}).I32(1);
    c.I32(2);
    const QString file = folder.filePath(u"COMPLIST.SYS"_s);
    WriteFileBytes(file, c.Data());
    auto lists = TW_Borlex::CreateRoot<TWClass_CompListCollection>();
    lists->LoadBorlexClassFromFile(file, true);
    ASSERT_EQ(lists->Count(), 1);
    EXPECT_EQ(lists->DatTyp(0)->DatTyp(), u"WAN"_s);
    const TWClass_CompListGroup* group = lists->DatTyp(0)->Groups()->GROUP_Get(u"Drinking water"_s);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Short(), u"DW"_s);
    const TWClass_CompListField* no3 = group->COMPLIST_Get(u"Class I"_s)->FIELD_Get(u"NO3"_s);
    ASSERT_TRUE(no3);
    EXPECT_DOUBLE_EQ(no3->Value(), 50.0);
    // The unit was written by FieldEntry, so the field definition is carried over together with
    // the value.
    EXPECT_EQ(no3->Field()->Field_Unit(), u"m"_s);
}

// The code page of a data type is found by way of two files: LTPDEF.SYS gives the investigation
// type RUS the translation id 22, and INVDEF.SYS lists KF under RUS. KF is therefore read as
// Cyrillic, while XY, which RUS does not list, is not.
TEST(LegacyMeasurementConversion, DataTypesOfARussianInvestigationTypeReadTheirTextsInCyrillic)
{
    QTemporaryDir folder;
    auto field = [](TLegacyStreamComposer& c, const QString& name, int counter, int options) {
        c.Obj(2070).Str(name).Chr('N').U8(4).U8(0).U8(counter).I32(options);
        for (int i = 0; i < 6; ++i)
            c.Str(i == 0 ? name : QString());
    };
    TLegacyStreamComposer ltp;
    ltp.Obj(2081).Header(u"Borlex20-LTPDEF"_s, 1, 0);
    ltp.Coll(1).Obj(2076).D9(u"RUSOBJ"_s).Str(u"Object"_s).I32(4).SList({u"RUSHEAD"_s}).Coll(0);
    ltp.Coll(1).Obj(2080).D9(u"RUSHEAD"_s).Str(u"Head"_s).I32(1).I32(1).U8(22).D4(u"RUS"_s);
    ltp.Obj(2071).U32(2);
    field(ltp, u"LOCID"_s, 1, 3);
    field(ltp, u"RECID"_s, 2, 0);
    WriteFileBytes(folder.filePath(u"LTPDEF.SYS"_s), ltp.Data());
    // Has to come before the description is loaded, since that load depends on the translation id
    // of the investigation type.
    LoadSystemObjectTypeDefinitions(folder.path());
    ASSERT_TRUE(SystemObjectTypeDefinitions());
    ASSERT_EQ(SystemObjectTypeDefinitions()->FindInvTypeTranslationID(u"RUS"_s), 22);

    TLegacyStreamComposer inv;
    inv.Obj(2104).Header(u"Borlex20-INVDEF"_s, 1, 3).Coll(1);
    inv.Obj(2103).D4(u"RUS"_s).Str(u"Investigation"_s).I32(0).SList({u"KF"_s});
    inv.Coll(2).Obj(2102).D4(u"KF"_s).Str(u"Зерно"_s, true).I32(0).Coll(0).Nil();
    inv.Obj(2102).D4(u"XY"_s).Str(u"Grüße"_s).I32(0).Coll(0).Nil();
    WriteFileBytes(folder.filePath(u"INVDEF.SYS"_s), inv.Data());
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(folder.path());
    // Frees the shared definitions ahead of the checks below, since a failing ASSERT leaves the
    // test at once and would skip a call placed at the end.
    FreeSystemObjectTypeDefinitions();
    ASSERT_TRUE(description->DATATYPE_ROOT_FindDataType(u"KF"_s));
    EXPECT_EQ(description->DATATYPE_ROOT_FindDataType(u"KF"_s)->DisplayNameCLDefault(), u"Зерно"_s);
    // A data type of no Russian investigation type keeps the system code page.
    ASSERT_TRUE(description->DATATYPE_ROOT_FindDataType(u"XY"_s));
    EXPECT_EQ(description->DATATYPE_ROOT_FindDataType(u"XY"_s)->DisplayNameCLDefault(), u"Grüße"_s);
}

TEST(LegacyMeasurementConversion, TheOptionsBesideAnOldDescriptionComeAlong)
{
    QTemporaryDir folder;
    TLegacyStreamComposer inv;
    // Holds no investigation types and a single data type, which is all that the options need to
    // attach to.
    inv.Obj(2104).Header(u"Borlex20-INVDEF"_s, 1, 3).Coll(0).Coll(1);
    inv.Obj(2102).D4(u"KF"_s).Str(u"Grain"_s).I32(0).Coll(0).Nil();
    WriteFileBytes(folder.filePath(u"INVDEF.SYS"_s), inv.Data());
    TLegacyStreamComposer options;
    options.Obj(2125).Header(u"Borlex20-DTOPTIONS"_s, 1, 3).Coll(1).Obj(2124).Str(u"Set"_s).Coll(2);
    // The set refers to its data types by descriptor, so these options reach the KF of INVDEF.SYS
    // through that name.
    options.Obj(2123)
        .D4(u"KF"_s)
        .Coll(1)
        .Obj(2126)
        .Str(u"Standard"_s)
        .List({u"D10"_s, u"D60"_s})
        .I32(0)
        .Bool(true);
    // Continues the five collections of KF: the measurement program came first, two empty ones
    // follow, then the formula and, on the next line, the plausibility check.
    options.Coll(0).Coll(0).Coll(1).Obj(2122).Str(u"U"_s).Str(u"D60/D10"_s).I32(1);
    options.Coll(1).Obj(2134).Str(u"Order"_s).Str(u"D60>=D10"_s).Str(u"Check"_s).I32(8);
    // ZZ does not occur in the description. Its five empty collections still have to be read, and
    // KF must receive its own options all the same.
    options.Obj(2123).D4(u"ZZ"_s).Coll(0).Coll(0).Coll(0).Coll(0).Coll(0);
    options.I32(0);
    // The file is found by its name in the folder that the description is loaded from; no call in
    // the test mentions it again.
    WriteFileBytes(folder.filePath(u"dtoption.wdo"_s), options.Data());

    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(folder.path());
    TWClass_MeasurementDataType* dataType = description->DATATYPE_ROOT_FindDataType(u"KF"_s);
    ASSERT_TRUE(dataType);
    ASSERT_EQ(dataType->CalcFormulas()->Count(), 1);
    EXPECT_EQ(dataType->CalcFormulas()->Formula(0)->Formel(), u"D60/D10"_s);
    ASSERT_EQ(dataType->Plausibilities()->Count(), 1);
    // The 8 at the end of the composed check is what becomes pt_Error.
    EXPECT_EQ(dataType->Plausibilities()->Plausibility(0)->PlausiType(), pt_Error);
    ASSERT_EQ(dataType->MesPrograms()->Count(), 1);
    // The two fields are D10 and D60 from the list of the program; its closing flag comes back as
    // Standard.
    EXPECT_EQ(dataType->MesPrograms()->Program(0)->FieldList()->Count(), 2);
    EXPECT_TRUE(dataType->MesPrograms()->Program(0)->Standard());
}
