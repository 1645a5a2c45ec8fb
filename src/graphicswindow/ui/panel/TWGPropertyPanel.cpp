/*
 * Binds the property tree and its frames to one object and moves that binding along with the
 * document's selection. CheckPropsElement picks the object, closes a connection that no longer
 * fits and opens the next through ConnectPropsElement; ClosePropsElementConnection lets the host
 * finish pending work before the editor lets go. FShown and FConnectionStopped both hold
 * CheckPropsElement back, the first while the panel is closed, the second while elements are being
 * replaced. Frame notifications return through Notified to the host, which is held by reference
 * and must outlive the panel.
 */
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void IWGPropertyPanelHost::PropUpper(bool goHome)
{
    TWClass_Graphic* graphic = ActiveGraphic();
    if (!graphic)
        return;
    if (goHome) {
        graphic->UI_UnselectAll();
        return;
    }
    TWClass_GraphicElementar* selected = graphic->W4_SelectedElement;
    if (!selected)
        return;
    // The walk skips parents that are not graphic elements and selects the nearest one that is. If
    // the chain ends without one, the selection stays as it was.
    for (TW_Borlex* parent = selected->ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* group = dynamic_cast<TWClass_GraphicElementar*>(parent)) {
            graphic->SetSelectionToThis(group);
            return;
        }
}

namespace TWGPropertyPanelDetail {

// The parent owns the button, so callers keep the returned pointer without deleting it. The
// buttons stand in the header in the order of the calls.
TBorlexSpeedButton* HeaderButton(QWidget* parent, QHBoxLayout* layout, const QString& name, uint16_t hint,
                                 CPR_GlyphsImages1 glyph, std::function<void()> onClick)
{
    auto* button = new TBorlexSpeedButton(parent);
    button->setObjectName(name);
    button->BorlexSetup(0, 0, 0, 0, hint, glyph, std::move(onClick));
    layout->addWidget(button);
    return button;
}

// The object of the first node of the tree whose object is of exactly that class; none.
TW_Borlex* FirstNodeOfClass(TBorlexTreeView& tree, const TW_MetaClass& cls)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (TW_Borlex* object = TBorlexTreeView::NodeData(*it); object && &object->ClassType() == &cls)
            return object;
    return nullptr;
}

} // namespace TWGPropertyPanelDetail

TWGPropertyPanel::TWGPropertyPanel(IWGPropertyPanelHost& host, QWidget* parent) : TBorlexPanel(parent), FHost(host)
{
    using namespace TWGPropertyPanelDetail;
    setObjectName(u"PNProperties"_s);
    setMinimumWidth(MinPanelWidth);
    resize(DesignWidth, height());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* options = new TBorlexPanel(this);
    options->setObjectName(u"PNElementOptions"_s);
    layout->addWidget(options);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->setSpacing(2);

    FHeader = new TBorlexPanel(options);
    FHeader->setObjectName(u"PNElementOptionsHeader"_s);
    auto* header = new QHBoxLayout(FHeader);
    header->setContentsMargins(4, 1, 1, 1);
    header->setSpacing(1);
    FTitle = new QLabel(LocalizedString(1098), FHeader);
    FTitle->setObjectName(u"PNElementOptionsHeaderLB1"_s);
    header->addWidget(FTitle, 1);
    FHelp = HeaderButton(FHeader, header, u"PNPropHelp"_s, 3005, GlyphI_Help, [this] { PNPropHelpClick(); });
    FHome = HeaderButton(FHeader, header, u"PNPropHome"_s, 3198, GlyphI_Home, [this] { PNPropUpClick(true); });
    FUp = HeaderButton(FHeader, header, u"PNPropUp"_s, 3197, GlyphI_PropUp, [this] { PNPropUpClick(false); });
    FExpand = HeaderButton(FHeader, header, u"PNPropExpand"_s, 3196, GlyphI_PropCompact, [this] { PNPropExpandClick(); });
    FExpand->setCheckable(true);
    FCloser = HeaderButton(FHeader, header, u"PNPropCloser"_s, 3195, GlyphI_PropClose, [this] { PNPropCloserClick(); });
    optionsLayout->addWidget(FHeader);

    FClassEdit = new TBorlexClassEditPanel(options);
    FClassEdit->AlignVertical();
    FClassEdit->PropertyTV()->setObjectName(u"PropsTV"_s);
    FClassEdit->FramePanel()->setObjectName(u"PropsPanel"_s);
    FClassEdit->FrameBox()->setObjectName(u"PropsBox"_s);
    FClassEdit->PropertyPanel()->setMinimumWidth(0);
    FClassEdit->PropertyPanel()->setMinimumHeight(MinTreeHeight);
    FVerSplitter = FClassEdit->findChild<QSplitter*>();
    if (FVerSplitter) {
        FVerSplitter->setObjectName(u"PropsVerSplitter"_s);
        // Qt emits splitterMoved for a moved handle and not for setSizes, so code that sets a
        // height has to store it in FTreeHeight itself, as Props_PreparePanel does. The splitter
        // is also the context object, which ends the connection with it.
        QObject::connect(FVerSplitter, &QSplitter::splitterMoved, FVerSplitter, [this](int, int) {
            if (!FVerSplitter->sizes().isEmpty())
                FTreeHeight = FVerSplitter->sizes().front();
        });
    }
    optionsLayout->addWidget(FClassEdit, 1);
    FClassEdit->InitLink([this](uint16_t code, uint16_t detail, TW_Borlex* sender) { Notified(code, detail, sender); },
                         true);
    FClassEdit->SetPropertyPanelHeight(FTreeHeight);
    // Hidden to match FShown, which stays false until Props_Show.
    hide();
    // This already asks the host for its ActiveGraphic, so the host has to be able to answer while
    // the panel is being constructed.
    UpdateNavigationButtons();
}

