#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TMesValueExtensionItems.h"
#include "schema/tables/TW_MesValueExtension.h"
#include "schema/tables/TW_RecordValue.h"
#include "schema/tables/TW_RecordValues.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ValueExtensionsTest {

// A day count since 30.12.1899 with the time of day as fraction.
double DateTimeOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
    return days + (((hour * 60 + minute) * 60 + second) * 1000 + ms) / 86400000.0;
}

TMEMClass_MesValueExtension ExtensionOf(const QStringList& lines)
{
    TMEMClass_MesValueExtension extension;
    extension.AddStrings(lines);
    return extension;
}

QStringList LinesOf(const TBorlexStringList& list)
{
    return list.ToQStringList();
}

// A value of every key, each different from the empty value of its kind.
TMEMClass_MesValueExtension FullExtension()
{
    TMEMClass_MesValueExtension e;
    e.SetMesChar(u"<"_s);
    e.SetMesSensib(u"0.05"_s);
    e.SetMesMethod(12);
    e.SetMesComment(u"line 1\r\nline 2 = two"_s);
    e.SetMesLaboratory(u"Lab Nord"_s);
    e.SetMesLabNr(u"L-17"_s);
    e.SetMesEvidence(u"0.01"_s);
    e.SetMesConfidence(u"0,2"_s);
    e.SetMesMatrix(u"Soil"_s);
    e.SetMesExtraction(u"Eluate"_s);
    e.SetMesDate(DateTimeOf(2021, 3, 5));
    e.SetMesTime(u"14:07"_s);
    e.SetMesPlausibility(u"ok"_s);
    e.SetMesPreparation(u"dried"_s);
    e.SetMesResultRelation(u"dry mass"_s);
    e.SetMesInterpretation(u"Ökologisch unbedenklich"_s);
    e.SetMesCond(u"3"_s);
    e.SetFieldLab(u"Field"_s);
    e.SetMesMature(DateTimeOf(1999, 12, 31));
    e.SetCreateDate(DateTimeOf(2021, 3, 5, 14, 7, 9, 4));
    e.SetCreateUser(u"anna"_s);
    e.SetEditDate(DateTimeOf(1850, 1, 2, 23, 59, 59, 999));
    e.SetEditUser(u"bert"_s);
    e.SetQualiFlag(-2);
    e.SetQualiText(u"checked"_s);
    e.SetQualiDate(DateTimeOf(2024, 2, 29, 0, 0, 1));
    e.SetQualiUser(u"carl"_s);
    return e;
}

// ---- In-memory extension ----------------------------------------------------------------------

TEST(MesValueExtension, SettersWriteTheKeyLines)
{
    struct Case
    {
        const char* Name;
        void (*Change)(TMEMClass_MesValueExtension&);
        QStringList Lines;
    };
    const Case cases[] = {
        {"empty comment when never set", [](auto& e) { e.SetMesComment(QString()); }, {u"7="_s}},
        {"empty comment twice",
         [](auto& e) {
             e.SetMesComment(QString());
             e.SetMesComment(QString());
         },
         {}},
        {"set then emptied",
         [](auto& e) {
             e.SetMesComment(u"x"_s);
             e.SetMesComment(QString());
         },
         {}},
        {"replaced in place",
         [](auto& e) {
             e.SetMesComment(u"x"_s);
             e.SetMesChar(u"<"_s);
             e.SetMesComment(u"y"_s);
         },
         {u"7=y"_s, u"2=<"_s}},
        {"method", [](auto& e) { e.SetMesMethod(-4); }, {u"5=-4"_s}},
        {"date", [](auto& e) { e.SetMesDate(DateTimeOf(2021, 3, 5, 18)); }, {u"14=05.03.2021"_s}},
        {"date 0", [](auto& e) { e.SetMesDate(0); }, {u"14="_s}},
        {"date-time",
         [](auto& e) { e.SetCreateDate(DateTimeOf(2021, 3, 5, 14, 7, 9, 4)); },
         {u"23=05.03.2021 14:07:09:004"_s}},
        {"date-time 0 removes",
         [](auto& e) {
             e.SetEditDate(1.5);
             e.SetEditDate(0);
         },
         {}},
    };
    for (const Case& c : cases) {
        TMEMClass_MesValueExtension extension;
        c.Change(extension);
        EXPECT_EQ(LinesOf(extension), c.Lines) << c.Name;
    }
}

