/*
 * Shows the projects of a database in a two-column tree and hands back the id of the chosen one
 * together with the state of a check box. The constructor fills and sorts the tree; OK and a
 * double click both go through TrySelect, which accepts only when SelectedProjectID gives a
 * non-empty id. Execute runs the dialog modally and copies the two results out after acceptance.
 */
#include "agency/ui/TDlgSelectProject.h"

#include "agency/ui/AgencyUiControls.h"

#include "database/model/TW_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSelectProjectDetail {

constexpr uint16_t TextCaption = 9243;
constexpr uint16_t TextKeep = 9242;
constexpr uint16_t TextProjectName = 8113;
constexpr uint16_t TextProjectID = 2050;
constexpr uint16_t HintOK = 11864;
constexpr uint16_t HintCancel = 11865;

} // namespace TDlgSelectProjectDetail

TDlgSelectProject::TDlgSelectProject(const QString& text, TWClass_Database& database, QWidget* parent)
    : QDialog(parent)
{
    using namespace TDlgSelectProjectDetail;
    setObjectName(u"DlgSelectProject"_s);
    setWindowTitle(LocalizedString(TextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* label = new TBorlexLabel(this);
    label->setObjectName(u"LabText"_s);
    label->setWordWrap(true);
    label->SetCaption(text);
    layout->addWidget(label);

    auto* group = new TBorlexGroupBox(this);
    group->setObjectName(u"GBDest"_s);
    group->setTitle(LocalizedString(TextCaption));
    auto* inner = new QVBoxLayout(group);
    FPrjView = new QTreeWidget(group);
    FPrjView->setObjectName(u"PrjView"_s);
    FPrjView->setColumnCount(2);
    FPrjView->setHeaderLabels({LocalizedString(TextProjectName), LocalizedString(TextProjectID)});
    // The header stays hidden, so its labels are not seen; column 0 holds the name and column 1
    // the id that SelectedProjectID reads.
    FPrjView->header()->hide();
    FPrjView->setRootIsDecorated(false);
    FPrjView->setColumnWidth(0, 280);
    FPrjView->setColumnWidth(1, 85);
    FPrjView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FPrjView->setStyleSheet(u"QTreeView::item { border: 1px solid palette(midlight); }"_s);
    inner->addWidget(FPrjView);
    FKeepDestination = new TBorlexCheckBox(group);
    FKeepDestination->setObjectName(u"CBx_KeepDestination"_s);
    FKeepDestination->setText(LocalizedString(TextKeep));
    FKeepDestination->setToolTip(LocalizedString(TextKeep));
    inner->addWidget(FKeepDestination);
    layout->addWidget(group, 1);

    // The helper hands the buttons back through TBorlexButton pointers, while the members are
    // plain QPushButton pointers, hence the two locals in between.
    TBorlexButton* ok = nullptr;
    TBorlexButton* cancel = nullptr;
    AddAgencyOKCancel(this, layout, LocalizedString(HintOK), 1652, LocalizedString(HintCancel), ok, cancel);
    FButtonOK = ok;
    FButtonCancel = cancel;
    resize(420, 360);

    // The project list as read with both of its flags (the database's own list).
    if (const TWClass_ProjectList* projects = database.ProjectList())
        for (qsizetype i = 0; i < projects->Count(); ++i)
            if (const TWClass_ProjectParams* project = projects->Item(i))
                FPrjView->addTopLevelItem(new QTreeWidgetItem(QStringList{project->PrjName(), project->PrjID()}));
    // Sorted once after all rows are in. Rows carry their own id, so their order has no meaning
    // for the result; a missing project list simply leaves the tree empty.
    FPrjView->sortItems(0, Qt::AscendingOrder);

    connect(FButtonOK, &QPushButton::clicked, this, [this] { TrySelect(); });
    connect(FPrjView, &QTreeWidget::itemDoubleClicked, this, [this] { TrySelect(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

QString TDlgSelectProject::SelectedProjectID() const
{
    // The current item and the selected item are separate things in Qt: a row can stay current
    // after Ctrl+click has deselected it. Both are asked for, so a row that is no longer
    // highlighted counts as no choice.
    const QTreeWidgetItem* item = FPrjView->currentItem();
    return item && item->isSelected() ? item->text(1) : QString();
}

void TDlgSelectProject::TrySelect()
{
    // Without a selected project the click has no effect and the dialog stays open. A project
    // whose id is empty is treated the same way.
    if (!SelectedProjectID().isEmpty())
        accept();
}

bool TDlgSelectProject::Execute(const QString& text, TWClass_Database& database, QString& projectID, bool& keep,
                                QWidget* parent)
{
    TDlgSelectProject dialog(text, database, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's variables are written only from here on, so a cancelled dialog leaves both as
    // they were.
    projectID = dialog.SelectedProjectID();
    keep = dialog.KeepDestination()->isChecked();
    return true;
}
