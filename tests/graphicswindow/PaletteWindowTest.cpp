// The palette tool window offscreen, driven by clicks: its buttons, the kinds of entries, the
// palette menu, applying an entry and closing.
#include "SignPickerSteps.h"
#include "TW_SignRegistriesScope.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "graphicswindow/ui/palette/TRU_Palette.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TSignBox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace PaletteWindowTestDetail {

// The registry place shared by the fixture and the tests: "Active" holds the name of the active
// palette, "PalLeft" and "PalTop" the window's position.
const QString Key = u"ChildWindows\\GRFMAIN"_s;
const QString Section = u"UserPalOpt"_s;
// Five characters over the 15 that the window shows, so it appears as "Twenty characte..." while
// the registry and the palette keep all 20.
const QString LongName = u"Twenty characters ab"_s;

// The palettes of the test's system library folder: "A.PAL" with a name of 20
// characters and three colours, "B.PAL" named "Site" with one colour; the palette window over
// them, its messages recorded.
class PaletteWindow : public ::testing::Test
{
protected:
    // The order matters: the palette files and the "Active" value are written before
    // InitUserPalettes gets the folder, because the tests expect both palettes in the menu and
    // "Site" active from the start. The message callback is set before the window shows.
    void SetUp() override
    {
        WritePalette(u"A.PAL"_s, LongName, 3);
        WritePalette(u"B.PAL"_s, u"Site"_s, 1);
        ExtReg_WriteString(Key, Section, u"Active"_s, u"Site"_s);
        InitUserPalettes(FRegistries.Folder());
        // A copy of the shared options. Applying an entry writes PaletteApplyMode and
        // PaletteApplyIndex into the shared object, so without the restore in TearDown one test's
        // choice would reach the next.
        FOptions = GraphicEditorOptions();
        Window.reset(CreateBorlexForm<TRU_Palette>());
        Window->MsgFromPalette = [this](int32_t code, int32_t detail) {
            Messages.emplace_back(code, detail);
        };
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    void TearDown() override
    {
        Window.reset();
        GraphicEditorOptions() = FOptions;
    }
    void WritePalette(const QString& file, const QString& name, int colors)
    {
        auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
        palette->SetPaletteName(name);
        // Each colour gets its own value, a multiple of the first: 0x102030, 0x204060, 0x306090
        // for three colours, named "Colour 0" to "Colour 2".
        for (int i = 0; i < colors; ++i)
            palette->ColorPalette()->AddColor(u"Colour "_s + QString::number(i), 0x102030 * (i + 1));
        palette->SetPaletteFileName(FRegistries.Folder() + file);
        palette->SaveChanges();
    }
    // The palette menu opened with its button, the item clicked.
    void ChooseMenuItem(QAction* item)
    {
        // The item's rectangle is asked for only once the menu is exposed, since the click needs
        // the geometry of the menu as laid out. A failed ASSERT here leaves just this helper; the
        // calling test goes on, so it has to check the outcome itself.
        QTest::mouseClick(Window->MenuButton(), Qt::LeftButton);
        QMenu* menu = Window->PaletteMenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QRect rect = menu->actionGeometry(item);
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(menu, Qt::LeftButton, {}, rect.center());
    }
    QAction* MenuItem(const QString& caption) const
    {
        // Compares the whole text, file name included, as in "Site (B.PAL)"; the tick is not part
        // of the text. A caption that is not there gives nullptr.
        for (QAction* item : Window->PaletteMenu()->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }

    // Declared first and so destroyed last: the registries and the folder outlive the window and
    // the recorded messages.
    TW_SignRegistriesScope FRegistries;
    TGraphicEditorOptions FOptions;
    std::unique_ptr<TRU_Palette> Window;
    std::vector<std::pair<int32_t, int32_t>> Messages;
};

// Tries the answer every 20 ms until it succeeds or the tries are used up.
void AnswerWhenShown(const std::function<bool()>& tryAnswer, int tries)
{
    // Each failed try starts a new timer with one try less, so 100 tries wait about two seconds.
    // The timer also fires inside a modal dialog's own event loop, which is how a dialog that
    // blocks the test gets its answer. The function is copied, but whatever it captured by
    // reference must live until the last try.
    QTimer::singleShot(20, [tryAnswer, tries] {
        if (!tryAnswer() && tries > 1)
            AnswerWhenShown(tryAnswer, tries - 1);
    });
}

} // namespace PaletteWindowTestDetail

using namespace PaletteWindowTestDetail;

TEST_F(PaletteWindow, StartsWithTheFillsOfTheActivePaletteAndSaysWhatEachButtonDoes)
{
    EXPECT_EQ(Window->windowTitle(), LocalizedString(3255));
    EXPECT_TRUE(Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Window->size(), QSize(131, 269));
    EXPECT_EQ(Window->PaletteNameLabel()->text(), u"Site"_s);
    EXPECT_EQ(Window->AssignButton()->text(), LocalizedString(1554));
    EXPECT_TRUE(Window->AssignButton()->isDefault());
    // In the order of the kind buttons: hints[i] belongs to KindButton(i).
    const uint16_t hints[] = {1172, 1233, 1164, 3261, 2557};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Window->KindButton(i)->toolTip(), LocalizedString(hints[i]));
        EXPECT_FALSE(Window->KindButton(i)->icon().isNull());
        EXPECT_EQ(Window->KindButton(i)->isChecked(), i == 0);
    }
    std::vector<QAbstractButton*> buttons{Window->MenuButton(), Window->AssignButton()};
    for (int i = 0; i < 5; ++i)
        buttons.push_back(Window->KindButton(i));
    for (QAbstractButton* button : buttons) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(Window->SignBox()->SgnStyle(), sbsUsrFill);
    EXPECT_EQ(Window->SignBox()->ColCnt(), 2);
    EXPECT_EQ(Window->SignBox()->RowCnt(), 3);

    // One item per palette in the registry's order, the active one ticked, then the edit command.
    QStringList captions;
    // Turns the whole menu into one list, a separator as "-" and a ticked item with " *" after its
    // text, so a single comparison covers order, ticks and separator.
    for (QAction* item : Window->PaletteMenu()->actions())
        captions << (item->isSeparator() ? u"-"_s : item->text() + (item->isChecked() ? u" *"_s : QString()));
    EXPECT_EQ(captions,
              (QStringList{LongName + u" (A.PAL)"_s, u"Site (B.PAL) *"_s, u"-"_s, LocalizedString(3264)}));
    EXPECT_EQ(Window->ActiveMenuItem()->text(), u"Site (B.PAL)"_s);
}

