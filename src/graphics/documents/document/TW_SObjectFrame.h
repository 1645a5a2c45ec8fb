#pragma once

#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TWClass_BorlexObject;
class TWClass_ProjectParams;
class TWClass_WQResultObject;
class TWClass_SObjectFrameParams;
class TWClass_SObjectFrameProperties;

// The frame whose elements all show the data of one location object (or one of its measuring
// points): borehole-log layouts, the layer preview and the frames of cross sections. It holds at
// most one loaded object. A frame that keeps its object's data carries the object in the file; a
// linked frame loads its object from the database on every calculation; a frame joined to a whole
// project or database opens that. A layout never keeps an object.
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
    // The element type; an embedded object stream becomes the frame's object. A stream that does
    // not read is kept as it is (and written back) while the frame has no object.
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
    // On the primary calculation: a layout falls back to no connection; a data frame loads its
    // object type's dictionaries (without object it falls back to no connection, unless it keeps
    // an unread embedded stream, which the document's errors name once); a linked frame loads its
    // object from its project's database; a project or database frame opens that. Failures go to
    // the document's errors; then the elements are connected and the group calculates.
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    TWClass_ScaleParams* INFO_GetScaleParams() override;
    TWClass_ScaleParams* INFO_GetScaleParams() const override;

    // --- Data connection --------------------------------------------------------------------------
    // The object becomes the frame's only object (owned), kept as data in the frame.
    void DATA_SetDataObject(std::unique_ptr<TWClass_BorlexObject> object, const QString& unitSystem);
    // The loaded objects go; the connection stays as it is.
    void DATA_ReleaseObjects();
    // The frame is cleared first. A database or project node of the object manager connects the
    // frame to it; an object or measuring-point node, a query result (its first object) or an
    // object of one links the frame to that object, loaded from its project's database. False,
    // and the frame left cleared, when the project or its database is not found or the class is
    // none of these.
    bool DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                               uint32_t connectOptions) override;
    // Links the frame to an object the document made itself (not owned) and calculates.
    void DATA_ConnectDSCalcObject(const QString& databaseName, TWClass_BorlexObject* object);
    void DATA_Clear(bool clearFrameQueryParams) override;
    void DATA_ConnectToDrawElements() override;
    void DATA_AllowAllLinkTypes() override;
    // A linked frame loads its object again; the elements are calculated anew, also after a
    // failure.
    void DATA_ObjectsChanged() override;
    void DATA_Refresh(bool clearFrameQueryParams) override;
    // The frame's database is open.
    bool DATA_HasData() const override { return DATA_PJODatabase() != nullptr; }
    // Only a linked frame of that project and location number.
    bool DATA_HasConnectedObject(const QString& projectID, int32_t locationID) const;
    // The elevation of the frame's master element and the page y where it starts; false without
    // an object or a master element.
    bool DATA_GetElevationInfo(double& elevation, int32_t& paperYStart) const;
    // A linked frame follows a copied or renumbered project and object (change information: 1
    // database name, 2 old and 3 new project id, 4 old and 5 new location number, -1 for none).
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;
    // The bytes of an embedded object that did not read; empty when there are none.
    const QByteArray& UnreadEmbeddedData() const { return FUnreadEmbeddedData; }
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
    // The open database named by the project parameters; none without a connection.
    TPJO_Database* DATA_PJODatabase() const override;
    TWClass_Database* DATA_Database() const override;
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
    // "Current:" and the measuring point's long name, or "no object".
    QString DATA_GetMessPointNameHint(int32_t dataSourceType, int32_t objectIndex,
                                      int32_t mesPointIndex) const override;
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
    // Loads the linked object into the frame.
    void LoadLinkedObject();
    // Connects the frame by the project parameters and the location number (the sub-step of
    // DATA_ConnectDataClass).
    bool ConnectToProjectObject(const TWClass_ProjectParams& project, int32_t locationID);
    bool ConnectToResultObject(const TWClass_WQResultObject& object);

    // An embedded object stream that did not read, kept so that the next save writes it back.
    QByteArray FUnreadEmbeddedData;
    QStringList FEmbeddedFailure;
    bool FEmbeddedFailureReported = false;
};
