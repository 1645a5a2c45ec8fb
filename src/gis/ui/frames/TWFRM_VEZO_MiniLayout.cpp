/*
 * Edits the properties of a mini layout and brings its pictures on the map up to date. Apart from
 * the file button, the control handlers run through one wrapper that does nothing during setup or
 * without a bound object. Each handler stores its value, then clears the overlay cache,
 * post-processes the pictures or recomputes their transparency, and reports the change to the map.
 * The two sliders store at once but leave the refresh to single-shot timers. SetupEdits goes the
 * other way and fills the controls under a setup guard.
 */
#include "gis/ui/frames/TWFRM_VEZO_MiniLayout.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_VEZO_MiniLayout.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_MiniLayoutDetail {

constexpr int FrameWidth = 360;
constexpr uint16_t TextActivated = 4357;
constexpr uint16_t TextLayout = 3032;
constexpr uint16_t TextLayoutFilter = 1407;
constexpr uint16_t TextTransparency = 4916;
constexpr uint16_t TextOverlapping = 10213;
constexpr uint16_t TextRemoveWhite = 10220;
constexpr uint16_t TextDrawFrame = 1477;
constexpr uint16_t TextAlignment = 1168;
// The hints of the placement buttons, in the order of the corners.
constexpr std::array<uint16_t, 9> TextCorners = {12280, 12281, 7331, 12282, 5056, 12283, 7332, 12284, 12285};
constexpr int CornerGroup = 1;
constexpr int CornersTop = 256;

// The map view is repainted; all overlays of the map are refreshed.
constexpr uint16_t ChangeRepaintMap = 307;
constexpr uint16_t ChangeRefreshOverlays = 311;

// A dragged track bar updates the map once after the movement, not at every step.
constexpr int TransparencyDelayMs = 250;
// This wait is four times the transparency delay; its timeout clears the overlay cache, while the
// other one recomputes the transparency of the pictures.
constexpr int OverlappingDelayMs = 1000;

// The picture of a placement button: nine cells, the corner's one filled.
QIcon CornerIcon(int corner)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it is cleared before the cells are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int cell = 0; cell < 9; ++cell) {
        // Cells are 4 pixels wide at a pitch of 5, counted row by row: cell 5 is column 2, row 1,
        // and starts at x 11, y 6. The chosen cell grows to 5 by 5 and the others shrink to 3 by
        // 3, so the last cell ends at pixel 15 and fits the 16 pixel picture.
        const QRect square(1 + (cell % 3) * 5, 1 + (cell / 3) * 5, 4, 4);
        if (cell == corner)
            painter.fillRect(square.adjusted(0, 0, 1, 1), Qt::black);
        else
            painter.fillRect(square.adjusted(1, 1, 0, 0), Qt::gray);
    }
    return QIcon(pixmap);
}

} // namespace TWFRM_VEZO_MiniLayoutDetail