TEST_F(PaletteWindow, EachKindButtonSetsItsStyleAndGrid)
{
    struct TCase
    {
        int Button;
        TSignStyle Style;
        int Columns;
        int Rows;
    };
    // Button 0 comes last because it is already checked when the window opens; clicked first, it
    // would pass without changing anything.
    const TCase cases[] = {
        {1, sbsUsrColor, 2, 3}, {2, sbsUsrLine, 1, 6}, {3, sbsUsrFont, 1, 4},
        {4, sbsUsrSymb, 2, 3},  {0, sbsUsrFill, 2, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        QTest::mouseClick(Window->KindButton(c.Button), Qt::LeftButton);
        EXPECT_TRUE(Window->KindButton(c.Button)->isChecked());
        EXPECT_EQ(Window->SignBox()->SgnStyle(), c.Style);
        EXPECT_EQ(Window->SignBox()->ColCnt(), c.Columns);
        EXPECT_EQ(Window->SignBox()->RowCnt(), c.Rows);
    }
}

TEST_F(PaletteWindow, ApplyingPassesTheChosenEntryToTheGraphicsWindow)
{
    QTest::mouseClick(Window->KindButton(1), Qt::LeftButton);
    ClickSignCell(*Window->SignBox(), 0);
    EXPECT_EQ(Window->SignBox()->SgnIndex(), 0);
    QTest::mouseClick(Window->AssignButton(), Qt::LeftButton);
    EXPECT_EQ(GraphicEditorOptions().PaletteApplyMode, int32_t(sbsUsrColor));
    EXPECT_EQ(GraphicEditorOptions().PaletteApplyIndex, 0);
    // Posted: the window hears of it after the click.
    EXPECT_TRUE(Messages.empty());
    QApplication::processEvents();
    EXPECT_EQ(Messages, (std::vector<std::pair<int32_t, int32_t>>{{22, 2}}));
    // Compares pointers: the selection has to be the palette's own colour entry, not an equal
    // copy.
    EXPECT_EQ(Window->SelectedPaletteEntry(), ActiveUserPalette()->ColorPalette()->ColorEntry(0));
}

TEST_F(PaletteWindow, SwitchingShowsTheCutNameStoresItAndStartsAtTheFirstEntry)
{
    QTest::mouseClick(Window->KindButton(1), Qt::LeftButton);
    // The same action is used after both switches, so switching has to move the tick between the
    // existing items; a rebuilt menu would leave this pointer dangling.
    QAction* longItem = MenuItem(LongName + u" (A.PAL)"_s);
    ASSERT_NE(longItem, nullptr);
    ChooseMenuItem(longItem);
    ASSERT_EQ(ActiveUserPalette()->PaletteName(), LongName);
    EXPECT_EQ(Window->PaletteNameLabel()->text(), u"Twenty characte..."_s);
    EXPECT_EQ(ExtReg_ReadString(Key, Section, u"Active"_s, QString()), LongName);
    EXPECT_TRUE(longItem->isChecked());
    EXPECT_FALSE(MenuItem(u"Site (B.PAL)"_s)->isChecked());
    EXPECT_EQ(Window->ActiveMenuItem(), longItem);

    // Its third colour chosen, then back to "Site": the selection starts at the first entry.
    ClickSignCell(*Window->SignBox(), 2);
    // Index 2 exists only in the palette with three colours. "Site" has one, so keeping the index
    // across the switch would point past its end; the kind of entries, however, stays on colours.
    EXPECT_EQ(Window->SignBox()->SgnIndex(), 2);
    ChooseMenuItem(MenuItem(u"Site (B.PAL)"_s));
    EXPECT_EQ(ActiveUserPalette()->PaletteName(), u"Site"_s);
    EXPECT_EQ(Window->SignBox()->SgnIndex(), 0);
    EXPECT_EQ(Window->SignBox()->SgnStyle(), sbsUsrColor);
    EXPECT_EQ(Window->PaletteNameLabel()->text(), u"Site"_s);
    EXPECT_FALSE(longItem->isChecked());
}

TEST_F(PaletteWindow, NamesAreCutAfterFifteenCharacters)
{
    // Both sides of the limit: 15 characters stay whole, 16 become the first 15 and three dots,
    // which makes the shown text longer than the name itself. An empty name stays empty.
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},
        {u"Fifteen letters"_s, u"Fifteen letters"_s},
        {u"Sixteen letters!"_s, u"Sixteen letters..."_s},
        {LongName, u"Twenty characte..."_s},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(TRU_Palette::CutPaletteName(name), shown) << name.toStdString();
}

