#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/TLayerSign.h"
#include "logdata/TSVO_ComponentPics.h"

#include <cstdint>
#include <memory>

// How a layer picture is drawn; svoldt_nodraw marks a filler or a layer above the top of the log.
enum TSVO_LayerDrawType : uint8_t
{
    svoldt_mainlayer,
    svoldt_interbedding,
    svoldt_sequence,
    svoldt_merge,
    svoldt_nodraw,
};

class TWClass_Record;

// One layer of the layer column: its range, fill, consistency references and components.
class TSVO_LayerPic
{
public:
    TSVO_LayerPic(const TLayerSign& sign, const TConsistencyRefs& konsistenz, double hg, double lg);
    // An empty picture that is not drawn.
    TSVO_LayerPic(double hg, double lg);
    ~TSVO_LayerPic();

    double HG = 0.0;
    double LG = 0.0;
    TLayerSign FillSign;
    TConsistencyRefs Konsistenz;
    TSVO_LayerDrawType DrawType = svoldt_mainlayer;
    // The layer record the picture was made from (not owned); none for a filler.
    const TWClass_Record* LayerRecord = nullptr;
    // What a layer query found for the layer: ids, names and value of its classes, and for
    // packets, sequences and geothermal values the depths and elevations (none for other
    // pictures).
    std::unique_ptr<TWClass_Record> WLQParams;

    // The components; none until the first one is added.
    TSVO_ComponentPicsWeight* SubPics() const { return FSubPics.get(); }
    TSVO_ComponentPicsWeight& SubPicsNeeded();

    // Multiplies the range and the components' depths by the factor.
    void RecalcBoreholeAngle(double angleFactor);
    // Shifts the range and the components by the offset.
    void RecalcElevation(double offset);

private:
    std::unique_ptr<TSVO_ComponentPicsWeight> FSubPics;
};

// The layer pictures of one layer column with the settings they were calculated with: the
// translation type of the signs (ATRCDrv), the sign levels, how main and sub-signs are composed,
// the depth range and how components are reduced.
class TSVO_LayerPics : public TBorlexObjectCollection<TSVO_LayerPic>
{
public:
    uint8_t ATRCDrv = 1;
    uint8_t MergeLevel = 0;
    uint8_t BackColorLevel = 0;
    uint8_t SignLevel = 0;
    TLayerSignType BSDrawTrc = dlogst_auto;
    bool DoMerge = false;
    double Von = 0.0;
    double Bis = 0.0;
    bool AutoRange = true;
    int32_t BreakProz = 0;
    uint8_t MaxInterCount = 3;
    uint8_t MinInterPercent = 10;

    // Copies the settings of another list.
    void AssignProperties(const TSVO_LayerPics& source);
    // Ascending by bottom; pictures of equal bottom end up in the reverse of their former order.
    void SortUp();
    // Gapless: every picture starts at the bottom of the one before, the first at 0.
    void AdjustHG();
    // Reduces the components of every layer: drops those below MinInterPercent, keeps at most
    // MaxInterCount of the largest and scales what is left to a total of 100.
    void ReduceComponents();

    void RecalcBoreholeAngle(double angleFactor);
    // Shifts every layer down by a positive offset behind a filler from 0 to the offset, or up by a
    // negative one: a layer then reaching above the top is clipped to 0, or not drawn when it lies
    // wholly above.
    void RecalcElevation(double offset);
};
