#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <memory>
#include <vector>

class TW_Borlex;
class TWClass_DataSequenceTypesHolder;

// Which column of a data-sequence name the search looks at.
enum class TDataSequenceSearchCategory : uint8_t
{
    dssc_SNDName,
    dssc_DisplayName,
    dssc_ParDesc,
    dssc_CUWA_ID,
};

// The data-sequence types of a holder as a tree: a group per list that holds types (first list,
// design profiles, general data), its types and their data-sequence names with name, display name
// and, for the first generation of object types, default description and customer id. The filter
// keeps the names whose searched column holds the text (ignoring case) or, for empty elements, is
// empty, and the types with such names; without a text and without empty elements it keeps all.
class TDataSequenceTypesModel : public QAbstractItemModel
{
public:
    explicit TDataSequenceTypesModel(QObject* parent = nullptr);
    ~TDataSequenceTypesModel() override;

    void SetHolder(const TWClass_DataSequenceTypesHolder* holder);
    void SetFilter(TDataSequenceSearchCategory category, const QString& text, bool showEmpty);
    // The default description and the customer id are columns.
    bool Extended() const { return FExtended; }
    // Whether the filter shows every node (no search text, no empty elements).
    bool ShowsAll() const { return FText.isEmpty() && !FShowEmpty; }
    // The type or data-sequence name a row shows; none for a group.
    TW_Borlex* ObjectAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct TNode;
    void Rebuild();
    bool NameVisible(const TW_Borlex& name) const;
    TNode* NodeOf(const QModelIndex& index) const;

    const TWClass_DataSequenceTypesHolder* FHolder = nullptr;
    TDataSequenceSearchCategory FCategory = TDataSequenceSearchCategory::dssc_SNDName;
    QString FText;
    bool FShowEmpty = false;
    bool FExtended = false;
    std::vector<std::unique_ptr<TNode>> FGroups;
};
