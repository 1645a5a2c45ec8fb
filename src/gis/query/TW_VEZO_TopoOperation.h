#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class TW_GisLayerVector;
class TW_GisShape;
class TWClass_VEZO_Map;
class TWClass_VEZO_TopoOperationParams;
class TWClass_VEZO_TopoOperations;
class TWClass_VEZO_TSQSource;
class TWClass_VEZO_TSQSources;

// The kinds of topology operations.
enum TTopoOpType : uint8_t
{
    tot_Union,
    tot_Intersect,
    tot_Difference,
    tot_SymDifference,
    tot_ConvexHull,
    tot_Buffer,
    tot_Compare,
};

// How the kernel combines two shapes.
enum TTopologyCombineType : uint8_t
{
    gisTopologyCombineTypeUnion,
    gisTopologyCombineTypeIntersection,
    gisTopologyCombineTypeDifference,
    gisTopologyCombineTypeSymmetricalDifference,
};

// One operation of a topology process: the one object of source A combined with every object of
// source B, the hull or buffer of A's object, or a comparison of A's and B's objects. The results
// are copies in a result layer of the operation with the fields "SourceUID" and "LayerName".
class TWClass_VEZO_TopoOperation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TopoOperation)

    enum : uint8_t
    {
        PropDisplayName = 1,
        PropOperationType = 2,
        PropSources = 3,
        PropParams = 4,
    };

    TWClass_VEZO_TopoOperation();
    ~TWClass_VEZO_TopoOperation() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The display name, or the type's name with the sort id: "Intersect (1)".
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetDisplayName(name); }
    int32_t ClassImageIndex() const override { return 108; }
    // A new operation without sources gets A and B.
    void AfterAddCollectionItem() override;
    // Source A, and B where the type combines two sources.
    void TreeViewUI_CreateChildNodes() override;

    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    TTopoOpType OperationType() const { return static_cast<TTopoOpType>(GetPVByte(PropOperationType)); }
    void SetOperationType(TTopoOpType type) { SetPVByte(PropOperationType, type); }
    TWClass_VEZO_TSQSources* VEZO_TSQSources() const;
    TWClass_VEZO_TopoOperationParams* VEZO_TopoOperationParams() const;
    TWClass_VEZO_TSQSource* SourceA() const;
    TWClass_VEZO_TSQSource* SourceB() const;

    // The map of the enclosing processes, taken once.
    TWClass_VEZO_Map* TargetMap() const;
    bool RealDataPreview() const;
    void SetRealDataPreview(bool on);

    // Computes the results anew. Source A without a result gives 8263, with several unmerged
    // results 8264; a result link that names no operation of the process, or a chain of links
    // that comes back to an operation already on its way, gives 8263 too.
    void Execute();
    int ResultCount() const { return static_cast<int>(FResultIDs.size()); }
    // The result feature of the index in the result layer; none outside the results.
    TW_GisShape* GetResult(int index) const;
    TW_GisLayerVector* ResultLayer() const { return FResultLayer.get(); }
    // The shape the operation makes of the given shapes (for the schematic preview).
    std::unique_ptr<TW_GisShape> CalculatePreview(const TW_GisShape& a, const TW_GisShape& b,
                                                  const TW_GisShape& c) const;

    std::function<void(int percent)> OnProgress;
    int LastProgress() const { return FLastProgress; }

    static void GetOperationNames(QStringList& list);
    // The type of the name, ignoring case; tot_Intersect when none.
    static TTopoOpType OpTypeByName(const QString& name);
    // The type's name; "Intersect" for a type without one.
    static QString OpNameByType(TTopoOpType type);
    // Raises "internal Error: 5253/070111" for the hull and the buffer.
    static TTopologyCombineType TranslateToTatukCombineType(TTopoOpType type);
    static bool CombinesTwoSources(TTopoOpType type);

private:
    void Execute(std::set<const TWClass_VEZO_TopoOperation*>& visited);
    void ClearResults();
    void AddResult(const TW_GisShape& shape, const QString& layerName);
    // The operation the link names; 8263 with this operation's name for none or a cycle.
    TWClass_VEZO_TopoOperation* LinkedOperation(const TWClass_VEZO_TSQSource& source,
                                                std::set<const TWClass_VEZO_TopoOperation*>& visited) const;
    // The one object of source A; none when a layer source has none to give and nothing is raised.
    const TW_GisShape* OneObjectOfA(std::set<const TWClass_VEZO_TopoOperation*>& visited, bool allowLink);
    void ExecuteCombine(std::set<const TWClass_VEZO_TopoOperation*>& visited);
    void ExecuteSingle(std::set<const TWClass_VEZO_TopoOperation*>& visited);
    void ExecuteCompare();
    void Progress(int percent);

    std::unique_ptr<TW_GisLayerVector> FResultLayer;
    std::vector<int64_t> FResultIDs;
    mutable TWClass_VEZO_Map* FTargetMap = nullptr;
    mutable bool FTargetMapTaken = false;
    int FLastProgress = -1;
};