TWFRM_VEZO_MiniLayout::TWFRM_VEZO_MiniLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VEZO_MiniLayoutDetail;
    SetDesignSize(FrameWidth, 340);
    QWidget* panel = FindFramePanel();
    // Wraps a change made by the user. The handlers below capture a copy of this lambda, since it
    // is a local of the constructor and they run long after it.
    const auto guarded = [this](const std::function<void(TWClass_VEZO_MiniLayout&)>& change) {
        // Qt sends toggled and valueChanged for changes made by code too, so filling the controls
        // in SetupEdits would otherwise write back and start refreshes.
        if (InSetup())
            return;
        ApplicationRunGuarded([this, &change] {
            if (TWClass_VEZO_MiniLayout* layout = MiniLayout())
                change(*layout);
        });
    };
    const auto addCheckBox = [panel](const QString& name, uint16_t text, uint8_t ident, int y) {
        auto* box = new TBorlexCheckBox(panel);
        box->setObjectName(name);
        box->setText(LocalizedString(text));
        box->setGeometry(8, y, FrameWidth - 16, 21);
        SetControlIdent(box, ident);
        return box;
    };

    FCBActive = addCheckBox(u"CB_Active"_s, TextActivated, TWClass_VEZO_MiniLayout::PropActive, 8);
    connect(FCBActive, &QCheckBox::toggled, this, [this, guarded](bool checked) {
        guarded([this, checked](TWClass_VEZO_MiniLayout& layout) {
            layout.SetActive(checked);
            // The cache is cleared before the change is reported, so that the refresh does not
            // find the old pictures.
            layout.ClearOverlayCache();
            PropertyChange(ChangeRefreshOverlays);
        });
    });

    TBorlexLabel::Place(panel, u"LBLayoutFile"_s, LocalizedStringColon(TextLayout), 8, 38);
    FEditLayoutFile = new TBorlexButtonEdit(panel);
    FEditLayoutFile->setObjectName(u"BtnEdit_LayoutFile"_s);
    FEditLayoutFile->SetButtonGlyph(btglyph_3Dots);
    FEditLayoutFile->setGeometry(8, 56, FrameWidth - 16, 21);
    SetControlIdent(FEditLayoutFile, TWClass_VEZO_MiniLayout::PropFileName);
    // The button does not use the wrapper; ApplyLayoutFile checks for a bound layout itself.
    FEditLayoutFile->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] { ChooseLayoutFile(); });
    };
    // The signal can come without a new text, for example when the field loses the focus.
    // ApplyLayoutFile compares with the stored path before it does anything.
    connect(FEditLayoutFile, &QLineEdit::editingFinished, this,
            [this, guarded] { guarded([this](TWClass_VEZO_MiniLayout&) { ApplyLayoutFile(); }); });

    // Creates a labelled slider together with its delay timer. The timer is handed back through
    // the reference parameter and belongs to the frame, the slider to the panel.
    const auto addTrackBar = [this, panel](const QString& name, uint16_t text, uint8_t ident, int maximum,
                                           int y, QTimer*& timer, int delay) {
        TBorlexLabel::Place(panel, u"LB"_s + name, LocalizedString(text), 8, y);
        auto* bar = new QSlider(Qt::Horizontal, panel);
        bar->setObjectName(name);
        bar->setRange(0, maximum);
        bar->setGeometry(8, y + 18, FrameWidth - 16, 22);
        SetControlIdent(bar, ident);
        timer = new QTimer(this);
        // Single shot gives one refresh per movement; a repeating timer would go on refreshing.
        timer->setSingleShot(true);
        timer->setInterval(delay);
        return bar;
    };
    FTrackBarTransparency =
        addTrackBar(u"TrackBar_Transparacy"_s, TextTransparency, TWClass_VEZO_MiniLayout::PropAlpha, 255, 86,
                    FTransparencyTimer, TransparencyDelayMs);
    connect(FTrackBarTransparency, &QSlider::valueChanged, this, [this, guarded](int value) {
        guarded([this, value](TWClass_VEZO_MiniLayout& layout) {
            // An unchanged value starts no timer and so causes no refresh.
            if (layout.Alpha() == value)
                return;
            // The slider's range of 0 to 255 makes the cast lossless.
            layout.SetAlpha(static_cast<uint8_t>(value));
            // Starting a running timer begins its wait again. Steps at 0, 100 and 200 ms therefore
            // give one refresh, at about 450 ms.
            FTransparencyTimer->start();
        });
    });
    // The timeout asks for the bound layout again; if there is none by then, nothing is refreshed
    // or counted.
    connect(FTransparencyTimer, &QTimer::timeout, this, [this, guarded] {
        guarded([this](TWClass_VEZO_MiniLayout& layout) {
            layout.RefreshAllAlphaImages();
            ++FAlphaRefreshCount;
            PropertyChange(ChangeRepaintMap);
        });
    });
    FTrackBarOverlapping =
        addTrackBar(u"TrackBar_Overlapping"_s, TextOverlapping, TWClass_VEZO_MiniLayout::PropOverlapValue,
                    100, 130, FOverlappingTimer, OverlappingDelayMs);
    connect(FTrackBarOverlapping, &QSlider::valueChanged, this, [this, guarded](int value) {
        guarded([this, value](TWClass_VEZO_MiniLayout& layout) {
            // Works like the transparency slider: the value is stored at each step, the refresh
            // waits for the timer.
            if (layout.OverlapValue() == value)
                return;
            layout.SetOverlapValue(static_cast<uint8_t>(value));
            FOverlappingTimer->start();
        });
    });
    connect(FOverlappingTimer, &QTimer::timeout, this, [this, guarded] {
        guarded([this](TWClass_VEZO_MiniLayout& layout) {
            // The pictures are dropped here and not just adjusted, unlike after a change of
            // transparency.
            layout.ClearOverlayCache();
            PropertyChange(ChangeRepaintMap);
        });
    });

    FCheckRemoveWhite =
        addCheckBox(u"Check_RemoveWhite"_s, TextRemoveWhite, TWClass_VEZO_MiniLayout::PropRemoveWhite, 176);
    connect(FCheckRemoveWhite, &QCheckBox::toggled, this, [this, guarded](bool checked) {
        guarded([this, checked](TWClass_VEZO_MiniLayout& layout) {
            layout.SetRemoveWhite(checked);
            // The setting affects how the pictures are made, so the existing ones are dropped.
            layout.ClearOverlayCache();
            PropertyChange(ChangeRepaintMap);
        });
    });

    FCheckDrawBorder =
        addCheckBox(u"Check_DrawBorder"_s, TextDrawFrame, TWClass_VEZO_MiniLayout::PropDrawOutLine, 202);
    // The box is cut to end at x 208, which leaves room in the same row for the width at 220 and
    // the colour at 288.
    FCheckDrawBorder->resize(200, 21);
    connect(FCheckDrawBorder, &QCheckBox::toggled, this, [this, guarded](bool checked) {
        guarded([this, checked](TWClass_VEZO_MiniLayout& layout) {
            layout.SetDrawOutLine(checked);
            // A frame can be added to the pictures that exist. Taking it away needs new pictures,
            // because its pixels are already in them.
            if (checked)
                layout.PostProcessAllImages();
            else
                layout.ClearOverlayCache();
            // Both controls are created further down; the members are read when the box is
            // toggled, not when the handler is connected. During setup this handler does nothing,
            // so SetupEdits enables them itself.
            FEdWidthPixel->setEnabled(checked);
            FColorBox->setEnabled(checked);
            PropertyChange(ChangeRepaintMap);
        });
    });
    FEdWidthPixel = new TBorlexSpinEdit(panel);
    FEdWidthPixel->setObjectName(u"EdWidthPixel"_s);
    FEdWidthPixel->SetSpinValueType(vtInteger);
    // The edit shows the stored width plus one, so 1 to 50 here stands for 0 to 49 in the outline.
    FEdWidthPixel->SetMinValue(1);
    FEdWidthPixel->SetMaxValue(50);
    FEdWidthPixel->setGeometry(220, 202, 60, 22);
    // The signal comes with every keystroke, so an empty or half-typed text is passed over until
    // it is a valid number.
    connect(FEdWidthPixel->Editor(), &QLineEdit::textChanged, this, [this, guarded] {
        if (FEdWidthPixel->IsEmpty() || !FEdWidthPixel->HasValidText())
            return;
        guarded([this](TWClass_VEZO_MiniLayout& layout) {
            TWClass_Line* outline = layout.OutLine();
            // Shown 3 is stored as 2. SetupEdits adds the one again, and the two places must stay
            // in step.
            const int width = FEdWidthPixel->CheckedIntValue() - 1;
            // Without an outline there is nothing to set, and the same width needs no work on the
            // pictures.
            if (!outline || outline->Width() == width)
                return;
            // A thinner frame leaves the old frame's pixels in the pictures: they are rendered anew.
            const bool thinner = width < outline->Width();
            outline->SetWidth(static_cast<uint8_t>(width));
            if (thinner)
                layout.ClearOverlayCache();
            else
                layout.PostProcessAllImages();
            PropertyChange(ChangeRepaintMap);
        });
    });
    FColorBox = new TBorlexGDIComboBox(panel);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->SetGDIStyle(sbsColor);
    FColorBox->SetCustomColorStyle(true);
    FColorBox->setGeometry(288, 202, FrameWidth - 296, 22);
    // The frame keeps its width when the colour changes, so the pictures are post-processed and
    // the cache is kept.
    FColorBox->OnChange = [this, guarded] {
        guarded([this](TWClass_VEZO_MiniLayout& layout) {
            TWClass_Line* outline = layout.OutLine();
            if (!outline)
                return;
            outline->SetColor(static_cast<int32_t>(FColorBox->GDIColor()));
            layout.PostProcessAllImages();
            PropertyChange(ChangeRepaintMap);
        });
    };

    // Three rows of three: the corner of the object the layout is placed at.
    TBorlexLabel::Place(panel, u"LBAlignment"_s, LocalizedString(TextAlignment), 8, 234);
    // The index gives the place in the grid: corner 5 is column 2, row 1, at x 8 + 52 = 60 and y
    // 256 + 26 = 282. The same index picks the hint, the icon and the slot in FCornerButtons.
    for (int corner = 0; corner < int(FCornerButtons.size()); ++corner) {
        auto* button = new TBorlexSpeedButton(panel);
        button->setObjectName(u"SB_Corner"_s + QString::number(corner));
        button->setCheckable(true);
        button->setGeometry(8 + (corner % 3) * 26, CornersTop + (corner / 3) * 26, 24, 24);
        button->setToolTip(LocalizedString(TextCorners[size_t(corner)]));
        // SetupEdits compares this tag with the stored corner to find the button to check.
        button->SetTag(corner);
        button->SetGroupIndex(CornerGroup);
        // The clicked signal is not sent by setChecked, so showing the stored corner does not
        // write it again.
        connect(button, &QToolButton::clicked, this, [this, guarded, corner] {
            guarded([this, corner](TWClass_VEZO_MiniLayout& layout) {
                // The cast relies on TPlacementCorner counting from 0 to 8 in the order of the
                // buttons.
                layout.SetPlacementCorner(static_cast<TPlacementCorner>(corner));
                PropertyChange(ChangeRepaintMap);
            });
        });
        button->setIcon(CornerIcon(corner));
        FCornerButtons[size_t(corner)] = button;
    }
}

