// The main window's File and Info menus show the program's pictures: every entry (the language
// menu's with the flags of their languages) one of the drawings of the image list, none of the
// numbered stand-in tiles the list shows where it has no drawing.

#include "TBorlexWindowDriver.h"

#include "gui/BorlexPictures.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAction>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace FileMenuPicturesTestDetail {

constexpr int IconSize = 16;

QImage IconImage(const QIcon& icon)
{
    return icon.pixmap(IconSize, IconSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every drawing of the list at the menus' size, with the index it stands for.
std::vector<std::pair<int, QImage>> ListPictures()
{
    std::vector<std::pair<int, QImage>> pictures;
    for (int index = 0; index < 1000; ++index) {
        const QPixmap picture =
            BorlexListPicture(TBorlexPictureList::Props, index, QSize(IconSize, IconSize), false);
        if (!picture.isNull())
            pictures.push_back({index, picture.toImage().convertToFormat(QImage::Format_ARGB32)});
    }
    return pictures;
}

// The index of the drawing the icon shows; -1 when it shows none of them.
int PictureIndex(const QIcon& icon, const std::vector<std::pair<int, QImage>>& pictures)
{
    const QImage shown = IconImage(icon);
    for (const auto& [index, picture] : pictures)
        if (picture == shown)
            return index;
    return -1;
}

} // namespace FileMenuPicturesTestDetail

using namespace FileMenuPicturesTestDetail;

TEST(FileMenuPictures, EveryEntryShowsItsPicture)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const auto pictures = ListPictures();
    ASSERT_FALSE(pictures.empty());
    std::map<QString, int> languagePictures;
    for (const auto& [button, menuName] :
         {std::pair{u"BT_Filemenu"_s, u"FilePopup"_s}, std::pair{u"BT_Info"_s, u"InfoPopup"_s}}) {
        driver.Click(window, button);
        driver.Settle();
        auto* menu = window.findChild<QMenu*>(menuName);
        ASSERT_TRUE(menu && menu->isVisible()) << menuName.toStdString();
        const std::function<void(const QMenu&)> check = [&](const QMenu& shown) {
            for (QAction* action : shown.actions()) {
                // A unit system's entry shows its check mark instead.
                if (action->isSeparator() || action->isCheckable())
                    continue;
                const int index = PictureIndex(action->icon(), pictures);
                EXPECT_GE(index, 0) << action->objectName().toStdString() << " \""
                                    << action->text().toStdString() << "\" shows no picture of the program";
                if (action->objectName().startsWith(u"CmdFileLanguage"_s) && action->data().isValid())
                    languagePictures[action->text()] = index;
                if (action->menu())
                    check(*action->menu());
            }
        };
        check(*menu);
        menu->close();
        driver.Settle();
    }
    // Each language its own flag.
    std::set<int> flags;
    for (const auto& [language, index] : languagePictures)
        flags.insert(index);
    EXPECT_EQ(languagePictures.size(), 8u);
    EXPECT_EQ(flags.size(), languagePictures.size());
}
