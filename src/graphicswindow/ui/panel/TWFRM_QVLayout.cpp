/*
 * Shows and edits one entry of the quick-view tree on property pages: a layout page with quick
 * settings, object list, paging and output type, a save page nested in it, an error page and a
 * map-print page. Each page takes its entry through SetLayoutEntry, which clears the frame's bound
 * object, stores the entry and then runs the setup that fills the controls. User actions change
 * the entry or the object list of its tree directly and are then mostly reported by PropertyChange
 * with a qvpc_ code, while requests come in through RefreshPropertyFrameData. FFilling and
 * FRecomputing mark changes made by code, so the signals they raise are not taken for user input.
 */
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QButtonGroup>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace TWFRMQVLayoutDetail {

// Numbers of localized texts, looked up by LocalizedString and LocalizedStringColon when a control
// is built; TextAddObjects goes to the progress scope as a number.
constexpr uint16_t TextLayoutInterfaces = 3512;
constexpr uint16_t TextNoQuickSettings = 3576;
constexpr uint16_t TextObjects = 1408;
constexpr uint16_t TextDeleteFromList = 3306;
constexpr uint16_t TextDelete = 1717;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextMoveUp = 3227;
constexpr uint16_t TextMoveDown = 3228;
constexpr uint16_t TextEditWithoutRefresh = 3230;
constexpr uint16_t TextPrevious = 1416;
constexpr uint16_t TextNext = 1415;
constexpr uint16_t TextOutputType = 2613;
constexpr uint16_t TextPrint = 1704;
constexpr uint16_t TextExport = 2438;
constexpr uint16_t TextCannotBeUsed = 3505;
constexpr uint16_t TextProblem = 1182;
constexpr uint16_t TextSaveHint = 3660;
constexpr uint16_t TextSave = 2274;
constexpr uint16_t TextResolution = 2637;
constexpr uint16_t TextPixel = 2639;
constexpr uint16_t TextEditGraphic = 2315;
constexpr uint16_t TextAddObjects = 2393;

// The output types in the order of TQVLayoutPrintDesc.
constexpr uint16_t OutputTypeTexts[] = {2615, 2614, 2903, 3611, 1546, 10062};

QIcon GlyphIcon(CPR_GlyphsImages1 glyph)
{
    // Without an image list the result is a null icon, so a button is still created but has no
    // picture.
    const TBorlexImageList* images = GlyphImages();
    return images ? images->Icon(int(glyph)) : QIcon();
}

// The text goes into the tool tip as well, so a caller may clear the caption afterwards and keep
// the hint. The callback is moved into the connection and lives as long as the button; whatever it
// captures must live that long too.
TBorlexButton* PageButton(QWidget* parent, const QString& name, const QString& text, CPR_GlyphsImages1 glyph,
                          std::function<void()> onClick)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(GlyphIcon(glyph));
    QObject::connect(button, &QPushButton::clicked, button,
                     [onClick = std::move(onClick)] { ApplicationRunGuarded(onClick); });
    return button;
}

QString PrintExportText()
{
    return LocalizedString(TextPrint) + u" / "_s + LocalizedString(TextExport);
}

// Gives null when the entry, its tree or the tree's object container is absent, so callers need
// one test for all three. A result that is not null also proves that the entry is not null.
TWClass_WQResultObjects* ResultObjects(const TWClass_QVLayout* entry)
{
    TWClass_QVLayouts* tree = entry ? entry->ParentLayouts() : nullptr;
    return tree && tree->WOMObjects() ? tree->WOMObjects()->Objects() : nullptr;
}

// One value for all map-print pages: the page that computed last sets it, and it is 0 until then.
// It is atomic, so a reader on another thread gets a whole value.
std::atomic<int32_t> GMaxPictureSide{0};

// A page bound to a layout node of the panel's quick-view tree shows the node's layout entry; any
// other object is bound as the frame binds it.
template <class TLayoutPage>
void BindLayoutNodeOrObject(TLayoutPage& page, TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // SetLayoutEntry of the page calls SetPropertyClassObject with null and so comes back here;
    // the cast of null gives no node, which ends the recursion. The base class is called by its
    // qualified name because a plain call would run the page's override and enter this function
    // again without end.
    auto* node = dynamic_cast<TWNode_QVLayout*>(object);
    if (node)
        page.SetLayoutEntry(node->Layout(), handler);
    page.TW3PropertyFrame::SetPropertyClassObject(object, handler);
}

} // namespace TWFRMQVLayoutDetail

// ---- Layout page

