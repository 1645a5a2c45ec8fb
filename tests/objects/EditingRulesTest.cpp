// The editing rules of a location object's records and the values derived after a change.
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "RegisteredDatabaseTestSupport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_SystemUtils.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_FieldDependencies.h"
#include "schema/tables/TW_FieldDependency.h"
#include "schema/tables/TW_FieldDependencyDef.h"
#include "schema/tables/TW_FieldDependencyDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace EditingRulesTest {

// The list is owned by the returned pointer. Callers dereference it inside the call, which is
// valid because the temporary lives until the end of that full expression; a reference kept beyond
// it would dangle.
std::unique_ptr<TWClass_IDList> Fields(std::initializer_list<uint32_t> ids)
{
    auto list = TW_Borlex::CreateRoot<TWClass_IDList>();
    for (uint32_t id : ids)
        list->AddID(id);
    return list;
}

QList<uint32_t> IDs(const TWClass_IDList& list)
{
    QList<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.append(list.GetID(i));
    // Sorted so that the expectations compare which fields were reported and not the order in
    // which the rules added them.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The order of the names is the order of dependency, each field depending on the one before it.
// The assertion in here ends only this helper and not the calling test, which would go on without
// a chain.
void AddChain(TLayerObject& object, const QString& descriptor, const QStringList& names)
{
    TWClass_TableStructure* structure =
        object->ObjectTypeDefinitions()->TableStructureByDescriptorExt(descriptor);
    ASSERT_NE(structure, nullptr);
    auto* chain = structure->FieldDependencyDefs()->AddClassToCollection<TWClass_FieldDependencyDef>();
    for (const QString& name : names)
        chain->FieldDependencies()->AddClassToCollection<TWClass_FieldDependency>()->SetFieldName(name);
}

// A configuration root whose special functions switch the networks on, for one test.
class TSpecialFunctionsScope
{
public:
    explicit TSpecialFunctionsScope(const QString& keys)
    {
        EXPECT_TRUE(ConfigureFromMainIni(FDir.path(), u"[SpecialFunctions]\n"_s + keys + u"\n"_s));
    }
    // The configuration is shared by the whole process, so it is released here to keep the keys
    // from reaching later tests. The directory member is destroyed after this body, so the ini
    // file still exists while the configuration is freed.
    ~TSpecialFunctionsScope() { FreeConfiguration(); }

private:
    QTemporaryDir FDir;
};

struct TDepthCase
{
    const char* Name;
    bool NullBased;
    QStringList Bottoms; // the table's bottoms; the record tested is index Tested
    int Tested;
    QString NewBottom;
    int Expected; // text number, 0 for valid
};

TEST(EditingRules, LayerDepthsOfPlainTables)
{
    // A bottom must lie strictly between its neighbours: with 1, 3 and 5 the middle one may be
    // 4.99 but neither 1 nor 5. For the first layer the depth 0 takes the place of the previous
    // bottom, hence the same text 1845. A null-based table permits 0 for the first record only; a
    // second record at 0 still fails against the first.
    const TDepthCase cases[] = {
        {"zero, not null-based", false, {u"1"_s, u"3"_s}, 0, u"0"_s, 1845},
        {"zero, null-based", true, {u"1"_s, u"3"_s}, 0, u"0"_s, 0},
        {"negative", false, {u"1"_s, u"3"_s}, 0, u"-1"_s, 1865},
        {"equal to previous", false, {u"1"_s, u"3"_s, u"5"_s}, 1, u"1"_s, 1845},
        {"equal to next", false, {u"1"_s, u"3"_s, u"5"_s}, 1, u"5"_s, 1863},
        {"between", false, {u"1"_s, u"3"_s, u"5"_s}, 1, u"4.99"_s, 0},
        {"null-based, equal to previous", true, {u"0"_s, u"3"_s}, 1, u"0"_s, 1845},
    };
    for (const TDepthCase& c : cases) {
        TLayerObject object;
        object.AddTable(u"PLAIN"_s, 2, {u"PETRO"_s}, false, c.NullBased);
        object.Check();
        for (const QString& bottom : c.Bottoms)
            object.Add(u"PLAIN"_s, {u""_s, u""_s, bottom});
        TWClass_Record& record = *object.Table(u"PLAIN"_s).GetRecord(c.Tested);
        record.SetValue(2, c.NewBottom);
        TTW_ValidInfo info;
        // The record already carries the new bottom when it is checked, and its neighbours are
        // taken from the table. The ID list names the fields that changed, here the bottom at
        // index 2.
        object->Edit_ValidateRecordContent(record, *Fields({2}), info);
        EXPECT_EQ(info.IsValid, c.Expected == 0) << c.Name;
        if (c.Expected != 0) {
            EXPECT_EQ(info.InFieldIndex, 2) << c.Name;
            EXPECT_EQ(info.ErrorMessage, LocalizedString(c.Expected)) << c.Name;
        }
        // Not among the changed fields: nothing is checked.
        TTW_ValidInfo unchecked;
        object->Edit_ValidateRecordContent(record, *Fields({1}), unchecked);
        EXPECT_TRUE(unchecked.IsValid) << c.Name;
    }
}

TEST(EditingRules, EndDepthOfTheAgencyBoreholes)
{
    // The end depth itself is still allowed as a bottom: with ZCOORDE at 12.5 a layer to 12.5
    // passes and one to 12.51 is refused. The message quotes the end depth with two decimals and
    // not the depth entered.
    for (const auto& [bottom, valid] : {std::pair{u"12.5"_s, true}, std::pair{u"12.51"_s, false}}) {
        TLayerObject object(u"ABDBSEP3"_s);
        object.AddTable(u"S3SEP"_s, 2, {u"PETRO"_s});
        object.Check();
        object->GENDATA_SetFieldContent(u"ZCOORDE"_s, u"12.5"_s, true);
        object.Add(u"S3SEP"_s, {u""_s, u""_s, u"3"_s});
        TWClass_Record* record = object.Add(u"S3SEP"_s, {u""_s, u""_s, bottom});
        TTW_ValidInfo info;
        object->Edit_ValidateRecordContent(*record, *Fields({2}), info);
        EXPECT_EQ(info.IsValid, valid) << bottom.toStdString();
        if (!valid)
            EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(2597, {Ext_FloatToStrFixed(12.5, 2)}));
    }
}

