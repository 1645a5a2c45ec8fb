#pragma once

#include "gis/map/TW_VEZO_LayerElementarVector.h"

#include <set>

class TWClass_CrossSectionRef;
class TWClass_CrossSectionRefs;
class TWClass_DocumentItem;
class TWClass_SectionPoints;
class TWClass_VEZO_SingleObjectMethods;

// A map layer of the lines of section of cross-section graphics of the archive: one polyline per
// line of section, with the document's id and name. The lines of each graphic are kept with the
// map and drawn from there while the document is unchanged, since reading a graphic is slow.
class TWClass_VEZO_LayerCrossSection : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_VEZO_LayerCrossSection)

    enum : uint8_t
    {
        PropCrossSectionRefs = 3,
        PropSingleObjectMethods = 4,
        PropEPSGCode = 5,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 210; }
    // The layer type is the cross-section layer's; the first object method becomes the hotlink
    // when none is set.
    void CheckPropertyValues() override;
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;

    TWClass_CrossSectionRefs* CrossSectionRefs() const;
    TWClass_VEZO_SingleObjectMethods* SingleObjectMethods() const;
    uint32_t EPSGCode() const { return GetPVWord32(PropEPSGCode); }
    void SetEPSGCode(uint32_t code) { SetPVWord32(PropEPSGCode, code); }
    void AddDocReference(const TWClass_DocumentItem& document);

    // Builds on the calling thread in both load modes.
    void DoBuildLayer(TVEZOLoadMode mode) override;
    void GetLayerParamsFromGIS() override;
    QString GetObjIDFieldname() const override { return QStringLiteral("ADC_ID"); }
    void DoShapeSelectionChanged(TW_GisShape* shape) override;
    // The layer as GeoJSON without its document ids; the map's layer keeps them.
    void WEBMAP_LayerToJSON() override;

private:
    // False when the build ended with this reference.
    bool BuildReference(TWClass_CrossSectionRef& ref);
    void AddSectionLine(const TWClass_SectionPoints* points, int32_t documentID, const QString& name);

    // The systems the graphics of this build place their sections by, learned where each graphic
    // is read or drawn from its copies; 0 for one that names none.
    std::set<uint32_t> FSectionSystems;
};
