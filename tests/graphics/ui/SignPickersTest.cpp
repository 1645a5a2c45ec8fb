// The sign box and the GDI combo box: rows, index rules, names, the custom colour with the colour
// dialog, fonts and character sets, and the cell painter's pictures of every source.
#include "SignPickerSteps.h"
#include "TW_ImageCheck.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_LinePalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolPalette.h"
#include "graphics/elements/text/TW_FontPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TSgnDrawGrid.h"
#include "gui/TSignBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignPickersTestDetail {

// A sign library of count circle signs "Sign 1" ... numbered 1 ..., kept under the name.
void AddSignLibrary(const QString& name, int count)
{
    // The registry takes the library over with the move, so the local pointer is empty afterwards.
    // A second call with the same name puts a library of the new size in its place: the row test
    // goes from 14 signs to 10, 1 and 20 under one name.
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    QStringList lines;
    // The loop starts at 1, so names and numbers run one ahead of the indexes the box works with:
    // the sign at index 13 is number 14, "Sign 14". A sign takes two lines of text, its header and
    // its one circle.
    for (int i = 1; i <= count; ++i)
        lines << u"[Sign %1#%1][TYP1A][0000FF]"_s.arg(i) << u"FullCircle=0,0,2"_s;
    // The reader takes its position by reference, so it needs a variable and not a literal. It
    // starts at the first header.
    int32_t line = 0;
    library->CreateFromASCII(lines, line);
    SignRegistry()->RefreshSignLib(name, std::move(library));
}

// A box of 3 columns and 4 rows for the signs of the library.
struct TBoxOn
{
    // The change callback holds the address of this object, so a TBoxOn must stay where it was
    // built and not be copied or moved. Changes is counted per box, which lets a test compare it
    // with exact numbers.
    explicit TBoxOn(const QString& table)
    {
        Box.resize(180, 200);
        Box.SetColRowCnt(3, 4);
        Box.SetSignTable(table);
        Box.SetSgnStyle(sbsVector);
        Box.OnSgnChange = [this] { ++Changes; };
        Box.show();
        // A widget gets the keyboard focus only inside the active window. Without this the key
        // presses sent after setFocus could miss the grid.
        QApplication::setActiveWindow(&Box);
    }
    TSignBox Box;
    int Changes = 0;
};

// The expected rows are the larger of (signs - 1) / 3 + 1 and 5, where 5 is the 4 visible rows and
// one more. 14 signs give 13 / 3 + 1 = 5, 10 give 4 and 1 gives 1, both raised to 5, and 20 give
// 19 / 3 + 1 = 7.
TEST(SignBox, TheGridHasRowsForEverySignAndOneMoreThanItShows)
{
    const TW_SignRegistriesScope scope;
    const struct
    {
        int Signs;
        int Rows;
    } cases[] = {{14, 5}, {10, 5}, {1, 5}, {20, 7}};
    for (const auto& c : cases) {
        AddSignLibrary(u"MINE"_s, c.Signs);
        TBoxOn on(u"MINE"_s);
        EXPECT_EQ(on.Box.Grid()->rowCount(), c.Rows) << c.Signs << " signs";
        EXPECT_EQ(on.Box.Grid()->columnCount(), 3);
        EXPECT_EQ(on.Box.NameCombo()->count(), c.Signs);
    }
}

