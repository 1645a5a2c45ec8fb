#pragma once

#include "foundation/model/TWE_ListItem.h"

#include <QTreeWidgetItem>

#include <cstdint>

class TW_Borlex;

// An item of the program's list view: a row that carries the model object it shows (or none) and
// its image index; the caption in the first column, the sub-items in the next ones.
class TBorlexListViewItem : public QTreeWidgetItem, public TWE_ListItem
{
public:
    TBorlexListViewItem(TW_Borlex* data, const QString& caption);

    TW_Borlex* Data() const { return FData; }
    void SetData(TW_Borlex* data) { FData = data; }
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t index) { FImageIndex = index; }
    // The texts after the caption.
    int SubItemCount() const { return FSubItemCount; }
    QString SubItem(int index) const;
    void AddSubItem(const QString& text);

    static TBorlexListViewItem* Of(QTreeWidgetItem* item);

private:
    TW_Borlex* FData = nullptr;
    int32_t FImageIndex = -1;
    int FSubItemCount = 0;
};