TWFRM_QVLayout::TWFRM_QVLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVLayoutDetail;
    AlignClient = true;
    SetDesignSize(280, 420);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    FCaption = new QLabel(LocalizedStringColon(TextLayoutInterfaces), panel);
    FCaption->setObjectName(u"LBCaption"_s);
    layout->addWidget(FCaption);
    // Stays empty here; BuildSubFrames fills it anew for each entry with the configuration page
    // and, below it, the save page.
    FSettingsPanel = new TBorlexPanel(panel);
    FSettingsPanel->setObjectName(u"PNSubFrames"_s);
    auto* settings = new QVBoxLayout(FSettingsPanel);
    settings->setContentsMargins(0, 0, 0, 0);
    settings->setSpacing(0);
    layout->addWidget(FSettingsPanel);
    FHint = new QLabel(LocalizedString(TextNoQuickSettings), panel);
    FHint->setObjectName(u"LBNoQuickSettings"_s);
    FHint->setWordWrap(true);
    layout->addWidget(FHint);

    FObjects = new TBorlexListView(panel);
    FObjects->setObjectName(u"LVObjects"_s);
    FObjects->setColumnCount(1);
    FObjects->setHeaderLabels({LocalizedString(TextObjects)});
    FObjects->setRootIsDecorated(false);
    FObjects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FObjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FObjects->setStyleSheet(u"QTreeView::item { border-bottom: 1px solid palette(mid); }"_s);
    FObjects->setAcceptDrops(true);
    FObjects->viewport()->setAcceptDrops(true);
    FObjects->setDragDropMode(QAbstractItemView::DropOnly);
    // A Qt item view receives drag and drop events on its viewport, not on itself, so the filter
    // has to sit there to decide before the list does.
    FObjects->viewport()->installEventFilter(this);
    QObject::connect(FObjects, &QTreeWidget::itemSelectionChanged, FObjects,
                     [this] { ApplicationRunGuarded([this] { ObjectSelectionChanged(); }); });
    layout->addWidget(FObjects, 1);

    auto* listButtons = new QHBoxLayout;
    FDelete = PageButton(panel, u"BTDelete"_s, LocalizedString(TextDeleteFromList), GlyphI_Delete,
                         [this] { DeleteSelectedObjects(); });
    FUp = PageButton(panel, u"BTMoveUp"_s, LocalizedString(TextMoveUp), GlyphI_PfeilHoch,
                     [this] { MoveSelectedObjects(-1); });
    FDown = PageButton(panel, u"BTMoveDown"_s, LocalizedString(TextMoveDown), GlyphI_PfeilRunter,
                       [this] { MoveSelectedObjects(1); });
    FEdit = PageButton(panel, u"BTEditObjects"_s, LocalizedString(TextEditWithoutRefresh),
                       GlyphI_EditGeneralData, [this] { EditObjectsWithoutRefresh(); });
    for (TBorlexButton* button : {FDelete, FUp, FDown, FEdit}) {
        // The list buttons show their picture; the text is their hint.
        button->setText(QString());
        listButtons->addWidget(button);
    }
    listButtons->addStretch(1);
    layout->addLayout(listButtons);

    auto* paging = new QHBoxLayout;
    FPrevious = PageButton(panel, u"BTPrevious"_s, LocalizedString(TextPrevious), GlyphI_PfeilLinks,
                           [this] { PreviousObjects(); });
    FNext = PageButton(panel, u"BTNext"_s, LocalizedString(TextNext), GlyphI_PfeilRechts,
                       [this] { NextObjects(); });
    paging->addWidget(FPrevious);
    paging->addWidget(FNext);
    layout->addLayout(paging);

    auto* output = new QHBoxLayout;
    auto* outputLabel = new QLabel(LocalizedStringColon(TextOutputType), panel);
    outputLabel->setObjectName(u"LBOutputType"_s);
    output->addWidget(outputLabel);
    FOutputType = new TBorlexComboBox(panel);
    FOutputType->setObjectName(u"CBOutputType"_s);
    for (uint16_t text : OutputTypeTexts)
        FOutputType->addItem(LocalizedString(text));
    // Connected after the items are in: adding the first one moves the index from -1 to 0, which
    // would already call the handler.
    QObject::connect(FOutputType, &QComboBox::currentIndexChanged, FOutputType,
                     [this](int index) { OutputTypeChanged(index); });
    output->addWidget(FOutputType, 1);
    layout->addLayout(output);
    FPrint = PageButton(panel, u"BTPrint"_s, PrintExportText(), GlyphI_Printer, [this] { PrintClick(); });
    layout->addWidget(FPrint);
}

// The connections have the controls as context and the lambdas hold this page. The controls are
// destroyed with the base class, after this body has run, so without the blocking a late signal
// would reach a page whose own part is gone.
TWFRM_QVLayout::~TWFRM_QVLayout()
{
    // Emptying the list and the combo box while the controls go reaches no handler of this page.
    FObjects->viewport()->removeEventFilter(this);
    FObjects->blockSignals(true);
    FOutputType->blockSignals(true);
}

// The order matters: BuildSubFrames and the setup both read FEntry, so it has to be stored before
// them. The page keeps the pointer and never deletes the entry. Setting the last selected index to
// -1 makes a first click on row 0 count as a change.
void TWFRM_QVLayout::SetLayoutEntry(TWClass_QVLayout* entry, TBorlexFrameHandler* handler)
{
    SetPropertyClassObject(nullptr, handler);
    FEntry = entry;
    LastSingleSelectedIndex = -1;
    BuildSubFrames();
    RunSetupEdits();
}

