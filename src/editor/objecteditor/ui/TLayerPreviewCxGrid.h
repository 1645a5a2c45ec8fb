#pragma once

#include "editor/objecteditor/TLayerPreviewCxDataSource.h"

#include <QTableView>

#include <functional>

class TWClass_BorlexObject;
class TWClass_Record;

// The layer preview beside the layer pages: one row per main layer with its depth, its signature
// strip and its layer text. It follows the layer being edited and reports the layer the user
// focuses. The window calls InitLayerPreview once per object, ShowLayerTable whenever the edited
// layer changes, and ClearPreview when its page goes.
class TLayerPreviewCxGrid : public QTableView
{
public:
    explicit TLayerPreviewCxGrid(QWidget* owner = nullptr);
    ~TLayerPreviewCxGrid() override;

    void InitLayerPreview(TWClass_BorlexObject* object, const QString& drawTableDescriptor);
    // Shows the layers of the object's table and focuses the record's layer; a table that is not
    // found clears the preview.
    void ShowLayerTable(TWClass_BorlexObject* object, const QString& tableDescriptor, TWClass_Record* record);
    void ClearPreview();
    void FocusLayerRecord(TWClass_Record* record);
    // A negative delta focuses the next row, any other the previous one.
    void MoveFocusByWheel(int wheelDelta);
    bool HasLayerData() const { return FDataSource.HasData(); }
    void UpdateColumnCaptions();
    void LanguageChanged() { UpdateColumnCaptions(); }

    TLayerPreviewCxDataSource& DataSource() { return FDataSource; }
    QString TableDescriptor() const { return FTableDescriptor; }
    QString DrawTableDescriptor() const { return FDrawTableDescriptor; }
    // The data-preview translation setting of the editor.
    bool TranslateDataPreview = false;

    // A row is about to get the focus: the record of the row focused now; false refuses.
    std::function<void(TLayerPreviewCxGrid* sender, TWClass_Record* record, bool& allow)> OnPreviewCanFocus;
    // The focused layer changed.
    std::function<void(TLayerPreviewCxGrid* sender, TWClass_Record* record)> OnPreviewFocusChanged;

    // The strip of a row drawn in a cell of that height (the preview graphic's page follows it).
    QImage PreviewStrip(int row, int cellHeight) const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class TModel;
    class TDelegate;
    class TSelection;
    friend class TSelection;
    void Refresh();
    bool CanFocus();

    TLayerPreviewCxDataSource FDataSource;
    TModel* FModel = nullptr;
    QString FTableDescriptor;
    QString FDrawTableDescriptor;
    TWClass_Record* FLastFocused = nullptr;
};
