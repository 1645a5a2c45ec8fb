/*
 * Drives the property pages of the layout collection and of a single layout picture with simulated
 * clicks and keys, then checks both what the page shows and what the model holds. The tests build
 * their data with SampleList, bind a page to a part of it and act through SelectRows or TypeInto.
 * The list is declared before the page and so outlives it. Questions and refusals are caught by a
 * TMessageDialogRecorder, which has to exist before the click or key that raises them. The last
 * test looks the pages up in the frame class registry instead of showing them.
 */
#include "../TTestLayout.h"
#include "../TTestLayoutList.h"
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameTestSupport.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutCollection.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutListPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutFramesTestDetail {

// The layouts "Site" (1), "Borehole" (2) and "Well" (4) and a group of all of them.
std::unique_ptr<TTestLayoutList> SampleList()
{
    // The caller owns the list; the layouts and the group live inside it, so pointers taken from
    // it are valid only as long as it is.
    auto list = TW_Borlex::CreateRoot<TTestLayoutList>();
    // The names are not in alphabetical order and the id 3 is left out. The first lets a test see
    // that the page sorts, the second gives a duplicate a gap to fill.
    for (const auto& [name, id] :
         {std::pair{u"Site"_s, 1}, std::pair{u"Borehole"_s, 2}, std::pair{u"Well"_s, 4}})
        list->Layouts()->AddClassCopyToCollection(TTestLayout::Create(name, uint16_t(id)).get());
    auto* group = list->Groups()->AddClassToCollection<TWClass_LayoutGroup>();
    // The ids are stored as 4, 2, 1, an order that matches neither the names nor the numbers, so a
    // test can tell that removing one keeps the order of the rest.
    group->LayoutIDs()->AddIDs({4, 2, 1});
    return list;
}

// The program's image lists (the buttons' pictures) for the lifetime of the object.
class TImagesScope
{
public:
    // Declare the object before the page that uses the pictures: locals are destroyed in reverse
    // order, so the lists are then freed after the page.
    TImagesScope() { CreateBorlexImages(); }
    ~TImagesScope() { FreeBorlexImages(); }
    TImagesScope(const TImagesScope&) = delete;
    TImagesScope& operator=(const TImagesScope&) = delete;
};

QStringList RowsOf(const TBorlexListView* view)
{
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        rows.append(view->topLevelItem(i)->text(0));
    return rows;
}

// Clicks the rows as a user does: the first plainly, the others with Ctrl held.
void SelectRows(TBorlexListView* view, const QStringList& names)
{
    view->setFocus();
    // A plain click drops any earlier selection, so a second call replaces the rows of the first
    // instead of adding to them. The flag changes only once a row was really clicked; a name that
    // is not in the view is passed over and the next match still gets the plain click.
    bool first = true;
    for (const QString& name : names)
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            if (view->topLevelItem(i)->text(0) == name) {
                const QRect rect = view->visualItemRect(view->topLevelItem(i));
                // The click goes to the viewport because visualItemRect gives its coordinates
                // there, not in those of the whole view with its header.
                QTest::mouseClick(view->viewport(), Qt::LeftButton,
                                  first ? Qt::KeyboardModifiers() : Qt::ControlModifier, rect.center());
                first = false;
            }
}

TEST(LayoutFrames, TheLayoutCollectionListsTheLayoutsByNameAndSaysWhatItsButtonsDo)
{
    const TImagesScope images;
    auto list = SampleList();
    TPropertyFrameOn<TWFRM_LayoutCollection> f(list->Layouts());
    EXPECT_EQ(f.Frame->LBLayouts()->text(), LocalizedString(2697) + u':');
    // The list was filled as Site, Borehole, Well, so this order can only come from sorting by
    // name.
    EXPECT_EQ(RowsOf(f.Frame->LayoutView()), (QStringList{u"Borehole"_s, u"Site"_s, u"Well"_s}));
    EXPECT_FALSE(f.Frame->LayoutView()->isHeaderHidden());
    EXPECT_EQ(f.Frame->LayoutView()->headerItem()->text(0), LocalizedString(2697));
    // The second call runs only when the check fails and names the offending buttons in the
    // output.
    EXPECT_TRUE(ButtonsThatSayNothing(f.Owner).isEmpty())
        << ButtonsThatSayNothing(f.Owner).join(u", "_s).toStdString();
    EXPECT_EQ(f.Frame->SBDuplicate()->toolTip(), LocalizedString(2259));
    EXPECT_EQ(f.Frame->SBDelete()->toolTip(), LocalizedString(1086));

    // Nothing selected: nothing to do. Two rows: delete only.
    EXPECT_FALSE(f.Frame->SBDuplicate()->isEnabled());
    EXPECT_FALSE(f.Frame->SBDelete()->isEnabled());
    SelectRows(f.Frame->LayoutView(), {u"Site"_s, u"Well"_s});
    EXPECT_TRUE(f.Frame->SBDelete()->isEnabled());
    EXPECT_FALSE(f.Frame->SBDuplicate()->isEnabled());
    // The plain click takes "Site" out of the selection again; with exactly one row left,
    // duplicating becomes possible.
    SelectRows(f.Frame->LayoutView(), {u"Well"_s});
    EXPECT_TRUE(f.Frame->SBDuplicate()->isEnabled());
}

TEST(LayoutFrames, DuplicatingALayoutAddsACopyUnderTheSmallestFreeID)
{
    auto list = SampleList();
    TPropertyFrameOn<TWFRM_LayoutCollection> f(list->Layouts());
    SelectRows(f.Frame->LayoutView(), {u"Well"_s});
    QTest::mouseClick(f.Frame->SBDuplicate(), Qt::LeftButton);

    const QString copyName = LocalizedString(2362) + u" Well"_s;
    ASSERT_EQ(list->Layouts()->Count(), 4);
    // With 1, 2 and 4 in use the smallest free id is 3. Counting on from the highest would give 5
    // and leave this lookup without a result.
    TW_Borlex* copy = list->Layouts()->LayoutByID(3);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetUserClassName(), copyName);
    EXPECT_EQ(list->Layouts()->LayoutByID(4)->GetUserClassName(), u"Well"_s);
    EXPECT_TRUE(RowsOf(f.Frame->LayoutView()).contains(copyName));
    // The selection moves to the copy alone, so the next action on the page applies to it and no
    // longer to the original.
    const QList<QTreeWidgetItem*> selected = f.Frame->LayoutView()->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front()->text(0), copyName);
}

