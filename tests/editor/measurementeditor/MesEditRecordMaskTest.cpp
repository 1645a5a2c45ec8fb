// The record mask's rules and its defaults file, apart from its widgets.
#include "editor/measurementeditor/TMesEditRecordMask.h"

#include "MesEditTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_TextFiles.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesEditRecordMaskTest {

using MesEditTestSupport::AddNumberParameter;

// These numbers rest on the order in which TMaskModel adds the parameters to WAN: CA first, COUNT
// directly after it. A parameter added before or between them would make the tests read the wrong
// field.
constexpr int CA = MesFld_FirstParameter;
constexpr int COUNT = MesFld_FirstParameter + 1;

// WAN with CA (2 decimals) and COUNT (an integer); GWS, another data type.
struct TMaskModel
{
    TMaskModel()
    {
        Description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        TWClass_MeasurementDataTypes& roots = *Description->DataTypes();
        Wan = roots.AddClassToCollection<TWClass_MeasurementDataType>();
        Wan->SetDescriptor(u"WAN"_s);
        Calcium = AddNumberParameter(*Wan, u"CA"_s, 1);
        // The unit reappears as the second part of the saved line "CA=12.5=mg/l=0.1=7". COUNT gets
        // none, so its line ends in an empty part.
        Calcium->SetField_Unit(u"mg/l"_s);
        Count = AddNumberParameter(*Wan, u"COUNT"_s, 2);
        // With no decimals the field counts as an integer, which is what takes ">" out of its
        // qualifiers.
        Count->SetField_Dec(0);
        Gws = roots.AddClassToCollection<TWClass_MeasurementDataType>();
        Gws->SetDescriptor(u"GWS"_s);
        AddNumberParameter(*Gws, u"GWDEPTH"_s, 1);
    }
    // Owns the whole tree. The raw pointers below are borrowed from its collections and must not
    // be used after the model is gone.
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Wan = nullptr;
    TWClass_MeasurementDataType* Gws = nullptr;
    TWClass_FieldDef* Calcium = nullptr;
    TWClass_FieldDef* Count = nullptr;
};

// The bytes come back unconverted, so CR LF and the mark can be checked. A file that cannot be
// opened gives the same empty result as an empty file, so a caller has to check for expected
// content.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT_TRUE returns from this helper only; the calling test is marked as failed but
// runs on. The macro also requires the function to return void.
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace MesEditRecordMaskTest

using namespace MesEditRecordMaskTest;

TEST(MesEditRecordMask, QualifiersFollowTheFieldsDecimals)
{
    TMaskModel model;
    // The empty first entry stands for a value without a qualifier.
    EXPECT_EQ(TMesEditRecordMask::Qualifiers(*model.Calcium), (QStringList{QString(), u"<"_s, u">"_s}));
    EXPECT_EQ(TMesEditRecordMask::Qualifiers(*model.Count), (QStringList{QString(), u"<"_s}));
}

