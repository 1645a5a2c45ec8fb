#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerDepthModelTest {

// A plain layer table "PLAIN" (depth in field 2) and a component table "COMP" (layer id 2,
// counter 3, depth-from 4, depth-to 5).
struct TDepthObject : TLayerObject
{
    TDepthObject(bool nullBased = false)
    {
        AddTable(u"PLAIN"_s, 2, {u"PETRO"_s}, false, nullBased);
        AddTable(u"COMP"_s, 2, {u"PETRO"_s}, true);
        Check();
    }
    // A record of the component table: layer id, counter, depth-from, depth-to.
    TWClass_Record* AddLayer(int layerID, int counter, const QString& from, const QString& to)
    {
        return Add(u"COMP"_s, {u""_s, u""_s, QString::number(layerID), QString::number(counter), from, to});
    }
};

QString Range(const TWClass_BorlexObject& object, const TWClass_Table& table, const TWClass_Record* record)
{
    double hg = -99;
    double lg = -99;
    object.LAYERS_GetLayerBegEnd(table, record, hg, lg);
    return QString::number(hg) + u".."_s + QString::number(lg);
}

TEST(LayerDepthModel, TopsAndBottomsOfPlainLayers)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{u"-3"_s, u"-1"_s, u"2"_s, u"5"_s}, {u"-3..-1"_s, u"-1..0"_s, u"0..2"_s, u"2..5"_s}},
        {{u"-1"_s}, {u"-1..0"_s}},
        {{u"1.5"_s, u"4"_s}, {u"0..1.5"_s, u"1.5..4"_s}},
        // A depth that is no number reads as 0.
        {{u"abc"_s, u"3"_s}, {u"0..0"_s, u"0..3"_s}},
    };
    for (const auto& [depths, ranges] : cases) {
        TDepthObject object;
        for (const QString& depth : depths)
            object.Add(u"PLAIN"_s, {u""_s, u""_s, depth});
        const TWClass_Table& table = object.Table(u"PLAIN"_s);
        QStringList found;
        for (int32_t i = 0; i < table.RecordCount(); ++i)
            found.append(Range(*object, table, table.GetRecord(i)));
        EXPECT_EQ(found, ranges) << depths.join(u' ').toStdString();
        // The same through the descriptor; a missing table gives 0 and 0.
        double hg = -1;
        double lg = -1;
        object->LAYERS_GetLayerBegEnd(u"PLAIN"_s, table.GetRecord(0), hg, lg);
        EXPECT_EQ(QString::number(hg) + u".."_s + QString::number(lg), ranges.front());
        object->LAYERS_GetLayerBegEnd(u"NOSUCH"_s, table.GetRecord(0), hg, lg);
        EXPECT_EQ(hg, 0.0);
        EXPECT_EQ(lg, 0.0);
    }
}

TEST(LayerDepthModel, ComponentsTakeMissingDepthsFromTheirLayer)
{
    TDepthObject object;
    object.AddLayer(1, 0, u""_s, u"2"_s);
    object.AddLayer(2, 0, u""_s, u"6"_s);
    const TWClass_Record* both = object.AddLayer(2, 1, u""_s, u""_s);
    const TWClass_Record* fromOnly = object.AddLayer(2, 2, u"3"_s, u""_s);
    const TWClass_Record* own = object.AddLayer(2, 3, u"4"_s, u"5"_s);
    const TWClass_Table& table = object.Table(u"COMP"_s);
    struct TCase
    {
        const TWClass_Record* Record;
        QString Range;
        bool HGCalculated;
        bool LGCalculated;
    };
    const TCase cases[] = {
        {table.GetRecord(0), u"0..2"_s, false, false},
        {table.GetRecord(1), u"2..6"_s, false, false},
        {both, u"2..6"_s, true, true},
        {fromOnly, u"3..6"_s, false, true},
        {own, u"4..5"_s, false, false},
    };
    for (const TCase& c : cases) {
        double hg = 0;
        double lg = 0;
        bool hgCalculated = false;
        bool lgCalculated = false;
        object->LAYERS_GetLayerBegEnd(table, c.Record, hg, lg, hgCalculated, lgCalculated);
        EXPECT_EQ(QString::number(hg) + u".."_s + QString::number(lg), c.Range);
        EXPECT_EQ(hgCalculated, c.HGCalculated) << c.Range.toStdString();
        EXPECT_EQ(lgCalculated, c.LGCalculated) << c.Range.toStdString();
    }
    double hg = 0;
    double lg = 0;
    EXPECT_EQ(object->LAYERS_GetMainFromTo(u"COMP"_s, 2, u"LAYERID"_s, hg, lg), u"2"_s);
    EXPECT_EQ(hg, 2.0);
    EXPECT_EQ(lg, 6.0);
    EXPECT_EQ(object->LAYERS_GetMainFromTo(u"COMP"_s, 7, u"LAYERID"_s, hg, lg), QString());
    EXPECT_EQ(hg, 0.0);

    // The extent of a layer's components.
    double minimum = 0;
    double maximum = 0;
    EXPECT_TRUE(object->LAYERS_GetSubMinMax(u"COMP"_s, 2, minimum, maximum));
    EXPECT_EQ(minimum, 3.0);
    EXPECT_EQ(maximum, 5.0);
    EXPECT_FALSE(object->LAYERS_GetSubMinMax(u"COMP"_s, 1, minimum, maximum));
    EXPECT_EQ(minimum, 1.7E38);
    EXPECT_EQ(maximum, -1.7E38);
}