void TWFRM_QVLayout::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRMQVLayoutDetail::BindLayoutNodeOrObject(*this, object, handler);
}

const std::vector<TW3PropertyFrame*>& TWFRM_QVLayout::SubFrames() const
{
    // The function returns a reference, so the empty result needs a vector that outlives the call.
    static const std::vector<TW3PropertyFrame*> none;
    return ConfigFrame ? ConfigFrame->SubFrames() : none;
}

QLabel* TWFRM_QVLayout::NoSettingsHint() const
{
    // The configuration page brings a hint of its own, and BuildSubFrames hides FHint as soon as
    // that page exists.
    if (ConfigFrame)
        return ConfigFrame->LBQVHint();
    return FHint;
}

// Recreates the nested pages for the current entry. The old ones are deleted at once, not later,
// so none of them can still act on the former configuration. It runs when the entry changes; a
// plain refill of the controls leaves the nested pages in place.
void TWFRM_QVLayout::BuildSubFrames()
{
    using namespace TWFRMQVLayoutDetail;
    delete ConfigFrame;
    ConfigFrame = nullptr;
    delete SaveFrame;
    SaveFrame = nullptr;
    TWClass_Graphic* graphic = FEntry ? FEntry->WGraphic() : nullptr;
    auto* settings = static_cast<QVBoxLayout*>(FSettingsPanel->layout());
    // The quick settings are the configuration page's: it stacks the page of each.
    TWClass_GraphicQVConfig* config = graphic ? graphic->QVConfig() : nullptr;
    // The class lookup happens only with a configuration; without one, or without a registered
    // page for it, ConfigFrame stays null and the page shows its hint instead.
    if (const TW3PropertyFrameClass* frameClass = config ? FrameClassRegistry().FindClass(config, nullptr) : nullptr) {
        TW3PropertyFrame* frame = CreateChildPropertySubFrame(
            *frameClass, FSettingsPanel, this, u"SubFrame"_s + config->ClassType().Name(), 0, 0);
        // A registered page of another type cannot serve as configuration page. It is deleted, and
        // the entry is treated as one without quick settings.
        ConfigFrame = dynamic_cast<TWFRM_GraphicQVConfig*>(frame);
        if (!ConfigFrame) {
            delete frame;
        } else {
            ConfigFrame->SetPropertyClassObject(config, ParentFrameHandler());
            ConfigFrame->RunSetupEdits();
            settings->addWidget(ConfigFrame);
        }
    }
    DisabledListWork = graphic && graphic->DisableMFrameObjektListWork();
    FHint->setVisible(!ConfigFrame);
    // A configuration page can exist and still stack no page of its own; then there is nothing to
    // save and no save page is made.
    if (!SubFrames().empty()) {
        SaveFrame = new TFRM_QVC_SaveSettings(FSettingsPanel);
        SaveFrame->AfterCreate();
        SaveFrame->setObjectName(u"SubFrameSaveQVC"_s);
        SaveFrame->SetParentPropertyFrame(this);
        SaveFrame->SetLayoutEntry(FEntry, ParentFrameHandler());
        settings->addWidget(SaveFrame);
    }
    // An empty settings panel is hidden, which leaves its space to the object list.
    FSettingsPanel->setVisible(ConfigFrame != nullptr);
}

// Refills the list and the output type from the entry. FFilling is set around both, because
// clearing the list and setting the index raise the same signals as a user's click.
void TWFRM_QVLayout::SetupEdits()
{
    FFilling = true;
    if (FEntry && FEntry->WGraphic())
        DisabledListWork = FEntry->WGraphic()->DisableMFrameObjektListWork();
    FillObjectList();
    // The tree remembers the output type chosen last, so a choice carries over to the next entry:
    // after index 2 was picked at one entry, another entry of the same tree opens with index 2.
    // The entry's own value is written here because OutputTypeChanged ignores changes during
    // filling.
    if (TWClass_QVLayouts* tree = FEntry ? FEntry->ParentLayouts() : nullptr) {
        FOutputType->setCurrentIndex(int(tree->LastPrintDest));
        FEntry->PrintDestination = tree->LastPrintDest;
    } else {
        FOutputType->setCurrentIndex(FEntry ? int(FEntry->PrintDestination) : 0);
    }
    FFilling = false;
    EnableButtons();
}

void TWFRM_QVLayout::FillObjectList()
{
    // The former flag is restored rather than cleared, since SetupEdits calls this while it is
    // filling itself and still has the output type to set.
    const bool filling = FFilling;
    FFilling = true;
    FObjects->clear();
    if (TWClass_WQResultObjects* objects = TWFRMQVLayoutDetail::ResultObjects(FEntry))
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (TWClass_WQResultObject* object = objects->Item(i))
                FObjects->addTopLevelItem(new QTreeWidgetItem(QStringList{object->VisName()}));
    FFilling = filling;
}