TWGPropertyPanel::~TWGPropertyPanel()
{
    // The handler's host is this panel: nothing is heard while the editor goes.
    FClassEdit->FrameHandler().OnNotify = nullptr;
}

TBorlexFrameHandler& TWGPropertyPanel::FrameHandler() const
{
    return FClassEdit->FrameHandler();
}

TBorlexTreeView* TWGPropertyPanel::PropsTV() const
{
    return FClassEdit->PropertyTV();
}

TBorlexScrollBox* TWGPropertyPanel::PropsBox() const
{
    return FClassEdit->FrameBox();
}

TW_Borlex* TWGPropertyPanel::PropertyObject() const
{
    return FrameHandler().PropertyObject();
}

void TWGPropertyPanel::SetTitle(const QString& title)
{
    FTitle->setText(title);
}

// ---- Showing

void TWGPropertyPanel::Props_Show()
{
    if (FShown)
        return;
    // Set before CheckPropsElement, which returns at once while FShown is false.
    FShown = true;
    show();
    PROP_SetPanelPos(FAlignRight ? 1 : 0);
    CheckPropsElement();
}

void TWGPropertyPanel::Props_Close()
{
    if (!FShown)
        return;
    // Has to run while FShown is still true: ClosePropsElementConnection returns early otherwise,
    // and the hidden panel would stay connected to its object.
    ClosePropsElementConnection();
    FShown = false;
    hide();
}

void TWGPropertyPanel::Props_SwitchVisible()
{
    if (FShown)
        Props_Close();
    else
        Props_Show();
}

void TWGPropertyPanel::PROP_SetPanelPos(int32_t propertyAlign)
{
    // Stored even when the parent is no splitter, so the side is applied by a later Props_Show
    // once the panel sits in one.
    FAlignRight = propertyAlign != 0;
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (!splitter)
        return;
    const int index = splitter->indexOf(this);
    // With three widgets in the splitter, right means index 2 and left index 0. insertWidget moves
    // a widget that is already there, so the count stays the same.
    const int wanted = FAlignRight ? splitter->count() - 1 : 0;
    if (index >= 0 && index != wanted)
        splitter->insertWidget(wanted, this);
    // The index is read again because insertWidget may have moved the panel. Stretch factor 0
    // leaves extra width to neighbours that have a positive factor.
    splitter->setStretchFactor(splitter->indexOf(this), 0);
    ApplyPanelWidth();
}

void TWGPropertyPanel::ApplyPanelWidth()
{
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (!splitter) {
        resize(FPanelWidth, height());
        return;
    }
    QList<int> sizes = splitter->sizes();
    const int index = splitter->indexOf(this);
    if (index < 0 || sizes.size() < 2)
        return;
    int total = 0;
    for (int size : sizes)
        total += size;
    // With a total of 200 and a panel width of 345 the difference would be -145; the others then
    // get 0 instead of a negative size.
    const int others = std::max(0, total - FPanelWidth);
    // The other widgets share the rest evenly, whatever their ratio was before. Sizes of 600, 400
    // and 345 with a panel width of 345 leave 1000, so the first two become 500 each. setSizes
    // spreads pixels lost in the division.
    for (int i = 0; i < sizes.size(); ++i)
        sizes[i] = i == index ? FPanelWidth : others / (sizes.size() - 1);
    splitter->setSizes(sizes);
}

// ---- Stored sizes