TEST(MesValueExtension, GettersReadTheStoredTexts)
{
    enum Reader
    {
        Int,
        Date,
        DateTime
    };
    struct Case
    {
        QString Line;
        Reader Read;
        double Expected;
    };
    const Case cases[] = {
        {u"5= 12 "_s, Int, 12},
        {u"5=abc"_s, Int, 0},
        {u"5="_s, Int, 0},
        {u"27=-3"_s, Int, -3},
        {u"14=05.03.2021"_s, Date, DateTimeOf(2021, 3, 5)},
        {u"14=31.02.2020"_s, Date, 0},
        {u"14="_s, Date, 0},
        {u"23=05.03.2021"_s, DateTime, DateTimeOf(2021, 3, 5)},
        {u"23=05.03.2021 14:07"_s, DateTime, DateTimeOf(2021, 3, 5, 14, 7)},
        {u"23=05.03.2021 14:07:09:004"_s, DateTime, DateTimeOf(2021, 3, 5, 14, 7, 9, 4)},
        {u"23=05/03/2021T14-07-09.004"_s, DateTime, DateTimeOf(2021, 3, 5, 14, 7, 9, 4)},
        {u"23=31.02.2020 10:00:00:000"_s, DateTime, 0},
        {u"23=yesterday"_s, DateTime, 0},
    };
    for (const Case& c : cases) {
        const TMEMClass_MesValueExtension e = ExtensionOf({c.Line});
        const int key = c.Line.section(u'=', 0, 0).toInt();
        const double got = c.Read == Int    ? e.GetExtensionValueInt(key)
                           : c.Read == Date ? e.GetExtensionValueDate(key)
                                            : e.GetExtensionValueDateTime(key);
        EXPECT_NEAR(got, c.Expected, 1e-9) << c.Line.toStdString();
    }
}

TEST(MesValueExtension, HasDataBelowCharAndConditionText)
{
    struct Case
    {
        QStringList Lines;
        bool HasData;
        bool Below;
        QString CondText;
    };
    const Case cases[] = {
        {{}, false, false, {}},
        {{u"7="_s, u"2="_s, u"14="_s}, false, false, {}},
        {{u"5=0"_s, u"27=0"_s}, false, false, {}},
        {{u"5=-1"_s}, false, false, {}},
        {{u"14=00.00.0000"_s, u"23=nonsense"_s}, false, false, {}},
        {{u"5=3"_s}, true, false, {}},
        {{u"27=-1"_s}, true, false, {}},
        {{u"4=0.5"_s}, true, false, {}},
        {{u"22=01.01.2000"_s}, true, false, {}},
        {{u"29=01.01.2000 10:00"_s}, true, false, {}},
        {{u"2=<"_s}, true, true, {}},
        {{u"2=<="_s}, true, false, {}},
        {{u"2= <"_s}, true, false, {}},
        {{u"2=>"_s}, true, false, {}},
        {{u"20=1"_s}, true, false, u"created"_s},
        {{u"20=2"_s}, true, false, u"in progress"_s},
        {{u"20= 3 "_s}, true, false, u"validated"_s},
        {{u"20=4"_s}, true, false, u"printed"_s},
        {{u"20=5"_s}, true, false, u"invoiced"_s},
        {{u"20=6"_s}, true, false, {}},
        {{u"20=0"_s}, true, false, {}},
        {{u"20=done"_s}, true, false, {}},
    };
    for (const Case& c : cases) {
        const TMEMClass_MesValueExtension e = ExtensionOf(c.Lines);
        const std::string name = c.Lines.join(u'|').toStdString();
        EXPECT_EQ(e.HasData(), c.HasData) << name;
        EXPECT_EQ(e.HasBelowChar(), c.Below) << name;
        EXPECT_EQ(e.MesCondText(), c.CondText) << name;
    }
}