TEST_F(PaletteWindow, ClosingStoresThePositionEvenWhenNeverMoved)
{
    // The stored -5 differs from the default -1 of the reads below, so a close that wrote nothing
    // would show up as -5 and a missing value as -1.
    ExtReg_WriteInteger(Key, Section, u"PalLeft"_s, -5);
    ExtReg_WriteInteger(Key, Section, u"PalTop"_s, -5);
    const QPoint position = Window->pos();
    Window->close();
    EXPECT_EQ(ExtReg_ReadInteger(Key, Section, u"PalLeft"_s, -1), position.x());
    EXPECT_EQ(ExtReg_ReadInteger(Key, Section, u"PalTop"_s, -1), position.y());
    // The window may be gone by the time its message arrives.
    Window.reset();
    QApplication::processEvents();
    // The message still arrives because the callback and the list it fills belong to the fixture
    // and not to the destroyed window.
    EXPECT_EQ(Messages, (std::vector<std::pair<int32_t, int32_t>>{{22, 1}}));
}

TEST_F(PaletteWindow, EditingThePaletteStartsAtTheChosenEntryAndSavesItsFile)
{
    QTest::mouseClick(Window->KindButton(1), Qt::LeftButton);
    const QString file = ActiveUserPalette()->PaletteFileName();
    // With the file gone, finding it again at the end proves that OK wrote it.
    ASSERT_TRUE(QFile::remove(file));
    TW_Borlex* entry = Window->SelectedPaletteEntry();
    ASSERT_NE(entry, nullptr);
    QString caption;
    TW_Borlex* edited = nullptr;
    // The property dialog is answered once it shows, after the menu has closed.
    AnswerWhenShown(
        [&] {
            // With no modal widget, or one of another type, the cast gives null and the next try
            // looks again.
            auto* dialog = dynamic_cast<TDlg_TWProp*>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            caption = dialog->windowTitle();
            // Title and item are read before the click on OK, as the dialog may not outlive it.
            edited = dialog->DoSelectItem;
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return true;
        },
        100);
    // The answer is set up before this call, because the dialog runs inside the click and has to
    // be closed before the checks below are reached.
    ChooseMenuItem(Window->EditMenuItem());
    EXPECT_EQ(caption, u"Site"_s);
    EXPECT_EQ(edited, entry);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(Window->PaletteNameLabel()->text(), u"Site"_s);
    EXPECT_EQ(Window->ActiveMenuItem()->text(), u"Site (B.PAL)"_s);
}
