#include "graphicswindow/ui/palette/TRU_Palette.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_LinePalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_SymbolPalette.h"
#include "graphics/elements/text/TW_FontPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"
#include "gui/BorlexPictures.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TSignBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TRUPaletteDetail {

constexpr uint16_t TextPalettes = 3255;
constexpr uint16_t TextApply = 1554;
constexpr uint16_t HintApply = 10764;
constexpr uint16_t HintMenu = 10763;
constexpr uint16_t TextEditPalette = 3264;
const QString SettingsKey = u"ChildWindows\\GRFMAIN"_s;
const QString SettingsSection = u"UserPalOpt"_s;
constexpr int ClientWidth = 131;
constexpr int ClientHeight = 269;
constexpr int KindButtonSize = 22;
constexpr int MenuButtonSize = 18;
constexpr int KindButtonGroup = 1;

// One row of the kinds of entries: the button's hint, the sign-box style and its grid.
struct TPaletteKind
{
    const char16_t* Name;
    uint16_t Hint;
    TSignStyle Style;
    int Columns;
    int Rows;
    const char16_t* Picture; // the program's drawing; empty: the colour swatch
};

constexpr TPaletteKind PaletteKinds[] = {
    {u"BtPalFill", 1172, sbsUsrFill, 2, 3, u"pattern"},  {u"BtPalColor", 1233, sbsUsrColor, 2, 3, u""},
    {u"BtPalLine", 1164, sbsUsrLine, 1, 6, u"line"},     {u"BtPalFont", 3261, sbsUsrFont, 1, 4, u"text"},
    {u"BtPalSymbol", 2557, sbsUsrSymb, 2, 3, u"symbol"},
};

QIcon DrawingIcon(const char16_t* subject)
{
    const TBorlexPicture picture{0, u"", subject, u""};
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        icon.addPixmap(RenderBorlexPicture(picture, QSize(size, size), false), QIcon::Normal);
        icon.addPixmap(RenderBorlexPicture(picture, QSize(size, size), true), QIcon::Disabled);
    }
    return icon;
}

// Four colour fields: the colours of a palette.
QIcon ColorSwatchIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const int half = size / 2;
        painter.fillRect(1, 1, half - 1, half - 1, QColor(220, 40, 40));
        painter.fillRect(half, 1, half - 1, half - 1, QColor(40, 160, 60));
        painter.fillRect(1, half, half - 1, half - 1, QColor(40, 80, 220));
        painter.fillRect(half, half, half - 1, half - 1, QColor(240, 200, 40));
        painter.setPen(QColor(60, 60, 60));
        painter.drawRect(0, 0, size - 1, size - 1);
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal);
    }
    return icon;
}

TWClass_UserPalette* ActivePalette()
{
    const TGRF_UserPalettesREG* registry = UserPaletteRegistry();
    return registry ? registry->Active() : nullptr;
}

} // namespace TRUPaletteDetail