TEST(EditingRules, SubLayersStayWithinTheirMainLayer)
{
    TLayerObject object;
    object.AddTable(u"COMP"_s, 2, {u"PETRO"_s}, true);
    object.Check();
    // Records sharing an id form one layer; counter 0 marks the main layer and higher counters its
    // sub-layers. The fields are id 2, counter 3, from 4 and to 5. A main layer has no top of its
    // own here: it starts where the one before ends, so layer 2 reaches from 2 to 6.
    const auto layer = [&](int id, int counter, const QString& from, const QString& to) {
        return object.Add(u"COMP"_s, {u""_s, u""_s, QString::number(id), QString::number(counter), from, to});
    };
    layer(1, 0, u""_s, u"2"_s);
    TWClass_Record* main = layer(2, 0, u""_s, u"6"_s);
    TWClass_Record* sub = layer(2, 1, u"1.5"_s, u"3"_s);
    TTW_ValidInfo info;
    // The sub-layer begins at 1.5, above the top of its main layer at 2, so the field reported is
    // 4.
    object->Edit_ValidateRecordContent(*sub, *Fields({4, 5}), info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.InFieldIndex, 4);
    EXPECT_EQ(info.ErrorMessage, LocalizedString(1876));
    // Depth-to is tested first.
    sub->SetValue(5, u"7"_s);
    // Now both depths are outside, 1.5 above the top and 7 below the bottom, and just one error
    // can be reported. The index 5 shows which test comes first. The limits themselves, 2 and 6,
    // are accepted afterwards.
    TTW_ValidInfo first;
    object->Edit_ValidateRecordContent(*sub, *Fields({4, 5}), first);
    EXPECT_EQ(first.InFieldIndex, 5);
    sub->SetValue(4, u"2"_s);
    sub->SetValue(5, u"6"_s);
    TTW_ValidInfo inside;
    object->Edit_ValidateRecordContent(*sub, *Fields({4, 5}), inside);
    EXPECT_TRUE(inside.IsValid);
    // A main layer not reaching its sub-layers.
    main->SetValue(5, u"5"_s);
    // The rule also holds from the other side: the main layer may not be shortened to 5 while its
    // sub-layer ends at 6. Only the main record's bottom is named as changed, so its sub-layers
    // must be looked up from there.
    TTW_ValidInfo shallow;
    object->Edit_ValidateRecordContent(*main, *Fields({5}), shallow);
    EXPECT_FALSE(shallow.IsValid);
    EXPECT_EQ(shallow.ErrorMessage,
              LocalizedStringFmt(2605, {Ext_FloatToStrFixed(6, 2), Ext_FloatToStrFixed(6, 2)}));
}