TEST(MesEditRecordMask, TheGroupOfAnEntryIsInItsLastBrackets)
{
    const struct
    {
        const char16_t* Entry;
        const char16_t* Group;
    } cases[] = {
        {u"<all parameters>", u""},
        {u"Cations [KAT]", u"KAT"},
        {u"Metals [trace] [MET]", u"MET"},
        {u"No brackets", u""},
        {u"Open [only", u""},
        {u"Empty []", u""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TMesEditRecordMask::GroupOfEntry(QString::fromUtf16(each.Entry)), QString::fromUtf16(each.Group))
            << QString::fromUtf16(each.Entry).toStdString();
    // The reverse direction: the entry built here has the form that GroupOfEntry takes apart, so
    // both must keep the same bracket notation.
    EXPECT_EQ(TMesEditRecordMask::GroupEntry(u"Cations"_s, u"KAT"_s), u"Cations [KAT]"_s);
}

TEST(MesEditRecordMask, OnlyADataSetOfATypeWithDateNeedsItsDate)
{
    TMaskModel model;
    EXPECT_TRUE(TMesEditRecordMask::DateRequired(TMesEditRecordMask::rmm_DataSet, *model.Wan));
    EXPECT_FALSE(TMesEditRecordMask::DateRequired(TMesEditRecordMask::rmm_Presets, *model.Wan))
        << "presets accept an empty date";
    // Set only after the two checks above, because the first of them needs the data type with its
    // date. The mode stays rmm_DataSet below, so the option alone turns the answer to false.
    model.Wan->SetOption(TWClass_MeasurementDataType::dtopt_WithoutDateTime, true);
    EXPECT_FALSE(TMesEditRecordMask::DateRequired(TMesEditRecordMask::rmm_DataSet, *model.Wan));
}

TEST(MesEditRecordMask, AnExtensionIsKeptOnlyWithAValue)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    EXPECT_FALSE(TMesEditRecordMask::CanKeepExtension(*record, CA));
    // Write access yields null while the field is empty. Code that fills an extension must
    // therefore set the value first and test the pointer.
    EXPECT_EQ(record->GetValueExtWrite(CA), nullptr);
    record->SetValue(CA, u"12.5"_s);
    EXPECT_TRUE(TMesEditRecordMask::CanKeepExtension(*record, CA));
}

// Saved and loaded again: the name (with letters outside the legacy code page), the time stamp,
// the values and the extension come back; the file is UTF-8 with its mark, lines ended by CR LF.
TEST(MesEditRecordMask, SavedDefaultsLoadBackIntoAnotherRecord)
{
    TMaskModel model;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"defaults.txt"_s);
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(MesFld_SMPNAME, u"Brunnen Łódź 2"_s);
    // Seconds and milliseconds are zero on purpose: the file holds the time as 10:30, so anything
    // finer could not be compared after loading.
    record->SetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME, Ext_StrToDateTimeDMY(u"17.05.2024 10:30:00:000"_s));
    record->SetValue(CA, u"12.5"_s);
    TMEMClass_MesValueExtension* extension = record->GetValueExtWrite(CA);
    ASSERT_NE(extension, nullptr);
    extension->SetMesSensib(u"0.1"_s);
    extension->SetMesMethod(7);
    record->SetValue(COUNT, u"3"_s);
    TMesEditRecordMask::SaveDefaultsFile(*model.Wan, *record, fileName);

    const QByteArray bytes = FileBytes(fileName);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark";
    // The three bytes of the mark are skipped before decoding. A parameter line holds name, value
    // and unit, then the extension's MesSensib and MesMethod if there is one: CA ends in "=0.1=7",
    // while COUNT without extension stops after its empty unit.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
              u"[MESDEFAULTS]\r\n[WAN]\r\nSMPNAME=Brunnen Łódź 2\r\nSMPDATE=17.05.2024\r\nSMPTIME=10:30\r\n"
              u"CA=12.5=mg/l=0.1=7\r\nCOUNT=3=\r\n"_s);

    auto loaded = TW_Borlex::CreateRoot<TWClass_Record>();
    // A differing value beforehand shows that loading overwrites: 9 must become 3.
    loaded->SetValue(COUNT, u"9"_s);
    // Zero means loaded; any other result is the number of the refusal.
    ASSERT_EQ(TMesEditRecordMask::LoadDefaultsFile(*model.Wan, *loaded, fileName), 0);
    EXPECT_EQ(loaded->GetValue(MesFld_SMPNAME), u"Brunnen Łódź 2"_s);
    const double stamp = loaded->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME);
    EXPECT_EQ(Ext_DateToStrDMY(stamp) + u' ' + Ext_TimeToStrHM(stamp), u"17.05.2024 10:30"_s);
    EXPECT_EQ(loaded->GetValue(CA), u"12.5"_s);
    ASSERT_NE(loaded->GetValueExtRead(CA), nullptr);
    EXPECT_EQ(loaded->GetValueExtRead(CA)->MesSensib(), u"0.1"_s);
    EXPECT_EQ(loaded->GetValueExtRead(CA)->MesMethod(), 7);
    EXPECT_EQ(loaded->GetValue(COUNT), u"3"_s) << "a listed value replaces the stored one";
    EXPECT_EQ(loaded->RecordState(), trst_update);
}

