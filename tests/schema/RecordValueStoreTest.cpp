// The compact values of records against the expanded value list: random texts of every shape and
// random changes must read back the same, typed and as text, and store the same bytes.
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TRecordValueEnumerator.h"
#include "schema/tables/TRecordValueStore.h"
#include "schema/tables/TW_Record.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace RecordValueStoreTest {

// Both ways of drawing use the one generator below, so an extra draw anywhere shifts every text,
// field and operation that follows it.
class RandomTexts
{
public:
    QString Next()
    {
        // Spellings close to the edge between number, date and plain text, with pairs on either
        // side of a limit: 2147483647 and 2147483648 for 32 bits signed, 18446744073709551615 and
        // 18446744073709551616 for 64 bits unsigned. "007", "5." or "+5" must come back exactly as
        // written, not as the number they stand for.
        static const char16_t* const Fixed[] = {u"0",
                                                u"-0",
                                                u"0.0",
                                                u"-0.000",
                                                u"007",
                                                u".5",
                                                u"5.",
                                                u"+5",
                                                u"1e5",
                                                u"12,5",
                                                u" 12",
                                                u"12 ",
                                                u"-",
                                                u".",
                                                u"01.02.2015",
                                                u"1.02.2015",
                                                u"31.02.2015",
                                                u"00.00.0000",
                                                u"01.01.0001",
                                                u"31.12.9999",
                                                u"30.12.1899",
                                                u"01.02.2015 10:20:30:400",
                                                u"Äpfel",
                                                u"ß",
                                                u"日本",
                                                u"𝄞",
                                                u"\u0000",
                                                u"9223372036854775807",
                                                u"18446744073709551615",
                                                u"18446744073709551616",
                                                u"1234567890123456789",
                                                u"12345678901234567890",
                                                u"0.00000000000000000000000000000001",
                                                u"0.0000000000000000000000000000001",
                                                u"2147483647",
                                                u"2147483648",
                                                u"-2147483648",
                                                u"-2147483649"};
        // Six shapes with about equal weight; the default branch takes the remainder 5.
        switch (FRandom() % 6) {
        case 0:
            return QString::fromUtf16(Fixed[FRandom() % std::size(Fixed)]);
        case 1: {
            // A decimal, sometimes with superfluous zeros.
            QString text = QString::number(FRandom() % 100000000);
            const int scale = static_cast<int>(FRandom() % 6);
            // Padding runs until there is one digit more than the scale, so the point always has a
            // digit before it: 7 with scale 3 grows to "0007" and becomes "0.007".
            while (text.size() <= scale)
                text.prepend(u'0');
            if (scale > 0)
                text.insert(text.size() - scale, u'.');
            if (FRandom() % 3 == 0)
                text.prepend(u'-');
            if (FRandom() % 8 == 0)
                text.prepend(u'0');
            return text;
        }
        case 2:
            // Whole day numbers from -693600 to 2959399, so dates before day zero are drawn as
            // well.
            return Ext_DateToStrDMY(-693600.0 + static_cast<double>(FRandom() % 3653000));
        case 3: {
            QString text;
            // Lengths 0 to 129 with code units 32 to 231: letters, digits and signs mixed with
            // control characters and accented letters, all of them below 256.
            const int length = static_cast<int>(FRandom() % 130);
            for (int i = 0; i < length; ++i)
                text += QChar(static_cast<char16_t>(u' ' + FRandom() % 200));
            return text;
        }
        case 4:
            // One character repeated 1, 32, 63 or 94 times.
            return QString(static_cast<qsizetype>(FRandom() % 4) * 31 + 1,
                           QChar(static_cast<char16_t>(u'x' + FRandom() % 3)));
        default:
            // A null string, not merely an empty one; ExpectSameReads tells the two apart.
            return QString();
        }
    }

    uint32_t operator()() { return FRandom(); }

private:
    // The fixed seed keeps the sequence the same from run to run, so a failing round can be
    // repeated.
    std::mt19937 FRandom{4711};
};