TEST(MesValueExtension, TextListsNonEmptyKeysInKeyTableOrder)
{
    const TMEMClass_MesValueExtension e = ExtensionOf({u"7=x"_s, u"9="_s, u"2=<"_s});
    EXPECT_EQ(e.GetExtMesValText(), u"MESCHAR: <\r\nMESCOMMENT: x"_s);
    EXPECT_EQ(ExtensionOf({u"27=1"_s, u"5=abc"_s}).GetExtMesValText(), u"METHODID: abc\r\nQUALI_FLAG: 1"_s);
    EXPECT_EQ(ExtensionOf({}).GetExtMesValText(), QString());
    EXPECT_EQ(ExtensionOf({}).HashCode(), 0);

    // The code follows the text: the same keys in another order hash alike, another value not.
    EXPECT_EQ(e.HashCode(), ExtensionOf({u"2=<"_s, u"7=x"_s}).HashCode());
    EXPECT_NE(e.HashCode(), ExtensionOf({u"2=<"_s, u"7=y"_s}).HashCode());
}

// ---- Column mapping ---------------------------------------------------------------------------

TEST(MesValueExtensionItems, MapsTheColumnsNamedLikeKeys)
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    for (const QString& name : {u"INVID"_s, u"mescomment"_s, u"VALUE"_s, u"MESCOMMENTS"_s, u"QUALI_FLAG"_s})
        structure->FieldDefs()->AddField(name, u"C"_s, QString(), 0, 0, 0, 10);

    TMesValueExtensionItems items;
    items.PrepareExtensionItems(structure.get());
    items.PrepareExtensionItems(structure.get()); // a second run replaces the first
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.At(0)->MVExt_Value, 7);
    EXPECT_EQ(items.At(0)->MVExt_Read, mvert_string);
    EXPECT_EQ(items.At(0)->MVExt_Index, 1);
    EXPECT_EQ(items.At(1)->MVExt_Value, 27);
    EXPECT_EQ(items.At(1)->MVExt_Read, mvert_integer);
    EXPECT_EQ(items.At(1)->MVExt_Index, 4);

    items.PrepareExtensionItems(nullptr);
    EXPECT_EQ(items.Count(), 0);
}

// ---- In-memory value entries ------------------------------------------------------------------

TEST(MEMRecordValues, FindAppendAndRemoveByFieldIndex)
{
    TMEMClass_RecordValues values;
    EXPECT_EQ(values.GetRecordValue(4), nullptr);
    TMEMClass_RecordValue* four = values.RecordValueNeeded(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->FieldIndex, 4);
    EXPECT_EQ(values.RecordValueNeeded(4), four);
    values.RecordValueNeeded(0)->Value = u"a"_s;
    EXPECT_EQ(values.Count(), 2);
    EXPECT_EQ(values.GetRecordValue(4), four);

    // Field indexes are 16 bits: wider ones neither find index 0 nor are stored.
    EXPECT_EQ(values.GetRecordValue(65536), nullptr);
    EXPECT_EQ(values.GetRecordValue(-1), nullptr);
    EXPECT_THROW(values.RecordValueNeeded(-1), EBorlexError);
    EXPECT_THROW(values.RecordValueNeeded(65536), EBorlexError);

    values.RemoveRecordValue(4);
    values.RemoveRecordValue(9);
    ASSERT_EQ(values.Count(), 1);
    EXPECT_EQ(values.At(0)->Value, u"a"_s);
}

