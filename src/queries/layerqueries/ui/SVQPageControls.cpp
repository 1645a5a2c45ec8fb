#include "queries/layerqueries/ui/SVQPageControls.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One "name [id]" line of a definition list.
QTreeWidgetItem* AddSVQNamedItem(QTreeWidget* list, const QString& name, uint16_t id)
{
    return new QTreeWidgetItem(list, {name + u" ["_s + QString::number(id) + u']'});
}

} // namespace

TBorlexSpinEdit* PlaceSVQMetreEdit(QWidget* parent, const QString& name, int x, int y)
{
    auto* edit = new TBorlexSpinEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, 100, 22);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(2);
    edit->SetIncrement(1);
    return edit;
}

QTreeWidget* PlaceSVQListView(QWidget* parent, const QString& name, uint16_t columnText, int x, int y, int w,
                              int h)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setGeometry(x, y, w, h);
    list->setHeaderLabels({LocalizedString(columnText)});
    list->setRootIsDecorated(false);
    list->setSortingEnabled(true);
    list->header()->setSectionsClickable(true);
    return list;
}

void FillSVQLayerClassifications(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query)
{
    list->clear();
    const TWClass_SVQ_Layers* layers = query && query->Definitions() ? query->Definitions()->Layers() : nullptr;
    for (qsizetype i = 0; layers && i < layers->Count(); ++i)
        if (const TWClass_SVQ_Layer* layer = layers->Layer(i))
            AddSVQNamedItem(list, layer->LayerName(), layer->LayerID());
    list->setColumnWidth(0, std::max(40, list->width() - 80));
}

void FillSVQPacketList(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query)
{
    list->clear();
    const TWClass_SVQ_Pakete* packets =
        query && query->Definitions() ? query->Definitions()->Pakete() : nullptr;
    for (qsizetype i = 0; packets && i < packets->Count(); ++i)
        if (const TWClass_SVQ_Paket* packet = packets->Paket(i))
            AddSVQNamedItem(list, packet->PaketName(), packet->PaketID())
                ->setData(0, Qt::UserRole, packet->PaketID());
    list->setColumnWidth(0, std::max(40, list->width() - 80));
}

TWClass_SVQ_LayerQuery* SVQParentQuery(TW_Borlex* object)
{
    return object ? static_cast<TWClass_SVQ_LayerQuery*>(object->GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()))
                  : nullptr;
}