// The values in list order, each as "index=text".
QStringList ListOf(const TWClass_Record& record)
{
    QStringList list;
    // Walking the enumerator instead of asking field by field makes the order and repeated fields
    // part of the comparison.
    for (TRecordValueEnumerator e = record.GetEnumerator(); e.MoveNext();)
        list.append(QString::number(e.Current().FieldIndex) + u'=' + e.Current().Value);
    return list;
}

// Returns void because the ASSERT macros leave the function with a plain return. A failure ends
// only this helper; the calling test goes on with its next statement.
void ExpectSameReads(const TWClass_Record& compact, const TWClass_Record& expanded, qsizetype highest)
{
    ASSERT_EQ(ListOf(compact), ListOf(expanded));
    ASSERT_EQ(compact.ValueCount(), expanded.ValueCount());
    ASSERT_EQ(compact.IsEmpty(), expanded.IsEmpty());
    // Starts at -1 so that an index no field can have is read too; the caller's upper end likewise
    // lies beyond the indexes it writes.
    for (qsizetype field = -1; field <= highest; ++field) {
        const QString text = expanded.GetValue(field);
        ASSERT_EQ(compact.GetValue(field), text) << field;
        // QString's == treats null and empty as equal, so the difference needs a check of its own.
        ASSERT_EQ(compact.GetValue(field).isNull(), text.isNull()) << field;
        bool okCompact = false;
        bool okExpanded = false;
        const double real = compact.GetValueReal(field, okCompact);
        ASSERT_EQ(real, expanded.GetValueReal(field, okExpanded)) << text.toStdString();
        ASSERT_EQ(okCompact, okExpanded) << text.toStdString();
        // The overload without a flag is measured against a fresh conversion of the text, not
        // against the other record, so an error shared by both records would still show.
        ASSERT_EQ(compact.GetValueReal(field), Ext_StrToFloatOrZero(text)) << text.toStdString();
        bool isInteger = false;
        // Text that is no 32-bit integer must read as 0: " 12" gives 12, while "12,5" and
        // "2147483648" give 0.
        const int32_t integer = text.trimmed().toInt(&isInteger, 10);
        ASSERT_EQ(compact.GetValueInt(field), isInteger ? integer : 0) << text.toStdString();
        // Empty text must read as 0.0; the date parser is not asked about it.
        ASSERT_EQ(compact.GetValueDate(field), text.isEmpty() ? 0.0 : Ext_StrToDateDMY(text))
            << text.toStdString();
        ASSERT_EQ(compact.GetValueTimeStamp(field), expanded.GetValueTimeStamp(field)) << text.toStdString();
    }
}

} // namespace RecordValueStoreTest

using namespace RecordValueStoreTest;