TEST(MEMRecordValues, CopiesAreDeepAndKeepTheOrder)
{
    TMEMClass_RecordValues source;
    TMEMClass_RecordValue* first = source.AppendRecordValue();
    first->FieldIndex = 9;
    first->Value = u"-0.5"_s;
    first->MesValueExtensionNeed()->SetMesChar(u"<"_s);
    TMEMClass_RecordValue* second = source.AppendRecordValue();
    second->FieldIndex = 2;
    second->Value = u"x"_s;

    TMEMClass_RecordValues copy;
    copy.RecordValueNeeded(5)->MesValueExtensionNeed();
    copy.AssignClass(source);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.At(0)->FieldIndex, 9);
    EXPECT_EQ(copy.At(1)->FieldIndex, 2);
    EXPECT_EQ(copy.At(1)->MesValExt(), nullptr);
    ASSERT_NE(copy.At(0)->MesValExt(), nullptr);
    EXPECT_NE(copy.At(0)->MesValExt(), first->MesValExt());
    copy.At(0)->MesValExt()->SetMesChar(u">"_s);
    EXPECT_EQ(first->MesValExt()->MesChar(), u"<"_s);

    // Assigning an entry without extension drops the target's own.
    copy.At(0)->AssignClass(*second);
    EXPECT_EQ(copy.At(0)->MesValExt(), nullptr);
    EXPECT_EQ(copy.At(0)->FieldIndex, 2);

    copy.At(0)->MesValueExtensionNeed();
    copy.At(0)->MesValueExtensionClear();
    EXPECT_EQ(copy.At(0)->MesValExt(), nullptr);
}

// ---- Stored form ------------------------------------------------------------------------------

// The stored extension: every key as a property of its kind, in key order; keys not given hold
// the empty value of their kind.
QByteArray ExtensionRecord(const QHash<int, QString>& texts, const QHash<int, double>& numbers)
{
    // S text, I Int32, D DateTime.
    const char* layout =
        "S2 S4 I5 S7 S8 S9 S10 S11 S12 S13 D14 S15 S16 S17 S18 S19 S20 S21 D22 D23 S24 D25 S26 "
        "I27 S28 D29 S30";
    QList<QByteArray> items;
    for (const QString& part : QString::fromLatin1(layout).split(u' ')) {
        const int key = part.mid(1).toInt();
        const auto ident = static_cast<uint8_t>(key);
        if (part[0] == u'S')
            items.append(StreamStringItem(ident, texts.value(key)));
        else if (part[0] == u'I')
            items.append(StreamInt32Item(ident, static_cast<int32_t>(numbers.value(key))));
        else
            items.append(StreamDateTimeItem(ident, numbers.value(key)));
    }
    return StreamRecord(846, 3, items);
}

TEST(RecordValuesStream, StoredLayoutIsExact)
{
    TMEMClass_RecordValues memory;
    TMEMClass_RecordValue* plain = memory.AppendRecordValue();
    plain->FieldIndex = 300;
    plain->Value = u"abc"_s;
    TMEMClass_RecordValue* extended = memory.AppendRecordValue();
    extended->FieldIndex = 8;
    extended->Value = u"-0.5"_s;
    TMEMClass_MesValueExtension* e = extended->MesValueExtensionNeed();
    e->SetMesChar(u"<"_s);
    e->SetMesMethod(7);
    e->SetMesDate(DateTimeOf(2021, 3, 5));
    e->SetCreateDate(DateTimeOf(2021, 3, 5, 14, 7, 9, 4));
    e->SetMesComment(QString()); // an empty line is no value

    auto stored = TW_Borlex::CreateRoot<TWClass_RecordValues>();
    stored->AssignMEM2ClassItems(memory);

    const QByteArray expected = StreamRecord(
        332, 0,
        {StreamRecord(331, 0, {StreamWord16Item(1, 300), StreamStringItem(2, u"abc"_s)}),
         StreamRecord(331, 0,
                      {StreamWord16Item(1, 8), StreamStringItem(2, u"-0.5"_s),
                       ExtensionRecord({{2, u"<"_s}}, {{5, 7},
                                                       {14, DateTimeOf(2021, 3, 5)},
                                                       {23, DateTimeOf(2021, 3, 5, 14, 7, 9, 4)}})})});
    EXPECT_EQ(stored->SaveToBytes().toHex(' '), expected.toHex(' '));

    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(846), &TWClass_MesValueExtension::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(331), &TWClass_RecordValue::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(332), &TWClass_RecordValues::StaticClass());
}