TRU_Palette::TRU_Palette(QWidget* parent) : TBorlexToolDlg(parent)
{
    using namespace TRUPaletteDetail;
    setObjectName(u"TRU_Palette"_s);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    btnMenu = new TBorlexSpeedButton(this);
    btnMenu->setObjectName(u"btnMenu"_s);
    btnMenu->setFixedSize(MenuButtonSize, MenuButtonSize);
    btnMenu->setIcon(DrawingIcon(u"more"));
    btnMenu->setIconSize(QSize(14, 14));
    btnMenu->setAutoRaise(true);
    buttons->addWidget(btnMenu, 0, Qt::AlignVCenter);
    for (int i = 0; i < 5; ++i) {
        const TPaletteKind& kind = PaletteKinds[i];
        auto* button = new TBorlexSpeedButton(this);
        button->setObjectName(QString::fromUtf16(kind.Name));
        button->setFixedSize(KindButtonSize, KindButtonSize);
        button->setIcon(kind.Picture[0] ? DrawingIcon(kind.Picture) : ColorSwatchIcon());
        button->setIconSize(QSize(18, 18));
        button->setAutoRaise(true);
        button->SetGroupIndex(KindButtonGroup);
        connect(button, &QToolButton::clicked, this,
                [this, i] { SetKind(PaletteKinds[i].Style, PaletteKinds[i].Columns, PaletteKinds[i].Rows); });
        FKindButtons[i] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    LBPalName = new QLabel(this);
    LBPalName->setObjectName(u"LBPalName"_s);
    layout->addWidget(LBPalName);

    FSignBox = new TSignBox(this);
    FSignBox->setObjectName(u"SignBox"_s);
    FSignBox->SetShowNames(true);
    layout->addWidget(FSignBox, 1);
    FSignBox->OnSgnDblClick = [this] { ApplyEntry(); };

    BtnAssign = new TBorlexButton(this);
    BtnAssign->setObjectName(u"BtnAssign"_s);
    BtnAssign->setIcon(BorlexStandardIcon(BtnAssign->style(), QStyle::SP_DialogApplyButton));
    BtnAssign->setDefault(true);
    layout->addWidget(BtnAssign);
    connect(BtnAssign, &QPushButton::clicked, this, [this] { ApplyEntry(); });

    PalMenu = new QMenu(this);
    PalMenu->setObjectName(u"PalMenu"_s);
    FillPaletteMenu();
    connect(btnMenu, &QToolButton::clicked, this, [this] { PalMenu->popup(btnMenu->PopupPos()); });

    FKindButtons[0]->setChecked(true);
    SetKind(sbsUsrFill, 2, 3);
    setFixedSize(ClientWidth, ClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        MoveToPosition(screen->availableGeometry().center(), ewpt_Center);
}

QString TRU_Palette::CutPaletteName(const QString& name)
{
    return name.size() > NameLength ? name.left(NameLength) + u"..."_s : name;
}

QString TRU_Palette::MenuCaption(qsizetype index)
{
    const TGRF_UserPalettesREG* registry = UserPaletteRegistry();
    const TWClass_UserPalette* palette = registry ? registry->Palette(index) : nullptr;
    if (!palette)
        return QString();
    return palette->PaletteName() + u" ("_s + QFileInfo(palette->PaletteFileName()).fileName() + u")"_s;
}

void TRU_Palette::FillPaletteMenu()
{
    using namespace TRUPaletteDetail;
    PalMenu->clear();
    ActMenuItem = nullptr;
    const TGRF_UserPalettesREG* registry = UserPaletteRegistry();
    for (qsizetype i = 0; registry && i < registry->Count(); ++i) {
        QAction* item = PalMenu->addAction(MenuCaption(i));
        item->setCheckable(true);
        item->setData(int(i));
        if (registry->Palette(i) == registry->Active()) {
            item->setChecked(true);
            ActMenuItem = item;
        }
        connect(item, &QAction::triggered, this, [this, item] { SwitchPalette(item); });
    }
    PalMenu->addSeparator();
    WorkMenuItem = PalMenu->addAction(QString());
    WorkMenuItem->setIcon(DrawingIcon(u"pencil"));
    WorkMenuItem->setEnabled(ActivePalette() != nullptr);
    connect(WorkMenuItem, &QAction::triggered, this, [this] { EditActivePalette(); });
}

void TRU_Palette::CreateHintsAndTags()
{
    using namespace TRUPaletteDetail;
    setWindowTitle(LocalizedString(TextPalettes));
    const TWClass_UserPalette* active = ActivePalette();
    LBPalName->setText(active ? CutPaletteName(active->PaletteName()) : QString());
    BtnAssign->setText(LocalizedString(TextApply));
    BtnAssign->setToolTip(LocalizedString(HintApply));
    btnMenu->setToolTip(LocalizedString(HintMenu));
    for (int i = 0; i < 5; ++i)
        FKindButtons[i]->setToolTip(LocalizedString(PaletteKinds[i].Hint));
    WorkMenuItem->setText(LocalizedString(TextEditPalette));
}

void TRU_Palette::SetKind(TSignStyle style, int columns, int rows)
{
    FSignBox->SetColRowCnt(columns, rows);
    FSignBox->SetSgnStyle(style);
}

TW_Borlex* TRU_Palette::SelectedPaletteEntry() const
{
    const TWClass_UserPalette* palette = TRUPaletteDetail::ActivePalette();
    if (!palette)
        return nullptr;
    const qsizetype index = FSignBox->SgnIndex();
    switch (FSignBox->SgnStyle()) {
    case sbsUsrFill:
        return palette->SignPalette() ? palette->SignPalette()->Sign(index) : nullptr;
    case sbsUsrLine:
        return palette->LinePalette() ? palette->LinePalette()->NamedLine(index) : nullptr;
    case sbsUsrFont:
        return palette->FontPalette() ? palette->FontPalette()->NamedFont(index) : nullptr;
    case sbsUsrSymb:
        return palette->SymbolPalette() ? palette->SymbolPalette()->NamedSymbol(index) : nullptr;
    case sbsUsrColor:
        return palette->ColorPalette() ? palette->ColorPalette()->ColorEntry(index) : nullptr;
    default:
        return nullptr;
    }
}

void TRU_Palette::Post(int32_t detail)
{
    if (!MsgFromPalette)
        return;
    // The window hears of it once the event that caused it is over, even when the palette is gone
    // by then.
    QMetaObject::invokeMethod(
        qApp, [handler = MsgFromPalette, detail] { handler(PaletteMessage, detail); }, Qt::QueuedConnection);
}

void TRU_Palette::ApplyEntry()
{
    TGraphicEditorOptions& options = GraphicEditorOptions();
    options.PaletteApplyMode = int32_t(FSignBox->SgnStyle());
    options.PaletteApplyIndex = FSignBox->SgnIndex();
    Post(PaletteApply);
}

void TRU_Palette::SwitchPalette(QAction* item)
{
    using namespace TRUPaletteDetail;
    TGRF_UserPalettesREG* registry = UserPaletteRegistry();
    if (!registry || !item)
        return;
    const qsizetype index = item->data().toInt();
    if (!registry->Palette(index)) {
        item->setChecked(false);
        return;
    }
    if (ActMenuItem && ActMenuItem != item)
        ActMenuItem->setChecked(false);
    registry->SetActive(index);
    TWClass_UserPalette* active = registry->Active();
    LBPalName->setText(CutPaletteName(active->PaletteName()));
    item->setChecked(true);
    ActMenuItem = item;
    ExtReg_WriteString(SettingsKey, SettingsSection, u"Active"_s, active->PaletteName());
    // The entries are the new palette's: redrawn from the first.
    const TSignStyle style = FSignBox->SgnStyle();
    FSignBox->SetSgnIndex(0);
    FSignBox->SetSgnStyle(sbsNone);
    FSignBox->SetSgnStyle(style);
    FSignBox->SetSgnIndex(0);
}

void TRU_Palette::EditActivePalette()
{
    TWClass_UserPalette* active = TRUPaletteDetail::ActivePalette();
    if (!active)
        return;
    const int32_t index = FSignBox->SgnIndex();
    const bool changed = ExecuteClassPropertiesDialog(active, active->PaletteName(), SelectedPaletteEntry(),
                                                      GetCenterPos(), ewpt_Center, {}, -1, -1, -1, {}, this);
    LBPalName->setText(CutPaletteName(active->PaletteName()));
    if (ActMenuItem)
        ActMenuItem->setText(MenuCaption(ActMenuItem->data().toInt()));
    FSignBox->Reload();
    FSignBox->SetSgnIndex(index);
    if (changed)
        active->SaveChanges();
}

void TRU_Palette::closeEvent(QCloseEvent* event)
{
    using namespace TRUPaletteDetail;
    ExtReg_WriteInteger(SettingsKey, SettingsSection, u"PalLeft"_s, pos().x());
    ExtReg_WriteInteger(SettingsKey, SettingsSection, u"PalTop"_s, pos().y());
    Post(PaletteClosed);
    TBorlexToolDlg::closeEvent(event);
}