void TWGPropertyPanel::Props_PreparePanel(const TGraphicsWindowSettings& settings, int windowWidth, int windowHeight)
{
    FPrepared = true;
    FrameHandler().SetAutoExpand(!settings.CompactPropertyView);
    // A result of 0 means the stored height is not usable, and the present height then stays. The
    // width below works the same way.
    if (const int32_t height =
            TGraphicsWindowSettingsStore::UsablePropertyTreeHeight(settings.PropertyTreeViewHeight, windowHeight)) {
        FTreeHeight = height;
        FClassEdit->SetPropertyPanelHeight(height);
    }
    if (const int32_t width =
            TGraphicsWindowSettingsStore::UsablePropertyTreeWidth(settings.PropertyTreeViewWidth, windowWidth)) {
        FPanelWidth = width;
        ApplyPanelWidth();
    }
    // The button is down for the compact view, so it shows the opposite of AutoExpand.
    // PNPropExpandClick turns it round in the same way.
    FExpand->setChecked(!FrameHandler().AutoExpand());
}

void TWGPropertyPanel::Props_WriteRegEntries(TGraphicsWindowSettings& settings) const
{
    settings.CompactPropertyView = !FrameHandler().AutoExpand();
    settings.PropertyTreeViewHeight = FTreeHeight;
    // The live width counts only when the panel is visible and not narrower than MinPanelWidth. A
    // visible panel 400 wide stores 400; one that is hidden, or squeezed to 200, stores the last
    // applied FPanelWidth, so the next start does not read an unusable value.
    settings.PropertyTreeViewWidth = isVisible() && width() >= MinPanelWidth ? width() : FPanelWidth;
}

// ---- The connection

void TWGPropertyPanel::CheckPropsElement()
{
    // Can be called after any possible selection change: an unchanged single object keeps its
    // connection and its frame.
    if (FConnectionStopped || !FShown)
        return;
    TWClass_Graphic* graphic = FHost.ActiveGraphic();
    if (!graphic)
        return;
    TW_Borlex* object = nullptr;
    if (FHost.QuickViewMode()) {
        object = FHost.QuickViewObject();
    } else {
        FHost.ClearSurfaceHighlight();
        // A count below 2 without a W4_SelectedElement shows the document, even if the count is 1.
        if (graphic->W4_SelectedElement)
            object = graphic->W4_SelectedElement;
        else if (graphic->W4_CountSelected < 2)
            object = graphic;
        else
            object = graphic->W4_MultiSelected();
    }
    if (TW_Borlex* current = PropertyObject()) {
        if (current == object) {
            // The multi-selection stays the same object while its members change: the frame
            // shows the new selection only when connected again.
            if (!graphic || object != graphic->W4_MultiSelected())
                return;
        }
        ClosePropsElementConnection();
    }
    // The quick-view object may be null. The old connection is closed by then and the panel stays
    // without an object.
    if (object)
        ConnectPropsElement(object);
}

void TWGPropertyPanel::ConnectPropsElement(TW_Borlex* element)
{
    TBorlexFrameHandler& handler = FrameHandler();
    // The kind of page the user looked at on the element before; connecting forgets it.
    const TW_MetaClass* lastKind = handler.LastDisconnectClassType;
    FClassEdit->InitClassConnection(element);
    auto* graphicElement = dynamic_cast<TWClass_GraphicElementar*>(element);
    // Carries the page kind over to the next element: after the attributes page of one element,
    // the next one opens on its own Attributes(). If the last page was of the element's own class,
    // no other node is selected. The document and the multi-selection are skipped because the cast
    // above gives null for an object that is not a TWClass_GraphicElementar.
    if (graphicElement && lastKind && lastKind != &element->ClassType()) {
        TW_Borlex* target = nullptr;
        if (lastKind == &TWClass_GraphicBasic::StaticClass())
            target = graphicElement->GetBasic();
        else if (lastKind == &TWClass_GraphicElementAttributes::StaticClass())
            target = graphicElement->Attributes();
        else
            target = TWGPropertyPanelDetail::FirstNodeOfClass(*PropsTV(), *lastKind);
        if (target)
            handler.DoTVSelectNodeByObject(target);
    }
    UpdateNavigationButtons();
}

void TWGPropertyPanel::ClosePropsElementConnection()
{
    // Needs the document to be active still: without one nothing is disconnected, so the panel has
    // to be closed before its document goes.
    if (!FShown || !FHost.ActiveGraphic() || !PropertyObject())
        return;
    FHost.HideSectionToolWindows();
    // The host gets the object while it is still connected, so a pending change can be finished
    // before ClearClassConnection releases it.
    FHost.CheckClosePropsElementConnection(PropertyObject());
    FClassEdit->ClearClassConnection();
    UpdateNavigationButtons();
}

