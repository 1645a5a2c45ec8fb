#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class TWClass_BorlexObject;

// What one import of data sequences takes from the data-sequence page besides the settings the
// filter keeps itself (the file, mode and reduction chosen in the import dialog).
struct TDataSequenceImportRequest
{
    QString FilterDescriptor;
    // The file to read; empty keeps the file chosen in the import dialog.
    QString FileName;
    // Put before every series name ("_GDS:" for general data sequences).
    QString SeriesNamePrefix;
    // The sequence the values go into when the import dialog chose the current one.
    std::optional<QString> ImportCurrentDesc;
    // The base line of a ROST import.
    std::optional<double> RostBaseLine;
};

// What the data-sequence page asks of the import of data sequences, which lives with the import
// filters of the measurement data model: the import dialog and the base-line dialog, the filters
// by descriptor, and the import itself. The program installs it at start-up; the quiet default
// knows no filter, cancels the dialogs and imports nothing.
class IDataSequenceImport
{
public:
    IDataSequenceImport() = default;
    virtual ~IDataSequenceImport() = default;
    IDataSequenceImport(const IDataSequenceImport&) = delete;
    IDataSequenceImport& operator=(const IDataSequenceImport&) = delete;

    // The import dialog with the filter of the descriptor preselected; on OK the chosen filter's
    // descriptor comes back and the filter keeps the chosen file, mode and reduction. currentName:
    // the sequence shown on the page (empty: new sequences only).
    virtual bool ExecuteImportSondDialog(QString& /*descriptor*/, const QString& /*currentName*/)
    {
        return false;
    }
    // The base line of a ROST import, centred on the screen point; true on OK with the value.
    virtual bool ExecuteRostBaseLineDialog(double& /*value*/, const QPoint& /*position*/) { return false; }
    // A filter has the descriptor (case ignored).
    virtual bool HasFilter(const QString& /*descriptor*/) const { return false; }
    // The filter of the descriptor imports into the current sequence (chosen in the dialog).
    virtual bool ImportsIntoCurrent(const QString& /*descriptor*/) const { return false; }
    // Imports into the object through the filter with the request's settings; raises 3354 when no
    // filter has the descriptor. A failed import leaves the object's sequences as they were.
    virtual void Import(TWClass_BorlexObject& object, const TDataSequenceImportRequest& request);
    // The object's ROST sequences have a base line that can be moved, and moving it.
    virtual bool CanChangeRostBasis(const TWClass_BorlexObject& /*object*/) const { return false; }
    virtual void ChangeRostBasis(TWClass_BorlexObject& /*object*/, double /*baseLine*/) {}

    // The installed import, else the quiet default.
    static IDataSequenceImport& Current();
    // Makes the import current (none: the default) and returns the one it replaces.
    static IDataSequenceImport* Install(IDataSequenceImport* import);
};
