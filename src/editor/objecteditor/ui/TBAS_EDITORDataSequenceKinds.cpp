// The data-sequence page's list of sequences (display name and unit, read-only sequences in grey)
// and the layouts of its side panel: the plain list, or the tile layout whose radio buttons choose
// the kind of sequences listed; the buttons' captions follow the kind.
#include "editor/objecteditor/ui/TBAS_EDITOR.h"

#include "editor/objecteditor/TDataSequencePageController.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexSpeedButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TBAS_EDITORDataSequenceKindsDetail {

// Builds the sequence list and the radio buttons above it, and keeps both in step with the
// data-sequence page of the controller. User input goes to the page and is followed by
// ControlsChanged; in the other direction SequenceListChanged refills the list and
// SequencePanelArranged reorders the panel from the page's state. FFillingSndList is set during
// such updates, so that signals raised by the code are not taken for user input. The panel's parts
// are found by object name, so the names given while building must match those in PanelOrder.
enum TSequenceListColumn : int
{
    ColumnDisplay,
    ColumnName,
    ColumnDesc,
    ColumnUnit,
};

constexpr int UnitColumnWidth = 30;

struct TKindButtonSpec
{
    int32_t Kind;
    const char16_t* Name;
    uint16_t Caption;
};

// Read twice: BuildSequenceChoosePanel makes a button from each row, and SequenceKindButton finds
// that button again by the same Name.
constexpr TKindButtonSpec KindButtons[] = {
    {sndlt_pcpt, u"SNDRB_PCPT", 3348},
    {sndlt_dp, u"SNDRB_DP", 3349},
    {sndlt_gds, u"SNDRB_USER", 3350},
};

// Chosen rows on a light blue-grey, the others on white; the text colour is the row's own (grey
// for read-only sequences).
class TSequenceListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        painter->fillRect(cell.rect, selected ? QColor(216, 220, 237) : QColor(Qt::white));
        // With the selected and focus states cleared, the style paints neither its own highlight
        // over the fill above nor the highlighted text colour, so the row's foreground brush stays
        // visible in chosen rows too.
        cell.state &= ~QStyle::State_Selected;
        cell.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, cell, index);
    }
};

// The panel's parts in the order of the layout.
QStringList PanelOrder(TSNDEditorType layout)
{
    // The two layouts differ in the top part, radio buttons or caption, and in whether the buttons
    // stand above or below the automatic depth.
    if (layout == sndet_tile)
        return {u"SNDPanelChoose"_s, u"DataSequenceList"_s, u"SNDPanelMainButtons"_s, u"SNDPanelAutoDepth"_s};
    return {u"SNDPanelCaption"_s, u"DataSequenceList"_s, u"SNDPanelAutoDepth"_s, u"SNDPanelMainButtons"_s};
}

} // namespace TBAS_EDITORDataSequenceKindsDetail

using namespace TBAS_EDITORDataSequenceKindsDetail;

QWidget* TBAS_EDITOR::BuildSequenceChoosePanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(u"SNDPanelChoose"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const TKindButtonSpec& spec : KindButtons) {
        auto* button = new QRadioButton(LocalizedString(spec.Caption), panel);
        button->setObjectName(QString::fromUtf16(spec.Name));
        // Set before the signal is connected, so the initial choice does not reach the controller
        // as a click.
        button->setChecked(spec.Kind == sndlt_pcpt);
        layout->addWidget(button);
        const int32_t kind = spec.Kind;
        connect(button, &QRadioButton::toggled, this, [this, kind](bool on) {
            // Changing the choice fires toggled twice, once for the button going off and once for
            // the one going on. Picking SNDRB_DP while SNDRB_PCPT is on thus gives two signals but
            // one SNDTypeChooseClick.
            if (!on || FFillingSndList)
                return;
            Guarded([&] { FController->DataSequencePage().SNDTypeChooseClick(kind); });
            ControlsChanged();
        });
    }
    // Stays hidden until SequencePanelArranged shows it for the tile layout.
    panel->hide();
    return panel;
}

TBorlexCxTreeList* TBAS_EDITOR::BuildSequenceList(QWidget* parent)
{
    FSndList = new TBorlexCxTreeList(parent);
    FSndList->setObjectName(u"DataSequenceList"_s);
    FSndList->SetReadOnlyView();
    FSndList->setContentsMargins(8, 5, 9, 5);
    FSndList->setRootIsDecorated(false);
    FSndList->setItemsExpandable(false);
    FSndList->setHeaderHidden(true);
    FSndList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The columns must be added in the order of TSequenceListColumn, whose values are used as
    // column numbers below and when the list is filled.
    FSndList->AddColumn(u"Display"_s, -1);
    FSndList->AddColumn(u"Name"_s, -1);
    FSndList->AddColumn(u"Desc"_s, -1);
    FSndList->AddColumn(u"Unit"_s, UnitColumnWidth);
    FSndList->setColumnHidden(ColumnName, true);
    FSndList->setColumnHidden(ColumnDesc, true);
    FSndList->setColumnHidden(ColumnUnit, true);
    // Otherwise the last visible column would also take spare width; this way the display name
    // alone stretches and the unit keeps its narrow column.
    FSndList->header()->setStretchLastSection(false);
    FSndList->header()->setSectionResizeMode(ColumnDisplay, QHeaderView::Stretch);
    // The view does not take ownership of a delegate, so the list is made its parent and deletes
    // it.
    FSndList->setItemDelegate(new TSequenceListDelegate(FSndList));
    connect(FSndList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (FFillingSndList)
            return;
        std::vector<int32_t> rows;
        // The items are all top-level and were added in the order of the page's Items(), so a row
        // number is also the position in Items().
        for (const QModelIndex& index : FSndList->selectionModel()->selectedRows())
            rows.push_back(index.row());
        Guarded([&] { FController->DataSequencePage().SetSelection(rows); });
        ControlsChanged();
    });
    connect(FSndList, &QTreeWidget::itemDoubleClicked, this, [this] {
        Guarded([this] { FController->DataSequencePage().OnDataSeqNamesDblClick(); });
        ControlsChanged();
    });
    return FSndList;
}

