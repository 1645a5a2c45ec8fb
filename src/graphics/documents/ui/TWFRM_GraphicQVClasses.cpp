/*
 * Lists the quick settings of a layout and lets the user reorder them, edit them in a tree dialog
 * and switch the write protection of the layout's quick-view configuration. The order lives in the
 * bound TWClass_GraphicQVClasses and the protection flag in the configuration of the layout found
 * above it. A successful move or a confirmed edit ends in AfterListChange, which renews the
 * layout's classes, the tree nodes and this page, then reports the change. SetStatus derives the
 * enabled buttons from the selection, the row count and the write state.
 */
#include "graphics/documents/ui/TWFRM_GraphicQVClasses.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QuickSettingsTreeHook.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicQVClassesDetail {

constexpr uint16_t TextHint = 3575;
constexpr uint16_t TextUp = 3227;
constexpr uint16_t TextDown = 3228;
constexpr uint16_t TextEdit = 2427;
constexpr uint16_t TextSaveInOverview = 8672;
constexpr uint16_t TextSettings = 3512;

} // namespace TWFRMGraphicQVClassesDetail

TWFRM_GraphicQVClasses::TWFRM_GraphicQVClasses(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicQVClassesDetail;
    AlignClient = true;
    SetDesignSize(320, 240);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    FPN2 = new TBorlexLabel(panel);
    FPN2->setObjectName(u"PN2"_s);
    FPN2->setWordWrap(true);
    FPN2->SetCaption(LocalizedString(TextHint));
    layout->addWidget(FPN2);
    auto* buttons = new TBorlexPanel(panel);
    buttons->setObjectName(u"PNButtons"_s);
    buttons->setFixedHeight(26);
    layout->addWidget(buttons);
    // Wraps a method for a button so that a click runs it through ApplicationRunGuarded. The
    // closures copy this and action, because the helper and its parameter are gone once the
    // constructor returns.
    const auto guarded = [this](void (TWFRM_GraphicQVClasses::*action)()) {
        return [this, action] { ApplicationRunGuarded([this, action] { (this->*action)(); }); };
    };
    FSBUp = new TBorlexSpeedButton(buttons);
    FSBUp->setObjectName(u"SB_Up"_s);
    FSBUp->BorlexSetup(0, 1, 0, 0, TextUp, GlyphI_PfeilHoch, guarded(&TWFRM_GraphicQVClasses::MoveUp));
    FSBDown = new TBorlexSpeedButton(buttons);
    FSBDown->setObjectName(u"SB_Down"_s);
    FSBDown->BorlexSetup(28, 1, 0, 0, TextDown, GlyphI_PfeilRunter, guarded(&TWFRM_GraphicQVClasses::MoveDown));
    FSBWork = new TBorlexSpeedButton(buttons);
    FSBWork->setObjectName(u"SB_Work"_s);
    FSBWork->BorlexSetup(56, 1, 0, 0, TextEdit, GlyphI_Hammer, guarded(&TWFRM_GraphicQVClasses::EditSettings));
    FSeriesView = new TBorlexListView(panel);
    FSeriesView->setObjectName(u"SeriesView"_s);
    FSeriesView->SetImages(PropImagesMasked());
    FSeriesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FSeriesView->setHeaderLabels({LocalizedString(TextSettings)});
    FSeriesView->setAccessibleName(LocalizedString(TextSettings));
    layout->addWidget(FSeriesView, 1);
    FCBStandard = new TBorlexCheckBox(panel);
    FCBStandard->setObjectName(u"cbx_QickSettingsStandard"_s);
    FCBStandard->setText(LocalizedString(TextSaveInOverview));
    layout->addWidget(FCBStandard);
    // Skipped during setup because SetupEdits calls SetStatus itself once the list is complete.
    connect(FSeriesView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetStatus();
    });
    // clicked comes from the user and not from setChecked, so filling the page does not reach this
    // handler.
    connect(FCBStandard, &QCheckBox::clicked, this, [this](bool checked) {
        TWClass_Graphic* graphic = TheGraphic();
        if (InSetup() || !graphic || !graphic->QVConfig())
            return;
        // The box is the inverse of the flag: ticked stores false, which means no write
        // protection.
        graphic->QVConfig()->SetSaveQVWriteProtect(!checked);
        PropertyChange(ListChange);
    });
}