int TWFRM_QVLayout::ObjectCount() const
{
    TWClass_WQResultObjects* objects = TWFRMQVLayoutDetail::ResultObjects(FEntry);
    return objects ? int(objects->Count()) : 0;
}

bool TWFRM_QVLayout::ShowsAllObjects() const
{
    return FEntry && FEntry->ShowsAllObjects();
}

// Collects the rows from top to bottom, so the result is in ascending order. The move and the
// selection handler rely on this when they take front() as the lowest and back() as the highest
// row.
std::vector<int> TWFRM_QVLayout::SelectedIndexes() const
{
    std::vector<int> indexes;
    for (int i = 0; i < FObjects->topLevelItemCount(); ++i)
        if (FObjects->topLevelItem(i)->isSelected())
            indexes.push_back(i);
    return indexes;
}

void TWFRM_QVLayout::EnableButtons()
{
    const int count = ObjectCount();
    const bool selected = !SelectedIndexes().empty();
    const bool listWork = FEntry && !DisabledListWork;
    FDelete->setEnabled(listWork && selected);
    // Up and down stay enabled for a block that already touches an end; MoveSelectedObjects then
    // returns without a change.
    FUp->setEnabled(listWork && selected && count > 1);
    FDown->setEnabled(listWork && selected && count > 1);
    FEdit->setEnabled(listWork && count > 1);
    const bool paging = FEntry && count > 0 && !ShowsAllObjects();
    FPrevious->setEnabled(paging && FEntry->ObjectStartIndex > 0);
    // With 10 objects and 4 to a page, start index 4 allows a next page because 4 + 4 is below 10,
    // while start index 8 does not, because 12 is not. An entry that shows all its objects at once
    // has no paging.
    FNext->setEnabled(paging && FEntry->ObjectStartIndex + FEntry->PageObjectCount() < count);
    FPrint->setEnabled(FEntry && count > 0);
}

// Code 0 refills the list and the output type, and the other two codes touch only the selection or
// the save page. Every code is passed on to the configuration page as well, also those not handled
// here.
void TWFRM_QVLayout::RefreshPropertyFrameData(int param)
{
    if (param == qvpr_SelectDisplayed)
        SelectDisplayedObjects();
    else if (param == qvpr_RefillSavePage && SaveFrame)
        SaveFrame->RunSetupEdits();
    else if (param == 0)
        RunSetupEdits();
    EnableButtons();
    if (ConfigFrame)
        ConfigFrame->RefreshPropertyFrameData(param);
}

// Selects the rows of the page now displayed, from the start index up to but not including start
// plus page size: start 4 with 4 to a page selects rows 4 to 7. A page size of 0 still selects one
// row. FFilling keeps ObjectSelectionChanged from answering with a new page change.
void TWFRM_QVLayout::SelectDisplayedObjects()
{
    if (!FEntry)
        return;
    const bool filling = FFilling;
    FFilling = true;
    const int first = FEntry->ObjectStartIndex;
    const int last = first + std::max(1, FEntry->PageObjectCount());
    for (int i = 0; i < FObjects->topLevelItemCount(); ++i)
        FObjects->topLevelItem(i)->setSelected(i >= first && i < last);
    // NoUpdate drops the current row without touching the selection just made.
    FObjects->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    FObjects->clearFocus();
    FFilling = filling;
}

// What a selection means depends on the entry: when all objects are shown it marks them in the
// graphic, with one object to a page it turns to that object, and with several to a page it only
// serves the list buttons. An empty selection just updates the buttons.
void TWFRM_QVLayout::ObjectSelectionChanged()
{
    if (FFilling || InSetup() || !FEntry)
        return;
    const std::vector<int> selected = SelectedIndexes();
    EnableButtons();
    if (selected.empty())
        return;
    if (ShowsAllObjects()) {
        SelectedMFrameObjectIDs.clear();
        if (TWClass_WQResultObjects* objects = TWFRMQVLayoutDetail::ResultObjects(FEntry))
            for (int index : selected)
                if (TWClass_WQResultObject* object = objects->Item(index))
                    SelectedMFrameObjectIDs.append(object->ObjectIdent());
        // The graphic gets the first ident only, while the full list stays in
        // SelectedMFrameObjectIDs. value(0) gives a default ident if the list is empty, where an
        // index access would need an entry.
        if (TWClass_Graphic* graphic = FEntry->WGraphic())
            graphic->QView_SetSelectedObjectIDsToMFrames(SelectedMFrameObjectIDs.value(0));
        PropertyChange(qvpc_MFrameSelection);
        return;
    }
    if (FEntry->PageObjectCount() > 1)
        return;
    const int first = selected.front();
    // The first selected row decides. Extending the selection from row 2 to rows 2 and 5 leaves it
    // at 2, so the page is not announced again.
    if (first != LastSingleSelectedIndex) {
        LastSingleSelectedIndex = first;
        FEntry->ObjectStartIndex = first;
        EnableButtons();
        PropertyChange(qvpc_StartIndexChanged);
    }
}

