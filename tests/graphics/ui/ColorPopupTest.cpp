// The colour menu: the palette's colours in order, each under its name with its square, then
// "User-defined..." opening the colour dialog at the current colour; a cancelled dialog changes
// nothing and an empty palette leaves only the dialog.
#include "SignPickerSteps.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/graphics/IBorlexSignCells.h"
#include "gui/TBorlexColorPopup.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace ColorPopupTestDetail {

// A drawing model that knows no colours.
class TNoColours : public IBorlexSignCells
{
};

struct TChosen
{
    std::vector<uint32_t> Colours;
    void Attach(TBorlexColorPopup& popup)
    {
        popup.OnColorChange = [this](TBorlexColorPopup*, uint32_t color) { Colours.push_back(color); };
    }
};

TEST(ColorPopup, TheItemsAreThePalettesColoursThenTheDialog)
{
    const TW_SignRegistriesScope registries;
    const IBorlexSignCells& cells = IBorlexSignCells::Current();
    const QStringList names = cells.EntryNames(sbsColor, TSignCellTables{});
    ASSERT_GT(names.size(), 2);
    TBorlexColorPopup popup;
    const QList<QAction*> items = popup.actions();
    ASSERT_EQ(items.size(), names.size() + 1);
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(items[i]->objectName(), u"PMC"_s + QString::number(i));
        EXPECT_EQ(items[i]->text(), names[i].trimmed());
        EXPECT_EQ(items[i]->data().value<uint32_t>(), cells.ColorAt(sbsColor, QString(), i));
        // The square shows the colour.
        const QImage square = items[i]->icon().pixmap(18, 14).toImage();
        const uint32_t color = cells.ColorAt(sbsColor, QString(), i);
        EXPECT_EQ(square.pixelColor(9, 7), QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)))
            << i;
    }
    EXPECT_EQ(items.last()->objectName(), u"PMCust"_s);
    EXPECT_EQ(items.last()->text(), u"User-defined..."_s);

    TChosen chosen;
    chosen.Attach(popup);
    items[1]->trigger();
    EXPECT_EQ(popup.Color(), cells.ColorAt(sbsColor, QString(), 1));
    // The dialog: confirmed it gives its colour, cancelled nothing.
    {
        const TColorDialogAnswer answer(TColorDialogAnswer::Choose(0x123456));
        items.last()->trigger();
    }
    EXPECT_EQ(popup.Color(), 0x123456u);
    {
        int shown = 0;
        const TColorDialogAnswer answer(TColorDialogAnswer::Cancel(&shown));
        items.last()->trigger();
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(popup.Color(), 0x123456u);
    EXPECT_EQ(chosen.Colours, (std::vector<uint32_t>{cells.ColorAt(sbsColor, QString(), 1), 0x123456u}));
}

TEST(ColorPopup, AnEmptyPaletteOffersOnlyTheDialog)
{
    TNoColours none;
    IBorlexSignCells* previous = IBorlexSignCells::Install(&none);
    TBorlexColorPopup popup;
    IBorlexSignCells::Install(previous);
    ASSERT_EQ(popup.actions().size(), 1);
    EXPECT_EQ(popup.actions()[0]->objectName(), u"PMCust"_s);
    EXPECT_EQ(popup.actions()[0]->text(), u"User-defined..."_s);
}

} // namespace ColorPopupTestDetail
