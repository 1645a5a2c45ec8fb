#pragma once

#include "queries/commands/TWQ_CommandNode.h"

#include <memory>

class TWOM_Elementar;

// A node of the databases tree as the query, group, selection and object commands see it. It
// holds the node without owning it; the command that made it drops it with the node.
class TWOM_CommandNode : public TWQ_CommandNode
{
public:
    explicit TWOM_CommandNode(TWOM_Elementar& node) : FNode(&node) {}

    TWOM_Elementar& Node() const { return *FNode; }

    TKind Kind() const override;
    bool IsSameNode(const TWQ_CommandNode& other) const override;
    QString Caption() const override;
    QString ProjectID() const override;
    QString DatabaseName() const override;
    TWClass_Database* Database() const override;
    TPJO_PrjDefs* Definitions(QString& pool) const override;

    TPJO_PrjDefObj* Definition() const override;
    TWClass_WQQuery* Query() override;
    TWClass_WQQuery* ExecutedQuery() override;
    TWQ_CommandNode* QueryNode() const override;
    TWQ_CommandNode* Folder() const override;
    TWQ_CommandNode* ProjectFolder(const QString& projectID, TWQ_QueryResultType resultType) const override;
    TPJO_PrjDefs* ProjectDefinitions(const QString& projectID) const override;

    const TWClass_WQResultObject* ResultObject() const override;
    TWClass_PreSelection* Selection() const override;
    bool AddObjectsToResult(TWClass_WQResult& result, TWQResultObjectTypes types,
                            const QString& onlyFromProject) override;

    void Detach() override;
    void ForgetDefinition() override;
    void RemoveFromTree() override;
    void Select() override;
    void Refresh() override;
    bool HasChildren() const override;
    void ReleaseChildren() override;
    void ShowNewQueryNode(TPJO_PrjDefObj& definition) override;
    void AppendQueryNode(TPJO_PrjDefObj& definition, bool select) override;
    void ShowSelectionNodes(const TWClass_PreSelection* selected) override;
    std::vector<TShownObject> ShownObjects() const override;
    void DeleteShownObject(const QString& projectID, int32_t objectID) override;
    void StartCommand(TMethodIdent ident) override;

private:
    // The node as the one given out last (for the nodes QueryNode, Folder, ProjectFolder give).
    TWQ_CommandNode* Given(TWOM_Elementar* node, std::unique_ptr<TWOM_CommandNode>& holder) const;

    TWOM_Elementar* FNode;
    mutable std::unique_ptr<TWOM_CommandNode> FQueryNode;
    mutable std::unique_ptr<TWOM_CommandNode> FFolder;
    mutable std::unique_ptr<TWOM_CommandNode> FProjectFolder;
    // The children were released: the next refresh shows them as the node showed them before.
    bool FReleased = false;
    bool FWasExpanded = false;
};