void TWFRM_QVLayout::DeleteSelectedObjects()
{
    using namespace TWFRMQVLayoutDetail;
    TWClass_WQResultObjects* objects = ResultObjects(FEntry);
    std::vector<int> selected = SelectedIndexes();
    if (!objects || selected.empty() || DisabledListWork)
        return;
    if (MessageDialogText(LocalizedString(TextDelete) + u"?"_s, LocalizedString(TextConfirmation),
                          {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // Sorting through reverse iterators gives descending order. Removing from the back keeps the
    // indexes still to come valid: for rows 1 and 3, row 3 goes first and row 1 is still the same
    // object; the other way round, the second removal would hit the object after the intended one.
    std::sort(selected.rbegin(), selected.rend());
    for (int index : selected)
        if (index < objects->Count())
            objects->AtFree(index);
    // Keeps the start index on an existing object: start 9 becomes 7 when 8 objects are left. The
    // inner max gives 0 for an empty list, since clamp needs an upper bound that is not below the
    // lower one.
    FEntry->ObjectStartIndex =
        std::clamp(FEntry->ObjectStartIndex, 0, std::max(0, int(objects->Count()) - 1));
    LastSingleSelectedIndex = -1;
    FillObjectList();
    EnableButtons();
    PropertyChange(qvpc_ObjectListChanged);
}

// Shifts the selected objects by one place, step -1 up and 1 down. The selection may have gaps; if
// its outermost row is already at the end, none of the rows moves.
void TWFRM_QVLayout::MoveSelectedObjects(int step)
{
    TWClass_WQResultObjects* objects = TWFRMQVLayoutDetail::ResultObjects(FEntry);
    std::vector<int> selected = SelectedIndexes();
    const int count = ObjectCount();
    if (!objects || selected.empty() || DisabledListWork || count < 2)
        return;
    // A block at the end it moves to stays.
    if ((step < 0 && selected.front() == 0) || (step > 0 && selected.back() == count - 1))
        return;
    // The row nearest the target end has to go first. Moving B and C down in A B C D swaps 2 with
    // 3, then 1 with 2, and gives A D B C; starting with row 1 would give A C D B and tear the
    // block apart.
    if (step > 0)
        std::reverse(selected.begin(), selected.end());
    for (int index : selected)
        objects->Exchange(index, index + step);
    FillObjectList();
    // The refill dropped the selection. It is set again at the new rows so the same button can be
    // pressed repeatedly, with FFilling set because the user has not chosen anything new.
    const bool filling = FFilling;
    FFilling = true;
    for (int index : selected)
        FObjects->topLevelItem(index + step)->setSelected(true);
    FFilling = filling;
    EnableButtons();
    PropertyChange(qvpc_ObjectListChanged);
}

void TWFRM_QVLayout::EditObjectsWithoutRefresh()
{
    TWClass_WQResultObjects* objects = TWFRMQVLayoutDetail::ResultObjects(FEntry);
    if (!objects || DisabledListWork || ObjectCount() < 2)
        return;
    // The dialog covers this page with a margin of 5 pixels on each side, hence the point (5, 5)
    // and the size less 10. If it returns false, the page is neither refilled nor a change
    // reported.
    const QPoint topLeft = mapToGlobal(QPoint(5, 5));
    if (!ExecuteClassPropertiesDialog(objects, QString(), nullptr, topLeft, ewpt_TopLeft, {}, width() - 10,
                                      height() - 10))
        return;
    LastSingleSelectedIndex = -1;
    RunSetupEdits();
    PropertyChange(qvpc_ObjectListChanged);
}

void TWFRM_QVLayout::PreviousObjects()
{
    if (!FEntry || ShowsAllObjects())
        return;
    // A step that would pass the front stops at 0: start 3 with 4 to a page goes to 0, not to -1.
    // A page size of 0 counts as 1, so the button still moves.
    FEntry->ObjectStartIndex = std::max(0, FEntry->ObjectStartIndex - std::max(1, FEntry->PageObjectCount()));
    EnableButtons();
    PropertyChange(qvpc_StartIndexChanged);
}

void TWFRM_QVLayout::NextObjects()
{
    if (!FEntry || ShowsAllObjects())
        return;
    const int step = std::max(1, FEntry->PageObjectCount());
    // A step past the end is refused rather than shortened, so the start index stays below the
    // object count and the last page may be only partly filled.
    if (FEntry->ObjectStartIndex + step >= ObjectCount())
        return;
    FEntry->ObjectStartIndex += step;
    EnableButtons();
    PropertyChange(qvpc_StartIndexChanged);
}

// The index is the enum value, so the order of the items must match TQVLayoutPrintDesc. Index -1
// means no item and is ignored. The choice is stored in the tree too, where SetupEdits of later
// entries picks it up.
void TWFRM_QVLayout::OutputTypeChanged(int index)
{
    if (FFilling || InSetup() || !FEntry || index < 0)
        return;
    const auto destination = static_cast<TQVLayoutPrintDesc>(index);
    FEntry->PrintDestination = destination;
    if (TWClass_QVLayouts* tree = FEntry->ParentLayouts())
        tree->LastPrintDest = destination;
}

// Shared by all layout pages: it finds the dragged tree node behind the mime data. While it is
// empty, no drop is accepted.
std::function<const IBorlexQVNode*(const QMimeData* data)> TWFRM_QVLayout::DraggedNodeOf;

bool TWFRM_QVLayout::AcceptsNodeDrag(const QMimeData* data, Qt::KeyboardModifiers modifiers) const
{
    // Ctrl must be held for the drag to add objects. The hook is tested before it is called,
    // because calling an empty std::function throws.
    return FEntry && !DisabledListWork && modifiers.testFlag(Qt::ControlModifier) &&
           FEntry->ParentLayouts() && DraggedNodeOf && DraggedNodeOf(data);
}

// Lets the node add its objects to the list of the tree, then refills the page. The inner block
// ends the progress display before the refill and the message, so these do not run under it.
void TWFRM_QVLayout::DropNode(const IBorlexQVNode& node)
{
    TWClass_QVLayouts* tree = FEntry ? FEntry->ParentLayouts() : nullptr;
    if (!tree || !tree->WOMObjects() || DisabledListWork)
        return;
    {
        TProgressActionScope progress(TWFRMQVLayoutDetail::TextAddObjects, 0, false);
        node.AddQVObjects(*tree->WOMObjects());
    }
    LastSingleSelectedIndex = -1;
    FillObjectList();
    EnableButtons();
    PropertyChange(qvpc_ObjectListChanged);
}

bool TWFRM_QVLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FObjects->viewport())
        return TW3PropertyFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The cast fits both cases, as the enter event derives from the move event. Each move is
        // judged anew, so pressing or releasing Ctrl during the drag takes effect at once.
        // Returning true, also after a refusal, keeps the list's own drop handling out.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (AcceptsNodeDrag(drag->mimeData(), drag->modifiers()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!AcceptsNodeDrag(drop->mimeData(), drop->modifiers())) {
            drop->ignore();
            return true;
        }
        const IBorlexQVNode* node = DraggedNodeOf(drop->mimeData());
        drop->acceptProposedAction();
        ApplicationRunGuarded([this, node] { DropNode(*node); });
        return true;
    }
    default:
        return TW3PropertyFrame::eventFilter(watched, event);
    }
}

