/*
 * Turns the three type lists of a holder into a filtered tree of groups, types and names for Qt
 * views. SetHolder and SetFilter store their input and call Rebuild, which creates the whole node
 * tree anew between the reset calls. Each model index carries a pointer to its node, and index,
 * parent, rowCount and data work from that node. Names are read from their objects at each query,
 * while group and type texts are copied at the rebuild.
 */
#include "logs/ui/TDataSequenceTypesModel.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"

using namespace Qt::StringLiterals;

namespace TDataSequenceTypesModelDetail {

constexpr uint16_t TextCPT = 9321;
constexpr uint16_t TextDesignProfiles = 3349;
constexpr uint16_t TextGeneralData = 3350;
constexpr uint16_t TextName = 2174;
constexpr uint16_t TextDisplayName = 5519;
constexpr uint16_t TextDefaultDescription = 9322;
constexpr int ImageType = 205;
constexpr int ImageName = 21;

QString ColumnText(const TWClass_DataSequenceNameObj& name, int column)
{
    // The column numbers are also the values of TDataSequenceSearchCategory, as NameVisible casts
    // one to the other; both orders have to change together.
    switch (column) {
    case 0:
        return name.SNDName();
    case 1:
        return name.DisplayName();
    case 2:
        return name.ParDesc();
    case 3:
        return name.CUWA_ID();
    default:
        return QString();
    }
}

} // namespace TDataSequenceTypesModelDetail

namespace DSTM = TDataSequenceTypesModelDetail;

// A node owns its children and points back to its parent without owning it. Children are held by
// unique_ptr, so a node keeps its address when the vector grows, which the pointers in the model
// indexes rely on. Object stays null for a group.
struct TDataSequenceTypesModel::TNode
{
    QString Text;
    TW_Borlex* Object = nullptr;
    TNode* Parent = nullptr;
    int Row = 0;
    std::vector<std::unique_ptr<TNode>> Children;

    TNode* Add(const QString& text, TW_Borlex* object)
    {
        auto node = std::make_unique<TNode>();
        node->Text = text;
        node->Object = object;
        node->Parent = this;
        // Taken before the push, so the size is the position the new node will get.
        node->Row = static_cast<int>(Children.size());
        Children.push_back(std::move(node));
        return Children.back().get();
    }
};

TDataSequenceTypesModel::TDataSequenceTypesModel(QObject* parent) : QAbstractItemModel(parent) {}

// Defined here because destroying the groups needs the complete TNode, which the header only
// declares.
TDataSequenceTypesModel::~TDataSequenceTypesModel() = default;

void TDataSequenceTypesModel::SetHolder(const TWClass_DataSequenceTypesHolder* holder)
{
    // The holder is not owned, and the nodes keep pointers to its types and names. It must outlive
    // its use here, and a change in its lists becomes visible only with the next rebuild.
    FHolder = holder;
    Rebuild();
}

void TDataSequenceTypesModel::SetFilter(TDataSequenceSearchCategory category, const QString& text,
                                        bool showEmpty)
{
    FCategory = category;
    FText = text;
    FShowEmpty = showEmpty;
    Rebuild();
}

bool TDataSequenceTypesModel::NameVisible(const TW_Borlex& object) const
{
    const auto* name = dynamic_cast<const TWClass_DataSequenceNameObj*>(&object);
    if (!name)
        return false;
    if (ShowsAll())
        return true;
    const QString searched = DSTM::ColumnText(*name, static_cast<int>(FCategory));
    // Searching for empty elements takes precedence: the search text is then ignored.
    if (FShowEmpty)
        return searched.isEmpty();
    return searched.contains(FText, Qt::CaseInsensitive);
}