TEST(LayoutFrames, DeletingLayoutsAsksFirstAndKeepsTheLastOne)
{
    auto list = SampleList();
    TPropertyFrameOn<TWFRM_LayoutCollection> f(list->Layouts());
    // The recorder starts by answering No, so the first click must ask and then leave the three
    // layouts in place.
    TMessageDialogRecorder dialogs(mrNo);
    SelectRows(f.Frame->LayoutView(), {u"Borehole"_s});
    QTest::mouseClick(f.Frame->SBDelete(), Qt::LeftButton);
    // The dialog wraps the long question.
    ASSERT_EQ(dialogs.Texts().size(), 1);
    // Each wrapped line break is turned back into a blank, so the comparison does not depend on
    // where the text was broken.
    EXPECT_EQ(dialogs.Texts().front().replace(u"\r\n"_s, u" "_s), LocalizedString(3655));
    EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(1732)});
    EXPECT_EQ(list->Layouts()->Count(), 3);

    // Yes: the layout goes, and with it its id from the group.
    dialogs.Answer = mrYes;
    SelectRows(f.Frame->LayoutView(), {u"Borehole"_s});
    QTest::mouseClick(f.Frame->SBDelete(), Qt::LeftButton);
    EXPECT_EQ(list->Layouts()->LayoutByID(2), nullptr);
    EXPECT_EQ(RowsOf(f.Frame->LayoutView()), (QStringList{u"Site"_s, u"Well"_s}));
    // The group held 4, 2, 1. Deleting the layout 2 must take just that id out and leave 4 before
    // 1.
    const TWClass_IDList* ids =
        static_cast<TWClass_LayoutGroup*>(list->Groups()->CollectionItemClass(0))->LayoutIDs();
    ASSERT_EQ(ids->Count(), 2);
    EXPECT_EQ(ids->GetID(0), 4u);
    EXPECT_EQ(ids->GetID(1), 1u);

    // Every row selected: one layout stays.
    SelectRows(f.Frame->LayoutView(), {u"Site"_s, u"Well"_s});
    // The answer is still Yes here. Two rows are selected and two layouts exist, yet one has to
    // remain; which of them it is stays open in this test.
    QTest::mouseClick(f.Frame->SBDelete(), Qt::LeftButton);
    EXPECT_EQ(list->Layouts()->Count(), 1);
    EXPECT_EQ(RowsOf(f.Frame->LayoutView()).size(), 1);
}

// Replaces the edit's text as a user does: everything selected, the new text typed, left by Tab.
void TypeInto(QLineEdit* edit, const QString& text)
{
    // Qt gives the keyboard focus only within the active window. Without this step leaving the
    // edit would cause no change of focus, and the typed text would not be taken over.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Typing alone changes just the edit. Tab moves the focus away, and that is the moment when
    // the page takes the text or refuses it.
    QTest::keyClick(edit, Qt::Key_Tab);
}

