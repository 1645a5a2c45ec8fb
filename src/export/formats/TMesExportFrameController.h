#pragma once

#include "export/formats/TW_PublicationMethodExportMES.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_MeasurementDataType;

// What the measurement-data export page decides, without its widgets: which option group shows,
// what each choice stores and what a run reports. The page binds its controls to it.
class TMesExportFrameController
{
public:
    explicit TMesExportFrameController(TWClass_PublicationMethodExportMES& method);
    ~TMesExportFrameController();
    TMesExportFrameController(const TMesExportFrameController&) = delete;
    TMesExportFrameController& operator=(const TMesExportFrameController&) = delete;

    TWClass_PublicationMethodExportMES& Method() const { return FMethod; }

    // The descriptor of a data-type item: the text in its last square brackets, the trimmed text
    // when it has none.
    static QString DescriptorOfItem(const QString& itemText);
    // The item of the list that names the descriptor; -1.
    static int IndexOfDescriptor(const QStringList& items, const QString& descriptor);
    // The five header kinds, in the order of their values.
    static QStringList HeaderKinds();

    // A data type was chosen: GMS falls back to Excel, the descriptor is stored and the parameter
    // selection starts again with all fields.
    void DataTypeChosen(const QString& itemText);
    // A format was chosen: GMS exports the id and the general fields.
    void FormatChosen(TMESExportFileFormat format);
    // The option group shown is the chosen format's.
    TMESExportFileFormat ShownOptions() const { return FMethod.OutputFormat(); }
    // A header kind was chosen (-1: none chosen, stored as short names).
    void ExcelHeaderChosen(int index);
    void CSVHeaderChosen(int index);
    // The value handed to the database-file choice: file and table joined by "|".
    QString DatabaseChoiceValue() const;
    // The choice made: the part before "|" is the file, the part after it the table.
    void DatabaseChosen(const QString& value);
    // "Table: P".
    QString TableLabel() const;

    // The parameter choice starts: the data type of the database is copied into the selection, the
    // selection made before for that type is kept for a cancel. False when the database does not
    // know the data type.
    bool BeginParameterChoice();
    // The selection made before (the dialog's preselection); none the first time.
    const TWClass_MeasurementDataType* PreviousSelection() const { return FPreviousSelection.get(); }
    // The parameter dialog was cancelled: the previous selection, or all fields when there was none.
    void ParameterChoiceCancelled();
    // The dialog's caption: the data type's name.
    QString ParameterChoiceCaption() const { return FParameterCaption; }

    // The message after a run; empty when nothing is reported (cancelled, or the workbook opens).
    QString AfterRunMessage(bool cancelled) const;

private:
    TWClass_PublicationMethodExportMES& FMethod;
    std::unique_ptr<TWClass_MeasurementDataType> FPreviousSelection;
    QString FParameterCaption;
};
