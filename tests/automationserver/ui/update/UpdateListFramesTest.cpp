// The pages of an update list's entries in a property host, typed into key by key: a major
// version, a build's version, tag and time, and a file's names and mode. The service and the maker's
// tools show these pages; the program registers them for its frame registry.
#include "../../update/UpdateTestFiles.h"
#include "../PortalPageTyping.h"
#include "PropertyFrameHost.h"

#include "automationserver/ui/update/TWFRM_BuildUpdate.h"
#include "automationserver/ui/update/TWFRM_Update.h"
#include "automationserver/ui/update/TWFRM_UpdateAction.h"
#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_BuildUpdates.h"
#include "automationserver/update/TW_Update.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "automationserver/update/TW_Updates.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UpdateListFramesTestDetail {

// The list of the fixture: major version 8 with one build of two files.
struct TUpdateListFixture
{
    TUpdateListFixture()
    {
        // Read as the tools read a list file.
        List = TW_Borlex::CreateRoot<TWClass_Updates>();
        List->LoadFromBytes(
            UpdateTestFiles::ServerList(u"B1230405"_s, 46000.5, {u"BIN\\x.dll"_s, u"BIN\\borlex.exe"_s}));
        Update = List->FindUpdate(8);
        Build = List->GetLastBuildUpdate();
        Action = Build->GetUpdateActions()->Action(0);
        Action->SetNameGerman(u"Bibliothek"_s);
    }
    std::unique_ptr<TWClass_Updates> List;
    TWClass_Update* Update = nullptr;
    TWClass_BuildUpdate* Build = nullptr;
    TWClass_UpdateAction* Action = nullptr;
};

template <class T> T* ShownFrame(TPropertyFrameHost& host)
{
    for (size_t i = 0; host.Frame(i); ++i)
        if (auto* frame = dynamic_cast<T*>(host.Frame(i)))
            return frame;
    return nullptr;
}

// A spin edit typed into as a user types: the keys go to the edit that has the focus, which turns a
// typed point into the user's decimal separator.
void TypeIntoSpin(TPropertyFrameHost& host, TBorlexSpinEdit* spin, const QString& text)
{
    host.Window.activateWindow();
    spin->setFocus(Qt::TabFocusReason);
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Tab);
    QApplication::processEvents();
}

bool Reports(TPropertyFrameHost& host, const TW_Borlex* sender, uint16_t code)
{
    const std::vector<uint16_t> codes = host.ChangeCodes(sender);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace UpdateListFramesTestDetail

using namespace UpdateListFramesTestDetail;

// The major version is a byte: a number is stored and names the node (change 208); 256 and a
// text are refused at the field and the stored number stays.
TEST(UpdateListFrames, TheMajorVersionIsAByteThatNamesItsNode)
{
    RegisterFrameClasses();
    TUpdateListFixture fixture;
    TPropertyFrameHost host;
    host.Open(fixture.List.get());
    EXPECT_TRUE(host.NodeTexts().contains(LocalizedString(5653)))
        << host.NodeTexts().join(u" | "_s).toStdString();
    ASSERT_NE(host.OpenNode(fixture.Update), nullptr) << host.NodeTexts().join(u" | "_s).toStdString();
    auto* frame = ShownFrame<TWFRM_Update>(host);
    ASSERT_NE(frame, nullptr);
    // German in every language.
    EXPECT_EQ(host.Control<TBorlexLabel>(u"lbl_Version"_s)->text(), u"Hauptversionsnummer:"_s);
    EXPECT_EQ(frame->tbx_Version()->IntValue(), 8);

    TypeIntoSpin(host, frame->tbx_Version(), u"9"_s);
    EXPECT_EQ(fixture.Update->MajorVersion(), 9);
    EXPECT_TRUE(host.NodeTexts().contains(u"9"_s)) << host.NodeTexts().join(u" | "_s).toStdString();
    EXPECT_TRUE(Reports(host, fixture.Update, 208));
    for (const QString& refused : {u"256"_s, u"-1"_s}) {
        SCOPED_TRACE(refused.toStdString());
        TypeIntoSpin(host, frame->tbx_Version(), refused);
        EXPECT_EQ(fixture.Update->MajorVersion(), 9) << "refused at the field";
        EXPECT_EQ(frame->tbx_Version()->Text(), u"9"_s);
    }
}

// A build's version and tag are stored as typed, the tag names the node; the build time is typed
// as a day number with the user's decimal comma, and the date it stands for shows when the page is
// filled.
TEST(UpdateListFrames, ABuildTakesItsVersionTagAndTimeAsTyped)
{
    RegisterFrameClasses();
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    TWFormatSettingsScope scope(settings);
    TUpdateListFixture fixture;
    TPropertyFrameHost host;
    host.Open(fixture.List.get());
    ASSERT_NE(host.OpenNode(fixture.Build), nullptr);
    auto* frame = ShownFrame<TWFRM_BuildUpdate>(host);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"lbl_Version"_s)->text(), u"Version (Major.Minor):"_s);
    EXPECT_EQ(frame->tbx_Version()->text(), u"8.1"_s);
    EXPECT_EQ(frame->tbx_BuildNr()->text(), u"B1230405"_s);
    // Day 46000.5 after 30.12.1899 (python: datetime(1899, 12, 30) + timedelta(days=46000.5)).
    EXPECT_EQ(frame->lbl_TimeFormat()->text(), u"09.12.2025 12:00:00"_s);

    TypeIntoPortalField(&host.Window, frame->tbx_Version(), u"8.2"_s);
    EXPECT_EQ(fixture.Build->Version(), u"8.2"_s);
    TypeIntoPortalField(&host.Window, frame->tbx_BuildNr(), u"B1240506"_s);
    EXPECT_EQ(fixture.Build->BuildNr(), u"B1240506"_s);
    EXPECT_TRUE(host.NodeTexts().contains(u"B1240506"_s)) << host.NodeTexts().join(u" | "_s).toStdString();
    EXPECT_TRUE(Reports(host, fixture.Build, 208));
    TypeIntoSpin(host, frame->tbx_time(), u"46001,25"_s);
    EXPECT_DOUBLE_EQ(fixture.Build->BuildTime(), 46001.25);
    // The point is typed as the user's separator too.
    TypeIntoSpin(host, frame->tbx_time(), u"46001.5"_s);
    EXPECT_EQ(frame->tbx_time()->Text(), u"46001,5"_s);
    EXPECT_DOUBLE_EQ(fixture.Build->BuildTime(), 46001.5);
    TypeIntoSpin(host, frame->tbx_time(), u"x"_s);
    EXPECT_DOUBLE_EQ(fixture.Build->BuildTime(), 46001.5) << "refused at the field";

    // Filled again, the page shows the new time as a date (10.12.2025 12:00).
    host.Handler.SetPropertyObject(nullptr);
    host.Open(fixture.List.get());
    ASSERT_NE(host.OpenNode(fixture.Build), nullptr);
    frame = ShownFrame<TWFRM_BuildUpdate>(host);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->lbl_TimeFormat()->text(), u"10.12.2025 12:00:00"_s);
}