void TWGPropertyPanel::StopPropsElementConnection()
{
    ClosePropsElementConnection();
    // A flag and not a count: the first StartPropsElementConnection ends every stop, so pauses
    // must not be nested around work that frees elements.
    FConnectionStopped = true;
}

void TWGPropertyPanel::StartPropsElementConnection()
{
    // Cleared first, because CheckPropsElement returns while it is set. A closed panel stays
    // unconnected here until Props_Show.
    FConnectionStopped = false;
    CheckPropsElement();
}

void TWGPropertyPanel::BeforePropsElementDelete()
{
    // Unlike StopPropsElementConnection this does not block reconnecting: the next
    // CheckPropsElement connects whatever is selected then.
    if (FShown)
        ClosePropsElementConnection();
}

void TWGPropertyPanel::BeforePropsElementDataChange()
{
    if (FShown)
        ClosePropsElementConnection();
}

// ---- Refreshing

void TWGPropertyPanel::RefreshPropsData(int param)
{
    const bool visible = FShown || (FHost.QuickViewMode() && FHost.QuickViewFullScreen());
    if (visible && PropertyObject())
        FrameHandler().RefreshPropertyFrameData(param);
}

void TWGPropertyPanel::RefreshPropsTree()
{
    if (!FShown)
        return;
    // Closing first is what forces the rebuild, since CheckPropsElement alone keeps the connection
    // when the object is the same.
    ClosePropsElementConnection();
    CheckPropsElement();
}

bool TWGPropertyPanel::PropsEditFieldActive() const
{
    return FShown && FrameHandler().EditFieldActive();
}

void TWGPropertyPanel::UpdateNavigationButtons()
{
    TWClass_Graphic* graphic = FHost.ActiveGraphic();
    FUp->setEnabled(graphic && graphic->W4_SelectedElement);
    TW_Borlex* first = FrameHandler().GetFirstNodeBorlexClass();
    // Home is off when the tree already starts at the document and on when it starts at a selected
    // element. The answer depends on the connected tree, so this has to run after each connect and
    // disconnect.
    FHome->setEnabled(graphic && first != graphic);
}

// ---- Quick view

void TWGPropertyPanel::EnterQuickViewMode()
{
    // The check state of FExpand is left alone, as the button is hidden in this mode;
    // LeaveQuickViewMode sets it again together with the auto-expand.
    FrameHandler().SetAutoExpand(false);
    SetHeaderButtonsVisible(false);
}

void TWGPropertyPanel::LeaveQuickViewMode(const TGraphicsWindowSettings& settings)
{
    FrameHandler().SetAutoExpand(!settings.CompactPropertyView);
    FExpand->setChecked(settings.CompactPropertyView);
    SetHeaderButtonsVisible(true);
}

void TWGPropertyPanel::SetHeaderButtonsVisible(bool visible)
{
    FCloser->setVisible(visible);
    FExpand->setVisible(visible);
    FUp->setVisible(visible);
    FHome->setVisible(visible);
}

// ---- Header buttons

void TWGPropertyPanel::PNPropExpandClick()
{
    FrameHandler().SetAutoExpand(!FExpand->isChecked());
}

void TWGPropertyPanel::PNPropUpClick(bool goHome)
{
    TWClass_Graphic* graphic = FHost.ActiveGraphic();
    if (!FShown || !graphic)
        return;
    FHost.PropUpper(goHome);
    // The surface's selection change reconnects the panel; the tree then shows the wanted node.
    CheckPropsElement();
    // Home opens the GraphicLayers node of the document, not its first node. After an up step that
    // found no enclosing group the selection is unchanged, and the tree goes back to the node of
    // the selected element.
    if (goHome)
        FrameHandler().DoTVSelectNodeByObject(graphic->GraphicLayers());
    else if (graphic->W4_SelectedElement)
        FrameHandler().DoTVSelectNodeByObject(graphic->W4_SelectedElement);
    UpdateNavigationButtons();
}

void TWGPropertyPanel::PNPropHelpClick()
{
    FHost.ShowPanelHelp();
}

void TWGPropertyPanel::PNPropCloserClick()
{
    // The panel is closed before the host hears of it, so a Props_Close made by the host in answer
    // returns at once.
    Props_SwitchVisible();
    FHost.PropertyPanelCloseRequested();
}

void TWGPropertyPanel::Notified(uint16_t code, uint16_t detail, TW_Borlex* sender)
{
    if (code == fnt_SelectionChange)
        UpdateNavigationButtons();
    // Every code goes on to the host, also the selection change that has already updated the
    // buttons here.
    FHost.PropertyNotification(code, detail, sender);
}