// What a defaults file must hold: its header, this data type's descriptor; lines of fields the
// data type lacks are ignored, parameters not listed keep their values. An older file without a
// mark loads too.
TEST(MesEditRecordMask, DefaultsOfAnotherKindAreRefusedAndUnknownFieldsIgnored)
{
    TMaskModel model;
    QTemporaryDir dir;
    const struct
    {
        const char* Label;
        QByteArray Bytes;
        // 7436 is expected when the header is missing, 7437 when the header is right but the
        // descriptor line is absent or names another data type.
        uint16_t Refusal;
    } cases[] = {
        {"empty file", QByteArray(), 7436},
        {"an arbitrary text", "Dear reader,\r\nthese are no presets.\r\n", 7436},
        {"the presets of another data type", "[MESDEFAULTS]\r\n[GWS]\r\nSMPNAME=P1\r\nGWDEPTH=1.5\r\n", 7437},
        {"no descriptor line", "[MESDEFAULTS]\r\n", 7437},
    };
    for (const auto& each : cases) {
        // The label doubles as the file name, so labels must be unique and free of characters a
        // file name cannot hold.
        const QString fileName = dir.filePath(QString::fromLatin1(each.Label) + u".txt"_s);
        WriteBytes(fileName, each.Bytes);
        auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        // Together with the empty SMPNAME checked below, this value reveals a partial load: the
        // GWS file does list SMPNAME=P1, which must not reach the record.
        record->SetValue(CA, u"4.5"_s);
        EXPECT_EQ(TMesEditRecordMask::LoadDefaultsFile(*model.Wan, *record, fileName), each.Refusal) << each.Label;
        EXPECT_EQ(record->GetValue(CA), u"4.5"_s) << each.Label << ": the record stays as it was";
        EXPECT_TRUE(record->GetValueEmpty(MesFld_SMPNAME)) << each.Label;
    }

    const QString older = dir.filePath(u"older.txt"_s);
    // COUNT=12= has an empty unit part, and its value must still be read as 12 without the
    // trailing sign.
    WriteBytes(older, "[MESDEFAULTS]\r\n[WAN]\r\nSMPNAME=W1\r\nSMPDATE=\r\nSMPTIME=\r\nNOSUCH=5\r\nCOUNT=12=\r\n");
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(CA, u"4.5"_s);
    ASSERT_EQ(TMesEditRecordMask::LoadDefaultsFile(*model.Wan, *record, older), 0);
    EXPECT_EQ(record->GetValue(MesFld_SMPNAME), u"W1"_s);
    EXPECT_EQ(record->GetValue(COUNT), u"12"_s);
    EXPECT_EQ(record->GetValue(CA), u"4.5"_s) << "not listed: kept";
    // The unknown line must not create a field in the record either.
    EXPECT_EQ(record->FindFieldIndex(u"NOSUCH"_s), -1);
    EXPECT_EQ(record->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME), 0.0) << "an empty date is no date";
}

TEST(MesEditRecordMask, AMissingDefaultsFileIsToldWithItsName)
{
    TMaskModel model;
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    try {
        // Unsuitable content is reported by the returned number, but a file that cannot be found
        // is reported by an exception, so callers have to handle both.
        TMesEditRecordMask::LoadDefaultsFile(*model.Wan, *record, u"/nonexistent/defaults.txt"_s);
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "a missing file raises";
    } catch (const EBorlexError& error) {
        EXPECT_TRUE(error.Message().contains(u"defaults.txt"_s)) << error.Message().toStdString();
    }
}
