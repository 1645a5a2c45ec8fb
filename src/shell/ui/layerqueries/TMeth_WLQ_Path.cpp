/*
 * Edits the search folders of layer queries in a list and hands them to the registry on OK.
 * AcceptWOMClass fills the list from the registry, and adding or removing folders changes only the
 * list, so Cancel needs no undoing. ExecuteModalOK replaces the whole search path and then
 * refreshes the node. The system folder is remembered so that its row can't be removed.
 */
#include "shell/ui/layerqueries/TMeth_WLQ_Path.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/ui/QueriesUiControls.h"
#include "shell/objectmanager/TWOMSY_LayerQueries.h"

#include <QDir>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace TMethWLQPathDetail {

// Compares the text of the paths without regard to case or a trailing slash:
// "C:/Data/x/../Queries/" equals "c:/data/queries". The disk is not asked, so links are not
// resolved.
bool SameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace TMethWLQPathDetail

using namespace TMethWLQPathDetail;

TMeth_WLQ_Path::TMeth_WLQ_Path(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(480, 300);
    PlaceQueryLabel(this, u"LBSearchPath"_s, LocalizedString(2785), 8, 8);
    FList = new QListWidget(this);
    FList->setObjectName(u"LBPath"_s);
    FList->setGeometry(8, 28, 350, 220);
    FList->setToolTip(LocalizedString(4422));
    FBtnAdd = PlaceQueryButton(this, u"BtnAdd"_s, 1436, GlyphI_Plus, 1436, 366, 28, 106);
    FBtnRemove = PlaceQueryButton(this, u"BtnRemove"_s, 1324, GlyphI_Minus, 1324, 366, 60, 106);
    FBtnOK = PlaceQueryButton(this, u"BtnOK"_s, 1651, GlyphI_OK, 1651, 8, 262, 120);
    FBtnCancel = PlaceQueryButton(this, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 136, 262, 120);
    FBtnOK->setDefault(true);
    connect(FBtnAdd, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddFolder(); }); });
    connect(FBtnRemove, &QPushButton::clicked, this, [this] {
        // takeItem hands the item over to the caller, who must delete it; without a current row it
        // returns null, and deleting null does nothing.
        delete FList->takeItem(FList->currentRow());
        UpdateRemove();
    });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FList, &QListWidget::currentRowChanged, this, [this] { UpdateRemove(); });
}

void TMeth_WLQ_Path::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2494));
}

bool TMeth_WLQ_Path::AcceptWOMClass()
{
    const TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!dynamic_cast<TWOMSY_LayerQueries*>(WOMClass()) || !registry)
        return false;
    // Must be set before UpdateRemove runs, which compares the current row with it.
    m_SystemPath = registry->SystemFolder();
    FList->clear();
    // Blank parts are dropped: "A; ;B" gives the two rows A and B.
    for (const QString& part : registry->SearchFolders().split(u';')) {
        const QString folder = part.trimmed();
        if (!folder.isEmpty())
            FList->addItem(folder);
    }
    UpdateRemove();
    return true;
}

void TMeth_WLQ_Path::UpdateRemove()
{
    const QListWidgetItem* item = FList->currentItem();
    // Without a current row the button is off as well.
    FBtnRemove->setEnabled(item && !SameFolder(item->text(), m_SystemPath));
}

void TMeth_WLQ_Path::AddFolder()
{
    QString folder;
    if (!SelectFolderDialogSimple(LocalizedString(1658), folder) || folder.isEmpty())
        return;
    // A folder already listed is selected instead of being added a second time.
    for (int i = 0; i < FList->count(); ++i)
        if (SameFolder(FList->item(i)->text(), folder)) {
            FList->setCurrentRow(i);
            return;
        }
    FList->addItem(QDir::cleanPath(folder));
    FList->setCurrentRow(FList->count() - 1);
}

void TMeth_WLQ_Path::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!registry)
        return;
    QStringList folders;
    for (int i = 0; i < FList->count(); ++i)
        folders.append(FList->item(i)->text());
    // The registry gets the new path before the refresh, so that the node lists its queries by the
    // new folders.
    registry->SetSearchPath(folders);
    if (TWOM_Elementar* node = WOMClass())
        node->Refresh(true, false);
}
