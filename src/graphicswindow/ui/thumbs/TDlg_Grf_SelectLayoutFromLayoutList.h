#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexLabel;
class TBorlexPanel;
class TQV_ThumbView;
class TWClass_LayoutList;
class TWClass_QVLayout;
class TWClass_QVLayoutFolder;
class TWClass_QVLayouts;
class TWClass_QVLayoutsConfig;
class TWL_GraphicPaintBox;

// The choice of a layout (or of a report) of a layout list: the list's folders as a tree, a
// folder's contents as thumbnails and a layout as a preview. OK takes the selected layout; inside
// a report folder the report becomes the chosen one too.
class TDlg_Grf_SelectLayoutFromLayoutList : public TBorlexDlgForm
{
public:
    explicit TDlg_Grf_SelectLayoutFromLayoutList(QWidget* parent = nullptr);
    ~TDlg_Grf_SelectLayoutFromLayoutList() override;

    int32_t GetHelpID() const override { return 1907; }

    // The list to choose from (not owned).
    TWClass_LayoutList* LayoutList = nullptr;
    // In: the active layout id and report index; out: the chosen ones (-1 for no report).
    int32_t ActLListID = -1;
    int32_t ReportIdx = -1;

    // Fills the tree from the list and selects the remembered layout, else the root (the first
    // showing does it when it was not done before).
    void FirstActivation();
    // OK, a double-click in the tree or on the preview: only with a layout selected (in the tree,
    // or among a folder's thumbnails by a click); true when the dialog closed with OK.
    bool Confirm();

    QTreeWidget* LLTV() const { return FLLTV; }
    TQV_ThumbView* QVThumbView() const { return FQVThumbView; }
    TWL_GraphicPaintBox* GraphicBox() const { return FGraphicBox; }
    TBorlexLabel* LBC() const { return FLBC; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }
    // The tree node of a quick-view layout or folder; none.
    QTreeWidgetItem* NodeOf(const TWClass_QVLayout* layout) const;
    QTreeWidgetItem* NodeOf(const TWClass_QVLayoutFolder* folder) const;
    // The layout selected in the tree, else the one whose thumbnail was clicked; none.
    TWClass_QVLayout* SelectedLayout() const;

    // Modal at the screen point (its top-left corner there); true on OK with the chosen id and
    // report index written back, false on Cancel with nothing changed.
    static bool SelectLayout(TWClass_LayoutList& list, int32_t& actLListID, int32_t& reportIdx,
                             const QPoint& screenPoint, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TEntry;
    void AddFolderNode(QTreeWidgetItem* parent, TWClass_QVLayoutFolder& folder);
    void TreeSelectionChanged();
    void ThumbDoubleClicked(const QModelIndex& index);

    std::unique_ptr<TWClass_QVLayouts> FQVLayouts;
    std::unique_ptr<TWClass_QVLayoutsConfig> FQVConfig;
    std::vector<std::unique_ptr<TEntry>> FEntries;
    bool FFirstActivate = true;
    TBorlexPanel* FTopPanel = nullptr;
    TBorlexLabel* FLBC = nullptr;
    TBorlexPanel* FLeftPanel = nullptr;
    QTreeWidget* FLLTV = nullptr;
    TBorlexPanel* FQVThumbsBorder = nullptr;
    TQV_ThumbView* FQVThumbView = nullptr;
    TWL_GraphicPaintBox* FGraphicBox = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
