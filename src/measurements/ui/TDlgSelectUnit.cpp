/*
 * Offers the units of a unit system in a two-level tree, groups above and units below, and returns
 * the symbol of the chosen unit. The tree is filled once; searching only hides and shows rows. The
 * rows point at objects of the unit system, which must therefore outlive the dialog. The choice is
 * read from the current row after the dialog has closed.
 */
#include "measurements/ui/TDlgSelectUnit.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_Unit.h"
#include "foundation/units/TW_GUnitSystem_Units.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexListViewItem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSelectUnitDetail {

constexpr int32_t GroupImage = 509;
constexpr int32_t UnitImage = 205;

// The index is kept on the program's own item class and the icon is set only while the image list
// exists.
void SetUnitNodeImage(QTreeWidgetItem* node, int32_t imageIndex)
{
    if (auto* item = dynamic_cast<TBorlexListViewItem*>(node))
        item->SetImageIndex(imageIndex);
    if (TBorlexImageList* images = PropImages())
        node->setIcon(0, images->Icon(imageIndex));
}

} // namespace TDlgSelectUnitDetail

TDlgSelectUnit::TDlgSelectUnit(const TWClass_GUnitSystem* units, QWidget* parent)
    : TBorlexDlgForm(parent), FUnits(units)
{
    setObjectName(u"TDlgSelectUnit"_s);
    setWindowTitle(LocalizedString(6317));
    resize(360, 460);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    FLbl = new QLabel(LocalizedString(8371), this);
    FLbl->setObjectName(u"Lbl"_s);
    FLbl->setWordWrap(true);
    layout->addWidget(FLbl);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(LocalizedString(5002) + u":"_s, this);
    searchLabel->setObjectName(u"LblSearch"_s);
    FSearch = new TBorlexEdit(this);
    FSearch->setObjectName(u"EDSearch"_s);
    searchLabel->setBuddy(FSearch);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(FSearch, 1);
    layout->addLayout(searchRow);
    FTree = new TBorlexCxTreeList(this);
    FTree->setObjectName(u"TLUnits"_s);
    FTree->AddColumnRes(5519, 200);
    FTree->AddColumnRes(8370, 90);
    FTree->SetReadOnlyView();
    layout->addWidget(FTree, 1);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1560));
    FButtonOK->setDefault(true);
    connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& text) { Filter(text); });
    connect(FTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { RowDoubleClicked(item); });
    // Needs the columns created above. The search edit is still empty, so no filter has to be
    // applied.
    Fill();
    FSearch->setFocus();
}

void TDlgSelectUnit::Fill()
{
    using namespace TDlgSelectUnitDetail;
    FTree->clear();
    // Without a unit system, or without groups in it, the loop does not run and the tree stays
    // empty.
    const TWClass_GUnitSystem_UnitsGroups* groups = FUnits ? FUnits->GetUnitGroups() : nullptr;
    for (qsizetype g = 0; groups && g < groups->GroupCount(); ++g) {
        TWClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        if (!group)
            continue;
        TBorlexListViewItem* groupNode = FTree->AddObjectNode(nullptr, group, {});
        groupNode->setText(0, group->GetUserClassName());
        SetUnitNodeImage(groupNode, GroupImage);
        const TWClass_GUnitSystem_Units* units = group->Units();
        for (qsizetype u = 0; units && u < units->UnitCount(); ++u) {
            TWClass_GUnitSystem_Unit* unit = units->Unit(u);
            if (!unit)
                continue;
            // The unit is stored as the row's object; SelectedSymbol reads the symbol from there
            // and not from the cell text.
            TBorlexListViewItem* unitNode = FTree->AddObjectNode(groupNode, unit, {});
            unitNode->setText(0, unit->GetUserClassName());
            unitNode->setText(1, unit->SymbolShortName());
            SetUnitNodeImage(unitNode, UnitImage);
        }
    }
}

void TDlgSelectUnit::Filter(const QString& text)
{
    const QString search = text.trimmed();
    for (int g = 0; g < FTree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = FTree->topLevelItem(g);
        bool anyShown = false;
        for (int u = 0; u < group->childCount(); ++u) {
            QTreeWidgetItem* unit = group->child(u);
            // Name or symbol may match, ignoring case; the group's own name is not searched. For
            // example, "KPA" finds a unit with the symbol "kPa" even if its name does not contain
            // these letters.
            const bool shown = search.isEmpty() || unit->text(0).contains(search, Qt::CaseInsensitive) ||
                               unit->text(1).contains(search, Qt::CaseInsensitive);
            unit->setHidden(!shown);
            anyShown = anyShown || shown;
        }
        // A group is shown only through its units, so one without units disappears at the first
        // search and stays hidden when the text is emptied.
        group->setHidden(!anyShown);
    }
    FTree->expandAll();
}

QString TDlgSelectUnit::SelectedSymbol() const
{
    QTreeWidgetItem* node = FTree->currentItem();
    // A row that was current before the search hid it does not count, and neither does a group,
    // recognised by its missing parent.
    if (!node || node->isHidden() || !node->parent())
        return QString();
    const auto* unit = dynamic_cast<const TWClass_GUnitSystem_Unit*>(TBorlexCxTreeList::NodeObject(node));
    return unit ? unit->SymbolShortName() : QString();
}

void TDlgSelectUnit::RowDoubleClicked(QTreeWidgetItem* item)
{
    if (item && item->parent()) {
        // SelectedSymbol reads the current row, so the clicked unit is made current before the
        // dialog closes. A double click on a group does not accept.
        FTree->setCurrentItem(item);
        accept();
    }
}

QString TDlgSelectUnit::Execute()
{
    TDlgSelectUnit dialog(UnitConversionSystem(), QApplication::activeWindow());
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Empty as well when OK was pressed without a unit, so the caller cannot tell this from
    // Cancel.
    return dialog.SelectedSymbol();
}