TEST(SignBox, AnIndexOutsideTheSignsSelectsTheFirst)
{
    const TW_SignRegistriesScope scope;
    AddSignLibrary(u"MINE"_s, 14);
    TBoxOn on(u"MINE"_s);
    // 13 is the last valid index of 14 signs. In 3 columns it lies in row 13 / 3 = 4, column 13 %
    // 3 = 1.
    on.Box.SetSgnIndex(13);
    EXPECT_EQ(on.Box.SgnIndex(), 13);
    EXPECT_EQ(on.Box.Grid()->currentRow(), 4);
    EXPECT_EQ(on.Box.Grid()->currentColumn(), 1);
    EXPECT_EQ(on.Box.NameCombo()->currentText(), u"Sign 14"_s);
    // 14 equals the number of signs and is the first index out of range. It falls back to 0 and is
    // not clamped to 13.
    on.Box.SetSgnIndex(14);
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    // The box stands on 0 already, so it is moved to 7 first. Otherwise a -1 that was simply
    // ignored would pass as well.
    on.Box.SetSgnIndex(7);
    on.Box.SetSgnIndex(-1);
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    EXPECT_EQ(on.Changes, 0) << "set by the program, not chosen";
    // Without the library no index holds.
    on.Box.SetSignTable(u"NOTLOADED"_s);
    on.Box.SetSgnIndex(3);
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    // With no signs at all the grid still keeps its minimum of 5 rows.
    EXPECT_EQ(on.Box.Grid()->rowCount(), 5);
}