TEST(RecordValuesStream, RoundTripKeepsValuesOrderAndExtensions)
{
    TMEMClass_RecordValues memory;
    struct Entry
    {
        uint16_t FieldIndex;
        QString Value;
        QStringList Extension; // none when empty
    };
    const TMEMClass_MesValueExtension full = FullExtension();
    const Entry entries[] = {
        {12, u"-0.5"_s, LinesOf(full)},
        {3, u"abc"_s, {}},
        {65535, u"7"_s, {u"7=x"_s, u"2=<"_s}},
        {0, u"ü\u20ac"_s, {u"20=2"_s, u"26=dora"_s, u"25=05.03.2021 14:07:09:004"_s}},
    };
    for (const Entry& entry : entries) {
        TMEMClass_RecordValue* value = memory.AppendRecordValue();
        value->FieldIndex = entry.FieldIndex;
        value->Value = entry.Value;
        if (!entry.Extension.isEmpty())
            value->MesValueExtensionNeed()->AddStrings(entry.Extension);
    }
    // A value whose extension holds nothing keeps an (empty) extension.
    memory.AppendRecordValue()->Value = u"e"_s;
    memory.At(4)->FieldIndex = 77;
    memory.At(4)->MesValueExtensionNeed()->SetMesComment(QString());

    auto stored = TW_Borlex::CreateRoot<TWClass_RecordValues>();
    stored->AssignMEM2ClassItems(memory);
    const QByteArray bytes = stored->SaveToBytes();

    auto loaded = TW_Borlex::CreateRoot<TWClass_RecordValues>();
    loaded->LoadFromBytes(bytes);
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
    EXPECT_EQ(loaded->CreateCopy()->SaveToBytes(), bytes);
    TMEMClass_RecordValues back;
    back.AppendRecordValue()->Value = u"dropped"_s;
    loaded->AssignClass2MEMItems(back);

    ASSERT_EQ(back.Count(), memory.Count());
    for (qsizetype i = 0; i < memory.Count(); ++i) {
        const TMEMClass_RecordValue* before = memory.At(i);
        const TMEMClass_RecordValue* after = back.At(i);
        EXPECT_EQ(after->FieldIndex, before->FieldIndex) << i;
        EXPECT_EQ(after->Value, before->Value) << i;
        ASSERT_EQ(after->MesValExt() != nullptr, before->MesValExt() != nullptr) << i;
        if (!before->MesValExt())
            continue;
        EXPECT_EQ(after->MesValExt()->GetExtMesValText(), before->MesValExt()->GetExtMesValText()) << i;
        EXPECT_EQ(after->MesValExt()->HashCode(), before->MesValExt()->HashCode()) << i;
        EXPECT_EQ(after->MesValExt()->HasData(), before->MesValExt()->HasData()) << i;
    }
    // The full extension comes back line for line: it was written in key order.
    EXPECT_EQ(LinesOf(*back.At(0)->MesValExt()), LinesOf(full));
    EXPECT_EQ(back.At(0)->MesValExt()->EditDate(), full.EditDate());
    EXPECT_EQ(back.At(0)->MesValExt()->QualiFlag(), -2);
    EXPECT_TRUE(LinesOf(*back.At(4)->MesValExt()).isEmpty());
}

