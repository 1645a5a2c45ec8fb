#pragma once

#include <cstdint>

class TW_Borlex;
class TWClass_Database;
class TWClass_ProjectParams;
class TWClass_WQResultObject;
class TWClass_WQSingleQuery;

// What an object frame learns of an object-manager node dropped on it.
struct TGraphicWOMNodeInfo
{
    enum TKind : uint8_t
    {
        wnk_None,
        wnk_Database,
        wnk_Project,
    };
    TKind Kind = wnk_None;
    // The node's database with its physical connection; none when the node has no physical one.
    TWClass_Database* Database = nullptr;
    // A project node's parameters.
    const TWClass_ProjectParams* ProjectParams = nullptr;
};

// How the graphic elements tell the database and project nodes of the object manager, which live
// above them. The quiet default knows no node.
class IBorlexGraphicWOMNodes
{
public:
    IBorlexGraphicWOMNodes() = default;
    virtual ~IBorlexGraphicWOMNodes() = default;
    IBorlexGraphicWOMNodes(const IBorlexGraphicWOMNodes&) = delete;
    IBorlexGraphicWOMNodes& operator=(const IBorlexGraphicWOMNodes&) = delete;

    // False (info untouched) when the object is no database or project node.
    virtual bool DescribeNode(const TW_Borlex& node, TGraphicWOMNodeInfo& info) const;
    // The single object query above an object-manager node; none for anything else.
    virtual TWClass_WQSingleQuery* ParentSingleQuery(const TW_Borlex& /*node*/) const { return nullptr; }
    // The query-result object an object or measuring-point node stands for; none for any other.
    virtual TWClass_WQResultObject* QueryResultObject(const TW_Borlex& /*node*/) const { return nullptr; }

    static const IBorlexGraphicWOMNodes& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexGraphicWOMNodes* Install(const IBorlexGraphicWOMNodes* hook);
};