// A file's path and names are stored as typed (the German name names the node); its mode is
// chosen with the arrow keys, in the order of the mode values.
TEST(UpdateListFrames, AFileTakesItsNamesAndItsMode)
{
    RegisterFrameClasses();
    TUpdateListFixture fixture;
    TPropertyFrameHost host;
    host.Open(fixture.List.get());
    ASSERT_NE(host.OpenNode(fixture.Action), nullptr);
    auto* frame = ShownFrame<TWFRM_UpdateAction>(host);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->tbx_FileName()->text(), u"BIN\\x.dll"_s);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"lbl_NameGerman"_s)->text(), u"Bezeichnung Deutsch:"_s);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"lbl_NameEnglish"_s)->text(), u"Bezeichnung Englisch:"_s);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"lbl_UpdateMode"_s)->text(), LocalizedStringColon(5652));
    const QStringList modes{LocalizedString(5656), LocalizedString(7950), LocalizedString(5658),
                            LocalizedString(5657)};
    ASSERT_EQ(frame->ddl_Overwrite()->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame->ddl_Overwrite()->itemText(i), modes[i]);
    EXPECT_EQ(frame->ddl_Overwrite()->currentIndex(), int(umAlways));

    TypeIntoPortalField(&host.Window, frame->tbx_FileName(), u"SYSLIB\\a b.txt"_s);
    EXPECT_EQ(fixture.Action->FileName(), u"SYSLIB\\a b.txt"_s);
    TypeIntoPortalField(&host.Window, frame->tbx_NameGerman(), u"Übersicht"_s);
    EXPECT_EQ(fixture.Action->NameGerman(), u"Übersicht"_s);
    EXPECT_TRUE(host.NodeTexts().contains(u"Übersicht"_s)) << host.NodeTexts().join(u" | "_s).toStdString();
    EXPECT_TRUE(Reports(host, fixture.Action, 208));
    TypeIntoPortalField(&host.Window, frame->tbx_NameEnglish(), u"Overview"_s);
    EXPECT_EQ(fixture.Action->NameEnglish(), u"Overview"_s);

    host.Window.activateWindow();
    frame->ddl_Overwrite()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame->ddl_Overwrite(), Qt::Key_Down);
    EXPECT_EQ(fixture.Action->Updatemode(), umNever);
    QTest::keyClick(frame->ddl_Overwrite(), Qt::Key_Home);
    EXPECT_EQ(fixture.Action->Updatemode(), umSameOrNewer);
    QTest::keyClick(frame->ddl_Overwrite(), Qt::Key_Down);
    EXPECT_EQ(fixture.Action->Updatemode(), umOnlyNew);
}
