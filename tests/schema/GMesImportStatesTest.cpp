/*
 * Checks the states an import attaches to field values and records, and the texts and colours
 * derived from them. Entries are added to a value info collection under a field number, then read
 * back as states, cell hints or cell colours. Record texts come from a record state together with
 * its flags and message. Expected wording is built from localized string numbers, so the checks
 * hold in whichever language is loaded.
 */
#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GMesImportStatesTest {

TEST(GMesImportStates, AFieldWithoutEntryTakesItsStatesFromTheLinkMark)
{
    auto infos = TW_Borlex::CreateRoot<TWClass_GMesImportRecordValueInfos>();
    // Both variables start with states other than the expected ones, so the checks fail if
    // GetFieldStates leaves its out-parameters untouched.
    TGMesImportValueUpdateState update = gmius_Keep;
    TGMesImportValueValidState valid = gmivs_IsInValid;
    infos->GetFieldStates(9, true, update, valid);
    EXPECT_EQ(update, gmius_New);
    EXPECT_EQ(valid, gmivs_IsValid);
    infos->GetFieldStates(9, false, update, valid);
    EXPECT_EQ(update, gmius_WithoutParameter);

    // A validity entry alone keeps the update state of a new value.
    infos->AddValidInfo(9, gmivs_IsInValidEmpty, u"required"_s);
    infos->GetFieldStates(9, true, update, valid);
    EXPECT_EQ(update, gmius_New);
    EXPECT_EQ(valid, gmivs_IsInValidEmpty);
    EXPECT_TRUE(infos->HasValidState(gmivs_IsInValidEmpty));
    EXPECT_FALSE(infos->HasValidState(gmivs_IsInValid));
    EXPECT_FALSE(infos->HasUpdateState(gmius_Update));

    // One entry per field: the update state joins the validity entry.
    infos->AddUpdateInfo(9, gmius_Update);
    // Field 9 already has an entry from AddValidInfo. A second entry for it would make the count 2
    // and split the two states of one field.
    EXPECT_EQ(infos->Count(), 1);
    EXPECT_TRUE(infos->HasUpdateState(gmius_Update));
}

TEST(GMesImportStates, HintsSayWhatHappensToTheContent)
{
    auto infos = TW_Borlex::CreateRoot<TWClass_GMesImportRecordValueInfos>();
    TWClass_GMesImportRecordValueInfo* replaced = infos->AddUpdateInfo(8, gmius_Update);
    replaced->SetOldValue(u"4,5"_s);
    EXPECT_EQ(replaced->GetCellHint(), LocalizedStringFmt(8909, {u"4,5"_s}));
    TWClass_GMesImportRecordValueInfo* refused = infos->AddUpdateInfo(9, gmius_NoUpdate);
    refused->SetOldValue(u"7"_s);
    // A refused update fills two places in its text: the old value "7" and a localized reason. A
    // replaced value needs the old value alone.
    EXPECT_EQ(refused->GetCellHint(), LocalizedStringFmt(8915, {u"7"_s, LocalizedString(8900)}));
    EXPECT_EQ(infos->AddUpdateInfo(10, gmius_Calculate)->GetCellHint(), LocalizedString(7057));
    // The validity message wins over the update state.
    EXPECT_EQ(infos->AddValidInfo(9, gmivs_IsInValid, u"too long"_s)->GetCellHint(), u"too long"_s);
    EXPECT_EQ(infos->AddUpdateInfo(11, gmius_Keep)->GetCellHint(), QString());
}

struct TStateTextCase
{
    TGMesImportRecordState State;
    bool UpdateRecords;
    QStringList Lines;
};

TEST(GMesImportStates, StateTextsExplainWhyARecordIsLeftOut)
{
    // The flag adds a line for an ignored new record: with false the text is the 8908 line alone,
    // with true the 8907 line comes before it.
    const std::vector<TStateTextCase> cases = {
        {gmirs_NewImport, true, {}},
        {gmirs_UpdateImport, false, {}},
        {gmirs_NewIgnore, false, {LocalizedStringFmt(8908, {LocalizedString(8898)})}},
        {gmirs_NewIgnore, true, {LocalizedString(8907), LocalizedStringFmt(8908, {LocalizedString(8898)})}},
        {gmirs_UpdateIgnore,
         false,
         {LocalizedString(8905), LocalizedStringFmt(8906, {LocalizedString(8902)})}},
        {gmirs_WithoutMesPointLink, false, {LocalizedString(8904)}},
        {gmirs_ErrorInSampleData, false, {LocalizedString(8982)}},
    };
    for (const TStateTextCase& c : cases) {
        auto info = TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>();
        info->SetRecordState(c.State);
        const QString text = info->GetRecordStateText(c.UpdateRecords);
        // Splitting an empty string gives a list with one empty entry, not an empty list. Without
        // the isEmpty branch the cases that expect no lines would fail.
        EXPECT_EQ(text.isEmpty() ? QStringList() : text.split(u"\r\n"_s), c.Lines) << int(c.State);
    }

    auto missing = TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>();
    missing->SetRecordState(gmirs_WithoutSampleData);
    missing->SetNeedINVZBEG(true);
    missing->SetNeedINVZNAME(true);
    // The heading comes first, then one line for each needed field whose flag is set. The INVZNAME
    // flag appears as #INVNAME.
    EXPECT_EQ(missing->GetRecordStateText(false).split(u"\r\n"_s),
              (QStringList{LocalizedString(3639), u"#INVZBEG"_s, u"#INVNAME"_s}));
    // The two need flags are still set on this object, so the check also shows that an implausible
    // record reports its message and no field lines.
    missing->SetRecordState(gmirs_NotPlausible);
    missing->SetPlausiMessage(u"pH above 14"_s);
    EXPECT_EQ(missing->GetRecordStateText(false), u"pH above 14"_s);
}

TEST(GMesImportStates, CellsAreColouredByTheirStates)
{
    auto info = TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>();
    info->ValueInfos()->AddValidInfo(8, gmivs_IsInValid, u"no number"_s);
    info->ValueInfos()->AddUpdateInfo(9, gmius_Calculate);
    info->ValueInfos()->AddUpdateInfo(10, gmius_Keep);
    info->ValueInfos()->AddValidInfo(12, gmivs_IsInValidEmpty, u"required"_s);
    QColor text;
    QColor background;
    info->GetCellDrawInfo(8, true, text, background);
    EXPECT_EQ(background, QColor(192, 80, 77));
    EXPECT_EQ(text, QColor(255, 255, 255));
    info->GetCellDrawInfo(9, true, text, background);
    EXPECT_EQ(background, QColor(149, 179, 215));
    EXPECT_EQ(text, QColor(0, 0, 0));
    info->GetCellDrawInfo(10, true, text, background);
    EXPECT_EQ(background, QColor(215, 228, 188));
    // Field 11 has no entry. With the link mark set it counts as a new value and gets the green of
    // that state.
    info->GetCellDrawInfo(11, true, text, background);
    EXPECT_EQ(background, QColor(166, 194, 107));
    // A field the import does not feed keeps the grid's look in grey text.
    info->GetCellDrawInfo(11, false, text, background);
    EXPECT_EQ(background, QColor(255, 255, 255));
    // The grey is read from the running palette because it depends on the platform theme, unlike
    // the fixed colours above.
    EXPECT_EQ(text, QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    // A required but empty value gets a lighter red than the invalid value of field 8.
    info->GetCellDrawInfo(12, true, text, background);
    EXPECT_EQ(background, QColor(217, 151, 149));
}

} // namespace GMesImportStatesTest