void TBAS_EDITOR::SequenceListChanged()
{
    const TDataSequencePageController& page = FController->DataSequencePage();
    // Clearing and selecting rows emit itemSelectionChanged. Without the flag, half-restored
    // selections would go to SetSelection while the page's own selection is still being read here.
    FFillingSndList = true;
    FSndList->clear();
    FSndList->setColumnHidden(ColumnUnit, !page.HasDataSequenceTypes());
    const QColor readOnly = palette().color(QPalette::Disabled, QPalette::Text);
    for (const TDataSequenceListItem& item : page.Items()) {
        auto* node = new QTreeWidgetItem(FSndList);
        node->setText(ColumnDisplay, item.Display);
        node->setText(ColumnName, item.Name);
        node->setText(ColumnDesc, item.Desc);
        node->setText(ColumnUnit, item.Unit);
        const QBrush text(item.ReadOnly ? readOnly : QColor(Qt::black));
        for (int column = ColumnDisplay; column <= ColumnUnit; ++column)
            node->setForeground(column, text);
    }
    // The rows must be positions within Items(), since topLevelItem returns null for any other.
    for (const int32_t row : page.Selection())
        FSndList->topLevelItem(row)->setSelected(true);
    // NoUpdate moves only the current item. The plain call would select that row alone in this
    // selection mode: with rows 1 and 3 chosen, row 3 would be lost.
    if (!page.Selection().empty())
        FSndList->setCurrentItem(FSndList->topLevelItem(page.Selection().front()), ColumnDisplay,
                                 QItemSelectionModel::NoUpdate);
    FFillingSndList = false;
}

// Returns null for a kind without a row in KindButtons and also before the panel is built.
QRadioButton* TBAS_EDITOR::SequenceKindButton(int32_t kind) const
{
    for (const TKindButtonSpec& spec : KindButtons)
        if (spec.Kind == kind)
            return FSndPanel ? FSndPanel->findChild<QRadioButton*>(QString::fromUtf16(spec.Name)) : nullptr;
    return nullptr;
}

void TBAS_EDITOR::SequencePanelArranged()
{
    if (!FSndPanel)
        return;
    const TDataSequencePageController& page = FController->DataSequencePage();
    auto* layout = static_cast<QVBoxLayout*>(FSndPanel->layout());
    const QStringList order = PanelOrder(page.SNDEditorType);
    // Goes through the other layout's parts and hides those this one lacks: the caption in the
    // tile layout, the radio buttons in the plain one.
    for (const QString& name : PanelOrder(page.SNDEditorType == sndet_tile ? sndet_basic : sndet_tile))
        if (!order.contains(name))
            if (QWidget* part = FSndPanel->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
                part->hide();
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget* part = FSndPanel->findChild<QWidget*>(order[i], Qt::FindDirectChildrenOnly);
        if (!part)
            continue;
        // Each part moves to its place in turn, so after step i the first i + 1 places are final
        // and a hidden part drifts to the end. For the tile layout the built order caption,
        // choose, list, depth, buttons ends as choose, list, buttons, depth, caption. Removing a
        // part also drops its stretch, so the list gets its 1 again.
        layout->removeWidget(part);
        layout->insertWidget(int(i), part, order[i] == u"DataSequenceList"_s ? 1 : 0);
        part->show();
    }
    // setChecked fires toggled; the flag keeps that from returning to the page as a click on the
    // kind.
    FFillingSndList = true;
    if (QRadioButton* button = SequenceKindButton(page.SequenceListKind()))
        button->setChecked(true);
    FFillingSndList = false;
    SetSequenceButtonCaptions();
}

void TBAS_EDITOR::SetSequenceButtonCaptions()
{
    const int32_t kind = FController->DataSequencePage().SndLastListType;
    // Only these four captions depend on the kind. A tag without a button yields null and is
    // passed over.
    for (int32_t tag : {BT_SND1, BT_SND2, BT_SND3, BT_SND4})
        if (TBorlexSpeedButton* button = FButtons.value(tag)) {
            const QString caption =
                LocalizedString(TDataSequencePageController::SequenceButtonCaption(kind, tag));
            button->setText(caption);
            button->setToolTip(caption);
        }
}

bool TBAS_EDITOR::SelectPcptImportFile(const QString& filter, QString& fileName)
{
    return ExecuteOpenFileDialog(filter, fileName);
}

QPoint TBAS_EDITOR::WindowCenter() const
{
    return mapToGlobal(rect().center());
}

void TBAS_EDITOR::UnitSystemChanged()
{
    // The page goes first, so that ControlsChanged shows the state after the change of units.
    Guarded([this] { FController->DataSequencePage().UnitSystemChanged(); });
    ControlsChanged();
}
