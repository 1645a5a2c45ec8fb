#pragma once

#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_BorlexObject;
class TWClass_SObjectFrameParams;
class TWClass_SObjectFrameProperties;

// The frame whose elements all show the data of one location object (or one of its measuring
// points): borehole-log layouts, the layer preview and the frames of cross sections. It holds at
// most one loaded object. A frame that keeps its object's data carries the object in the file;
// a layout never keeps an object.
//
// This is the frame's least form: connections by data (an object given to the frame) and
// the connection kinds as stored; loading a linked object from its database belongs to the
// cross-section subsystem's full frame.
class TWClass_SObjectFrame : public TWClass_GraphicGroup, public IBorlexObjectFrame
{
    BORLEX_CLASS(TWClass_SObjectFrame)

    static constexpr uint16_t ClassNumber = 137;

    enum : uint8_t
    {
        PropFrameProperties = 3,
    };

    TWClass_SObjectFrame();
    ~TWClass_SObjectFrame() override;

    // --- Object model -----------------------------------------------------------------------------
    void InitProperties() override;
    // The element type; an embedded object stream becomes the frame's object (a stream that does
    // not read is dropped, the frame then has none).
    void CheckPropertyValues() override;
    // The name, else "Object frame".
    QString GetUserClassName() const override;
    // "Object frame", and the project id when connected.
    QString GetObjName() const override;
    int32_t ClassImageIndex() const override { return 36; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TW_Borlex* TreeViewUI_DefaultClass() override;
    const TW_MetaClass& GetPositionFrameClass() const override;

    TWClass_SObjectFrameProperties* FrameProperties() const;
    TWClass_SObjectFrameParams* FrameParams() const;

    // --- Calculation ------------------------------------------------------------------------------
    // On the primary calculation: a layout, and a data frame without object, fall back to no
    // connection; then the elements are connected and the group calculates.
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    TWClass_ScaleParams* INFO_GetScaleParams() override;
    TWClass_ScaleParams* INFO_GetScaleParams() const override;

    // --- Data connection --------------------------------------------------------------------------
    // The object becomes the frame's only object (owned), kept as data in the frame.
    void DATA_SetDataObject(std::unique_ptr<TWClass_BorlexObject> object, const QString& unitSystem);
    // The loaded objects go; the connection stays as it is.
    void DATA_ReleaseObjects();
    // A node of the object manager connects as for every frame; an object of a query result (the
    // quick view's per-object assignment) is loaded from its project's database and becomes the
    // frame's object. False, and the frame left as it was, for anything else.
    bool DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                               uint32_t connectOptions) override;
    void DATA_Clear(bool clearFrameQueryParams) override;
    void DATA_ConnectToDrawElements() override;
    void DATA_AllowAllLinkTypes() override;
    bool DATA_HasData() const override { return DATA_ObjectCount() > 0 && DATA_FirstObject(); }
    // Only a linked frame of that project and location number.
    bool DATA_HasConnectedObject(const QString& projectID, int32_t locationID) const;
    TW_Borlex* DATA_FrameQueries() const override;
    TW_Borlex* DATA_ProjectParams() const override;
    bool DATA_DatabaseConnected() const override;
    void SetDATA_DatabaseConnected(bool value) override;
    bool DATA_ProjectConnected() const override;
    void SetDATA_ProjectConnected(bool value) override;
    bool DATA_AllowDatabaseConnection() const override;
    bool DATA_AllowProjectConnection() const override;
    int32_t GetIconImageIndex() const override;

    // --- IBorlexObjectFrame -----------------------------------------------------------------------
    QString DATA_ProjectID() const override { return TWClass_GraphicGroup::DATA_ProjectID(); }
    // The measuring point's id when the frame shows one, else the object's.
    QString DATA_GetFirstINVID() const override;
    void DATA_GetObjectIDs(QStringList& list) const override;
    QString DATA_GetSelectedObjectINVID() const override { return QString(); }
    // 1 when connected, whatever the kind.
    int32_t DATA_ObjectCount() const override;
    void DATA_GetObjectInvidInfo(int32_t objectIndex, bool& isMesPoint, QString& mesPointINVID,
                                 QString& invid) const override;
    QString DATA_GetObjectName(int32_t objectIndex) const override;
    // The frame's own object only, never one of a frame around it.
    TWClass_LoadedBorlexObject* DATA_FirstObject() const override;
    TWClass_MesdataInvidList* DATA_GetMesData() const override
    {
        return TWClass_GraphicGroup::DATA_GetMesData();
    }
    // The one object, whatever the index.
    TWClass_LoadedBorlexObject* DATA_GetObject(int32_t objectIndex) const override;
    TWClass_LoadedBorlexObject* DATA_GetObject() const override { return DATA_FirstObject(); }
    TWClass_LoadedBorlexObject* DATA_TryLoadLocation(const QString& projectID, int32_t locationID) override
    {
        return TWClass_GraphicGroup::DATA_TryLoadLocation(projectID, locationID);
    }
    TWClass_LoadedBorlexObject* DATA_GetDBBorlexObject() const override
    {
        return TWClass_GraphicGroup::DATA_GetDBBorlexObject();
    }
    void DATA_AddQueryDataSources(QStringList& list) const override
    {
        TWClass_GraphicGroup::DATA_AddQueryDataSources(list);
    }
    TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& sourceName) const override
    {
        return TWClass_GraphicGroup::DATA_GetSourceQuery(sourceName);
    }

private:
    void ReadEmbeddedObject();
};
