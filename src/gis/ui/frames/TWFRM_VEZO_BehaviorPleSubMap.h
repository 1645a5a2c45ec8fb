#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

class TBorlexButtonEdit;
class TBorlexCBDropDownList;

// Where the object maps lie: their folder, the shapefile of the map-sheet grid and the grid's
// field that names each cell's image.
class TWFRM_VEZO_BehaviorPleSubMap : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_BehaviorPleSubMap(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* EditFolder() const { return FFolder; }
    TBorlexButtonEdit* EditShape() const { return FShape; }
    TBorlexCBDropDownList* CBField() const { return FField; }

    // The attribute field names of the shapefile; empty when it is no file or does not open.
    static QStringList ShapeFieldNames(const QString& fileName);

private:
    void ApplyFolder();
    void ApplyShape();
    // Fills the field list from the shapefile and shows the stored field.
    void FillFields(const QString& fileName, const QString& field);

    TBorlexButtonEdit* FFolder = nullptr;
    TBorlexButtonEdit* FShape = nullptr;
    TBorlexCBDropDownList* FField = nullptr;
};
