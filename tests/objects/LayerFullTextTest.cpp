// Layer tables as full text: lines, writing them back, the editor test and the syntax check.
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/text/TBorlexStringList.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerFullTextTest {

// A plain layer table "PLAIN": depth 2 (number, four decimals), PETRO 3, NOTE 4.
struct TPlainObject : TLayerObject
{
    TPlainObject()
    {
        AddTable(u"PLAIN"_s, 2, {u"PETRO"_s, u"NOTE"_s});
        Check();
    }
    QStringList Lines(QChar decSep = u'.')
    {
        TBorlexStringList text;
        bool components = true;
        Object().LAYERS_CreateFullTextEditor(u"PLAIN"_s, text, decSep, components, nullptr, nullptr);
        EXPECT_FALSE(components);
        return text.ToQStringList();
    }
    QStringList States()
    {
        QStringList states;
        const TWClass_Table& table = Table(u"PLAIN"_s);
        for (int32_t i = 0; i < table.RecordCount(); ++i)
            states.append(QString::number(int(table.GetRecord(i)->RecordState())));
        return states;
    }
};

TEST(LayerFullText, PlainLinesWrittenBackUnchangedChangeNothing)
{
    TPlainObject object;
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"1.5"_s, u"S"_s, u"wet"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"3"_s, u"G"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"4"_s});
    for (int32_t i = 0; i < 3; ++i)
        object.Table(u"PLAIN"_s).GetRecord(i)->SetRecordState(trst_read);
    EXPECT_EQ(object.Lines(u','), (QStringList{u"1,5000/S/wet"_s, u"3,0000/G"_s, u"4,0000"_s}));

    TBorlexStringList lines(object.Lines(u','));
    ASSERT_TRUE(object->LAYERS_UpdateFullText(u"PLAIN"_s, lines));
    EXPECT_EQ(object.States(), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(0)->GetValue(2), u"1.5"_s);

    // An edited line: "," is stored as ".", and only its record is marked.
    lines.SetString(1, u"3,25/G/dry"_s);
    ASSERT_TRUE(object->LAYERS_UpdateFullText(u"PLAIN"_s, lines));
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(1)->GetValue(2), u"3.25"_s);
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(1)->GetValue(4), u"dry"_s);
    EXPECT_EQ(object.States(), (QStringList{u"0"_s, QString::number(int(trst_update)), u"0"_s}));

    // Removing the last two lines deletes the last two records.
    lines.Delete(2);
    lines.Delete(1);
    ASSERT_TRUE(object->LAYERS_UpdateFullText(u"PLAIN"_s, lines));
    EXPECT_EQ(object.Table(u"PLAIN"_s).RecordCount(), 1);
}

TEST(LayerFullText, ALineThatDoesNotReadChangesNoRecord)
{
    TPlainObject object;
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"2"_s, u"G"_s});
    TBorlexStringList lines(QStringList{u"1/X"_s, u"abc/G"_s, u"3"_s});
    int32_t failed = 0;
    EXPECT_FALSE(object->LAYERS_UpdateFullText(u"PLAIN"_s, lines, &failed));
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(object.Lines(), (QStringList{u"1.0000/S"_s, u"2.0000/G"_s}));
}

TEST(LayerFullText, FullEditorTest)
{
    TPlainObject object;
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    EXPECT_EQ(object->LAYERS_CanUseFullEditor(u"PLAIN"_s), 0);
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"2"_s, u"S"_s, u"sand/gravel"_s});
    EXPECT_EQ(object->LAYERS_CanUseFullEditor(u"PLAIN"_s), 3);
    EXPECT_EQ(object->LAYERS_CanUseFullEditor(u"NOSUCH"_s), 1);
    object.Table(u"PLAIN"_s).TableStructure()->Description()->SetAllowDeleteRecord(false);
    EXPECT_EQ(object->LAYERS_CanUseFullEditor(u"PLAIN"_s), 4);
    object.Table(u"PLAIN"_s).TableStructure()->FieldDefs()->FieldDef(3)->SetIsReadOnly(true);
    EXPECT_EQ(object->LAYERS_CanUseFullEditor(u"PLAIN"_s), 6);

    TLayerObject components;
    components.AddTable(u"COMP"_s, 2, {u"PETRO"_s}, true);
    components.Check();
    EXPECT_EQ(components->LAYERS_CanUseFullEditor(u"COMP"_s), 5);
}