TWFRM_GraphicQVClasses::~TWFRM_GraphicQVClasses()
{
    // The child widgets are destroyed after this class's own part. A selection signal sent by the
    // list while it goes down would otherwise run SetStatus on a page that is already half
    // destroyed.
    QObject::disconnect(FSeriesView, nullptr, this, nullptr);
}

TWClass_GraphicQVClasses* TWFRM_GraphicQVClasses::Classes() const
{
    return dynamic_cast<TWClass_GraphicQVClasses*>(FPropBorlex);
}

TWClass_Graphic* TWFRM_GraphicQVClasses::TheGraphic() const
{
    // Searches upwards from the bound object, so the result is null when nothing is bound or no
    // layout lies above it.
    return FPropBorlex ? dynamic_cast<TWClass_Graphic*>(FPropBorlex->GetParentClass(TWClass_Graphic::StaticClass()))
                       : nullptr;
}

void TWFRM_GraphicQVClasses::SetupEdits()
{
    TWClass_GraphicQVClasses* classes = Classes();
    // Without a list object the controls keep what they last showed.
    if (!classes)
        return;
    const TWClass_Graphic* graphic = TheGraphic();
    FCBStandard->setChecked(graphic && graphic->QVConfig() && !graphic->QVConfig()->SaveQVWriteProtect());
    classes->ListViewUI_Build(FSeriesView->ListViewHandler());
    // Set after the build, so the column carries this title whatever the build did to the header.
    FSeriesView->setHeaderLabels({LocalizedString(TWFRMGraphicQVClassesDetail::TextSettings)});
    // Has to come last, since it reads the row count and the selection of the rebuilt list.
    SetStatus();
}

void TWFRM_GraphicQVClasses::SetStatus()
{
    const bool writable = Classes() && ShowEnabled();
    const bool selected = FSeriesView->GetFirstSelectedIndex() >= 0;
    // With a single row there is nothing to change places with, so both move buttons stay off.
    const bool several = FSeriesView->topLevelItemCount() > 1;
    FSBUp->setEnabled(writable && selected && several);
    FSBDown->setEnabled(writable && selected && several);
    // Editing needs the layout but no selected row, because the dialog works on the whole layout.
    FSBWork->setEnabled(writable && TheGraphic());
    FCBStandard->setEnabled(writable);
}

void TWFRM_GraphicQVClasses::AfterListChange()
{
    // The layout goes first, so that the tree and this page are refreshed from its renewed
    // classes.
    if (TWClass_Graphic* graphic = TheGraphic())
        graphic->QView_RefreshClasses();
    if (TWClass_GraphicQVClasses* classes = Classes())
        classes->TreeViewUI_RefreshChildNodes(false);
    RunSetupEdits();
    PropertyChange(ListChange);
}

void TWFRM_GraphicQVClasses::MoveUp()
{
    TWClass_GraphicQVClasses* classes = Classes();
    // The move is made in the list object, not in the rows; AfterListChange then refills the rows.
    // If the call returns false, nothing is refreshed or reported.
    if (!classes || InSetup() || !classes->ListViewUI_UpItems(FSeriesView->GetFirstSelectedIndex()))
        return;
    AfterListChange();
}

void TWFRM_GraphicQVClasses::MoveDown()
{
    TWClass_GraphicQVClasses* classes = Classes();
    // Moving down starts from the index that GetItemsDownIndex supplies, where MoveUp takes the
    // first selected row.
    if (!classes || InSetup() || !classes->ListViewUI_DownItems(FSeriesView->GetItemsDownIndex()))
        return;
    AfterListChange();
}

void TWFRM_GraphicQVClasses::EditSettings()
{
    TWClass_Graphic* graphic = TheGraphic();
    if (!graphic || InSetup() || ShowDisabled())
        return;
    const bool confirmed = ExecuteQuickSettingsTree(*graphic);
    if (confirmed)
        AfterListChange();
    // The focus goes back to the tree after a cancelled dialog too.
    SetFocusToTreeView();
}
