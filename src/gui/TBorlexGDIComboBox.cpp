/*
 * Fills a combo box, according to its style, with font families, character sets or numbered rows
 * for the entries of a sign table, and paints the rows itself. Populate rebuilds the list when
 * style, table, custom entry or character set font changes; the item views, through the delegate,
 * and paintEvent, for the closed box, both draw through PaintItem. User choices arrive through the
 * activated signal and end in OnChange, whereas the setters block signals while they move the
 * selection. FLastIndex follows each accepted selection so that a cancelled colour dialog can go
 * back to it. Since a rebuild discards the selection, set style and table first, then index,
 * colour, font or character set.
 */
#include "gui/TBorlexGDIComboBox.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TSignCellDelegate.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace TBorlexGDIComboBoxDetail {

// Populate skips this set whichever source supplied it, so SetCharSet(77) finds no item and leaves
// the box without a selection.
constexpr int32_t MacCharSet = 77;
// What CharSet reports while no item is selected.
constexpr int32_t DefaultCharSet = 1;

// The character sets a font's writing systems stand for, with the names the font dialogs give them.
QList<QPair<int32_t, QString>> FontCharSets(const QString& fontName)
{
    // One writing system can stand for several sets: Latin alone yields four. Systems without a
    // case add nothing, so the result may be empty.
    QList<QPair<int32_t, QString>> sets;
    const auto add = [&sets](int32_t charSet, const char* name) {
        sets.append({charSet, QString::fromLatin1(name)});
    };
    for (const QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(fontName)) {
        switch (system) {
        case QFontDatabase::Latin:
            add(0, "Western");
            add(238, "Central European");
            add(162, "Turkish");
            add(186, "Baltic");
            break;
        case QFontDatabase::Greek:
            add(161, "Greek");
            break;
        case QFontDatabase::Cyrillic:
            add(204, "Cyrillic");
            break;
        case QFontDatabase::Hebrew:
            add(177, "Hebrew");
            break;
        case QFontDatabase::Arabic:
            add(178, "Arabic");
            break;
        case QFontDatabase::Vietnamese:
            add(163, "Vietnamese");
            break;
        case QFontDatabase::Thai:
            add(222, "Thai");
            break;
        case QFontDatabase::SimplifiedChinese:
            add(134, "CHINESE_GB2312");
            break;
        case QFontDatabase::TraditionalChinese:
            add(136, "CHINESE_BIG5");
            break;
        case QFontDatabase::Japanese:
            add(128, "Japanese");
            break;
        case QFontDatabase::Korean:
            add(129, "Hangul");
            break;
        case QFontDatabase::Symbol:
            add(2, "Symbol");
            break;
        default:
            break;
        }
    }
    return sets;
}

// Empty: the character sets the font database names.
constinit TBorlexFunctionHook<TBorlexGDIComboBox::TCharSetSource> CharSetSourceHook(u"FontCharSetSource");
// The hook is one object shared by all boxes. Its constant initialisation means it is ready before
// any dynamic initialiser, this registration included, touches it.
const TBorlexHookRegistration CharSetSourceHookRegistered(CharSetSourceHook, bhd_Serves);

} // namespace TBorlexGDIComboBoxDetail

TBorlexGDIComboBox::TBorlexGDIComboBox(QWidget* parent) : QComboBox(parent)
{
    // The delegate has to exist before Populate runs, because Populate writes the style and table
    // into it.
    FDelegate = new TSignCellDelegate(this);
    FDelegate->PaintOwn = [this](QPainter& painter, const QRect& rect, const QModelIndex& index) {
        return PaintItem(painter, rect, index.row());
    };
    setItemDelegate(FDelegate);
    QObject::connect(this, &QComboBox::activated, this, [this](int index) { ItemActivated(index); });
    Populate();
}

// Applies to every box, but lists already filled keep their items until their next Populate.
TBorlexGDIComboBox::TCharSetSource TBorlexGDIComboBox::SetCharSetSource(TCharSetSource source)
{
    return TBorlexGDIComboBoxDetail::CharSetSourceHook.Install(std::move(source));
}

// True when item 0 is the custom colour. Table entry n then sits at item n + 1, and each
// conversion between item and table index in this class depends on this test.
bool TBorlexGDIComboBox::HasCustomEntry() const
{
    return (FGDIStyle == sbsColor || FGDIStyle == sbsUniqueColor) && FCustomColorStyle;
}

int32_t TBorlexGDIComboBox::TableCount() const
{
    switch (FGDIStyle) {
    case sbsBitMap:
    case sbsLine:
    case sbsColor:
    case sbsUniqueColor:
        return IBorlexSignCells::Current().EntryCount(FGDIStyle, TSignCellTables{{}, {}, FColTab});
    default:
        return 0;
    }
}