TWClass_VEZO_MiniLayout* TWFRM_VEZO_MiniLayout::MiniLayout() const
{
    // Gives null when no object is bound or when it is of another type; callers have to check.
    return dynamic_cast<TWClass_VEZO_MiniLayout*>(GetPropertyClassObject());
}

void TWFRM_VEZO_MiniLayout::ApplyLayoutFile()
{
    using namespace TWFRM_VEZO_MiniLayoutDetail;
    TWClass_VEZO_MiniLayout* layout = MiniLayout();
    // Blanks round the path are dropped, and a change of case alone counts as no change: "a.wlo"
    // against a stored "A.WLO" leaves the layout as it is.
    const QString text = FEditLayoutFile->text().trimmed();
    if (!layout || text.compare(layout->GetPVPathString(TWClass_VEZO_MiniLayout::PropFileName),
                                Qt::CaseInsensitive) == 0)
        return;
    layout->SetPVPathString(TWClass_VEZO_MiniLayout::PropFileName, text);
    // The hint is read after the new path is stored, because it comes from the layout and not from
    // the edit.
    FEditLayoutFile->setToolTip(layout->FileNameHint());
    RefreshClassName();
    layout->ClearOverlayCache();
    PropertyChange(ChangeRefreshOverlays);
}

void TWFRM_VEZO_MiniLayout::ChooseLayoutFile()
{
    using namespace TWFRM_VEZO_MiniLayoutDetail;
    // The current text goes into the dialog, and the chosen name comes back in the same variable.
    // Cancelling leaves both the edit and the layout unchanged.
    QString fileName = FEditLayoutFile->text();
    if (!ExecuteOpenFileDialog(LocalizedString(TextLayoutFilter), fileName))
        return;
    FEditLayoutFile->setText(fileName);
    // Setting the text by code does not send editingFinished, so the new file is applied by an
    // explicit call.
    ApplyLayoutFile();
}