TEST(SignBox, AClickOnACellChoosesItsSignAndCellsPastTheSignsAreRefused)
{
    const TW_SignRegistriesScope scope;
    AddSignLibrary(u"MINE"_s, 14);
    TBoxOn on(u"MINE"_s);
    // Index 5 is row 1, column 2, the cell that must still be current after the refused click
    // below.
    ClickSignCell(on.Box, 5);
    EXPECT_EQ(on.Box.SgnIndex(), 5);
    EXPECT_EQ(on.Changes, 1);
    EXPECT_EQ(on.Box.NameCombo()->currentText(), u"Sign 6"_s);
    // 5 rows of 3 make 15 cells for 14 signs, so cell 14 exists in the grid but has no sign. The
    // click must leave the index, the change count and the current cell as they were.
    ClickSignCell(on.Box, 14);
    EXPECT_EQ(on.Box.SgnIndex(), 5);
    EXPECT_EQ(on.Changes, 1);
    EXPECT_EQ(on.Box.Grid()->currentRow(), 1);
    EXPECT_EQ(on.Box.Grid()->currentColumn(), 2);
    // Keys move through the signs as clicks do.
    on.Box.Grid()->setFocus();
    // One row down adds the number of columns: 5 + 3 = 8.
    QTest::keyClick(on.Box.Grid(), Qt::Key_Down);
    EXPECT_EQ(on.Box.SgnIndex(), 8);
    EXPECT_EQ(on.Changes, 2);
    int doubleClicks = 0;
    on.Box.OnSgnDblClick = [&doubleClicks] { ++doubleClicks; };
    // Mouse events are sent to the viewport, because that is the widget of a scroll area that
    // receives them and whose coordinates its cells use. The key above went to the grid itself.
    const QPoint cell = on.Box.Grid()->CellRect(8).center();
    QTest::mouseClick(on.Box.Grid()->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(on.Box.Grid()->viewport(), Qt::LeftButton, {}, cell);
    // The plain clicks that come with a double click must not reach this callback, so it runs once
    // for the whole sequence.
    EXPECT_EQ(doubleClicks, 1);
}

TEST(SignBox, ANameChoosesItsSignAndANameNotInTheLibraryTheFirst)
{
    const TW_SignRegistriesScope scope;
    AddSignLibrary(u"MINE"_s, 14);
    TBoxOn on(u"MINE"_s);
    QComboBox* names = on.Box.NameCombo();
    // Sorted by name: "Sign 1", "Sign 10" ...
    EXPECT_EQ(names->itemText(1), u"Sign 10"_s);
    PickComboItem(*names, names->findText(u"Sign 12"_s));
    // "Sign 12" has index 11 in the library, which is row 11 / 3 = 3 of the grid.
    EXPECT_EQ(on.Box.SgnIndex(), 11);
    EXPECT_EQ(on.Changes, 1);
    EXPECT_EQ(on.Box.Grid()->currentRow(), 3);
    // The name is put into the combo behind the box's back, so it has an item but no sign. Picking
    // it is still a choice by the user: the index goes to 0 and the change is counted.
    names->addItem(u"Gravel"_s);
    PickComboItem(*names, names->findText(u"Gravel"_s));
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    EXPECT_EQ(on.Changes, 2);
    EXPECT_EQ(on.Box.Grid()->currentRow(), 0);
}

TEST(SignBox, ANewStyleOrTableStartsAtTheFirstEntry)
{
    const TW_SignRegistriesScope scope;
    AddSignLibrary(u"MINE"_s, 14);
    TBoxOn on(u"MINE"_s);
    on.Box.SetSgnIndex(6);
    on.Box.SetSgnStyle(sbsBitMap);
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    // 20 plain fills in 3 columns.
    EXPECT_EQ(on.Box.Grid()->rowCount(), 7);
    // 19 is the last of the 20 fills, so it holds. It also gives the change to lines below an
    // index to lose.
    on.Box.SetSgnIndex(19);
    EXPECT_EQ(on.Box.SgnIndex(), 19);
    on.Box.SetSgnStyle(sbsLine);
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    on.Box.SetSgnStyle(sbsVector);
    on.Box.SetSgnIndex(4);
    // The table is the one already set. Setting it again still goes back to the first entry, so a
    // caller that wants to keep the index has to set it after the table.
    on.Box.SetSignTable(u"MINE"_s);
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    EXPECT_EQ(on.Changes, 0);
    // Without names the caption shows.
    on.Box.SetShowNames(false);
    // NameCombo() gives null while the names are off, so it has to be asked for again after
    // SetShowNames(true). The new combo is filled with the 14 names at once.
    EXPECT_EQ(on.Box.NameCombo(), nullptr);
    on.Box.SetLabCaption(u"Signs"_s);
    EXPECT_TRUE(on.Box.Label()->isVisible());
    on.Box.SetShowNames(true);
    ASSERT_NE(on.Box.NameCombo(), nullptr);
    EXPECT_EQ(on.Box.NameCombo()->count(), 14);
}

// The active user palette with one entry of every kind (defined below).
void FillUserPalette();

TEST(SignBox, EverySourceGivesItsEntriesAndNamesAndAMissingSourceNone)
{
    const TW_SignRegistriesScope scope;
    // The palette is filled after the registries scope is set up and before the first box is made,
    // since the boxes below read their entries from it.
    FillUserPalette();
    const TSignCellTables tables{u"BRLXDEF"_s, u"BRLXDEF"_s, u"BRLXDEF"_s};
    const IBorlexSignCells& cells = IBorlexSignCells::Current();
    const struct
    {
        TSignStyle Style;
        // Null marks a source whose names are not picked here; just its counts and its last index
        // are checked.
        const char16_t* Name;
    } cases[] = {{sbsSymbol, nullptr},        {sbsColor, nullptr},    {sbsUsrFill, u"Clay fill"},
                 {sbsUsrLine, u"Red dashes"}, {sbsUsrFont, u"Title"}, {sbsUsrSymb, u"Mark"},
                 {sbsUsrColor, u"Ochre"}};
    for (const auto& c : cases) {
        TBoxOn on(u"BRLXDEF"_s);
        on.Box.SetSymbTable(u"BRLXDEF"_s);
        on.Box.SetColrTable(u"BRLXDEF"_s);
        on.Box.SetSgnStyle(c.Style);
        // The expected count comes from the cell source itself, so the test does not depend on how
        // many symbols or colours the library has. It must be above 0, or the checks below would
        // say nothing.
        const int32_t count = cells.EntryCount(c.Style, tables);
        ASSERT_GT(count, 0) << int(c.Style);
        EXPECT_EQ(on.Box.NameCombo()->count(), count) << int(c.Style);
        EXPECT_EQ(on.Box.Grid()->rowCount(), std::max((count - 1) / 3 + 1, 5)) << int(c.Style);
        if (c.Name) {
            PickComboItem(*on.Box.NameCombo(), on.Box.NameCombo()->findText(QString::fromUtf16(c.Name)));
            // The index the box reaches by name must be the one the cell source gives for the same
            // name. Both sides go through the name, so the sort order of the combo does not
            // matter.
            EXPECT_EQ(on.Box.SgnIndex(), cells.EntryIndexByName(c.Style, tables, QString::fromUtf16(c.Name)));
            EXPECT_GT(on.Box.SgnIndex(), 0) << "after the palette's default entry";
            EXPECT_EQ(on.Changes, 1);
        }
        // The last entry must hold as an index. If the box judged the range by another source, it
        // would fall back to 0 here.
        on.Box.SetSgnIndex(count - 1);
        EXPECT_EQ(on.Box.SgnIndex(), count - 1) << int(c.Style);
    }
    // The symbols of a library that is not loaded: none, and no cell may be chosen.
    TBoxOn on(u"BRLXDEF"_s);
    on.Box.SetSymbTable(u"NOTLOADED"_s);
    on.Box.SetSgnStyle(sbsSymbol);
    EXPECT_EQ(on.Box.NameCombo()->count(), 0);
    ClickSignCell(on.Box, 1);
    EXPECT_EQ(on.Box.SgnIndex(), 0);
    EXPECT_EQ(on.Changes, 0);
}

TEST(GDIComboBox, ACustomColourNotInTheTableShowsOnTheCustomItem)
{
    const TW_SignRegistriesScope scope;
    TBorlexGDIComboBox combo;
    combo.SetColTab(u"BRLXDEF"_s);
    combo.SetGDIStyle(sbsColor);
    const int32_t colours = SignRegistry()->GetColorCount(u"BRLXDEF"_s);
    ASSERT_GT(colours, 2);
    // The custom item takes position 0, so table entry i is item i + 1 and the combo has one item
    // more than the table has colours.
    EXPECT_EQ(combo.count(), colours + 1);
    const uint32_t second = SignRegistry()->GetColorByIndex(u"BRLXDEF"_s, 1);
    combo.SetGDIColor(second);
    // The position is looked up by colour and not written as 2, because a table may hold the same
    // colour at an earlier index.
    EXPECT_EQ(combo.currentIndex(), int(SignRegistry()->GetColorIndexByColor(u"BRLXDEF"_s, second)) + 1);
    EXPECT_EQ(combo.GDIColor(), second);
    // A colour the table lacks goes to the custom item. The entry index is then -1, while GDIColor
    // still returns the exact value.
    combo.SetGDIColor(0x123457u);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GDIIndex(), -1);
    EXPECT_EQ(combo.GDIColor(), 0x123457u);
    // The number of colours is one past the last entry, so the index falls back to entry 0. That
    // is the first table colour and not the custom item.
    combo.SetGDIIndex(colours);
    EXPECT_EQ(combo.GDIIndex(), 0);
    // Without the custom item entry i is item i.
    combo.SetCustomColorStyle(false);
    EXPECT_EQ(combo.count(), colours);
    combo.SetGDIIndex(2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.GDIColor(), SignRegistry()->GetColorByIndex(u"BRLXDEF"_s, 2));
    combo.SetGDIColor(0x123457u);
    // With the custom item gone, an unknown colour has no place to show, and the combo is left
    // without a selection.
    EXPECT_EQ(combo.currentIndex(), -1);
    // The plain fills and line types.
    combo.SetGDIStyle(sbsBitMap);
    EXPECT_EQ(combo.count(), 20);
    // 25 is past the 20 fills and falls back to the first, as with the colours.
    combo.SetGDIIndex(25);
    EXPECT_EQ(combo.GDIIndex(), 0);
    combo.SetGDIStyle(sbsLine);
    EXPECT_EQ(combo.count(), 6);
    combo.SetGDIStyle(sbsSymbol);
    EXPECT_EQ(combo.count(), 0);
}