void TBorlexGDIComboBox::Populate()
{
    // Clearing and refilling moves the current index; blocking keeps listeners from taking that
    // for a change of selection.
    const QSignalBlocker blocker(this);
    clear();
    FDelegate->Style = FGDIStyle;
    FDelegate->Tables = TSignCellTables{{}, {}, FColTab};
    FDelegate->OwnColors = false;
    if (FGDIStyle == sbsFont) {
        const QStringList families = QFontDatabase::families();
        QStringList seen;
        for (const QString& family : families) {
            if (seen.contains(family))
                continue;
            seen.append(family);
            addItem(family, QFontDatabase::isSmoothlyScalable(family) ? 4 : 1);
        }
    } else if (FGDIStyle == sbsCharSet) {
        // Without a font name the list stays empty, and CharSet falls back to its default.
        if (!FCharSetFontName.isEmpty()) {
            const auto& source = TBorlexGDIComboBoxDetail::CharSetSourceHook.Current();
            const QList<QPair<int32_t, QString>> sets =
                source ? source(FCharSetFontName) : TBorlexGDIComboBoxDetail::FontCharSets(FCharSetFontName);
            QList<int32_t> added;
            for (const auto& [charSet, name] : sets) {
                if (charSet == TBorlexGDIComboBoxDetail::MacCharSet || added.contains(charSet))
                    continue;
                added.append(charSet);
                // Inserts in case-insensitive name order, equal names after those present. For a
                // Latin font Western goes in first, then Central European at 0, Turkish at 1 and
                // Baltic at 0, giving Baltic, Central European, Turkish, Western.
                int at = 0;
                while (at < count() && itemText(at).compare(name, Qt::CaseInsensitive) <= 0)
                    ++at;
                insertItem(at, name, charSet);
            }
        }
    } else {
        const int32_t entries = TableCount() + (HasCustomEntry() ? 1 : 0);
        // The number is mere filler text; PaintItem draws these rows from the table by their
        // position.
        for (int32_t i = 0; i < entries; ++i)
            addItem(QString::number(i));
    }
    FNeedToPopulate = false;
    FLastIndex = currentIndex();
}

bool TBorlexGDIComboBox::PaintItem(QPainter& painter, const QRect& rect, int index) const
{
    // The closed box passes -1 when nothing is selected.
    if (index < 0) {
        painter.fillRect(rect, Qt::white);
        return true;
    }
    if (HasCustomEntry()) {
        if (index == 0) {
            painter.fillRect(rect, Qt::white);
            // The swatch takes the left third. For a rect from 0 to 89, swatchRight is 29, the
            // inset swatch spans 1 to 28 and the caption starts at 33.
            const int swatchRight = rect.left() + (rect.right() - rect.left()) / 3;
            const QRect swatch = QRect(QPoint(rect.left(), rect.top()), QPoint(swatchRight, rect.bottom()))
                                     .adjusted(1, 1, -1, -1);
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(BorlexColorToQColor(FCustomColor));
            // An outline drawn with a thin pen reaches one pixel beyond the rectangle's width and
            // height, hence the reduction by one.
            painter.drawRect(swatch.adjusted(0, 0, -1, -1));
            painter.setPen(Qt::black);
            painter.drawText(
                QRect(swatch.right() + 5, rect.top(), rect.right() - swatch.right() - 5, rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter, LocalizedString(3042) + QStringLiteral("..."));
            return true;
        }
        FDelegate->PaintEntry(painter, rect, index - 1);
        return true;
    }
    if (FGDIStyle == sbsFont || FGDIStyle == sbsCharSet) {
        painter.fillRect(rect, Qt::white);
        QFont font = this->font();
        if (FGDIStyle == sbsFont) {
            font.setFamily(itemText(index));
            font.setBold(false);
            font.setItalic(false);
        }
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, itemText(index));
        return true;
    }
    FDelegate->PaintEntry(painter, rect, index);
    return true;
}

void TBorlexGDIComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style draws just the frame and arrow; PaintItem then
    // fills the edit field, clipped to it, just as it draws a list row.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.save();
    painter.setClipRect(field);
    PaintItem(painter, field, currentIndex());
    painter.restore();
}

bool TBorlexGDIComboBox::RunColorDialog()
{
    // The dialog works on a copy, so cancelling leaves the custom colour as it was.
    uint32_t color = FCustomColor;
    if (!ChooseColorDlg(this, color))
        return false;
    FCustomColor = color;
    update();
    return true;
}

// Runs for user choices, even when the same item is picked again, so choosing the custom entry a
// second time reopens the dialog. The current index has already moved by now, which is why a
// cancel must restore FLastIndex.
void TBorlexGDIComboBox::ItemActivated(int index)
{
    const bool fromList = FListSelected;
    FListSelected = false;
    if (fromList && HasCustomEntry() && index == 0 && !RunColorDialog()) {
        // Cancelled: the choice is not passed on.
        const QSignalBlocker blocker(this);
        setCurrentIndex(FLastIndex);
        return;
    }
    // Stored before OnChange runs, so that a handler calling one of the setters keeps the index
    // that setter recorded.
    FLastIndex = index;
    if (OnChange)
        ApplicationRunGuarded(OnChange);
}

