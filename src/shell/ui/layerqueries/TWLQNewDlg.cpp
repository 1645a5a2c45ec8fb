/*
 * Creates a layer-query file from an object type and a sign library chosen in two lists. Choosing
 * a type proposes a sign library, and OK is enabled only while both lists have a current item.
 * ButtonOKClick asks for the file name, writes the query and makes its folder known to the
 * registry. ExecuteModalOK then selects the new node and starts the editing method, using
 * FFileName as the sign that a file was written.
 */
#include "shell/ui/layerqueries/TWLQNewDlg.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodIdent.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/ui/QueriesUiControls.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "shell/objectmanager/TWOMSY_LayerQueries.h"
#include "shell/objectmanager/TWOMSY_LayerQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace TWLQNewDlgDetail {

constexpr uint16_t TextNewTitle = 4423;
constexpr uint16_t TextNewFilter = 4424;
constexpr uint16_t TextNewHint = 4425;
constexpr uint16_t TextNewTypes = 2329;
constexpr uint16_t TextNewSigns = 2556;

QListWidget* PlaceList(QWidget* parent, const QString& name, int x, int y, int w, int h, uint16_t hint)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(x, y, w, h);
    list->setToolTip(LocalizedString(hint));
    return list;
}

} // namespace TWLQNewDlgDetail

using namespace TWLQNewDlgDetail;

TWLQNewDlg::TWLQNewDlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(520, 330);
    FLBHint = PlaceQueryText(this, u"LBHint"_s, QString(), 8, 8, 504, 36);
    PlaceQueryLabel(this, u"LBTypes"_s, LocalizedString(TextNewTypes), 8, 50);
    FTypeList = PlaceList(this, u"LBTypesList"_s, 8, 70, 300, 210, TextNewTypes);
    PlaceQueryLabel(this, u"LBSigns"_s, LocalizedString(TextNewSigns), 316, 50);
    FSignList = PlaceList(this, u"LBSignList"_s, 316, 70, 196, 210, TextNewSigns);
    FButtonOK = PlaceQueryButton(this, u"ButtonOK"_s, 1651, GlyphI_OK, 1651, 322, 292);
    FButtonOK->setDefault(true);
    FButtonCancel = PlaceQueryButton(this, u"ButtonCancel"_s, 1652, GlyphI_CancelWork, 1652, 422, 292);
    connect(FTypeList, &QListWidget::currentRowChanged, this,
            [this] { ApplicationRunGuarded([this] { TypeChosen(); }); });
    connect(FSignList, &QListWidget::currentRowChanged, this, [this] { ApplicationRunGuarded([this] { UpdateOK(); }); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Both lists are still empty, so OK starts disabled.
    UpdateOK();
}

void TWLQNewDlg::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextNewTitle));
    FLBHint->SetCaption(LocalizedString(TextNewHint));
}

bool TWLQNewDlg::AcceptWOMClass()
{
    // The node is kept because ButtonOKClick refreshes it and ExecuteModalOK looks for the new
    // query in it.
    FSVQNode = dynamic_cast<TWOMSY_LayerQueries*>(WOMClass());
    if (!FSVQNode || !SVQ_LayerQueries())
        return false;
    FTypeList->clear();
    // Without the definitions the type list stays empty, and OK can't be enabled.
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions()) {
        TBorlexStringList types;
        definitions->GetObjectTypeNames(types, -1, u"$WLQTYPES"_s, -1);
        for (int i = 0; i < types.Count(); ++i) {
            const auto* type = static_cast<const TWClass_ObjectType*>(types.Objects(i));
            auto* item = new QListWidgetItem(types.Strings(i), FTypeList);
            // The row shows the type's name, but the descriptor stored here is what TypeChosen
            // looks up and what goes into the query.
            item->setData(Qt::UserRole, type ? type->Descriptor() : QString());
        }
    }
    FSignList->clear();
    if (const TSGN_SgnReg* signs = SignRegistry())
        FSignList->addItems(signs->LoadedDescriptors());
    UpdateOK();
    return true;
}

// Proposes the sign library that fits the chosen type; the user may still choose another one
// afterwards.
void TWLQNewDlg::TypeChosen()
{
    const QListWidgetItem* item = FTypeList->currentItem();
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (item && definitions) {
        // The fill patterns of the type's translation type, when that library is loaded.
        const QString table = IBorlexSignLibraries::Current().GetSignTable(
            definitions->FindObjectTypeTranslationID(item->data(Qt::UserRole).toString()));
        // MatchFixedString compares the whole text without regard to case, so "ROADS" finds
        // "Roads" but not "Roads2". An empty table name is not searched for.
        const QList<QListWidgetItem*> found =
            table.isEmpty() ? QList<QListWidgetItem*>() : FSignList->findItems(table, Qt::MatchFixedString);
        // Without a match the earlier choice is cleared, so that the sign of another type is not
        // taken over unnoticed; OK stays off until the user picks one.
        if (found.isEmpty())
            FSignList->setCurrentRow(-1);
        else
            FSignList->setCurrentItem(found.first());
    }
    // Needed although the sign list reports changes: when its current row stays the same, it sends
    // no signal.
    UpdateOK();
}

void TWLQNewDlg::UpdateOK()
{
    FButtonOK->setEnabled(FTypeList->currentItem() && FSignList->currentItem());
}

void TWLQNewDlg::ButtonOKClick()
{
    const QListWidgetItem* type = FTypeList->currentItem();
    const QListWidgetItem* sign = FSignList->currentItem();
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!type || !sign || !registry)
        return;
    QString fileName;
    // If the file dialog is cancelled, nothing is written and FFileName stays empty. The window is
    // still accepted below, and ExecuteModalOK then stops early.
    if (ExecuteSaveFileDialog(LocalizedString(TextNewFilter), fileName) && !fileName.isEmpty()) {
        auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        query->SetObjectTypeDesc(type->data(Qt::UserRole).toString());
        query->SetSignDesc(sign->text());
        // Set before saving. The layer query manager compares a query's time stamp with the time
        // of an execution to tell whether it is out of date.
        query->SetModifyTimeStamp(Ext_NowDateTime());
        query->SaveToWLQFile(fileName);
        // The absolute, cleaned form is used for the registry, the search path and the later
        // search for the node, so that they all work with one spelling of the name.
        FFileName = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
        // A query loaded earlier from a file of that name is read again.
        registry->UnLoadLayerQuery(registry->GetLayerQuery(FFileName));
        // The folder must be on the search path before the refresh, or a query saved in a new
        // folder would not be listed.
        registry->AddSearchPath(QFileInfo(FFileName).absolutePath());
        FSVQNode->Refresh(true, false);
    }
    accept();
}

// Acts only when a file was written, and otherwise leaves the focus with the tree.
void TWLQNewDlg::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FSVQNode || FFileName.isEmpty())
        return;
    FSVQNode->TreeViewUI_ExpandNode(false);
    TWOMSY_LayerQuery* created = FSVQNode->GetSVQueryByFileName(FFileName);
    // A query that the node does not list is not opened; its file stays where it was saved.
    if (!created)
        return;
    // The node is selected before the editing method is requested, and only on this path is the
    // focus kept from going back to the tree.
    created->TreeViewUI_SelectNode();
    treeFocus = false;
    PostBorlexMessage({bmc_StartMethod, CWT_WLQEdit, {}});
}