// The page does not print itself; it reports the wish, and only when there is an object to print.
void TWFRM_QVLayout::PrintClick()
{
    if (FEntry && ObjectCount() > 0)
        PropertyChange(qvpc_Print);
}

// ---- Save page

TFRM_QVC_SaveSettings::TFRM_QVC_SaveSettings(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVLayoutDetail;
    SetDesignSize(280, 64);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FHint = new QLabel(LocalizedString(TextSaveHint), panel);
    FHint->setObjectName(u"LBSaveHint"_s);
    FHint->setWordWrap(true);
    layout->addWidget(FHint);
    // Saving is left to the receiver of the message; the button only reports the click.
    FSave = PageButton(panel, u"BTSave"_s, LocalizedString(TextSave), GlyphI_Save,
                       [this] { PropertyChange(qvpc_SaveQuickSettings); });
    layout->addWidget(FSave, 0, Qt::AlignRight);
}

void TFRM_QVC_SaveSettings::SetLayoutEntry(TWClass_QVLayout* entry, TBorlexFrameHandler* handler)
{
    SetPropertyClassObject(nullptr, handler);
    FEntry = entry;
    RunSetupEdits();
}

// Without an entry, a graphic or a configuration the answer is false, so the save page stays
// visible in those cases.
bool TFRM_QVC_SaveSettings::WriteProtected() const
{
    TWClass_Graphic* graphic = FEntry ? FEntry->WGraphic() : nullptr;
    TWClass_GraphicQVConfig* config = graphic ? graphic->QVConfig() : nullptr;
    return config && config->SaveQVWriteProtect();
}

void TFRM_QVC_SaveSettings::SetupEdits()
{
    TWClass_Graphic* graphic = FEntry ? FEntry->WGraphic() : nullptr;
    // The button is live only while IsBadQVCGraph is set in the graphic.
    FSave->setEnabled(graphic && graphic->IsBadQVCGraph);
    if (WriteProtected()) {
        // A write-protected configuration cannot be saved, so the page shrinks to height 0 and
        // leaves no gap in the settings panel.
        FindFramePanel()->hide();
        setFixedHeight(0);
    } else {
        FindFramePanel()->show();
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        // The hint wraps, so its height depends on the width left between the two margins of 4
        // pixels. The floor of 50 covers a page that has not been laid out yet and would ask for
        // the height at a tiny or negative width.
        const int hintHeight = FHint->heightForWidth(std::max(50, width() - 8));
        setFixedHeight(std::max(DesignHeight(), hintHeight + FSave->sizeHint().height() + 16));
    }
}

