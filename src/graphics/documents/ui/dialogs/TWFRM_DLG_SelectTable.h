#pragma once

#include "foundation/model/TSelectTableOptions.h"
#include "gui/TBorlexDlgForm.h"

#include <QPoint>

class QLabel;
class QTreeWidget;
class TW_Borlex;

// The choice of a table or data source from the list the object's information handler builds.
class TWFRM_DLG_SelectTable : public TBorlexDlgForm
{
public:
    TWFRM_DLG_SelectTable(TW_Borlex* object, uint8_t propId, int32_t defaultImage, const QString& tableDesc,
                          const QString& labelText, const QString& caption, TSelectTableOptions options,
                          QWidget* parent = nullptr);

    QTreeWidget* TableView() const { return FTableView; }
    QLabel* LBInfo() const { return FLBInfo; }
    TBorlexButton* ButtonOK() const { return FBtOK; }
    TBorlexButton* ButtonCancel() const { return FBtCancel; }
    // After OK: "image index TAB caption" of the chosen table.
    QString TableDesc() const { return FTableDesc; }

private:
    void Confirm();

    QTreeWidget* FTableView = nullptr;
    QLabel* FLBInfo = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    QString FTableDesc;
};

// True on OK with a table chosen; the descriptor is then rewritten, even for the same table.
bool SelectTableDialog(TW_Borlex* object, uint8_t propId, int32_t defaultImage, const QPoint& screenPoint,
                       QString& tableDesc, const QString& labelText, const QString& caption,
                       TSelectTableOptions options);

// The frame-query picker of a data-source field (the queries of the frame the object's element
// lies in, by name): on OK the shown caption of the chosen query, without its picture number.
bool SelectFrameQueryDialog(TW_Borlex* object, uint8_t propId, const QPoint& screenPoint, QString& caption);