void TDataSequenceTypesModel::Rebuild()
{
    // The reset makes views and persistent indexes let go of their indexes before the nodes behind
    // them are freed by the clear below.
    beginResetModel();
    FGroups.clear();
    // Changes the column count from 2 to 4 or back, so it too belongs inside the reset.
    FExtended = FHolder && FHolder->IsW1();
    if (FHolder) {
        const struct
        {
            TWClass_DataSequenceTypes* List;
            uint16_t Text;
        } lists[] = {
            {FHolder->DataSequenceTypesCPT(), DSTM::TextCPT},
            {FHolder->DataSequenceTypesDP(), DSTM::TextDesignProfiles},
            {FHolder->DataSequenceTypesGD(), DSTM::TextGeneralData},
        };
        for (const auto& list : lists) {
            // A missing or empty list gets no group, so the rows of the groups are counted from
            // those already added, not from the list's place.
            if (!list.List || list.List->Count() == 0)
                continue;
            auto group = std::make_unique<TNode>();
            group->Text = LocalizedString(list.Text);
            group->Row = static_cast<int>(FGroups.size());
            for (qsizetype i = 0; i < list.List->Count(); ++i) {
                TWClass_DataSequenceType* type = list.List->DataSequenceType(i);
                if (!type)
                    continue;
                // Built apart from the group and attached only once it is known to stay. Row
                // therefore counts kept types: if the second of three is dropped, the third gets
                // row 1.
                auto typeNode = std::make_unique<TNode>();
                typeNode->Text = type->Name();
                typeNode->Object = type;
                const TWClass_DataSequenceNameObjs* names = type->DataSequenceNameObjs();
                for (qsizetype n = 0; names && n < names->Count(); ++n)
                    if (TWClass_DataSequenceNameObj* name = names->NameObj(n); name && NameVisible(*name))
                        typeNode->Add(name->SNDName(), name);
                // A type stays only with a name the filter keeps, unless the filter keeps all.
                if (!ShowsAll() && typeNode->Children.empty())
                    continue;
                typeNode->Parent = group.get();
                typeNode->Row = static_cast<int>(group->Children.size());
                group->Children.push_back(std::move(typeNode));
            }
            // Added even when the filter has dropped all its types; the group then stands without
            // children.
            FGroups.push_back(std::move(group));
        }
    }
    endResetModel();
}

TDataSequenceTypesModel::TNode* TDataSequenceTypesModel::NodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TNode*>(index.internalPointer()) : nullptr;
}

TW_Borlex* TDataSequenceTypesModel::ObjectAt(const QModelIndex& index) const
{
    const TNode* node = NodeOf(index);
    return node ? node->Object : nullptr;
}

QModelIndex TDataSequenceTypesModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return QModelIndex();
    const TNode* parentNode = NodeOf(parent);
    // An invalid parent stands for the root, whose children are the groups.
    const auto& children = parentNode ? parentNode->Children : FGroups;
    if (row >= static_cast<int>(children.size()))
        return QModelIndex();
    return createIndex(row, column, children[static_cast<size_t>(row)].get());
}

QModelIndex TDataSequenceTypesModel::parent(const QModelIndex& child) const
{
    const TNode* node = NodeOf(child);
    if (!node || !node->Parent)
        return QModelIndex();
    // Parents are reported in column 0, the only column that has children in this model. A group
    // has no parent node and ended above with an invalid index.
    return createIndex(node->Parent->Row, 0, node->Parent);
}

int TDataSequenceTypesModel::rowCount(const QModelIndex& parent) const
{
    // Cells beside the first have no children. The root's invalid index has column -1 and passes.
    if (parent.column() > 0)
        return 0;
    const TNode* node = NodeOf(parent);
    return static_cast<int>(node ? node->Children.size() : FGroups.size());
}

int TDataSequenceTypesModel::columnCount(const QModelIndex& /*parent*/) const
{
    return FExtended ? 4 : 2;
}

QVariant TDataSequenceTypesModel::data(const QModelIndex& index, int role) const
{
    const TNode* node = NodeOf(index);
    if (!node)
        return QVariant();
    // Gives null both for a type and for a group, whose Object is null; the two are told apart
    // below by Object.
    const auto* name = dynamic_cast<const TWClass_DataSequenceNameObj*>(node->Object);
    if (role == Qt::DecorationRole) {
        const TBorlexImageList* images = PropImagesMasked();
        // Icons appear in the first column only, and groups have none.
        if (!images || index.column() != 0 || !node->Object)
            return QVariant();
        return images->Icon(name ? DSTM::ImageName : DSTM::ImageType);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    // A name fills all columns, while types and groups have text in the first one only.
    if (name)
        return DSTM::ColumnText(*name, index.column());
    return index.column() == 0 ? QVariant(node->Text) : QVariant();
}

QVariant TDataSequenceTypesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return LocalizedString(DSTM::TextName);
    case 1:
        return LocalizedString(DSTM::TextDisplayName);
    case 2:
        return LocalizedString(DSTM::TextDefaultDescription);
    case 3:
        return u"CUWA-ID"_s;
    default:
        return QVariant();
    }
}
