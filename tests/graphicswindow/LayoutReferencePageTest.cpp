// The page of one layout of a layout collection: the typed file is kept relative to the
// collection's folder, shown with its full path, and loaded when it exists.
#include "PropertyFrameHost.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphicswindow/ui/layoutrefs/TWFRM_LayoutReference.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "editor/ui/TDlg_TWProp.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutReferencePageDetail {

// A collection "set/Set.WLC" with one reference, and the layout "other/x.wlo" beside its folder.
struct TCollectionFolders
{
    TCollectionFolders()
    {
        QDir(Dir.path()).mkpath(u"set"_s);
        QDir(Dir.path()).mkpath(u"other"_s);
        QVTestLayouts::SaveLayout(Layout(), u"Other"_s, 1);
        Collection->SetClassFileName(Dir.filePath(u"set/Set.WLC"_s));
        Reference = Collection->References()->AddClassToCollection<TWClass_LayoutReference>();
    }
    QString Layout() const { return Dir.filePath(u"other/x.wlo"_s); }

    QTemporaryDir Dir;
    std::unique_ptr<TWClass_LayoutReferenceList> Collection =
        TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    TWClass_LayoutReference* Reference = nullptr;
};

void TypeAndLeave(TBorlexButtonEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The reference's page, filled, in the host's window.
TWFRM_LayoutReference& ShowPage(TPropertyFrameHost& host, TWClass_LayoutReference* reference)
{
    auto& page = *static_cast<TWFRM_LayoutReference*>(FrameClassOf<TWFRM_LayoutReference>().Create(host.Box));
    page.SetPropertyClassObject(reference, &host.Handler);
    page.RunSetupEdits();
    host.Window.show();
    QApplication::setActiveWindow(&host.Window);
    return page;
}

} // namespace LayoutReferencePageDetail

using namespace LayoutReferencePageDetail;

TEST(LayoutReferencePage, AFileInASiblingFolderIsKeptRelativeAndLoaded)
{
    TCollectionFolders folders;
    TPropertyFrameHost host;
    TWFRM_LayoutReference& page = ShowPage(host, folders.Reference);
    EXPECT_TRUE(page.EdLayout()->text().isEmpty());
    TypeAndLeave(page.EdLayout(), folders.Layout());
    EXPECT_EQ(folders.Reference->RelativeFileName().toLower(), u"../other/x.wlo"_s);
    EXPECT_EQ(QFileInfo(folders.Reference->RealFileName()).absoluteFilePath(),
              QFileInfo(folders.Layout()).absoluteFilePath());
    ASSERT_NE(folders.Reference->ReferencedLayout(), nullptr);
    EXPECT_EQ(folders.Reference->ReferencedLayout()->Description(), u"Other"_s);
    page.SetupEdits();
    EXPECT_EQ(QFileInfo(page.EdLayout()->text()).absoluteFilePath(), QFileInfo(folders.Layout()).absoluteFilePath());
    ASSERT_NE(folders.Collection->RuntimeLayouts(), nullptr);
    EXPECT_TRUE(folders.Collection->GetIsValidLayout(0));
}

TEST(LayoutReferencePage, AMissingFileLeavesTheReferenceWithoutLayout)
{
    TCollectionFolders folders;
    TPropertyFrameHost host;
    TWFRM_LayoutReference& page = ShowPage(host, folders.Reference);
    TypeAndLeave(page.EdLayout(), folders.Layout());
    ASSERT_NE(folders.Reference->ReferencedLayout(), nullptr);
    TypeAndLeave(page.EdLayout(), folders.Dir.filePath(u"other/gone.wlo"_s));
    EXPECT_EQ(folders.Reference->RelativeFileName().toLower(), u"../other/gone.wlo"_s);
    EXPECT_EQ(folders.Reference->ReferencedLayout(), nullptr);
    EXPECT_FALSE(folders.Collection->GetIsValidLayout(0));
    EXPECT_FALSE(QFileInfo::exists(folders.Dir.filePath(u"other/gone.wlo"_s)));
}

// From the click: Edit > Layout list > Edit layout collection, the reference's page, its button,
// the file chosen in the open dialog, OK; the stored collection keeps the path relative.
TEST(LayoutReferencePage, AFileChosenInTheCollectionDialogIsStoredRelative)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.KeepMainWindowActive(true);
    TGraphicsWindowSteps steps(driver);
    const QString folder = driver.Folder();
    QDir(folder).mkpath(u"set"_s);
    QDir(folder).mkpath(u"other"_s);
    const QString first = folder + u"set/First.WLO"_s;
    const QString other = folder + u"other/x.wlo"_s;
    QVTestLayouts::SaveLayout(first, u"First"_s, 1);
    QVTestLayouts::SaveLayout(other, u"Other"_s, 1);
    const QString collectionFile = folder + u"set/Set.WLC"_s;
    {
        auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
        collection->SetClassFileName(collectionFile);
        collection->References()->AddClassToCollection<TWClass_LayoutReference>()->SetRealFileName(first);
        collection->SaveToFile(collectionFile);
    }
    steps.Open();
    driver.OnFileDialog(collectionFile);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        steps.PickDialogPage(dialog, u"First"_s);
        auto* edit = dynamic_cast<TBorlexButtonEdit*>(steps.DialogControl(dialog, u"EdLayout"_s));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(QFileInfo(edit->text()).absoluteFilePath(), QFileInfo(first).absoluteFilePath());
        driver.OnFileDialog(other);
        edit->setFocus();
        // F2 works as the button does.
        QTest::keyClick(edit, Qt::Key_F2);
        EXPECT_EQ(QFileInfo(edit->text()).absoluteFilePath(), QFileInfo(other).absoluteFilePath());
        driver.Click(dialog.ButtonOK);
    });
    steps.ChooseMenuCommand(TGRF_Commands::CmdEditWLCEdit);
    driver.ExpectAllWindowsSeen();
    auto stored = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    stored->LoadFromFileExt(collectionFile);
    ASSERT_EQ(stored->References()->Count(), 1);
    auto* reference = dynamic_cast<TWClass_LayoutReference*>(stored->References()->At(0));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->RelativeFileName().toLower(), u"../other/x.wlo"_s);
    ASSERT_NE(reference->ReferencedLayout(), nullptr);
    EXPECT_EQ(reference->ReferencedLayout()->Description(), u"Other"_s);
}
