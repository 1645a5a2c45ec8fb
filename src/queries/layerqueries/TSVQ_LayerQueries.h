#pragma once

#include "queries/layerqueries/SV_QTC.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_BorlexObject;
class TWClass_FieldDefs;
class TWClass_ObjectTypeDefinitions;
class TWClass_Record;
class TWClass_SVQ_LayerQuery;
class TWClass_Table;

// The layer queries of the program: the ".WLQ" files of the search folders (the query-definition
// folder first, then the folders the user adds, kept under "ChildWindows\WLQEDIT", "SearchPath",
// "P0", "P1", ...) and the syntax classes of the object types (the ".WLS" files of the system
// library). A query is loaded on first use and kept for every later caller; a failed load is
// neither kept nor written.
class TSVQ_LayerQueries
{
public:
    // systemFolder: the configured query-definition folder.
    explicit TSVQ_LayerQueries(const QString& systemFolder);
    ~TSVQ_LayerQueries();
    TSVQ_LayerQueries(const TSVQ_LayerQueries&) = delete;
    TSVQ_LayerQueries& operator=(const TSVQ_LayerQueries&) = delete;

    const QString& SystemFolder() const { return FSystemFolder; }
    // ";"-separated.
    const QString& SearchFolders() const { return FSearchFolders; }
    // The files of the last listing, sorted.
    const QStringList& FileNames() const { return FFileNames; }

    // Lists the ".WLQ" files of the search folders anew (sub-folders not searched); a folder that
    // cannot be read raises 4401 naming the search path.
    const QStringList& GetLayerQueries();
    // "<base name> [<index>]" for every file of the listing.
    void GetLayerQueriesList(QStringList& list);
    // The file of the last listing whose index stands in the last "[...]" of the text; empty for
    // an index outside it.
    QString GetIndexFileName(const QString& auswahl) const;
    // The operations of the kind of the selected file; none for an index outside the listing.
    void GetOperations(const QString& auswahl, TSVQ_Operation kind, TSVQ_CalculationBasis filter,
                       QStringList& list);

    // The "%WLQ" variable of a layer record: for the operation kind 5 the file loaded (a load
    // error passes on) and the record's mean geothermal value by its definition operationID ("."
    // as decimal separator); any other kind, or an id outside 0 to 65535, gives an empty text.
    QString LOCVAR_Macro(const QString& wlqName, int32_t wlqOp, int32_t operationID, TWClass_BorlexObject& object,
                         const TWClass_Table& layerTable, const TWClass_Record& record);

    // The loaded query of the file (its name compared ignoring case), none when not loaded.
    TWClass_SVQ_LayerQuery* GetLayerQuery(const QString& fileName) const;
    // The loaded query, else the file loaded and kept; a failed load raises its error and keeps
    // nothing.
    TWClass_SVQ_LayerQuery* LoadLayerQuery(const QString& fileName);
    // As LoadLayerQuery; none on any error.
    TWClass_SVQ_LayerQuery* LoadLayerQueryIgnExc(const QString& fileName);
    // Forgets and frees the query (before its file is edited or deleted).
    void UnLoadLayerQuery(TWClass_SVQ_LayerQuery* layerQuery);

    // The non-empty lines become the search folders; all but the system folder are kept in the
    // settings.
    void SetSearchPath(const QStringList& newPaths);
    // Appends the folder unless it is searched already (case ignored).
    void AddSearchPath(const QString& newPath);

    // Loads "<object type>.WLS" of the system library for every object type that has one and
    // marks it as that type's syntax class; any failure is passed over.
    void LoadSyntaxClasses(const TWClass_ObjectTypeDefinitions& definitions, const QString& systemLibraryFolder);
    // The syntax class of the object type; none without one.
    TWClass_SVQ_LayerQuery* GetSyntaxClass(const QString& objectTypeDesc) const;
    // The id of the syntax class's classification named as the layer table; -1 without one.
    int32_t GetSyntaxOperationID(const QString& objectTypeDesc, const QString& layerTabDesc) const;
    // The name of the first layer definition of that classification that holds for the record;
    // empty when there is none or none holds.
    QString CheckSchichtSyntaxWLS(const QString& objectTypeDesc, const QString& layerTabDesc,
                                  const TWClass_FieldDefs& fields, const TWClass_Record& record) const;

    // The settings key of the search folders.
    static const QString SettingsKey;
    static const QString SettingsSection;

private:
    QString FSystemFolder;
    QString FSearchFolders;
    QStringList FFileNames;
    std::vector<std::unique_ptr<TWClass_SVQ_LayerQuery>> FQueries;
};
