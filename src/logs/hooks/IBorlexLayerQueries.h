#pragma once

#include "queries/layerqueries/SV_QTC.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TSVO_LayerPics;
class TW_Borlex;
class TWClass_BorlexObject;
class TWClass_LogLayerQuery;
class TWClass_Table;

// The loaded layer-query files that the log parameters ask for: a file loaded once and kept, and
// the geothermal definitions inside one. The layer-query engine installs its registry at start-up;
// until it does, every question is answered with the error "not available".
class IBorlexLayerQueries
{
public:
    IBorlexLayerQueries() = default;
    virtual ~IBorlexLayerQueries() = default;
    IBorlexLayerQueries(const IBorlexLayerQueries&) = delete;
    IBorlexLayerQueries& operator=(const IBorlexLayerQueries&) = delete;

    // The loaded layer-query file; raises an EBorlexError when it cannot be loaded.
    virtual TW_Borlex* LoadLayerQuery(const QString& fileName);
    // The configured input properties of the geothermal definition with the id in a loaded layer
    // query; found is false when the query holds no such definition.
    virtual TW_Borlex* FindGeothermic(TW_Borlex* layerQuery, int16_t id, bool& found);

    // The pictures of a layer column that the log's layer query gives for the object's layers in
    // the range: a single condition as a one-clause classification with the column's sign, an
    // operation of a file with its input values and display options. Returns the result code;
    // raises an EBorlexError when the file cannot be loaded.
    virtual TSVQ_ClassError CalcClassificationSign(TWClass_BorlexObject& object, const TWClass_LogLayerQuery& query,
                                                   const TWClass_Table& layerTable, bool autoRange, double rangeTop,
                                                   double rangeBottom, TSVO_LayerPics& pictures);

    // The layer queries of the registry, "<base name> [<index>]" each; raises when the folders
    // cannot be read.
    virtual void GetLayerQueriesList(QStringList& list);
    // The loaded layer query of an entry of that list; raises when it cannot be loaded, none for
    // an entry outside the list.
    virtual TW_Borlex* LoadListedLayerQuery(const QString& entry);
    // Classifies the object's layers of the table by the classification with the id of a loaded
    // layer query, without sub-layers, for the project into resTab (a table of the system
    // structure "WLQLAYER"); false when the classification did not succeed.
    virtual bool SVQ_CalcOperationLayer(TW_Borlex* layerQuery, TWClass_BorlexObject& object,
                                        const TWClass_Table& layerTable, uint16_t classificationID,
                                        const QString& prjID, TWClass_Table& resTab);

    static IBorlexLayerQueries& Current();
    // Returns the hook it replaces; none restores the default.
    static IBorlexLayerQueries* Install(IBorlexLayerQueries* hook);
};
