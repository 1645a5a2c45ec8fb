#pragma once

#include "objects/TW_BorlexObject.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBorlexStringList;
class TW_Borlex;
class TWClass_Record;
class TWClass_Table;

// The structured ground descriptions that a location object keeps as the class data of its
// ground-description table. They are built above the objects, which reach them through this hook;
// while nothing is installed the object answers as if it had no described borehole.
class IBorlexObjectGroundDescriptions
{
public:
    IBorlexObjectGroundDescriptions() = default;
    virtual ~IBorlexObjectGroundDescriptions() = default;
    IBorlexObjectGroundDescriptions(const IBorlexObjectGroundDescriptions&) = delete;
    IBorlexObjectGroundDescriptions& operator=(const IBorlexObjectGroundDescriptions&) = delete;

    // Fills the layer table from the borehole of the description type (empty: the first one);
    // false when the class data holds none.
    virtual bool PrepareLayerTable(const TW_Borlex& /*classData*/, const QString& /*descriptionTypeMacro*/,
                                   TWClass_Table& /*layerTable*/) const
    {
        return false;
    }
    // A classified layer of a table made by PrepareLayerTable: the description its record was made
    // from keeps the ids and names of the layer's classes and the value of a single class. False
    // when the record names no description.
    virtual bool SetLayerQueryTexts(const TWClass_Record& /*record*/, const QString& /*ids*/,
                                    const QString& /*names*/, const QString& /*value*/) const
    {
        return false;
    }
    // True when a borehole's standard is missing from its configuration.
    virtual bool InvalidConfigFile(const TW_Borlex& /*classData*/) const { return false; }
    // The description types of the boreholes as entries of the sample lists.
    virtual void AddDescriptionTypesListToSamples(const TW_Borlex& /*classData*/, TBorlexStringList& /*list*/,
                                                  const QString& /*measurementId*/) const
    {
    }
    // The number of texts changed in the descriptions (fields GEOLDESC and GROUNDUNIT).
    virtual int32_t SearchAndReplace(TW_Borlex& /*classData*/, const QString& /*fieldName*/,
                                     const QString& /*searchFor*/, const QString& /*replaceWith*/) const
    {
        return 0;
    }
    // The main layers of the borehole of the description type (empty: the first one) with their
    // sub-layers, for the AGS export.
    virtual void Layers(const TW_Borlex& /*classData*/, const QString& /*descriptionTypeMacro*/,
                        std::vector<TWClass_BorlexObject::TAGSLayer>& /*layers*/) const
    {
    }

    // One main layer of a borehole as the ground-description export table takes it.
    struct TExportLayer
    {
        double Top = 0.0;
        double Bottom = 0.0;
        QString GroundUnit;
        QString UnitSymbol;
        // Without line feeds.
        QString Description;
    };
    // The main layers of the borehole of the description type (empty: the first one), in layer
    // order; false when the class data holds no such borehole.
    virtual bool ExportLayers(const TW_Borlex& /*classData*/, const QString& /*descriptionTypeMacro*/,
                              std::vector<TExportLayer>& /*layers*/) const
    {
        return false;
    }

    // Before the object is drawn: the table whose class data holds ground descriptions gets the
    // fields its descriptions fill and the object's sample tables their descriptions.
    virtual void PrepareForGraphic(TWClass_BorlexObject& /*object*/, TWClass_Table& /*table*/,
                                   const QString& /*unitSystem*/) const
    {
    }

    static const IBorlexObjectGroundDescriptions& Current();
    static const IBorlexObjectGroundDescriptions* Install(const IBorlexObjectGroundDescriptions* hook);
};
