/*
 * Checks a string-to-number index and the stored import records. The index tests add entries, sort
 * or reload them, then look up a key and its neighbours. The record tests load a command from a
 * ClassXML fixture, compare the bytes of two saves, and make sure a failed load leaves the record
 * alone. Each test builds its own root objects, so no state passes between them.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "measurements/import/TW_MesImport.h"
#include "measurements/import/TW_MesImportInvid.h"
#include "measurements/import/TW_MesImportInvidlist.h"
#include "measurements/import/TW_MesImportInvids.h"
#include "measurements/import/TW_MesImportOptions.h"
#include "measurements/import/TW_MesImportParam.h"
#include "measurements/import/TW_MesImportParams.h"
#include "measurements/import/TW_StringSearchID.h"
#include "measurements/import/TW_StringSearchIDs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ImportRecordsTest {

TEST(StringSearchIDs, TheFirstOfEqualKeysIsFoundAndItsNeighbours)
{
    // After Sort the order is B(2), a(3), b(1), b(4): capitals come before small letters, and the
    // two equal keys keep their order of adding.
    auto ids = TW_Borlex::CreateRoot<TWClass_StringSearchIDs>();
    ids->AddStringID(u"b"_s, 1);
    ids->AddStringID(u"B"_s, 2);
    ids->AddStringID(u"a"_s, 3);
    ids->AddStringID(u"b"_s, 4);
    ids->Sort();
    EXPECT_EQ(ids->FindStringID(u"b"_s), 1) << "equal keys keep the order they were added in";
    EXPECT_EQ(ids->FindStringID(u"B"_s), 2) << "keys are compared with case";
    EXPECT_EQ(ids->FindStringID(u"c"_s), -1);
    EXPECT_EQ(ids->FindPrevID(u"B"_s), -1) << "the first entry has none before it";
    // The neighbours are counted from the first "b": the entry before it is a(3), the one after it
    // is the second "b" with 4.
    EXPECT_EQ(ids->FindPrevID(u"b"_s), 3);
    EXPECT_EQ(ids->FindNextID(u"b"_s), 4);
    EXPECT_EQ(ids->FindNextID(u"x"_s), -1);
    // This key would sort behind the last entry. An absent key gives -1 and not the nearest entry.
    EXPECT_EQ(ids->FindNextID(u"b"_s + u"\xFF"_s), -1);
}

TEST(StringSearchIDs, AStoredIndexLoadsSorted)
{
    auto ids = TW_Borlex::CreateRoot<TWClass_StringSearchIDs>();
    ids->AddStringID(u"z"_s, 9);
    ids->AddStringID(u"m"_s, 5);
    const QByteArray bytes = ids->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_StringSearchIDs>();
    loaded->LoadFromBytes(bytes);
    ASSERT_EQ(loaded->Count(), 2);
    // Neither object had Sort called on it, so "m" can stand first only because saving or loading
    // puts the entries in order.
    EXPECT_EQ(loaded->Entry(0)->SearchString(), u"m"_s);
    EXPECT_EQ(loaded->FindStringID(u"z"_s), 9);
}

TEST(OldImportRecords, ACommandFileLoadsWithEveryAssignment)
{
    auto command = TW_Borlex::CreateRoot<TWClass_MesImport>();
    command->LoadFromClassXMLFile(
        QStringLiteral(BORLEX_FIXTURES_DIR "/classxml_corpus/mesimport_command.xml"));
    const TWClass_MesImportOptions& options = *command->MesImportOptions();
    EXPECT_TRUE(options.DoUpdate());
    EXPECT_EQ(options.RecordHandlingType(), IV_upExistComplete);
    EXPECT_TRUE(options.RecordHandlingIgnore());
    // A new record has true here, so false proves that the value came from the file.
    EXPECT_FALSE(options.SearchDateTime());
    EXPECT_EQ(options.HeadLine(), u"Levels"_s);
    ASSERT_EQ(command->MesImportParams()->Count(), 2);
    EXPECT_EQ(command->MesImportParams()->Param(0)->SourceField(), u"Level"_s);
    // The comparison is exact: the text in the file must be read to the same double as the
    // literal.
    EXPECT_EQ(command->MesImportParams()->Param(0)->Factor(), 1e-7);
    EXPECT_EQ(command->MesImportParams()->Param(1)->Factor(), 2.5);
    EXPECT_EQ(command->MesImportInvids()->SourceField(), u"Well"_s);
    ASSERT_EQ(command->MesImportInvids()->MesImportInvidList()->Count(), 2);
    EXPECT_EQ(command->MesImportInvids()->MesImportInvidList()->Invid(1)->Value(), u"W2"_s);
    EXPECT_EQ(command->MesImportParamExt()->Count(), 1);
    // A new record has the defaults of the older import.
    auto fresh = TW_Borlex::CreateRoot<TWClass_MesImport>();
    EXPECT_TRUE(fresh->MesImportOptions()->SearchDateTime());
    EXPECT_EQ(fresh->MesImportParams()->AddClassToCollection<TWClass_MesImportParam>()->Factor(), 1.0);
}

TEST(OldImportRecords, AStoredRecordSavesTheBytesItWasReadFrom)
{
    auto command = TW_Borlex::CreateRoot<TWClass_MesImport>();
    command->LoadFromClassXMLFile(
        QStringLiteral(BORLEX_FIXTURES_DIR "/classxml_corpus/mesimport_command.xml"));
    const QByteArray bytes = command->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_MesImport>();
    again->LoadFromBytes(bytes);
    EXPECT_EQ(again->SaveToBytes(), bytes);
    EXPECT_EQ(again->SaveToClassXMLString(), command->SaveToClassXMLString());
}

TEST(OldImportRecords, ABrokenCommandFileIsRefusedAndTheRecordStaysAsItWas)
{
    auto command = TW_Borlex::CreateRoot<TWClass_MesImport>();
    command->MesImportOptions()->SetHeadLine(u"kept"_s);
    try {
        // The head line is set beforehand, so a load that changed the record before it failed
        // would show at the end of the test.
        command->LoadFromClassXMLFile(
            QStringLiteral(BORLEX_FIXTURES_DIR "/classxml_corpus/mesimport_command_broken.xml"));
        // FAIL leaves the test at once, so the check of the head line runs just when the load has
        // thrown.
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_NE(e.WDError(), 0);
    }
    EXPECT_EQ(command->MesImportOptions()->HeadLine(), u"kept"_s);
}

} // namespace ImportRecordsTest