TEST(EditingRules, DependentFieldsOfferTheCodesBelowTheFieldBefore)
{
    TLayerObject object;
    object.AddTable(u"DEPS"_s, 2, {u"A"_s, u"B"_s, u"C"_s});
    AddChain(object, u"DEPS"_s, {u"A"_s, u"B"_s, u"C"_s});
    object.Check();
    TWClass_Record* record = object.Add(u"DEPS"_s, {u""_s, u""_s, u"1"_s, u"a1"_s, u"b1"_s, u"c1"_s});
    // Fields 3, 4 and 5 are A, B and C. The restriction carries the code held by the field one
    // step up the chain, so C is limited by b1 and not by a1 as well. A has no field before it and
    // gets an empty restriction, which leaves its choice open.
    const auto offered = [&](int field) {
        TDictionaryQueryRestriction restriction;
        object->Edit_GetDictionaryRestriction(*record, field, QString(), restriction);
        return restriction.ClassNodes;
    };
    EXPECT_EQ(offered(5), u"U\tb1"_s);
    EXPECT_EQ(offered(4), u"U\ta1"_s);
    EXPECT_EQ(offered(3), QString());

    // After a change the fields below are offered anew.
    const auto refreshed = [&](int field) {
        auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
        auto refresh = TW_Borlex::CreateRoot<TWClass_IDList>();
        QString message;
        object->Edit_FieldContentChanged(*record, field, *calculated, *refresh, message);
        return IDs(*refresh);
    };
    EXPECT_EQ(refreshed(3), (QList<uint32_t>{4, 5}));
    EXPECT_EQ(refreshed(4), (QList<uint32_t>{5}));
    EXPECT_EQ(refreshed(5), QList<uint32_t>());
}

TEST(EditingRules, CoordinatesOfThePairedSystemsFollowTheEPSGCode)
{
    TLayerObject object(u"ABDBKWEP"_s);
    object.AddTable(u"ABDBKWEP"_s, 1, {u"XCOORD"_s, u"YCOORD"_s, u"XUTM32N"_s, u"YUTM32N"_s, u"EPSG"_s});
    object.Check();
    TWClass_Record* record = object->GENDATA_FindRecord(u"ABDBKWEP"_s);
    ASSERT_NE(record, nullptr);
    const auto editable = [&](const QString& field) {
        return object->Edit_CanEditField(*record, static_cast<int32_t>(record->FindFieldIndex(field)));
    };
    // Without a code both pairs can be edited. 25832 is a UTM system and leaves the UTM pair open,
    // 31467 is a Gauss-Krueger system and leaves XCOORD and YCOORD open, and 4326 is geographic
    // and locks both pairs.
    const std::tuple<QString, bool, bool> cases[] = {{QString(), true, true},
                                                     {u"25832"_s, false, true},
                                                     {u"31467"_s, true, false},
                                                     {u"4326"_s, false, false}};
    for (const auto& [epsg, gaussKrueger, utm] : cases) {
        object->GENDATA_SetFieldContent(u"EPSG"_s, epsg, true);
        EXPECT_EQ(editable(u"XCOORD"_s), gaussKrueger) << epsg.toStdString();
        EXPECT_EQ(editable(u"YCOORD"_s), gaussKrueger) << epsg.toStdString();
        EXPECT_EQ(editable(u"XUTM32N"_s), utm) << epsg.toStdString();
    }
    // The code is still 4326 here, so the lock is shown to cover the coordinate fields and not the
    // whole object.
    EXPECT_TRUE(editable(u"LONGNAME"_s));
}