void TBorlexGDIComboBox::hidePopup()
{
    // Qt closes the popup before it emits activated, so this flag tells ItemActivated that the
    // choice came from the list.
    FListSelected = true;
    QComboBox::hidePopup();
}

void TBorlexGDIComboBox::keyPressEvent(QKeyEvent* event)
{
    // Stepping through the items with the keys also emits activated. With the flag cleared,
    // passing over the custom entry does not open the dialog; Enter on that entry does.
    FListSelected = false;
    if (HasCustomEntry() && currentIndex() == 0 &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (RunColorDialog()) {
            FLastIndex = 0;
            if (OnChange)
                ApplicationRunGuarded(OnChange);
        }
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
    FLastIndex = currentIndex();
}

void TBorlexGDIComboBox::SetGDIStyle(TSignStyle value)
{
    if (value == FGDIStyle)
        return;
    FGDIStyle = value;
    Populate();
}

void TBorlexGDIComboBox::SetCustomColorStyle(bool value)
{
    if (value == FCustomColorStyle)
        return;
    // Kept for other styles too, where it takes effect once a colour style is set and the list is
    // rebuilt.
    FCustomColorStyle = value;
    if (FGDIStyle == sbsColor || FGDIStyle == sbsUniqueColor)
        Populate();
}

void TBorlexGDIComboBox::SetColTab(const QString& table)
{
    if (table == FColTab)
        return;
    FColTab = table;
    Populate();
}

// With a custom entry, item 0 gives -1 and item 4 gives 3.
int32_t TBorlexGDIComboBox::GDIIndex() const
{
    return HasCustomEntry() ? currentIndex() - 1 : currentIndex();
}

void TBorlexGDIComboBox::SetGDIIndex(int32_t value)
{
    int32_t entry = 0;
    switch (FGDIStyle) {
    case sbsFont:
    case sbsCharSet:
        return;
    case sbsBitMap:
    case sbsLine:
    case sbsColor:
    case sbsUniqueColor:
        // Out-of-range values fall back to entry 0. With a custom entry, -1 selects the custom
        // item, 3 selects item 4, and a value past the table's end selects item 1.
        entry = value >= 0 && value < TableCount() ? value : 0;
        break;
    default:
        entry = 0;
        break;
    }
    const QSignalBlocker blocker(this);
    if (HasCustomEntry())
        setCurrentIndex(value == -1 ? 0 : entry + 1);
    else
        setCurrentIndex(entry < count() ? entry : -1);
    FLastIndex = currentIndex();
    update();
}

uint32_t TBorlexGDIComboBox::GDIColor() const
{
    if (FGDIStyle != sbsColor && FGDIStyle != sbsUniqueColor)
        return 0;
    const int item = currentIndex();
    if (HasCustomEntry()) {
        if (item == 0)
            return FCustomColor;
        return IBorlexSignCells::Current().ColorAt(FGDIStyle, FColTab, item - 1);
    }
    return IBorlexSignCells::Current().ColorAt(FGDIStyle, FColTab, item);
}

void TBorlexGDIComboBox::SetGDIColor(uint32_t value)
{
    if (FGDIStyle != sbsColor && FGDIStyle != sbsUniqueColor)
        return;
    const int32_t index = IBorlexSignCells::Current().ColorIndex(FGDIStyle, FColTab, value);
    const QSignalBlocker blocker(this);
    if (HasCustomEntry()) {
        // The custom entry takes the colour even when the table has it too. The shift by one means
        // an index of -1 lands on the custom item, while index 2 selects item 3.
        FCustomColor = value;
        setCurrentIndex(index + 1);
    } else {
        setCurrentIndex(index);
    }
    FLastIndex = currentIndex();
    update();
}

QString TBorlexGDIComboBox::GDIFontName() const
{
    return FGDIStyle == sbsFont ? currentText() : QString();
}

void TBorlexGDIComboBox::SetGDIFontName(const QString& name)
{
    if (FGDIStyle != sbsFont || name == currentText())
        return;
    const QSignalBlocker blocker(this);
    // The match covers the whole name but ignores case; an unknown family clears the selection.
    setCurrentIndex(findText(name, Qt::MatchFixedString));
    FLastIndex = currentIndex();
}

void TBorlexGDIComboBox::SetCharSetFontName(const QString& name)
{
    // Ignored in other styles, so sbsCharSet must be set before the font name. A new name refills
    // the list and drops the earlier choice.
    if (FGDIStyle != sbsCharSet || name == FCharSetFontName)
        return;
    FCharSetFontName = name;
    Populate();
}

int32_t TBorlexGDIComboBox::CharSet() const
{
    return currentIndex() >= 0 ? currentData().toInt() : TBorlexGDIComboBoxDetail::DefaultCharSet;
}

void TBorlexGDIComboBox::SetCharSet(int32_t value)
{
    const QSignalBlocker blocker(this);
    // A set the font does not offer clears the selection, after which CharSet returns 1.
    setCurrentIndex(findData(value));
    FLastIndex = currentIndex();
}
