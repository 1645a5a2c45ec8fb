#pragma once

#include <QString>

class TWClass_PublicationMethodExportKAB;

// What the soil-profile exchange page shows and stores, without its widgets: the database file and
// the two result tables.
class TKABExportFrameController
{
public:
    explicit TKABExportFrameController(TWClass_PublicationMethodExportKAB& method) : FMethod(method) {}

    // The chosen file, or "<not selected>".
    QString SelectedDatabaseLabel() const;
    // "Table (log): ..." and "Table (horizons): ...".
    QString ProfileTableLabel() const;
    QString HorizonTableLabel() const;
    // The database-file choice's value (file and table joined by "|") and its answer.
    QString DatabaseChoiceValue() const;
    void DatabaseChosen(const QString& value);

private:
    TWClass_PublicationMethodExportKAB& FMethod;
};