TEST(EditingRules, StepsThroughLayerVersions)
{
    TLayerObject object(u"ABDBSEP3"_s);
    object.AddTable(u"S3SCHTIT"_s, 18, {u"INTGRUPPE"_s});
    object.AddTable(u"S3SCHICH"_s, 19, {u"PETRO"_s});
    object.Check();
    for (int version : {1, 4}) {
        object.Add(u"S3SCHTIT"_s, {u""_s, u""_s, QString::number(version), u"ERST"_s});
        object.Add(u"S3SCHICH"_s, {u""_s, u""_s, QString::number(version), u"1"_s, u"S"_s});
    }
    object->RUNTIME_PrepareTempTables();
    int32_t version = -1;
    int32_t index = -1;
    QString master;
    QString detail;
    // Version and index go in as -1, meaning no choice yet, and come back as the first version and
    // its position. The position counts the versions present while the version is the stored
    // number, so position 1 belongs to version 4.
    ASSERT_NE(object->EDIT_PrepareVersion(vttps_Layer, version, index, master, detail), nullptr);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(index, 0);
    int32_t position = index;
    // Navigation returns the version number reached, or -1 if there is none in that direction. At
    // the start the position stays at 0, so a failed step does not lose the current version.
    EXPECT_EQ(object->EDIT_NavigateVersion(vttps_Layer, engd_GotoPrev, position), -1);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(object->EDIT_NavigateVersion(vttps_Layer, engd_GotoNext, position), 4);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(object->EDIT_NavigateVersion(vttps_Layer, engd_GotoNext, position), -1);
    EXPECT_EQ(object->EDIT_NavigateVersion(vttps_Layer, engd_GotoFirst, position), 1);
    // A new version gets the highest number plus one, 4 + 1 = 5; the unused numbers 2 and 3 are
    // not filled.
    EXPECT_EQ(object->EDIT_NavigateVersion(vttps_Layer, engd_Create, position), 5);
}

TEST(DerivedValues, SequenceOfARupeLayerSpansItsMainLayer)
{
    TLayerObject object(u"RUPEGEOA"_s);
    object.AddTable(u"RUPESCHV"_s, 2, {u"ABFOLGE"_s}, true);
    object.Check();
    const auto layer = [&](int id, int counter, const QString& from, const QString& to) {
        return object.Add(u"RUPESCHV"_s,
                          {u""_s, u""_s, QString::number(id), QString::number(counter), from, to});
    };
    layer(1, 0, u""_s, u"2"_s);
    layer(2, 0, u""_s, u"6.5"_s);
    TWClass_Record* sequence = layer(2, 1, u""_s, u""_s);
    sequence->SetValue(6, u"A1"_s);
    auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
    auto refresh = TW_Borlex::CreateRoot<TWClass_IDList>();
    QString message;
    // Field 6 is ABFOLGE. Setting it in a sub-layer without depths fills in those of its main
    // layer: the bottom is 6.50 and the top is 2.00, the bottom of main layer 1. Both indices are
    // reported as calculated, so the caller learns which other fields of the record changed.
    object->Edit_FieldContentChanged(*sequence, 6, *calculated, *refresh, message);
    EXPECT_EQ(sequence->GetValue(5), u"6.50"_s);
    EXPECT_EQ(sequence->GetValue(4), u"2.00"_s);
    EXPECT_EQ(IDs(*calculated), (QList<uint32_t>{4, 5}));
    EXPECT_TRUE(message.isEmpty());
}

