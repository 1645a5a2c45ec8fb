#pragma once

#include <QString>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_Table;

// The layer queries' services that a location object asks for its layer records: the syntax class
// of its object type, whose layer definitions describe faulty layers and are named by their
// message. The layer-query registry installs them at start-up; until it does, no object type has
// a syntax class.
class IBorlexLayerQueryServices
{
public:
    IBorlexLayerQueryServices() = default;
    virtual ~IBorlexLayerQueryServices() = default;
    IBorlexLayerQueryServices(const IBorlexLayerQueryServices&) = delete;
    IBorlexLayerQueryServices& operator=(const IBorlexLayerQueryServices&) = delete;

    // The id of the syntax class's classification of the layer table; -1 without one.
    virtual int32_t GetSyntaxOperationID(const QString& objectTypeDesc, const QString& layerTabDesc);
    // The name of the first layer definition of that classification that holds for the record
    // (a faulty layer: "message [FIELD]" names the field); empty when none holds.
    virtual QString CheckSchichtSyntaxWLS(const TWClass_BorlexObject& object, const QString& layerTabDesc,
                                          const TWClass_Table& table, const TWClass_Record& record);

    // The "%WLQ" variable of a layer record: with the operation kind 5 (a geothermal evaluation)
    // the mean geothermal value of the record by the definition operationID of the layer-query
    // file ("." as decimal separator, empty when there is none); other kinds give an empty text. A
    // file that cannot be loaded raises its error; so does the default, while no layer-query
    // registry is installed.
    virtual QString LOCVAR_Macro(const QString& wlqName, int32_t wlqOp, int32_t operationID,
                                 TWClass_BorlexObject& object, const TWClass_Table& layerTable,
                                 const TWClass_Record& record);

    static IBorlexLayerQueryServices& Current();
    // Returns the hook it replaces; none restores the default.
    static IBorlexLayerQueryServices* Install(IBorlexLayerQueryServices* hook);
};
