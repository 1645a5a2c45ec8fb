#pragma once

#include <QString>

#include <memory>
#include <vector>

class TNodeMathEnv;
struct TUnitConversionProtocol;

// A node of a unit expression tree. A node owns its children; its parent is a back reference.
class TNodeBase
{
public:
    using TNodeList = std::vector<std::unique_ptr<TNodeBase>>;

    virtual ~TNodeBase();
    TNodeBase(const TNodeBase&) = delete;
    TNodeBase& operator=(const TNodeBase&) = delete;

    // Parses a unit expression into a tree; nullptr on a syntax error, which the protocol
    // describes (FailedParsing, the text as Term, the 1-based position of the failure).
    static std::unique_ptr<TNodeBase> Parse(const QString& text, TNodeMathEnv& env,
                                            TUnitConversionProtocol& protocol);
    // The simplified form of the node, bottom-up: units replaced by their rules, divisions
    // turned into powers, constants folded, like bases collected. The result may be another
    // object; the node given is then freed. Raises EBorlexError when the expansion runs past
    // the environment's limits (a cycle in the unit rules).
    static std::unique_ptr<TNodeBase> Normalize(std::unique_ptr<TNodeBase> node, TNodeMathEnv& env,
                                                TUnitConversionProtocol& protocol);

    TNodeBase* Parent() const { return parent_; }
    const TNodeList& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // nullptr for an index out of range.
    TNodeBase* Child(int index) const;
    void AddChild(std::unique_ptr<TNodeBase> child);
    void InsertChild(int index, std::unique_ptr<TNodeBase> child);
    // Removes the child and hands it over; nullptr for an index out of range.
    std::unique_ptr<TNodeBase> TakeChild(int index);
    // Puts the node in the child's place and hands the old child over.
    std::unique_ptr<TNodeBase> ReplaceChild(int index, std::unique_ptr<TNodeBase> child);
    int IndexOfChild(const TNodeBase* child) const;

    // Structural equality; pattern nodes (TWildcard, TAlias) match on the receiving side.
    virtual bool Compare(const TNodeBase& other) const = 0;
    virtual std::unique_ptr<TNodeBase> Clone() const = 0;
    // Merges children that are nodes of the same associative operator into this node.
    virtual void Flatten() {}
    // The class name, "(", the children's texts separated by ", " and ")".
    virtual QString ToString() const;
    virtual QString ClassName() const = 0;

protected:
    TNodeBase() = default;

    // The simplified replacement of this node, or nullptr when it stays (perhaps changed in
    // place). Only Normalize calls it.
    virtual std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol);

    void NormalizeChildren(TNodeMathEnv& env, TUnitConversionProtocol& protocol);
    // Replaces every child that is a node of this node's class by that node's children.
    void FlattenSameClass();
    bool SameClass(const TNodeBase& other) const;
    // Same class, and the children equal one by one.
    bool CompareChildrenInOrder(const TNodeBase& other) const;
    // Same class and number of children, and the children pair off as equal nodes in any order.
    bool CompareChildrenAnyOrder(const TNodeBase& other) const;
    void CloneChildrenInto(TNodeBase& copy) const;

private:
    TNodeBase* parent_ = nullptr;
    TNodeList children_;
};