// The derived coordinates of the borehole-point networks: "KSYS" the system of X and Y.
struct TNetworkObject : TLayerObject
{
    TNetworkObject()
    {
        AddTable(u"NETHEAD"_s, 1,
                 {u"XCOORD"_s, u"YCOORD"_s, u"KSYS"_s, u"LAENGE"_s, u"BREITE"_s, u"KSYS_LB"_s, u"OST"_s,
                  u"NORD"_s, u"KSYS_ON"_s, u"RECHTS"_s, u"HOCH"_s, u"KSYS_RH"_s});
        Check();
    }
    TWClass_Record& Head() { return *Object().GENDATA_FindRecord(u"NETHEAD"_s); }
    // Returns three groups of three, each with two coordinates followed by the code of their
    // system, in the order of the fields. The expectations below rely on this order.
    QStringList Derived()
    {
        QStringList values;
        for (const QString& name : {u"LAENGE"_s, u"BREITE"_s, u"KSYS_LB"_s, u"OST"_s, u"NORD"_s, u"KSYS_ON"_s,
                                    u"RECHTS"_s, u"HOCH"_s, u"KSYS_RH"_s})
            values.append(Head().GetValue(name));
        return values;
    }
    // Goes the way of an edit and returns the calculation message, empty if there is none. Setting
    // a value through Head() alone does not start the derivation, which the test uses to plant
    // values.
    QString Change(const QString& field, const QString& value)
    {
        Head().SetValue(field, value);
        auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
        auto refresh = TW_Borlex::CreateRoot<TWClass_IDList>();
        QString message;
        Object().Edit_FieldContentChanged(Head(), static_cast<int32_t>(Head().FindFieldIndex(field)),
                                          *calculated, *refresh, message);
        return message;
    }
};