TEST(GDIComboBox, TheCustomItemOpensTheColourDialogAndCancelPassesNothingOn)
{
    const TW_SignRegistriesScope scope;
    TBorlexGDIComboBox combo;
    combo.SetColTab(u"BRLXDEF"_s);
    combo.SetGDIStyle(sbsColor);
    combo.SetGDIIndex(2);
    int changes = 0;
    combo.OnChange = [&changes] { ++changes; };
    combo.show();
    QApplication::setActiveWindow(&combo);
    // It starts at 1, which is not the expected 0, so the check below also proves that the dialog
    // was really opened.
    uint32_t offered = 1;
    {
        // The answer object lives in its own block, so that it is gone before the next one with
        // another reply is made.
        const TColorDialogAnswer cancel([&offered](QColorDialog& dialog) {
            offered = QColorToBorlexColor(dialog.currentColor());
            return int(QDialog::Rejected);
        });
        PickComboItem(combo, 0);
    }
    EXPECT_EQ(offered, 0u) << "the dialog starts at the custom colour";
    EXPECT_EQ(changes, 0);
    // Picking the custom item had already moved the combo to item 0. A cancel has to bring back
    // entry 2 and leave the custom colour at 0.
    EXPECT_EQ(combo.GDIIndex(), 2);
    EXPECT_EQ(combo.CustomColor(), 0u);
    {
        const TColorDialogAnswer choose([](QColorDialog& dialog) {
            dialog.setCurrentColor(QColor(10, 20, 30));
            return int(QDialog::Accepted);
        });
        PickComboItem(combo, 0);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo.GDIIndex(), -1);
    // Colours are kept as 0x00BBGGRR: blue 30 is 0x1E, green 20 is 0x14 and red 10 is 0x0A, which
    // gives 0x1E140A.
    EXPECT_EQ(combo.GDIColor(), 0x1E140Au);
    // Enter on the custom item opens the dialog again.
    {
        const TColorDialogAnswer choose([](QColorDialog& dialog) {
            dialog.setCurrentColor(QColor(1, 2, 3));
            return int(QDialog::Accepted);
        });
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Return);
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo.GDIColor(), 0x030201u);
    // A table entry is passed on without the dialog.
    PickComboItem(combo, 3);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(combo.GDIIndex(), 2);
}