// Two records go through the same random changes and are compared after each one. The compact
// record gets typed values where the expanded one often gets the text expected for them, which
// also checks how numbers and dates turn into text.
TEST(RecordValueStore, CompactValuesReadAsTheValueList)
{
    RandomTexts random;
    for (int round = 0; round < 40; ++round) {
        const auto compact = TW_Borlex::CreateRoot<TWClass_Record>();
        const auto expanded = TW_Borlex::CreateRoot<TWClass_Record>();
        // Called on this record alone and before any change; it is the only thing that sets the
        // two records apart at the start.
        expanded->MEMValues();
        constexpr qsizetype Highest = 40;
        for (int step = 0; step < 60; ++step) {
            const qsizetype field = static_cast<qsizetype>(random() % Highest);
            const QString text = random.Next();
            // Thousandths from -1000.000 to 1000.000, so rounding to fewer than three decimals
            // matters.
            const double number = static_cast<double>(random() % 2000001) / 1000.0 - 1000.0;
            // The remainders 8 to 11 fall to the default, which gives SetValue a third of the
            // steps.
            switch (random() % 12) {
            case 0:
                compact->AddValue(field, text);
                expanded->AddValue(field, text);
                break;
            case 1: {
                // With 0 to 4 decimals the number is either rounded or filled up with zeros, and
                // the stored text must show exactly that many.
                const int decimals = static_cast<int>(random() % 5);
                compact->SetValueReal(field, decimals, number);
                expanded->SetValue(field, Ext_FloatToStrFixedDot(number, decimals));
                break;
            }
            case 2:
                compact->SetValueReal(field, number);
                expanded->SetValueReal(field, number);
                break;
            case 3: {
                const auto integer = static_cast<int32_t>(random());
                compact->SetValueInt(field, integer);
                expanded->SetValue(field, QString::number(integer));
                break;
            }
            case 4: {
                // Zero is forced in about one of ten draws because a date of 0.0 is expected to be
                // stored as no text at all.
                const double date = random() % 10 == 0 ? 0.0 : number * 3000.0;
                compact->SetValueDate(field, date);
                expanded->SetValue(field, date == 0.0 ? QString() : Ext_DateToStrDMY(date));
                break;
            }
            case 5:
                compact->ClearValues(field);
                expanded->ClearValues(field);
                break;
            case 6: {
                // Shifts of -3 to 3. The cast comes first because the remainder is unsigned and
                // would wrap below zero.
                const auto offset = static_cast<int32_t>(random() % 7) - 3;
                compact->ValuesOffsetFieldIndex(offset);
                expanded->ValuesOffsetFieldIndex(offset);
                break;
            }
            case 7: {
                // One target for each index from 0 to 39. Targets run from -5 to 39, so some are
                // negative and several fields can be sent to the same one.
                std::vector<int32_t> map(Highest);
                for (int32_t& target : map)
                    target = static_cast<int32_t>(random() % (Highest + 5)) - 5;
                compact->MapValues(map);
                expanded->MapValues(map);
                break;
            }
            default:
                compact->SetValue(field, text);
                expanded->SetValue(field, text);
                break;
            }
            // Checking after every step ties a failure to the change that caused it, not to the
            // end of the round.
            ExpectSameReads(*compact, *expanded, Highest + 4);
            // The bytes of the stored form are those of the value list.
            ASSERT_EQ(compact->SaveToBytes(), expanded->SaveToBytes());
        }
    }
}

TEST(RecordValueStore, StoredValuesLoadBackCompactly)
{
    RandomTexts random;
    for (int round = 0; round < 30; ++round) {
        const auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        // Twenty entries over thirty fields make repeated fields nearly certain, and about a sixth
        // of the texts are null; loading treats both specially.
        for (int i = 0; i < 20; ++i)
            record->AddValue(static_cast<qsizetype>(random() % 30), random.Next());
        const auto loaded = TW_Borlex::CreateRoot<TWClass_Record>();
        loaded->LoadFromBytes(record->SaveToBytes());
        // Loading keeps the first value of a field and no empty one, as it did with the list.
        const auto listed = TW_Borlex::CreateRoot<TWClass_Record>();
        // Must come before the load, so that the bytes are read into the value list here.
        listed->MEMValues();
        listed->LoadFromBytes(record->SaveToBytes());
        // The two loaded records are compared with each other, not with the source, since loading
        // drops repeated fields.
        EXPECT_EQ(ListOf(*loaded), ListOf(*listed));
        EXPECT_EQ(loaded->SaveToBytes(), listed->SaveToBytes());
        const auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
        copy->AssignClass(record.get());
        // Unlike a load, a copy must match the source itself, repeated fields included.
        EXPECT_EQ(ListOf(*copy), ListOf(*record));
    }
}

TEST(RecordValueStore, EntriesHandedOutStayValid)
{
    const auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(2, u"12.50"_s);
    record->SetValue(5, u"01.02.2015"_s);
    // The pointer is kept through the whole test: later writes must neither move the entry nor
    // replace it.
    TMEMClass_RecordValue* entry = record->ValueNeeded(5);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Value, u"01.02.2015"_s);
    // Written past the record's own setters, so GetValue has to read from the entry and not from
    // an earlier stored form.
    entry->Value = u"abc"_s;
    EXPECT_EQ(record->GetValue(5), u"abc"_s);
    record->SetValue(7, u"7"_s);
    // The argument is a position, not a field: position 0 holds field 2.
    EXPECT_EQ(record->GetRecordValueAt(0)->Value, u"12.50"_s);
    EXPECT_EQ(record->ValueNeeded(5), entry);
    TMEMClass_MesValueExtension* extension = record->GetValueExtWrite(2);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(record->GetValueExtRead(2), extension);
    // Reading must not create an extension, so a field that never had one gives null.
    EXPECT_EQ(record->GetValueExtRead(7), nullptr);
    // Copies keep what the list holds: the extension, and an entry without text.
    record->ValueNeeded(9);
    const auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
    copy->AssignValues(*record);
    EXPECT_NE(copy->GetValueExtRead(2), nullptr);
    // Fields 2, 5, 7 and 9; the last was only asked for and never given a text.
    EXPECT_EQ(copy->ValueCount(), 4);
    EXPECT_EQ(ListOf(*copy), ListOf(*record));
}

