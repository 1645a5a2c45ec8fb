#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TBorlexSortedObjectCollection.h"
#include "foundation/util/TLayerSign.h"

#include <QString>

#include <cstdint>

// How a component of a layer is drawn: as a symbol or as a band with its fill.
enum TSVO_ComponentDrawType : uint8_t
{
    svocdt_symbol,
    svocdt_layer,
};

// One component of a layer: an interbedding, a member of a sequence or a sub-layer.
class TSVO_ComponentPic
{
public:
    TSVO_ComponentDrawType DrawType = svocdt_layer;
    double HG = 0.0;
    double LG = 0.0;
    double Mitte = 0.0;
    int32_t SymbolNr = 0;
    TLayerSign FillSign;
    // Share in percent; -1 when no share is given.
    int32_t Anteil = -1;
    int32_t Folge = 1;
    bool Transparent = false;
    QString LegendText;

    // The text of the first main legend sign, when the fill has one.
    void BuildLegendTextFromFillSign();
    void RecalcBoreholeAngle(double angleFactor);
    void RecalcElevation(double offset);
};

// The settings the component pictures of a layer table are calculated with (see TSVO_LayerPics).
struct TSVO_ComponentPicsSettings
{
    uint8_t ATRCDrv = 1;
    uint8_t MergeLevel = 0;
    uint8_t BackColorLevel = 0;
    TLayerSignType BSDrawTrc = dlogst_auto;
    uint8_t SignLevel = 0;
    bool DoMerge = false;
    double Von = 0.0;
    double Bis = 0.0;
    bool AutoRange = true;
};

// A flat owning list of component pictures, for the object types whose layers carry sub-layers.
class TSVO_ComponentPics : public TBorlexObjectCollection<TSVO_ComponentPic>,
                           public TSVO_ComponentPicsSettings
{
public:
    void RecalcBoreholeAngle(double angleFactor);
    void RecalcElevation(double offset);
};

// The components of one layer, the largest share first; among equal shares the one inserted last
// comes first, and components without a share (-1) come last.
class TSVO_ComponentPicsWeight : public TBorlexSortedObjectCollection<TSVO_ComponentPic>
{
public:
    TSVO_ComponentPicsWeight() : TBorlexSortedObjectCollection<TSVO_ComponentPic>(true) {}

    TWVariant KeyOf(const TSVO_ComponentPic* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant& key) const override;

    // Frees every component whose share is given and below the minimum; returns how many are left.
    int32_t EntferneAnteile(uint8_t minProzent);
    // Scales the shares to a total of 100, a component without a share counting as 100 divided by
    // the number of components; rounded half to even, not corrected to sum exactly to 100, not
    // re-sorted. A total of 0 leaves the shares as they are.
    void NormiereZu100();
    void RecalcBoreholeAngle(double angleFactor);
    void RecalcElevation(double offset);
};

// A drawing-time view of the components of a layer, the smallest order number first; it does not
// own the components.
class TSVO_ComponentPicsOrder : public TBorlexSortedObjectCollection<TSVO_ComponentPic>
{
public:
    TSVO_ComponentPicsOrder() : TBorlexSortedObjectCollection<TSVO_ComponentPic>(true, false) {}

    TWVariant KeyOf(const TSVO_ComponentPic* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant& key) const override;

    // Takes the same component objects in order of their order numbers.
    void AddPicsPointer(const TSVO_ComponentPicsWeight& subPics);
};