TEST(LayerDepthModel, LayerByDepth)
{
    TDepthObject object;
    for (const QString& depth : {u"2"_s, u"5"_s, u"9"_s})
        object.Add(u"PLAIN"_s, {u""_s, u""_s, depth});
    const TWClass_Table& table = object.Table(u"PLAIN"_s);
    const std::pair<double, int> cases[] = {{0.0, 0}, {1.0, 0}, {2.0, 0}, {2.001, 1},
                                            {5.0, 1}, {9.0, 2}, {9.5, -1}};
    for (const auto& [depth, index] : cases) {
        const TWClass_Record* found = object->LAYERS_GetRecordByDepth(u"PLAIN"_s, depth);
        EXPECT_EQ(found, index < 0 ? nullptr : table.GetRecord(index)) << depth;
    }
    EXPECT_EQ(object->LAYERS_GetRecordByDepth(u"NOSUCH"_s, 1.0), nullptr);
    EXPECT_EQ(object->LAYERS_GetRecordByDepth(u"COMP"_s, 1.0), nullptr);
}

TEST(LayerDepthModel, RunningRangeOfNullBasedLayers)
{
    TDepthObject object(true);
    for (const QString& depth : {u"0"_s, u"2"_s, u"5"_s})
        object.Add(u"PLAIN"_s, {u""_s, u""_s, depth});
    const TWClass_Table& table = object.Table(u"PLAIN"_s);
    QStringList found;
    double hg = 0;
    double lg = 0;
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        const bool yields =
            object->LAYERS_CheckRecordRange(table, *table.GetRecord(i), i, true, false, -1, 2, hg, lg);
        found.append((yields ? u"true "_s : u"false "_s) + QString::number(hg) + u".."_s +
                     QString::number(lg));
        hg = lg;
    }
    EXPECT_EQ(found, (QStringList{u"true 0..2"_s, u"true 2..5"_s, u"false 5..5"_s}));
}

TEST(LayerDepthModel, RecordListsAndComponents)
{
    TDepthObject object;
    object.AddLayer(1, 0, u""_s, u"2"_s);
    object.AddLayer(2, 0, u""_s, u"6"_s);
    object.AddLayer(1, 1, u"1"_s, u""_s);
    object.AddLayer(2, 1, u""_s, u""_s);
    object.AddLayer(1, 2, u""_s, u""_s);
    TWClass_Table& table = object.Table(u"COMP"_s);
    QList<TWClass_Record*> records{nullptr};
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(u"COMP"_s, true, records), 6);
    EXPECT_EQ(records, (QList<TWClass_Record*>{nullptr, table.GetRecord(0), table.GetRecord(2),
                                               table.GetRecord(4), table.GetRecord(1), table.GetRecord(3)}));
    records.clear();
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(u"COMP"_s, false, records), 2);
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(u"NOSUCH"_s, false, records), 0);
    QList<TWClass_Record*> components{table.GetRecord(0)};
    EXPECT_EQ(object->LAYERS_GetLayerComponents(table, 2, 1, 3, components), 2);
    EXPECT_EQ(components, (QList<TWClass_Record*>{table.GetRecord(2), table.GetRecord(4)}));
}

TEST(LayerDepthModel, NewLayerRecords)
{
    TDepthObject object;
    object.AddLayer(1, 0, u""_s, u"2"_s);
    object.AddLayer(2, 0, u""_s, u"6"_s);
    TWClass_Table& table = object.Table(u"COMP"_s);
    EXPECT_TRUE(object->LAYERS_RecordNeeded(u"COMP"_s, 4, -1, false, false));
    ASSERT_EQ(table.RecordCount(), 5);
    QStringList layers;
    for (int32_t i = 2; i < 5; ++i)
        layers.append(table.GetRecord(i)->GetValue(2) + u'/' + table.GetRecord(i)->GetValue(3));
    EXPECT_EQ(layers, (QStringList{u"3/0"_s, u"4/0"_s, u"5/0"_s}));
    // A position that exists: only with insertion.
    EXPECT_FALSE(object->LAYERS_RecordNeeded(u"COMP"_s, 1, -1, false, false));
    EXPECT_TRUE(object->LAYERS_RecordNeeded(u"COMP"_s, 1, -1, true, false));
    EXPECT_EQ(table.RecordCount(), 6);
    EXPECT_EQ(table.GetRecord(1)->GetValue(2), u"6"_s);
    // A component of layer 2 gets the next counter.
    EXPECT_TRUE(object->LAYERS_RecordNeeded(u"COMP"_s, 0, 2, false, false));
    EXPECT_EQ(table.GetRecord(6)->GetValue(2) + u'/' + table.GetRecord(6)->GetValue(3), u"2/1"_s);
    // A plain table appends plain records; a table of an unknown structure is never made.
    EXPECT_TRUE(object->LAYERS_RecordNeeded(u"PLAIN"_s, 1, -1, false, false));
    EXPECT_EQ(object.Table(u"PLAIN"_s).RecordCount(), 2);
    EXPECT_FALSE(object->LAYERS_RecordNeeded(u"NOSUCH"_s, 0, -1, false, false));
}

