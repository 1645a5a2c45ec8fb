/*
 * Builds a menu with one item per palette colour and a last item for a free choice, and reports
 * what the user picks. Each palette item carries its colour as data, so a pick needs no second
 * look at the palette. Picks and calls from code both go through SetColor, which repaints the
 * square of the last item, but only a pick fires the callback.
 */
#include "gui/TBorlexColorPopup.h"

#include "foundation/graphics/IBorlexSignCells.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_ColorDialog.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace TBorlexColorPopupDetail {

constexpr uint16_t TextUserDefined = 1219;
// The square of an item: 18 pixels wide, the item's height less two above and below.
constexpr int SquareWidth = 18;
constexpr int SquareHeight = 14;

QIcon ColourSquare(uint32_t color)
{
    QPixmap square(SquareWidth, SquareHeight);
    square.fill(BorlexColorToQColor(color));
    QPainter painter(&square);
    painter.setPen(Qt::black);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the given width and height,
    // so one is taken off to keep the right and bottom edges inside the pixmap.
    painter.drawRect(0, 0, SquareWidth - 1, SquareHeight - 1);
    return QIcon(square);
}

} // namespace TBorlexColorPopupDetail

TBorlexColorPopup::TBorlexColorPopup(QWidget* parent) : TBorlexPopupMenu(parent)
{
    connect(this, &QMenu::triggered, this, [this](QAction* item) { Chosen(item); });
    Rebuild();
}

void TBorlexColorPopup::Rebuild()
{
    using namespace TBorlexColorPopupDetail;
    // Clearing deletes the actions the menu owns, the one behind FCustom included, so FCustom has
    // to be assigned again before anything uses it.
    clear();
    const IBorlexSignCells& cells = IBorlexSignCells::Current();
    const QStringList names = cells.EntryNames(sbsColor, TSignCellTables{});
    for (int i = 0; i < names.size(); ++i) {
        const uint32_t color = cells.ColorAt(sbsColor, QString(), i);
        QAction* item = addAction(ColourSquare(color), names[i].trimmed());
        item->setObjectName(u"PMC"_s + QString::number(i));
        item->setData(QVariant::fromValue(color));
    }
    FCustom = addAction(LocalizedString(TextUserDefined) + u"..."_s);
    FCustom->setObjectName(u"PMCust"_s);
    FCustom->setData(QVariant::fromValue(CustomTag));
    ShowCustomSquare();
}

void TBorlexColorPopup::SetColor(uint32_t color)
{
    FColor = color;
    ShowCustomSquare();
}

void TBorlexColorPopup::ShowCustomSquare()
{
    if (FCustom)
        FCustom->setIcon(TBorlexColorPopupDetail::ColourSquare(FColor));
}

void TBorlexColorPopup::Chosen(QAction* item)
{
    if (!item)
        return;
    if (item == FCustom) {
        // The dialog works on a copy, so cancelling leaves FColor as it was.
        uint32_t color = FColor;
        if (!ChooseColorDlg(parentWidget(), color))
            return;
        SetColor(color);
    } else {
        SetColor(item->data().value<uint32_t>());
    }
    if (OnColorChange)
        OnColorChange(this, FColor);
}
