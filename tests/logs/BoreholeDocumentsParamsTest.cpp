// The document settings of an image log and their header band: defaults, the stored placement, the
// settings handed to the page-image composition, the property tree and the run-time fields.

#include "LogParamsTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logs/elements/TLogImagePage.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BoreholeDocumentsParams, ALogHoldsDocumentSettingsWithTheirDefaults)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    // The cast also checks that the log really created this class for its document settings; any
    // other would give null and end the test at the next line.
    const auto* documents = dynamic_cast<const TWClass_LogBoreholeDocuments*>(log->LogBoreholeDocuments());
    ASSERT_NE(documents, nullptr);
    EXPECT_FALSE(documents->MaxWidthScale());
    EXPECT_FALSE(documents->DisplayStatic());
    EXPECT_FALSE(documents->AlignFull());
    EXPECT_EQ(documents->Align(), TLogImagePageSettings::LeftLower);
    EXPECT_EQ(documents->CutLeft(), 0);
    EXPECT_EQ(documents->MaxCutLeft, 0);
    // The header is an object of its own inside the settings and has its own defaults. Repeating
    // it is on from the start while drawing it is off.
    const TWClass_LogBoreholeDocumentsHeader* header = documents->LogBoreholeDocumentsHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->DrawHeader());
    EXPECT_TRUE(header->RepeatHeader());
    EXPECT_FALSE(header->UserSelection());
    EXPECT_EQ(header->Pixel, 0);
    ASSERT_NE(documents->SignOutLine(), nullptr);
    EXPECT_EQ(documents->GetUserClassName(), u"Document settings"_s);
    EXPECT_EQ(header->GetUserClassName(), u"Header"_s);
    EXPECT_EQ(documents->HelpClassID(), 6816);
    EXPECT_EQ(header->HelpClassID(), 6826);
    EXPECT_EQ(documents->SignOutLine()->OutLine()->HelpClassID(), 7078);
}

// The flags, the cut and the placement are moved away from their defaults, so a value lost on the
// way would fall back and be noticed.
TEST(BoreholeDocumentsParams, ChangedSettingsSurviveALoadAndReachThePageComposition)
{
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    documents->SetMaxWidthScale(true);
    documents->SetDisplayStatic(true);
    documents->SetPosLeft(12);
    // A negative margin is a legal value here and has to come through storing and PageSettings()
    // unchanged.
    documents->SetPosRight(-3);
    // A cut this large is stored as it is. It is limited only when a page is placed, since the
    // limit depends on the widths of the picture and the column.
    documents->SetCutLeft(250);
    documents->SetAlign(TLogImagePageSettings::RightUpper);
    documents->SetAlignFull(true);
    // The pointer leads to the header inside documents, so what is set through it is saved along
    // with the settings.
    TWClass_LogBoreholeDocumentsHeader* header = documents->LogBoreholeDocumentsHeader();
    header->SetDrawHeader(true);
    header->SetRepeatHeader(false);
    header->SetUserSelection(true);
    header->SetPosTop(4);
    header->SetPosBottom(7);

    const QByteArray stored = documents->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    loaded->LoadFromBytes(stored);
    // Saving the loaded copy again must give the same bytes, which covers the stored values that
    // are not compared one by one below.
    EXPECT_EQ(loaded->SaveToBytes(), stored);
    EXPECT_EQ(loaded->CutLeft(), 250);
    EXPECT_TRUE(loaded->AlignFull());
    EXPECT_FALSE(loaded->LogBoreholeDocumentsHeader()->RepeatHeader());

    // PageSettings() gathers both levels in one flat structure: the margins and the placement come
    // from the settings, UserSelection, PosTop and PosBottom from their header.
    const TLogImagePageSettings settings = loaded->PageSettings();
    EXPECT_TRUE(settings.MaxWidthScale);
    EXPECT_TRUE(settings.DisplayStatic);
    EXPECT_EQ(settings.PosLeft, 12);
    EXPECT_EQ(settings.PosRight, -3);
    EXPECT_EQ(settings.Align, TLogImagePageSettings::RightUpper);
    EXPECT_TRUE(settings.UserSelection);
    EXPECT_EQ(settings.PosTop, 4);
    EXPECT_EQ(settings.PosBottom, 7);
}

TEST(BoreholeDocumentsParams, AStoredPlacementOutOfRangeBecomesLeft)
{
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    // 9 is not a known placement; the getter answers with LeftLower.
    documents->SetAlign(9);
    EXPECT_EQ(documents->Align(), TLogImagePageSettings::LeftLower);
    auto loaded = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    loaded->LoadFromBytes(documents->SaveToBytes());
    // Reads the property itself and not through Align(), so the loaded value is known to be in
    // range as well.
    EXPECT_EQ(loaded->GetPVByte(TWClass_LogBoreholeDocuments::PropAlign), TLogImagePageSettings::LeftLower);
    // Unfit is kept as stored; it is placed like left.
    documents->SetAlign(TLogImagePageSettings::UnFit);
    // loaded is used a second time, so this load also has to replace the LeftLower it still holds.
    loaded->LoadFromBytes(documents->SaveToBytes());
    EXPECT_EQ(loaded->Align(), TLogImagePageSettings::UnFit);
}

// MaxCutLeft and Pixel are results written back when a page is placed. They follow a copy through
// AssignRuntime but are not part of the stored bytes.
TEST(BoreholeDocumentsParams, RunTimeFieldsAreCopiedWithTheSettings)
{
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    documents->MaxCutLeft = 480;
    documents->LogBoreholeDocumentsHeader()->Pixel = 35;
    auto copy = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    copy->AssignRuntime(documents.get());
    // The header carries its own run-time field, and the copy is made here for each of the two
    // objects.
    copy->LogBoreholeDocumentsHeader()->AssignRuntime(documents->LogBoreholeDocumentsHeader());
    EXPECT_EQ(copy->MaxCutLeft, 480);
    EXPECT_EQ(copy->LogBoreholeDocumentsHeader()->Pixel, 35);
    // Not stored.
    auto loaded = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    // A fresh object keeps its zeros after the load, although the source held 480 and 35 when it
    // was saved.
    loaded->LoadFromBytes(documents->SaveToBytes());
    EXPECT_EQ(loaded->MaxCutLeft, 0);
    EXPECT_EQ(loaded->LogBoreholeDocumentsHeader()->Pixel, 0);
}

TEST(BoreholeDocumentsParams, TheTreeShowsTheHeaderAndTheFramePen)
{
    auto documents = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    TW_FakeTreeViewHandler handler;
    documents->TreeViewUI_AddRootClassTree(&handler);
    // The order counts too: first the header, then the line, which is the pen of the frame.
    EXPECT_EQ(ChildNodeClasses(handler, *documents),
              (QStringList{u"TWClass_LogBoreholeDocumentsHeader"_s, u"TWClass_Line"_s}));
    // The handler is declared after the settings and so is destroyed first. The connection is cut
    // while both still exist, so the settings do not keep a handler that is gone.
    documents->TreeViewUI_ClearConnection();
}

} // namespace