TEST(LayerDepthModel, DeletingLayers)
{
    TDepthObject object;
    object.AddLayer(1, 0, u""_s, u"2"_s);
    object.AddLayer(1, 1, u""_s, u""_s);
    object.AddLayer(2, 0, u""_s, u"6"_s);
    object.AddLayer(2, 1, u"3"_s, u""_s);
    object.AddLayer(2, 2, u"4"_s, u""_s);
    TWClass_Table& table = object.Table(u"COMP"_s);
    // The second component of layer 2 goes alone.
    object->LAYERS_DeleteRecord(u"COMP"_s, 1, 2);
    ASSERT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(table.GetRecord(3)->GetValue(4), u"3"_s);
    // The first main layer goes with its component.
    object->LAYERS_DeleteRecord(u"COMP"_s, 0, -1);
    ASSERT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.GetRecord(0)->GetValue(2), u"2"_s);
    EXPECT_EQ(table.GetRecord(1)->GetValue(2), u"2"_s);
    // Nothing for a missing record or table.
    object->LAYERS_DeleteRecord(u"COMP"_s, 5, -1);
    object->LAYERS_DeleteRecord(u"NOSUCH"_s, 0, -1);
    EXPECT_EQ(table.RecordCount(), 2);
}

TEST(LayerDepthModel, LastDepth)
{
    TDepthObject object;
    object.Add(u"HEAD"_s, {u""_s, u""_s, u"B1"_s, u"100"_s, u"8"_s});
    EXPECT_TRUE(object->LAYERS_CheckLastDepth(u"PLAIN"_s));
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"5"_s});
    EXPECT_FALSE(object->LAYERS_CheckLastDepth(u"PLAIN"_s));
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"8"_s});
    EXPECT_TRUE(object->LAYERS_CheckLastDepth(u"PLAIN"_s));
    object.Table(u"PLAIN"_s).DeleteRecord(1);
    object->LastLayerDepthChecked = true;
    EXPECT_TRUE(object->LAYERS_CheckLastDepth(u"PLAIN"_s));
}

TEST(LayerDepthModel, DepthSelectionOfAPreSelection)
{
    TDepthObject object;
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"2"_s, u"S"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"5"_s, u"G"_s});
    auto selection = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    EXPECT_TRUE(object->LAYERS_CheckDepthSelection(nullptr, 1.0));
    EXPECT_FALSE(object->LAYERS_HasDepthSelection(nullptr));

    // A selector of a table that is no layer table, and one without expression: no depth selection.
    TWClass_Selector* master = selection->Selectors()->AddSelector();
    master->SetSelectionObject(u"HEAD"_s);
    master->SetExpressionMacro(u"$LONGNAME$ = 'B1'"_s);
    TWClass_Selector* empty = selection->Selectors()->AddSelector();
    empty->SetSelectionObject(u"PLAIN"_s);
    QString usedTable;
    EXPECT_EQ(object->LAYERS_IsDepthSelector(*master, usedTable), nullptr);
    EXPECT_EQ(object->LAYERS_IsDepthSelector(*empty, usedTable), nullptr);
    EXPECT_FALSE(object->LAYERS_HasDepthSelection(selection.get()));
    EXPECT_TRUE(object->LAYERS_CheckDepthSelection(selection.get(), 4.0));

    // A selector on the layers passes where the layer at the bottom depth matches.
    TWClass_Selector* gravel = selection->Selectors()->AddSelector();
    gravel->SetSelectionObject(u"PLAIN"_s);
    gravel->SetExpressionMacro(u"$PETRO$ = 'G'"_s);
    EXPECT_NE(object->LAYERS_IsDepthSelector(*gravel, usedTable), nullptr);
    EXPECT_EQ(usedTable, u"PLAIN"_s);
    EXPECT_TRUE(object->LAYERS_HasDepthSelection(selection.get()));
    const std::pair<double, bool> cases[] = {
        {4.0, true}, {5.0, true}, {1.0, false}, {2.0, false}, {7.0, false}};
    for (const auto& [depth, passes] : cases)
        EXPECT_EQ(object->LAYERS_CheckDepthSelection(selection.get(), depth), passes) << depth;

    // A parameter that is no number keeps the selector out rather than failing the check.
    gravel->SetExpressionMacro(u"$PETRO$ = %NUMERICPARAM"_s);
    gravel->SetSelectorDefaultParam(u"x"_s);
    EXPECT_FALSE(object->LAYERS_HasDepthSelection(selection.get()));
}

} // namespace LayerDepthModelTest