TEST(GDIComboBox, TheCustomColoursOfTheDialogSurviveARestart)
{
    const QString previous = ExtReg_RegistryFileName();
    QTemporaryDir folder;
    // The settings go to a file in a temporary folder for the length of the test, so the user's
    // own are not touched. The old name is put back at the end, before the folder is removed.
    ExtReg_SetRegistryFileName(folder.filePath(u"registry.ini"_s));
    GraphicEditorOptions() = TGraphicEditorOptions();
    GraphicEditorOptions().ColorDialogColors[3] = 0x00FF00u;
    uint32_t color = 0x0000FFu;
    {
        const TColorDialogAnswer choose([](QColorDialog& dialog) {
            // The stored colours must reach the dialog before it opens. Slot 3 of the options is
            // slot 3 of the dialog.
            EXPECT_EQ(QColorDialog::customColor(3), QColor(0, 255, 0));
            QColorDialog::setCustomColor(15, QColor(0x12, 0x34, 0x56));
            dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(ChooseColorDlg(nullptr, color));
    }
    // The colour goes in and out through the same argument. QColor(0x12, 0x34, 0x56) comes back
    // with its bytes reversed, as 0x563412.
    EXPECT_EQ(color, 0x563412u);
    {
        // Cancelled: nothing of the dialog is kept.
        const TColorDialogAnswer cancel([](QColorDialog&) {
            // Qt keeps the custom colours for the whole program, so this change outlives the
            // dialog. The options must not pick it up, which the check of slot 0 below proves.
            QColorDialog::setCustomColor(0, QColor(1, 1, 1));
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(ChooseColorDlg(nullptr, color));
    }
    EXPECT_EQ(color, 0x563412u);
    // The next start reads them back.
    GraphicEditorOptions() = TGraphicEditorOptions();
    ReadGraphicEditorOptions();
    EXPECT_EQ(GraphicEditorOptions().ColorDialogColors[3], 0x00FF00u);
    EXPECT_EQ(GraphicEditorOptions().ColorDialogColors[15], 0x563412u);
    EXPECT_EQ(GraphicEditorOptions().ColorDialogColors[0], 0u);
    // The file holds a colour as decimal text under C and its slot number: 0x563412 is 5649426.
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\GRFMAIN"_s, u"ColorDialogColors"_s, u"C15"_s, QString()),
              u"5649426"_s);
    GraphicEditorOptions() = TGraphicEditorOptions();
    ExtReg_SetRegistryFileName(previous);
}

TEST(GDIComboBox, FontsAndCharacterSets)
{
    TBorlexGDIComboBox combo;
    combo.SetGDIStyle(sbsFont);
    EXPECT_GE(combo.findText(u"Liberation Sans"_s), 0);
    // The font is found whatever the case of the name, and the combo returns the spelling of its
    // own list.
    combo.SetGDIFontName(u"liberation sans"_s);
    EXPECT_EQ(combo.GDIFontName(), u"Liberation Sans"_s);
    combo.SetGDIIndex(0);
    EXPECT_EQ(combo.GDIFontName(), u"Liberation Sans"_s) << "fonts ignore the index";

    combo.SetGDIStyle(sbsCharSet);
    combo.SetCharSetFontName(u"Liberation Sans"_s);
    EXPECT_GE(combo.findText(u"Western"_s), 0);
    EXPECT_GE(combo.findText(u"Cyrillic"_s), 0);
    for (int i = 1; i < combo.count(); ++i)
        EXPECT_LT(combo.itemText(i - 1).compare(combo.itemText(i), Qt::CaseInsensitive), 0);
    combo.SetCharSet(204);
    EXPECT_EQ(combo.currentText(), u"Cyrillic"_s);
    EXPECT_EQ(combo.CharSet(), 204);

    // The source is static and serves all combos, so the one it replaces is kept and put back at
    // the end. Otherwise later tests would get these made-up sets.
    const auto previous = TBorlexGDIComboBox::SetCharSetSource([](const QString& fontName) {
        QList<QPair<int32_t, QString>> sets;
        if (fontName == u"Mac Only"_s)
            sets.append({77, u"Mac"_s});
        else
            sets.append({{0, u"Western"_s}, {161, u"Greek"_s}, {0, u"Western"_s}, {77, u"Mac"_s}});
        return sets;
    });
    combo.SetCharSetFontName(u"Mac Only"_s);
    EXPECT_EQ(combo.count(), 0);
    // With no set left to choose, the combo reports 1 and not the 204 chosen before.
    EXPECT_EQ(combo.CharSet(), 1);
    combo.SetCharSetFontName(u"Other"_s);
    // Of the four pairs the second Western and the Mac set 77 drop out. Greek comes first although
    // the source names Western first, because the list is sorted.
    EXPECT_EQ(combo.count(), 2) << "each set once, no Mac set";
    EXPECT_EQ(combo.itemText(0), u"Greek"_s);
    TBorlexGDIComboBox::SetCharSetSource(previous);
}

// The active user palette with one entry of every kind.
void FillUserPalette()
{
    TWClass_UserPalette* palette = ActiveUserPalette();
    // A fatal assertion returns from this function alone, and it needs a function that returns
    // void.
    ASSERT_NE(palette, nullptr);
    TWClass_GraphicSign* fill = palette->SignPalette()->AddSign(u"Clay fill"_s)->GraphicSign();
    // A vector sign is stored by its number in the library and not by its position, so index 3 is
    // translated first.
    fill->SetVectorSign(u"BRLXDEF"_s, uint16_t(SignRegistry()->GetSignNumberByIndex(u"BRLXDEF"_s, 3)),
                        0xFF0000u, 0xC0FFFFu, 0);
    // Hatch keeps the settings AddSign gave it, so the palette also has a fill that nobody has
    // edited.
    TWClass_GraphicSign* brush = palette->SignPalette()->AddSign(u"Hatch"_s)->GraphicSign();
    (void)brush;
    TWClass_Line* line = palette->LinePalette()->AddLine(u"Red dashes"_s)->Line();
    line->SetStyle(2);
    line->SetColor(0x0000FF);
    line->SetWidth(2);
    TWClass_Font* font = palette->FontPalette()->AddFont(u"Title"_s)->Font();
    font->SetFontName(u"Liberation Sans"_s);
    font->SetFontColor(0x008000);
    font->SetFontStyle(TWClass_Font::fsBold);
    TWClass_GraphicSymbol* symbol = palette->SymbolPalette()->AddSymbol(u"Mark"_s)->Symbol();
    symbol->SymbolDefs()->SetSymbTab(u"BRLXDEF"_s);
    symbol->SymbolDefs()->SetIndex(1);
    // Read as 0x00BBGGRR this is red 0xC0, green 0x80 and blue 0x20.
    palette->ColorPalette()->AddColor(u"Ochre"_s, 0x2080C0);
}

TEST(CellPainter, EverySourceDrawsItsEntries)
{
    const TW_SignRegistriesScope scope;
    FillUserPalette();
    constexpr int CellW = 64;
    constexpr int CellH = 40;
    constexpr int Columns = 6;
    const struct
    {
        TSignStyle Style;
        bool OwnColors;
        // A row draws six entries in sequence from First, so the two bitmap rows cover 0 to 5 and
        // 6 to 11. The last row runs from -3 to 2 and crosses from invalid to valid indexes.
        int First;
    } rows[] = {{sbsBitMap, false, 0},      {sbsBitMap, false, 6},  {sbsVector, true, 0},
                {sbsVector, false, 0},      {sbsSymbol, false, 0},  {sbsColor, false, 0},
                {sbsUniqueColor, false, 0}, {sbsLine, false, 0},    {sbsUsrFill, false, 0},
                {sbsUsrLine, false, 0},     {sbsUsrFont, false, 0}, {sbsUsrSymb, false, 0},
                {sbsUsrColor, false, 0},    {sbsVector, true, -3}};
    QImage image(CellW * Columns, CellH * int(std::size(rows)), QImage::Format_RGB32);
    // Grey is neither the white of an empty cell nor left over from memory. The 2 pixels between
    // the cells keep it, so a painter that draws outside its rectangle shows up in the picture.
    image.fill(Qt::gray);
    {
        // The painter ends with this block, before the image is compared and its pixels are read.
        QPainter painter(&image);
        QFont font(u"Liberation Sans"_s);
        // A size in pixels keeps the text the same whatever the resolution of the screen, which
        // the comparison with a stored picture needs.
        font.setPixelSize(11);
        painter.setFont(font);
        for (int row = 0; row < int(std::size(rows)); ++row)
            for (int column = 0; column < Columns; ++column)
                UserPaletteRegistry()->DrawCell(
                    painter, rows[row].Style, QRect(column * CellW, row * CellH, CellW - 2, CellH - 2),
                    rows[row].OwnColors, rows[row].First + column, u"BRLXDEF"_s, u"BRLXDEF"_s, u"BRLXDEF"_s);
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"sign_picker_cells"_s));
    // A negative index leaves the cell white; an index past the source too.
    for (const QPoint& p : {QPoint(20, 13 * CellH + 15), QPoint(CellW + 20, 13 * CellH + 15),
                            QPoint(2 * CellW + 20, 8 * CellH + 15)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST(CellPainter, WithoutTheDrawingModelEveryCellIsWhite)
{
    QImage image(40, 30, QImage::Format_RGB32);
    // Black at the start, so a white pixel proves that the cell was painted and not just skipped.
    image.fill(Qt::black);
    QPainter painter(&image);
    IBorlexSignCells::Current().DrawCell(painter, sbsVector, QRect(0, 0, 40, 30), true, 2, TSignCellTables{});
    // The painter is still in scope, so it is ended by hand before the image is read.
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::white));
    // Even the plain fills count none here, while a box made under the registries scope has 20 of
    // them.
    EXPECT_EQ(IBorlexSignCells::Current().EntryCount(sbsBitMap, TSignCellTables{}), 0);
}

} // namespace SignPickersTestDetail
