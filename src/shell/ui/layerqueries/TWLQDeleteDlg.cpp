/*
 * Asks before deleting the file of a layer-query node and deletes it after Yes. AcceptWOMClass
 * keeps the node and shows its file name; ExecuteModalOK removes the file, then the registry's
 * query, and at last refreshes the parent node.
 */
#include "shell/ui/layerqueries/TWLQDeleteDlg.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/ui/QueriesUiControls.h"
#include "shell/objectmanager/TWOMSY_LayerQuery.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TWLQDeleteDlg::TWLQDeleteDlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(440, 150);
    PlaceQueryText(this, u"LBQuestion"_s, LocalizedString(4427), 8, 8, 424, 36);
    FFileName = PlaceQueryText(this, u"LBFileName"_s, QString(), 8, 48, 424, 36);
    PlaceQueryText(this, u"LBQuestionEnd"_s, LocalizedString(2334), 8, 86, 424, 20);
    FBtnYes = PlaceQueryButton(this, u"BtnYes"_s, 1729, GlyphI_OK, 4426, 8, 116, 120);
    FBtnNo = PlaceQueryButton(this, u"BtnNo"_s, 1730, GlyphI_CancelWork, 1730, 136, 116, 120);
    // The Enter key answers No unless another button has the focus.
    FBtnNo->setDefault(true);
    connect(FBtnYes, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnNo, &QPushButton::clicked, this, [this] { reject(); });
}

void TWLQDeleteDlg::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(4426));
}

bool TWLQDeleteDlg::AcceptWOMClass()
{
    WLQObj = dynamic_cast<TWOMSY_LayerQuery*>(WOMClass());
    if (!WLQObj)
        return false;
    FFileName->SetCaption(WLQObj->PhysFileName);
    return true;
}

void TWLQDeleteDlg::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!WLQObj)
        return;
    const QString file = WLQObj->PhysFileName;
    // A file already gone counts as deleted. If the removal fails, the exception leaves the
    // registry and the tree as they were.
    if (QFileInfo::exists(file) && !QFile::remove(file))
        throw EBorlexError::CreateResFmt(2030, {file});
    // The registry forgets the query of the file, so nobody goes on with it.
    if (TSVQ_LayerQueries* registry = SVQ_LayerQueries())
        registry->UnLoadLayerQuery(registry->GetLayerQuery(file));
    // The parent is fetched while the node is still at hand; the pointer is cleared before the
    // refresh, which lists the children anew, so that it is not used afterwards.
    TWOM_Elementar* parent = WLQObj->ParentKnoten();
    WLQObj = nullptr;
    if (parent)
        parent->Refresh(true, false);
}