TEST(RecordValueStore, LongTextsReadBack)
{
    const auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    // The first text has 40000 characters outside Latin-1, the second 70000 within it, more than
    // 16 bits can count. Fields 1 and 4 lie on either side to show that replacing the long value
    // leaves its neighbours intact.
    const QString wide(40000, QChar(u'日'));
    const QString narrow(70000, QChar(u'x'));
    record->SetValue(1, u"1.5"_s);
    record->SetValue(3, wide);
    record->SetValue(4, u"02.03.2004"_s);
    EXPECT_EQ(record->GetValue(3), wide);
    record->SetValue(3, narrow);
    EXPECT_EQ(record->GetValue(3), narrow);
    EXPECT_EQ(record->GetValueReal(1), 1.5);
    EXPECT_EQ(record->GetValue(4), u"02.03.2004"_s);
    EXPECT_EQ(record->ValueCount(), 3);
    // Setting a null text takes the field out of the list.
    record->SetValue(3, QString());
    EXPECT_EQ(ListOf(*record), QStringList({u"1=1.5"_s, u"4=02.03.2004"_s}));
}

// The state is an item only while it is not trst_read; stored, copied and compared records carry
// it as before.
TEST(RecordValueStore, StateIsStoredAndComparedAsAnItem)
{
    // trst_read has to stay first: its pass fills readBytes, which the later passes compare
    // against.
    const TRecordState states[] = {trst_read, trst_update, trst_new, trst_delete};
    QByteArray readBytes;
    for (TRecordState state : states) {
        const auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        record->SetValue(1, u"x"_s);
        // Another state is set first, so that the trst_read pass tests going back to it and not
        // just a state never touched.
        record->SetRecordState(trst_update);
        record->SetRecordState(state);
        EXPECT_EQ(record->RecordState(), state);
        const qsizetype items = record->Count();
        const QByteArray bytes = record->SaveToBytes();
        // Saving must not leave an additional item behind.
        EXPECT_EQ(record->Count(), items);
        if (state == trst_read)
            readBytes = bytes;
        // The stored state byte is the only difference.
        ASSERT_EQ(bytes.size(), readBytes.size());
        qsizetype differences = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            differences += bytes[i] != readBytes[i] ? 1 : 0;
        EXPECT_EQ(differences, state == trst_read ? 0 : 1);

        const auto loaded = TW_Borlex::CreateRoot<TWClass_Record>();
        // Starting from a different state proves that loading overwrites it, even when the stored
        // state is trst_read.
        loaded->SetRecordState(trst_delete);
        loaded->LoadFromBytes(bytes);
        EXPECT_EQ(loaded->RecordState(), state);
        EXPECT_EQ(loaded->GetValue(1), u"x"_s);
        const auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
        copy->AssignClass(record.get());
        EXPECT_EQ(copy->RecordState(), state);
        EXPECT_TRUE(copy->Compare_ClassIdenticalWith(record.get()));
        copy->SetRecordState(state == trst_read ? trst_new : trst_read);
        EXPECT_FALSE(copy->Compare_ClassIdenticalWith(record.get()));
        // The switch turns the item count round: from trst_read to trst_new it goes from 0 to 1,
        // from the other states back to 0. The value in field 1 is not counted here.
        EXPECT_EQ(copy->Count(), items == 0 ? 1 : 0);
    }
}