TEST(DerivedValues, CoordinatesInFurtherSystemsThroughPROJ)
{
    // Declared before the object so that the network is switched on when the first change is made
    // and the configuration is released only after the object is gone.
    TSpecialFunctionsScope network(u"NetworkYIRM=1"_s);
    TNetworkObject object;
    object.Change(u"XCOORD"_s, u"3500000"_s);
    object.Change(u"YCOORD"_s, u"5800000"_s);
    // Without a system the pairs are emptied.
    for (const QString& name : {u"LAENGE"_s, u"OST"_s, u"RECHTS"_s})
        object.Head().SetValue(name, u"1"_s);
    // The 1 planted in one field of each group makes the emptying visible; without it the fields
    // would be empty in any case. Code 0 counts as no system, and the codes of the groups are
    // cleared along with the coordinates.
    object.Change(u"KSYS"_s, u"0"_s);
    EXPECT_EQ(object.Derived(), (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    // Reference values of cs2cs (EPSG:31467 to 4326 and 4647), rounded half to even.
    object.Change(u"KSYS"_s, u"31467"_s);
    // 3500000 is the false easting of this zone, so the point lies on its central meridian of 9
    // degrees. The longitude still comes out as 8.9989365, because the two systems use different
    // datums. The last group repeats the input, as its system is that of X and Y.
    EXPECT_EQ(object.Derived(),
              (QStringList{u"8.9989365"_s, u"52.3333929"_s, u"4326"_s, u"32499927.53"_s, u"5798120.17"_s,
                           u"4647"_s, u"3500000.00"_s, u"5800000.00"_s, u"31467"_s}));

    // A code PROJ does not know: a calculation message, the fields as they were.
    const QStringList before = object.Derived();
    const QString message = object.Change(u"KSYS"_s, u"999999"_s);
    EXPECT_EQ(message, LocalizedStringFmt(10291, {999999}));
    EXPECT_EQ(object.Derived(), before);

    // Outside the system's extent: a message box and nothing derived.
    QStringList boxes;
    // The hook holds a reference to the local list, so the previous one must be put back before
    // the test ends. No assertion stands between setting and restoring it, since a failing one
    // would return early and leave the hook with a dangling reference.
    const TMessageBoxTextHook previous =
        SetMessageBoxTextHook([&boxes](const QString& text, const QString&, int) {
            boxes.append(text);
            return 1;
        });
    // Going back to a known code derives the same values again and shows no box, so the one box
    // counted below comes from the easting 900.
    object.Change(u"KSYS"_s, u"31467"_s);
    object.Change(u"XCOORD"_s, u"900"_s);
    SetMessageBoxTextHook(previous);
    ASSERT_EQ(boxes.size(), 1);
    // Only the first ten characters are compared, because the values inserted further on in the
    // text are not known here.
    EXPECT_TRUE(boxes.front().startsWith(LocalizedStringFmt(8306, {u""_s, u""_s}).left(10)));
    EXPECT_EQ(object.Derived(), before);
}

TEST(Units, RegistryBitsAndConversionType)
{
    TLayerObject object;
    // Bits 1 and 2 are removed even if passed in. Bit 4 says that the data are stored in imperial
    // units and bit 8 that they are shown so; UNITS_SetPrimary sets or clears both together.
    object->UNITS_AssignLocRegOpt(0xFFFFFFFFu);
    EXPECT_EQ(object->LocRegOptions & 3u, 0u);
    EXPECT_EQ(object->Params()->ObjectTypeUnits(), twotu_imperial);
    EXPECT_TRUE(object->UNITS_LocRegOptImperialUnit());

    object->UNITS_SetPrimary(tuc_metric);
    EXPECT_FALSE(object->UNITS_LocRegOptImperialUnit());
    EXPECT_FALSE(object->UNITS_ShowLocRegOptImperialUnit());
    EXPECT_EQ(object->Params()->ObjectTypeUnits(), twotu_metric);
    object->UNITS_SetPrimary(tuc_imperial);
    EXPECT_TRUE(object->UNITS_ShowLocRegOptImperialUnit());

    struct TCase
    {
        TUnitType Loaded;
        bool Stored;
        bool Shown;
        bool ShowImperial;
        TUnitConversionType Conversion;
    };
    // tuc_locreg shows the unit of bit 8 and tuc_original the stored one, while tuc_metric and
    // tuc_imperial fix the shown unit whatever bit 8 says. A conversion results only where stored
    // and shown unit differ: imperial data loaded as tuc_metric give ucv_Imperial2Metric, metric
    // data loaded the same way give none even with bit 8 set.
    const TCase cases[] = {
        {tuc_locreg, true, true, true, uvc_NoConversion},
        {tuc_locreg, true, false, false, ucv_Imperial2Metric},
        {tuc_locreg, false, true, true, ucv_Metric2Imperial},
        {tuc_original, true, false, true, uvc_NoConversion},
        {tuc_metric, true, true, false, ucv_Imperial2Metric},
        {tuc_metric, false, true, false, uvc_NoConversion},
        {tuc_imperial, false, false, true, ucv_Metric2Imperial},
        {tuc_imperial, true, false, true, uvc_NoConversion},
    };
    for (const TCase& c : cases) {
        object->LocRegOptions = (c.Stored ? 4u : 0u) | (c.Shown ? 8u : 0u);
        object->LoadedUnitType = c.Loaded;
        object->UNITS_PrepareConversionType();
        EXPECT_EQ(object->ShowImperialUnit, c.ShowImperial) << int(c.Loaded) << c.Stored << c.Shown;
        EXPECT_EQ(object->ActConversionType, c.Conversion) << int(c.Loaded) << c.Stored << c.Shown;
    }
    object->UNITS_SetLocRegOptShowUnit(tuc_metric);
    EXPECT_FALSE(object->UNITS_ShowLocRegOptImperialUnit());
}

} // namespace EditingRulesTest