// A SEP3 component table "S3SCHDAT": layer id 2, counter 3, from 4, to 5, PETRO 6, SART 7,
// INTGRUPPE 8 and NOTE 9 (not shown).
struct TComponentObject : TLayerObject
{
    TComponentObject() : TLayerObject(u"ABDBSEP3"_s)
    {
        AddTable(u"S3SCHDAT"_s, 2, {u"PETRO"_s, u"SART"_s, u"INTGRUPPE"_s, u"NOTE"_s}, true);
        Check();
        Add(u"S3SCHDAT"_s, {u""_s, u""_s, u"0"_s, u"0"_s, u""_s, u"2"_s, u"S"_s, u"K"_s, u"ERST"_s, u"n1"_s});
        Add(u"S3SCHDAT"_s,
            {u""_s, u""_s, u"0"_s, u"1"_s, u"0.5"_s, u"1"_s, u"G"_s, u"B"_s, u"ERST"_s, u"n2"_s});
        Add(u"S3SCHDAT"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"5"_s, u"U"_s, u""_s, u"ERST"_s, u"n3"_s});
    }
    QStringList Values(int field)
    {
        QStringList values;
        const TWClass_Table& table = Table(u"S3SCHDAT"_s);
        for (int32_t i = 0; i < table.RecordCount(); ++i)
            values.append(table.GetRecord(i)->GetValue(field));
        return values;
    }
};

TEST(LayerFullText, ComponentLinesKeepTheFieldsNotShown)
{
    TComponentObject object;
    TBorlexStringList text;
    bool components = false;
    auto mainDef = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    auto subDef = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    object->LAYERS_CreateFullTextEditor(u"S3SCHDAT"_s, text, u'.', components, mainDef.get(), subDef.get());
    EXPECT_TRUE(components);
    EXPECT_EQ(text.ToQStringList(), (QStringList{u"2.0000/S"_s, u"  >0.5000-1.0000/G/B"_s, u"5.0000/U"_s}));
    // Main lines leave out SART; component lines show it.
    EXPECT_EQ(mainDef->FieldDefs()->Count(), 2);
    EXPECT_EQ(subDef->FieldDefs()->Count(), 3);
    EXPECT_EQ(object.Table(u"S3SCHDAT"_s).GetRecord(0)->GetValue(7), u"K"_s);

    TBorlexStringList edited;
    for (int i = 0; i < text.Count(); ++i)
        edited.AddObject(text.Strings(i), text.Objects(i));
    edited.SetString(1, u"  >3.0-/X/C"_s);
    TBorlexStringList memo(edited.ToQStringList());
    ASSERT_TRUE(object->LAYERS_UpdateFullTextComponents(u"S3SCHDAT"_s, *mainDef, *subDef, edited, &memo));
    EXPECT_EQ(object.Values(4), (QStringList{u""_s, u"3"_s, u""_s}));
    EXPECT_EQ(object.Values(5), (QStringList{u"2"_s, u""_s, u"5"_s}));
    EXPECT_EQ(object.Values(6), (QStringList{u"S"_s, u"X"_s, u"U"_s}));
    EXPECT_EQ(object.Values(7), (QStringList{u"K"_s, u"C"_s, u""_s}));
    EXPECT_EQ(object.Values(9), (QStringList{u"n1"_s, u"n2"_s, u"n3"_s}));
    EXPECT_EQ(object.Values(2), (QStringList{u"0"_s, u"0"_s, u"1"_s}));
    EXPECT_EQ(object.Values(3), (QStringList{u"0"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(memo.Objects(1), object.Table(u"S3SCHDAT"_s).GetRecord(1));

    // Dropping the component renumbers nothing else and deletes the last record.
    edited.Delete(1);
    ASSERT_TRUE(object->LAYERS_UpdateFullTextComponents(u"S3SCHDAT"_s, *mainDef, *subDef, edited, &memo));
    EXPECT_EQ(object.Values(6), (QStringList{u"S"_s, u"U"_s}));
    EXPECT_EQ(object.Values(2), (QStringList{u"0"_s, u"1"_s}));
    EXPECT_EQ(memo.Objects(2), nullptr);
}

TEST(LayerFullText, SyntaxCheckEndsAtTheFirstErrorWithoutLog)
{
    TPlainObject object;
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"0"_s, u"S"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"abc"_s, u"S"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"3"_s, u"S"_s});
    EXPECT_EQ(object->LAYERS_CheckSyntax(u"PLAIN"_s, nullptr), 0);
    TBorlexStringList log;
    EXPECT_EQ(object->LAYERS_CheckSyntax(u"PLAIN"_s, &log), 1);
    ASSERT_EQ(log.Count(), 2);
    const QStringList first = log.Strings(0).split(u'\t');
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[0], u"PRJ001"_s);
    EXPECT_EQ(first[1], u"0042"_s);
    EXPECT_EQ(first[2], u"PLAIN"_s);
    EXPECT_EQ(first[5], u"0000"_s);
    // The stored text that is no number is shown as stored.
    EXPECT_EQ(log.Strings(1).split(u'\t')[6], u"abc"_s);
    EXPECT_EQ(object->LAYERS_CheckSyntax(u"NOSUCH"_s, &log), -1);
}

} // namespace LayerFullTextTest