TWClass_LayoutListPicture* AddPicture(TTestLayoutList& list, const QString& name)
{
    // The collection owns the new picture; the returned pointer is only for use while the list
    // lives.
    auto* picture = list.Pictures()->AddClassToCollection<TWClass_LayoutListPicture>();
    picture->SetPictureName(name);
    return picture;
}

TEST(LayoutFrames, APictureIsRenamedAsTypedUnlessAnotherHasTheNameInAnyCase)
{
    auto list = SampleList();
    AddPicture(*list, u"Logo"_s);
    TWClass_LayoutListPicture* picture = AddPicture(*list, u"Stamp"_s);
    TPropertyFrameOn<TWFRM_LayoutListPicture> f(picture);
    // Where Tab leaves the name to, as in the property window.
    QLineEdit next(&f.Owner);
    // Tab passes over hidden widgets, so this edit must be shown to receive the focus.
    next.show();
    TMessageDialogRecorder dialogs;
    EXPECT_EQ(f.Frame->LBName()->text(), LocalizedString(2051) + u':');
    EXPECT_EQ(f.Frame->EDName()->text(), u"Stamp"_s);

    // The two blanks at the end are dropped: "Site map  " is stored as "Site map".
    TypeInto(f.Frame->EDName(), u"Site map  "_s);
    EXPECT_EQ(picture->PictureName(), u"Site map"_s);
    EXPECT_TRUE(dialogs.Texts().isEmpty());

    // "LOGO" would hide one of the two pictures from the layouts that look for it by name.
    TypeInto(f.Frame->EDName(), u"LOGO"_s);
    // A refusal leaves the stored name as it was and also puts it back into the edit, so page and
    // picture agree again.
    EXPECT_EQ(picture->PictureName(), u"Site map"_s);
    EXPECT_EQ(f.Frame->EDName()->text(), u"Site map"_s);
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_EQ(dialogs.Texts().front().replace(u"\r\n"_s, u" "_s), LocalizedString(5646));

    // Its own name in another case is no clash.
    TypeInto(f.Frame->EDName(), u"SITE MAP"_s);
    EXPECT_EQ(picture->PictureName(), u"SITE MAP"_s);
    // The recorder keeps its texts, so one entry is still the refusal from before and this rename
    // raised none.
    EXPECT_EQ(dialogs.Texts().size(), 1);
}

TEST(LayoutFrames, ThePicturePreviewShowsThePictureAndLeavesItsOptionsAlone)
{
    auto list = SampleList();
    TWClass_LayoutListPicture* entry = AddPicture(*list, u"Pattern"_s);
    entry->Picture()->PictureDataSource()->NewPictureFromFile(
        QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/pattern.png"));
    // The option is set to false before the page exists, so the check after drawing would reveal a
    // preview that switches it on in the entry itself.
    entry->Picture()->PictureDrawOptions()->SetKeepAspect(false);
    TPropertyFrameOn<TWFRM_LayoutListPicture> f(entry);
    const QImage preview = f.Frame->PreviewImage();
    EXPECT_EQ(preview.size(), f.Frame->AMon()->size());
    // Pixels that differ from opaque white are counted; one is enough to show that the picture was
    // drawn. The comparison includes the alpha value, so a transparent pixel would count as well.
    int coloured = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            if (preview.pixel(x, y) != qRgb(255, 255, 255))
                ++coloured;
    EXPECT_GT(coloured, 0);
    EXPECT_FALSE(entry->Picture()->PictureDrawOptions()->KeepAspect());

    // An entry without a picture shows a white box.
    TPropertyFrameOn<TWFRM_LayoutListPicture> e(AddPicture(*list, u"Empty"_s));
    // The centre is tested because a frame drawn along the edge would not disturb it.
    const QImage blank = e.Frame->PreviewImage();
    EXPECT_EQ(blank.pixel(blank.width() / 2, blank.height() / 2), qRgb(255, 255, 255));
}

TEST(LayoutFrames, RegisteredAtStartUp)
{
    // The registration has to run before the lookups, which search only what was entered in the
    // registry.
    RegisterFrameClasses();
    auto list = SampleList();
    // Addresses are compared, so the registry must hand back the very object that FrameClassOf
    // returns, not an equal copy.
    EXPECT_EQ(FrameClassRegistry().FindClass(list->Layouts(), nullptr),
              &FrameClassOf<TWFRM_LayoutCollection>());
    EXPECT_EQ(FrameClassRegistry().FindClass(AddPicture(*list, u"Logo"_s), nullptr),
              &FrameClassOf<TWFRM_LayoutListPicture>());
}

} // namespace LayoutFramesTestDetail