TEST(RecordValuesStream, ExtensionChildOnlyWhereNeeded)
{
    auto value = TW_Borlex::CreateRoot<TWClass_RecordValue>();
    EXPECT_EQ(value->MesValExt(), nullptr);
    const QByteArray without = value->SaveToBytes();
    EXPECT_EQ(without, StreamRecord(331, 0, {StreamWord16Item(1, 0), StreamStringItem(2, QString())}));

    TWClass_MesValueExtension* extension = value->MesValueExtensionNeed();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(value->MesValueExtensionNeed(), extension);
    EXPECT_EQ(extension->ParentBorlex(), value.get());
    extension->SetPVString(mvext_MesChar, u"<"_s);
    auto loaded = TW_Borlex::CreateRoot<TWClass_RecordValue>();
    loaded->LoadFromBytes(value->SaveToBytes());
    ASSERT_NE(loaded->MesValExt(), nullptr);
    EXPECT_EQ(loaded->MesValExt()->GetPVString(mvext_MesChar), u"<"_s);

    value->MesValueExtensionClear();
    EXPECT_EQ(value->MesValExt(), nullptr);
    EXPECT_EQ(value->SaveToBytes(), without);
}

TEST(RecordValuesStream, OddStoredContentReadsSafely)
{
    // Repeated field index and empty value: the value list keeps the first and no empty value. A
    // property where the extension belongs and a field index of the wrong kind are ignored.
    const QByteArray bytes =
        StreamRecord(332, 0,
                     {StreamRecord(331, 0, {StreamWord16Item(1, 4), StreamStringItem(2, u"first"_s)}),
                      StreamRecord(331, 0, {StreamWord16Item(1, 4), StreamStringItem(2, u"second"_s)}),
                      StreamRecord(331, 0, {StreamWord16Item(1, 5), StreamStringItem(2, QString())}),
                      StreamRecord(331, 0,
                                   {StreamInt32Item(1, 6), StreamStringItem(2, u"kind"_s),
                                    StreamStringItem(3, u"no child"_s)}),
                      StreamRecord(331, 0,
                                   {StreamWord16Item(1, 7), StreamStringItem(2, u"dates"_s),
                                    ExtensionRecord({}, {{14, std::numeric_limits<double>::quiet_NaN()},
                                                         {23, 1e300},
                                                         {29, -1e300}})})});
    auto loaded = TW_Borlex::CreateRoot<TWClass_RecordValues>();
    loaded->LoadFromBytes(bytes);
    TMEMClass_RecordValues back;
    loaded->AssignClass2MEMItems(back);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.At(0)->Value, u"first"_s);
    EXPECT_EQ(back.At(1)->FieldIndex, 0);
    EXPECT_EQ(back.At(1)->MesValExt(), nullptr);
    ASSERT_NE(back.At(2)->MesValExt(), nullptr);
    EXPECT_FALSE(back.At(2)->MesValExt()->HasData());
}

TEST(RecordValuesStream, TruncatedOrBrokenBytesFailWithBadBlock)
{
    TMEMClass_RecordValues memory;
    TMEMClass_RecordValue* value = memory.AppendRecordValue();
    value->FieldIndex = 2;
    value->Value = u"x"_s;
    value->MesValueExtensionNeed()->Assign(FullExtension());
    auto stored = TW_Borlex::CreateRoot<TWClass_RecordValues>();
    stored->AssignMEM2ClassItems(memory);
    const QByteArray full = stored->SaveToBytes();

    auto loaded = TW_Borlex::CreateRoot<TWClass_RecordValues>();
    for (qsizetype n = 0; n < full.size(); ++n)
        EXPECT_EQ(ErrorNumberOf([&] { loaded->LoadFromBytes(full.left(n)); }), 1631) << n << " bytes";

    QByteArray hugeCount = full;
    hugeCount.replace(4, 4, HexBytes("ff ff ff 7f"));
    EXPECT_EQ(ErrorNumberOf([&] { loaded->LoadFromBytes(hugeCount); }), 1631);
    const QByteArray wrongTag = StreamRecord(331, 0, {HexBytes("0d 01 00 00")});
    EXPECT_EQ(ErrorNumberOf([&] { loaded->LoadFromBytes(StreamRecord(332, 0, {wrongTag})); }), 1631);
}

} // namespace ValueExtensionsTest