void TFRM_QVC_SaveSettings::RefreshPropertyFrameData(int param)
{
    if (param == 0 || param == qvpr_RefillSavePage)
        RunSetupEdits();
}

// A new width wraps the hint differently, so the height is worked out again as in SetupEdits. For
// a hint of 30 and a button of 24 pixels the sum is 70, which exceeds the design height of 64 and
// wins.
void TFRM_QVC_SaveSettings::resizeEvent(QResizeEvent* event)
{
    TW3PropertyFrame::resizeEvent(event);
    FindFramePanel()->resize(width(), FindFramePanel()->height());
    if (!WriteProtected()) {
        const int wanted = std::max(DesignHeight(), FHint->heightForWidth(std::max(50, width() - 8)) +
                                                        FSave->sizeHint().height() + 16);
        // Setting the height raises another resize event; the comparison ends this after one
        // round.
        if (wanted != height())
            setFixedHeight(wanted);
        FindFramePanel()->resize(width(), wanted);
    }
}

// ---- Error page

TWFRM_QVErrorLayout::TWFRM_QVErrorLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVLayoutDetail;
    AlignClient = true;
    SetDesignSize(280, 200);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* hint = new QLabel(LocalizedString(TextCannotBeUsed), panel);
    hint->setObjectName(u"LBCannotBeUsed"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* problem = new QLabel(LocalizedStringColon(TextProblem), panel);
    problem->setObjectName(u"LBProblem"_s);
    layout->addWidget(problem);
    FProblem = new QPlainTextEdit(panel);
    FProblem->setObjectName(u"MEProblem"_s);
    // Read-only rather than disabled, so the text can still be scrolled, selected and copied.
    FProblem->setReadOnly(true);
    FProblem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(FProblem, 1);
}

void TWFRM_QVErrorLayout::SetLayoutEntry(TWClass_QVLayout* entry, TBorlexFrameHandler* handler)
{
    SetPropertyClassObject(nullptr, handler);
    FEntry = entry;
    RunSetupEdits();
}

void TWFRM_QVErrorLayout::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRMQVLayoutDetail::BindLayoutNodeOrObject(*this, object, handler);
}

void TWFRM_QVErrorLayout::SetupEdits()
{
    // Shows the text kept in the entry's LoadException; without an entry the box is emptied, so no
    // message of a former entry remains.
    FProblem->setPlainText(FEntry ? FEntry->LoadException : QString());
}

// ---- Map-print page

TWFRM_VEZO_PrintLayout::TWFRM_VEZO_PrintLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVLayoutDetail;
    AlignClient = true;
    SetDesignSize(280, 220);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(LocalizedString(TextOutputType), panel);
    group->setObjectName(u"GBOutputType"_s);
    auto* options = new QVBoxLayout(group);
    // The numbers 2615, 1546 and 2903 are also entries 0, 4 and 2 of OutputTypeTexts, so this page
    // and the layout page name these outputs alike.
    FPrinter = new QRadioButton(LocalizedString(2615), group);
    FPrinter->setObjectName(u"RBPrinter"_s);
    FPng = new QRadioButton(LocalizedString(1546), group);
    FPng->setObjectName(u"RBPng"_s);
    FEmf = new QRadioButton(LocalizedString(2903), group);
    FEmf->setObjectName(u"RBEmf"_s);
    auto* buttons = new QButtonGroup(group);
    for (QRadioButton* option : {FPrinter, FPng, FEmf}) {
        buttons->addButton(option);
        options->addWidget(option);
        // clicked comes only from the user, not from setChecked. So SetupEdits and showEvent can
        // put the mark back on the printer without changing the entry's destination.
        QObject::connect(option, &QRadioButton::clicked, option, [this] { OptionClicked(); });
    }
    FPrinter->setChecked(true);
    layout->addWidget(group);

    auto* resolution = new QHBoxLayout;
    auto* resolutionLabel = new QLabel(LocalizedStringColon(TextResolution), panel);
    resolutionLabel->setObjectName(u"LBResolution"_s);
    resolution->addWidget(resolutionLabel);
    FResolution = new QSpinBox(panel);
    FResolution->setObjectName(u"SEResolution"_s);
    FResolution->setRange(10, 100000);
    FResolution->setSingleStep(100);
    FResolution->setSuffix(u" "_s + LocalizedString(TextPixel));
    resolution->addWidget(FResolution, 1);
    FDPI = new QSpinBox(panel);
    FDPI->setObjectName(u"SEDPI"_s);
    FDPI->setRange(10, 3000);
    FDPI->setSingleStep(10);
    FDPI->setSuffix(u" DPI"_s);
    FDPI->setValue(DefaultDPI);
    resolution->addWidget(FDPI);
    layout->addLayout(resolution);
    // Both connections follow the setting of the range and start value, so building the page
    // computes nothing and leaves the shared picture side alone.
    QObject::connect(FDPI, &QSpinBox::valueChanged, FDPI, [this](int value) { DPIChanged(value); });
    QObject::connect(FResolution, &QSpinBox::valueChanged, FResolution,
                     [this](int value) { ResolutionChanged(value); });

    auto* actions = new QHBoxLayout;
    FPrint = PageButton(panel, u"BTPrint"_s, PrintExportText(), GlyphI_Printer,
                        [this] { PropertyChange(qvpc_MapPrint); });
    FEditGraphic = PageButton(panel, u"BTEditGraphic"_s, LocalizedString(TextEditGraphic), GlyphI_GraphicMain,
                              [this] { PropertyChange(qvpc_MapEditGraphic); });
    actions->addWidget(FPrint);
    actions->addWidget(FEditGraphic);
    layout->addLayout(actions);
    layout->addStretch(1);
    EnableResolution();
}

