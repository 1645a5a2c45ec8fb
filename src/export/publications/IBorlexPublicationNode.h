#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_Database;
class TWClass_WQQuery;

// A node of the databases tree as the publication methods see it: what it is, which methods it
// offers, and the data a method works on. The shell gives each method list an adapter over the
// object-manager node; the tests give simple fakes.
class IBorlexPublicationNode
{
public:
    enum class TKind : uint8_t
    {
        Database,
        Project,
        Object,
        ObjectQuery,
        MesQuery,
        MesPoint,
        MesSelection,
        Documents,
        DocumentElement,
        Other,
    };

    virtual ~IBorlexPublicationNode() = default;

    virtual TKind Kind() const = 0;
    // The class number of the node's own class.
    virtual uint16_t ClassNumber() const = 0;
    // The node's caption in the tree.
    virtual QString Caption() const = 0;

    // ---- What the node offers
    virtual bool Publication_CanSendData() = 0;
    virtual bool Publication_CanMesExport() = 0;
    virtual bool Publication_CanSEPExport() = 0;
    virtual bool Publication_CanKABExport() = 0;
    virtual bool Publication_CanSHPExport() = 0;
    virtual bool Publication_CanXMLExport() = 0;
    virtual bool Publication_CanAGSExport() = 0;
    virtual bool Publication_CanUnzipDataSequences() = 0;
    virtual bool Publication_CanGMSExport() = 0;
    virtual bool Publication_CanGroundDescriptionsExport() = 0;
    virtual bool Publication_CanCreateDatabaseReport() = 0;
    // Whether the node's query (or result-object) configuration hides the method of the number.
    virtual bool IsHiddenQueryMethod(int32_t methodVUID) const = 0;
    // Whether the user rights of the node's open database hide the method of the number.
    virtual bool IsHiddenByUserRights(int32_t methodVUID) const = 0;

    // ---- What a method works on
    virtual QString PRJ_ID() const = 0;
    virtual int32_t LOC_ID() const = 0;
    virtual QString INV_ID() const = 0;
    // The node's database; none.
    virtual TWClass_Database* Database() const = 0;
    // The node's query, loaded and run when needed; none.
    virtual TWClass_WQQuery* ExecutedQuery() = 0;
    // Sets the query up to return exactly the node's object; false when that is not possible.
    virtual bool PrepareObjectQuery(TWClass_WQQuery& query) = 0;
    // The measurement data types the node's points hold.
    virtual void MESExport_GetDataTypesList(QStringList& dataTypes) = 0;
    // The ids of the node's archive documents (graphic documents only when asked) appended to
    // the list; true when there is one.
    virtual bool GetADCIds(QStringList& ids, bool graphicsOnly) = 0;
};
