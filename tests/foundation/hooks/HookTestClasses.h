#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"

#include <QStringList>

// Persistent classes for the view-hook tests. Their hooks write to HookJournal() as
// "<hook> <user class name>", so that a test can check which hooks ran, on what, in which order.
QStringList& HookJournal();

// A named item: String ident 1 is its name (an empty name becomes "Item" through
// SetUserClassName), Int32 ident 2 a number, Word32 ident 3 an option word. Image 7, details
// "d:" + name; invalid when the name starts with "bad".
class THookItem : public TW_Borlex
{
    BORLEX_CLASS(THookItem)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& name) override;
    QString GetDetails() const override;
    int32_t ClassImageIndex() const override { return 7; }
    bool TreeViewUI_NodeHasChildren() const override;
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    void AfterAddCollectionItem() override;
    void AfterUserAddCollectionItem() override;
    void AfterUserDuplicateCollectionItem() override;
    bool ExportBorlexClass() override;
};

// A THookItem of its own class (class-number and subclass look-ups).
class THookSpecialItem : public THookItem
{
    BORLEX_CLASS(THookSpecialItem)
};

// A collection of THookItem whose deletion and ordering hooks a test can steer.
class THookCollection : public TW_Borlex
{
    BORLEX_CLASS(THookCollection)
    QString GetUserClassName() const override { return Name; }
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    bool UserDeleteCollectionItem(qsizetype index) override;
    bool CanUserDeleteCollectionItem(TW_Borlex* item) override;
    void AfterUserDeleteCollectionItem() override;
    bool ListViewUI_AddFirst() const override { return AddFirst; }
    TW_Borlex* TreeViewUI_DefaultClass() override { return FindChildClass(THookItem::StaticClass()); }
    void BeforeExportBorlexClass() override;
    void AfterExportBorlexClass() override;
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;

    QString Name = QStringLiteral("Items");
    QStringList Refused;        // names BeforeUserDeleteCollectionItem refuses
    bool RemovesItself = false; // UserDeleteCollectionItem frees the item itself
    bool AddFirst = false;
    int AfterDeleteCount = 0;
};

// Bare values shown in a list: two String values, idents 1 and 2.
class THookValues : public TW_Borlex
{
    BORLEX_CLASS(THookValues)
    void InitProperties() override;
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;
};

// An interface a parent may implement.
class IHookMarker
{
public:
    virtual ~IHookMarker() = default;
    virtual int Marker() const = 0;
};

// Stand-ins for a graphic element (class 110) and a section scene (class 221); the scene hands
// out its first item as frame-info handler.
class THookElement : public TW_Borlex, public IHookMarker
{
    BORLEX_CLASS(THookElement)
    int Marker() const override { return 110; }
};

class THookScene : public TW_Borlex
{
    BORLEX_CLASS(THookScene)
    TW_Borlex* GetFrameInfoHandler() override { return Count() > 0 ? At(0)->AsBorlex() : this; }
};

constexpr uint16_t HookItemNumber = 150;
constexpr uint16_t HookSpecialItemNumber = 151;
constexpr uint16_t HookCollectionNumber = 152;

// The classes above under their numbers, current for the registry's lifetime; clears the journal.
class THookRegistry
{
public:
    THookRegistry();
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};

// Appends a THookItem named name to parent (SortID = count + 1).
THookItem* AddHookItem(TW_Borlex* parent, const QString& name);
// The user class names of the child objects, in list order.
QStringList ChildNames(const TW_Borlex* parent);
// The SortIDs of the child objects, in list order.
std::vector<int32_t> ChildSortIDs(const TW_Borlex* parent);