int32_t TWFRM_VEZO_PrintLayout::MaxPictureSide()
{
    return TWFRMQVLayoutDetail::GMaxPictureSide.load();
}

void TWFRM_VEZO_PrintLayout::SetLayoutEntry(TWClass_QVLayout* entry, int32_t largestExtent,
                                            TBorlexFrameHandler* handler)
{
    SetPropertyClassObject(nullptr, handler);
    FEntry = entry;
    // A negative extent becomes 0, which stands for no usable size: DPIChanged then ends at the
    // smallest resolution, and ResolutionChanged skips its division.
    FExtent = std::max(0, largestExtent);
    RunSetupEdits();
}

void TWFRM_VEZO_PrintLayout::SetupEdits()
{
    FPrinter->setChecked(true);
    // A spin box signals only a changed value, so with the default already shown a new extent
    // would go unnoticed. The signal is therefore muted and DPIChanged called directly, which
    // computes the resolution exactly once in either case.
    FRecomputing = true;
    FDPI->setValue(DefaultDPI);
    FRecomputing = false;
    DPIChanged(DefaultDPI);
    EnableResolution();
}

void TWFRM_VEZO_PrintLayout::showEvent(QShowEvent* event)
{
    TW3PropertyFrame::showEvent(event);
    // Every showing starts with the printer; the entry keeps its destination until a click.
    FPrinter->setChecked(true);
    EnableResolution();
}

void TWFRM_VEZO_PrintLayout::OptionClicked()
{
    if (FEntry)
        FEntry->PrintDestination =
            FPng->isChecked() ? qvlprd_png : (FEmf->isChecked() ? qvlprd_emf : qvlprd_printer);
    EnableResolution();
}

// Resolution and DPI can be edited only for the PNG output; printer and EMF leave both disabled.
void TWFRM_VEZO_PrintLayout::EnableResolution()
{
    FResolution->setEnabled(FPng->isChecked());
    FDPI->setEnabled(FPng->isChecked());
}

// Pixels are extent times DPI divided by 254, which fits an extent in tenths of a millimetre. An
// extent of 2970 at 300 DPI gives 891000 / 254, cut to 3507. The product is taken in 64 bits
// because a large extent times 3000 DPI would overflow 32.
void TWFRM_VEZO_PrintLayout::DPIChanged(int dpi)
{
    if (FRecomputing)
        return;
    // Both directions round down, so they must not trigger each other: 3507 pixels computed back
    // give 299 DPI, and that would give 3496 pixels, away from the 300 that was entered.
    FRecomputing = true;
    const int resolution =
        int(std::clamp<qint64>(qint64(FExtent) * dpi / 254, FResolution->minimum(), FResolution->maximum()));
    FResolution->setValue(resolution);
    // Written here as well, since setValue sends no signal when the resolution stays the same, and
    // another page may have changed the shared value meanwhile.
    TWFRMQVLayoutDetail::GMaxPictureSide = resolution;
    FRecomputing = false;
}

void TWFRM_VEZO_PrintLayout::ResolutionChanged(int resolution)
{
    // Stored before the test, so a resolution set by DPIChanged is recorded too.
    TWFRMQVLayoutDetail::GMaxPictureSide = resolution;
    if (FRecomputing || FExtent <= 0)
        return;
    FRecomputing = true;
    // Only the DPI display follows; the typed pixels stay. At extent 2970, 3500 pixels show as 299
    // DPI. Beyond the range the display stops at its limit: 100000 pixels would be 8552 DPI and
    // show as 3000.
    FDPI->setValue(
        int(std::clamp<qint64>(qint64(resolution) * 254 / FExtent, FDPI->minimum(), FDPI->maximum())));
    FRecomputing = false;
}