void TWFRM_VEZO_MiniLayout::SetupEdits()
{
    // The guard must stand before the first control is filled; without it the handlers would write
    // values back and start the timers.
    const TSetupGuard guard(this);
    const TWClass_VEZO_MiniLayout* layout = MiniLayout();
    if (!layout)
        return;
    FCBActive->setChecked(layout->Active());
    FEditLayoutFile->setText(layout->GetPVPathString(TWClass_VEZO_MiniLayout::PropFileName));
    FEditLayoutFile->setToolTip(layout->FileNameHint());
    FTrackBarTransparency->setValue(layout->Alpha());
    FTrackBarOverlapping->setValue(layout->OverlapValue());
    FCheckRemoveWhite->setChecked(layout->RemoveWhite());
    FCheckDrawBorder->setChecked(layout->DrawOutLine());
    if (const TWClass_Line* outline = layout->OutLine()) {
        // The counterpart of the minus one in the width handler: a stored width of 0 shows as 1.
        FEdWidthPixel->SetIntValue(outline->Width() + 1);
        FColorBox->SetGDIColor(uint32_t(outline->Color()));
    }
    // The toggled handler of the frame box is skipped during setup, so the enabling is repeated
    // here from the stored state.
    FEdWidthPixel->setEnabled(layout->DrawOutLine());
    FColorBox->setEnabled(layout->DrawOutLine());
    for (TBorlexSpeedButton* button : FCornerButtons)
        button->setChecked(button->Tag() == int(layout->PlacementCorner()));
}

void TWFRM_VEZO_MiniLayout::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The samples below only change the controls; under the guard no bound layout is written and
    // no timer is started.
    const TSetupGuard guard(this);
    FEditLayoutFile->setText(u"SITE_MINI.WLO"_s);
    FCBActive->setChecked(true);
    FTrackBarTransparency->setValue(200);
    FTrackBarOverlapping->setValue(25);
    // The enumerator serves as an index, so it must match the order in which the buttons were
    // stored.
    FCornerButtons[pc_TopLeft]->setChecked(true);
}
