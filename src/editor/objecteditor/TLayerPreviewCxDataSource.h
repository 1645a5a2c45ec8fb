#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_Table;

// The rows of the layer preview: the main layers of a layer table of an object, each with its
// depth (column 0), the signature strip drawn by the preview graphic (column 1) and its layer text
// (column 2).
class TLayerPreviewCxDataSource
{
public:
    // The object and its table (none: no data); recordMacro is the macro of the text column, the
    // table's default layer text when empty.
    void SetSource(TWClass_BorlexObject* object, TWClass_Table* table, const QString& recordMacro);
    void Clear();
    bool HasData() const { return FObject && FTable; }
    TWClass_BorlexObject* BorlexObject() const { return FObject; }
    TWClass_Table* Table() const { return FTable; }
    int DepthToField() const { return FDepthToField; }
    QString RecordMacro() const { return FRecordMacro; }
    // The language the layer texts are translated into (0: the object's own).
    int32_t TranslationLanguage = 0;

    int RowCount() const;
    TWClass_Record* RowRecord(int row) const;
    // Column 0 the depth in display format, column 2 the layer text; column 1 has no text.
    QString DisplayText(int row, int column) const;
    // The row of the main layer the record belongs to; -1 when none.
    int RowOfRecord(const TWClass_Record* record) const;

    // The height of the preview page for a cell of that many pixels: 202 up to 70 pixels, in
    // proportion above.
    static int32_t PreviewPageHeight(int cellHeight);

private:
    TWClass_BorlexObject* FObject = nullptr;
    TWClass_Table* FTable = nullptr;
    int FDepthToField = -1;
    QString FRecordMacro;
};
