#pragma once

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TSelectTableOptions.h"
#include "foundation/model/TTW_ClassXMLOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Object.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/model/TW_ViewHandlers.h"
#include "foundation/text/TW_Variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TBorlexStream;
class TW_BorlexCompare;
class TWClass_BorlexCompareResult;
class TWClass_BorlexObjectPath;
class TWClass_BorlexObjectPathItem;
enum TClassCompareState : uint8_t;
class TW_BorlexLoaded;
class TW_Property;
class QDomNode;
class QVariant;

// View hooks and user editing.
class QPainter;
class TWO_DeviceContext;
class TW_BorlexDrawOptions;
class QPoint;
class QRect;
class TTW_ValidInfo;
class TWClass_BorlexTree;
class TWClass_IDList;
class TWClass_Record;
enum class TBorlexNodeAttachMode : uint8_t;

// The root of every persistent class. An object is an ordered list of owned items, each a typed
// property value or a child object, addressed by a one-byte ident. A class declares its items in
// InitProperties; the same declaration sets defaults on creation and takes the stored values on
// loading, so creating and loading can never disagree.
//
// Objects are always made through the Create* functions (or a class reference's registry), never
// by a bare constructor: only the Create* functions run the declaration.
class TW_Borlex : public TW_Object
{
    BORLEX_CLASS(TW_Borlex)

    using ItemList = std::vector<std::unique_ptr<TW_Object>>;

    TW_Borlex();
    ~TW_Borlex() override;

    TW_Borlex* AsBorlex() override { return this; }
    const TW_Borlex* AsBorlex() const override { return this; }

    // --- Creation -------------------------------------------------------------------------
    // Declared (InitProperties, InitRuntimeFields, CheckPropertyValues), then AfterComplete.
    static std::unique_ptr<TW_Borlex> CreateRoot(const TW_MetaClass& cls);
    template <class T> static std::unique_ptr<T> CreateRoot();
    // As CreateRoot; the parent is set after the declaration.
    static std::unique_ptr<TW_Borlex> CreateRuntime(const TW_MetaClass& cls, TW_Borlex* parent);
    // The parent is set first, then the object is declared and completed; it is not inserted anywhere.
    static std::unique_ptr<TW_Borlex> CreateChild(const TW_MetaClass& cls, TW_Borlex* parent);
    template <class T> static std::unique_ptr<T> CreateChild(TW_Borlex* parent);
    std::unique_ptr<TW_Borlex> CreateRuntimeClass(const TW_MetaClass& cls) { return CreateChild(cls, this); }
    // Only the field defaults and the parent; nothing is declared (deep copies fill it).
    static std::unique_ptr<TW_Borlex> CreateShell(const TW_MetaClass& cls, TW_Borlex* parent);
    // Declared against a loaded subtree.
    static std::unique_ptr<TW_Borlex> CreateFromLoaded(const TW_MetaClass& cls, TW_BorlexLoaded* loaded,
                                                       TW_Borlex* parent);

    // All items freed and declared again with their defaults.
    void ResetProperties();
    void ResetBorlexClass(const TW_MetaClass& cls, uint8_t ident);
    // Declares the object again against a loaded tree (every load ends here).
    void DeclareFromLoaded(TW_BorlexLoaded* loaded);
    // Removes the object from its parent's list and frees it. The object must not be used afterwards.
    void FreeMySelf();

private:
    // Declared first, so that it takes a byte the object had spare: see WatchItemList.
    bool FItemListWatched = false;

public:
    // --- Fields that are not stored ---------------------------------------------------------
    TW_Borlex* ParentBorlex() const { return FParentBorlex; }
    void SetParentBorlex(TW_Borlex* parent) { FParentBorlex = parent; }
    int32_t SortID = 0;
    int32_t StateIndex = -1;
    int32_t HelpClassID() const { return FHelpClassID; }
    // Owners set the help ids of the children they show in a property tree.
    void SetHelpClassID(int32_t id) { FHelpClassID = id; }
    TWE_CustomTreeViewHandler* TreeViewUI_Handler() const
    {
        return FAttachments ? FAttachments->TreeViewHandler : nullptr;
    }
    void SetTreeViewUI_Handler(TWE_CustomTreeViewHandler* handler);
    TWE_TreeNode* TreeViewUI_TreeNode() const { return FAttachments ? FAttachments->TreeNode : nullptr; }
    void SetTreeViewUI_TreeNode(TWE_TreeNode* node);
    TWE_CustomListViewHandler* ListViewUI_Handler() const
    {
        return FAttachments ? FAttachments->ListViewHandler : nullptr;
    }
    void SetListViewUI_Handler(TWE_CustomListViewHandler* handler);
    TWE_ListItem* ListViewUI_ListItem() const { return FAttachments ? FAttachments->ListItem : nullptr; }
    void SetListViewUI_ListItem(TWE_ListItem* item);
    // The compare information, none until a comparison creates it.
    TW_BorlexCompare* Compare_CompareInfo() const
    {
        return FAttachments ? FAttachments->Compare.get() : nullptr;
    }
    TW_BorlexCompare* Compare_BorlexCompareNeeded();
    void Compare_BorlexCompareFree();
    // The loaded tree while the object declares itself from it; none otherwise.
    TW_BorlexLoaded* LoadedBorlex() const { return FLoadedBorlex; }
    // The class number of the object's class; raises 3208 when the class is not registered.
    uint16_t BorlexClassRegGUID() const;

    // --- Item list ----------------------------------------------------------------------------
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    // Makes room for count more items at once (a run that adds many knows how many).
    void ReserveItems(qsizetype count) { FItems.reserve(FItems.size() + static_cast<size_t>(count > 0 ? count : 0)); }
    // Raises the list-index error for an index outside 0..Count-1.
    TW_Object* At(qsizetype index) const;
    qsizetype IndexOf(const TW_Object* item) const;
    // Appends / inserts; neither changes the item's parent or ident.
    TW_Object* Insert(std::unique_ptr<TW_Object> item);
    TW_Object* AtInsert(qsizetype index, std::unique_ptr<TW_Object> item);
    // Remove without freeing: the caller receives the item.
    std::unique_ptr<TW_Object> Delete(const TW_Object* item);
    std::unique_ptr<TW_Object> AtDelete(qsizetype index);
    ItemList DeleteAll();
    void FreeI(const TW_Object* item);
    void AtFree(qsizetype index);
    void FreeAll();
    void Clear() { FreeAll(); }
    void Exchange(qsizetype index1, qsizetype index2);
    void MoveItem(qsizetype currentIndex, qsizetype newIndex);
    // Moves the listed items before the destination; see the collection editing of the frames.
    bool ExchangeList(qsizetype destination, const std::vector<qsizetype>& moveList, qsizetype& movedIndex);
    const ItemList& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    // --- Access by ident (the first item with the ident) -----------------------------------------
    TW_Object* GetObject(uint8_t ident) const;
    TW_Borlex* GetChildObject(uint8_t ident) const;
    template <class T> T* ChildAs(uint8_t ident) const;
    TW_Property* GetProperty(uint8_t ident) const;
    void FreeObject(uint8_t ident);
    void FreeObject(const TW_Object* item) { FreeI(item); }
    std::unique_ptr<TW_Object> DeleteChildObject(uint8_t ident);
    std::unique_ptr<TW_Object> DeleteChildObject(const TW_Object* item) { return Delete(item); }
    void ReInsertObject(std::unique_ptr<TW_Object> item) { Insert(std::move(item)); }
    // Frees the item with the ident, then appends the new object under that ident with this object
    // as parent and completes it.
    TW_Borlex* SetObject(uint8_t ident, std::unique_ptr<TW_Borlex> object);
    // While loading: whether the loaded tree has an item with the ident.
    bool LoaderHasClass(uint8_t ident) const;

    // Typed access. An ident that names no property reads as the byte 0 (the text "0", the number
    // 0, false); writing to it does nothing.
    TWVariant GetPropertyValue(uint8_t ident) const;
    TWVariant GetPropertyValueVariant(uint8_t ident) const; // null for an unknown ident
    void SetPropertyValue(uint8_t ident, const TWVariant& value);
    QString GetPVString(uint8_t ident) const { return GetPropertyValue(ident).ToString(); }
    void SetPVString(uint8_t ident, const QString& value) { SetPropertyValue(ident, TWVariant(value)); }
    QString GetPVPathString(uint8_t ident) const;
    void SetPVPathString(uint8_t ident, const QString& value);
    uint8_t GetPVByte(uint8_t ident) const { return GetPropertyValue(ident).ToByte(); }
    void SetPVByte(uint8_t ident, uint8_t value) { SetPropertyValue(ident, TWVariant::FromByte(value)); }
    bool GetPVBoolean(uint8_t ident) const { return GetPropertyValue(ident).ToBool(); }
    void SetPVBoolean(uint8_t ident, bool value) { SetPropertyValue(ident, TWVariant::FromBool(value)); }
    TWVariant GetPropertyValueEnum(uint8_t ident) const { return GetPropertyValue(ident); }
    void SetPropertyValueEnum(uint8_t ident, const TWVariant& value) { SetPropertyValue(ident, value); }
    uint16_t GetPVWord16(uint8_t ident) const { return GetPropertyValue(ident).ToWord16(); }
    void SetPVWord16(uint8_t ident, uint16_t value) { SetPropertyValue(ident, TWVariant::FromWord16(value)); }
    uint32_t GetPVWord32(uint8_t ident) const { return GetPropertyValue(ident).ToWord32(); }
    void SetPVWord32(uint8_t ident, uint32_t value) { SetPropertyValue(ident, TWVariant::FromWord32(value)); }
    int16_t GetPVInt16(uint8_t ident) const { return GetPropertyValue(ident).ToInt16(); }
    void SetPVInt16(uint8_t ident, int16_t value) { SetPropertyValue(ident, TWVariant::FromInt16(value)); }
    int32_t GetPVInt32(uint8_t ident) const { return GetPropertyValue(ident).ToInt32(); }
    void SetPVInt32(uint8_t ident, int32_t value) { SetPropertyValue(ident, TWVariant::FromInt32(value)); }
    double GetPVReal(uint8_t ident) const { return GetPropertyValue(ident).ToDouble(); }
    void SetPVReal(uint8_t ident, double value) { SetPropertyValue(ident, TWVariant::FromDouble(value)); }
    double GetPVTDateTime(uint8_t ident) const { return GetPropertyValue(ident).ToDouble(); }
    void SetPVTDateTime(uint8_t ident, double value) { SetPropertyValue(ident, TWVariant::FromDate(value)); }
    double GetPVTTime(uint8_t ident) const { return GetPropertyValue(ident).ToDouble(); }
    void SetPVTTime(uint8_t ident, double value) { SetPropertyValue(ident, TWVariant::FromDouble(value)); }

    // The memory stream of a stream value; none when the ident is unknown or the value holds none.
    TBorlexStream* GetStreamProperty(uint8_t ident) const;
    // The value holds the given stream from now on.
    void SetStreamProperty(uint8_t ident, std::unique_ptr<TBorlexStream> stream);
    // Empties the value's stream or gives it a new empty one; returns it (none for an unknown ident).
    TBorlexStream* PrepareStreamProperty(uint8_t ident);
    // Decodes a text value again from its 8-bit form with code page 1251.
    void PropertyValue2Cyrillic(uint8_t ident);

    // --- Copy ------------------------------------------------------------------------------------
    // Deep copy of every item of the source, with AssignRuntime, CheckPropertyValues and
    // AfterComplete on every level.
    void AssignClass(const TW_Borlex* source);
    // Values only, index by index, where both items are properties or both child objects.
    void AssignProperties(const TW_Borlex* source);
    void CheckAssignRuntimeClass(const TW_Borlex* source, std::unique_ptr<TW_Borlex>& destination);
    // A deep copy as a new root object of the same class.
    std::unique_ptr<TW_Borlex> CreateCopy() const;

    // --- Comparison primitives ------------------------------------------------------------------
    bool Compare_ClassIdenticalWith(TW_Borlex* other);
    bool Compare_ClassIdenticalOneWay(TW_Borlex* other);
    bool Compare_ClassPropertiesIdentical(const TW_Borlex* other) const;
    bool Compare_ClassPropertiesDifferent(const TW_Borlex* other, QStringList& idents) const;
    static void Compare_MarkCompareResult(TW_Borlex* left, TW_Borlex* right, uint8_t state);

    // --- Object stream -------------------------------------------------------------------------
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    // The stream type identifier written in front of the object's stream; empty for none.
    virtual TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const;
    virtual void SaveBorlexClassToStream(TBorlexStream& stream);
    void WriteStreamHeader(TSWriter& writer);
    virtual void LoadBorlexClassFromStream(TBorlexStream& stream);
    void SkipStreamHeader(TSReader& reader);
    void ReadObjectRecord(TSReader& reader);
    // For a class that reads its own records (TW_MetaClass::ReadsOwnRecord): reads the object's
    // record from the stream in one pass (from its ident on; the tag is read), making the object as
    // the declaration against the loaded record would, and answers true. Answers false when the
    // record is not in the plain form the class reads itself; the caller then reads the record
    // again into a loaded tree. The object comes straight from its class, undeclared.
    virtual bool ReadOwnRecord(TSReader& /*reader*/) { return false; }
    // Atomic: a failed save leaves the old file intact.
    void SaveBorlexClassToFile(const QString& fileName);
    virtual void LoadBorlexClassFromFile(const QString& fileName, bool checkHeader);
    bool LoadBorlexClassFromString(const QString& text);
    void LoadAbstractBorlexClassFromStream(TBorlexStream& stream, int16_t oldClassId, uint8_t minMinor,
                                           uint8_t minMajor);
    void LoadAbstractBorlexClassFromFile(const QString& fileName, int16_t oldClassId, uint8_t minMinor,
                                         uint8_t minMajor);
    QByteArray SaveToBytes();
    void LoadFromBytes(const QByteArray& bytes);
    // The stream as a binary value of the per-user registry; the load answers false when the value
    // holds nothing.
    void SaveBorlexClassToStreamRegistry(const QString& path, const QString& section, const QString& ident);
    bool LoadBorlexClassFromStreamRegistry(const QString& path, const QString& section, const QString& ident);

    // --- Virtual operations that classes override ------------------------------------------
    virtual void InitProperties() {}
    virtual void InitRuntimeFields() {}
    virtual void DoneRuntimeFields() {}
    virtual void CheckPropertyValues() {}
    virtual void AssignRuntime(const TW_Borlex* /*source*/) {}
    virtual void AfterComplete() {}
    // A part this object shares with others (definitions or a structure read while unchanged)
    // becomes its own. Called before the object is stored, written as XML or compared, and before
    // a path walks into it, so that these see what the object holds as its own.
    virtual void TakeOwnSharedParts() {}
    virtual void BeforeTGStore() {}
    virtual void AfterTGStore() {}
    virtual void AfterTGLoad() {}
    virtual QString ClassFileName() const { return QString(); }
    virtual void SetClassFileName(const QString& /*fileName*/) {}
    virtual QString GetUserClassName() const { return QString(); }
    virtual void SetUserClassName(const QString& /*name*/) {}
    virtual QString GetDetails() const { return QString(); }
    virtual QString GetClipboardName() const { return GetUserClassName(); }
    virtual int32_t ClassImageIndex() const { return -1; }
    virtual int32_t GetLanguageID() const;
    virtual int32_t HiddenResourceLanguage() const { return 0; }
    virtual QString GetUniqueCollectionItemName() const { return QString(); }
    virtual void SetUniqueCollectionItemName(const QString& /*name*/) {}
    virtual QString GetFrameMainCaption() const { return GetUserClassName(); }
    virtual QString FrameMainHint() const { return QString(); }
    virtual QString CollectionItemListBoxText() const { return GetUserClassName(); }
    virtual bool TreeViewUI_NodeHasChildren() const { return false; }
    virtual QString ObjectPathCollectionItemIdentifier() const { return QString(); }
    virtual bool ObjectPathCaseSensitiveIdentifier() const { return false; }
    virtual int32_t ClassChangeMsg() const { return 0; }
    virtual QString RTFText() const { return QString(); }
    virtual void SetRTFText(const QString& /*text*/) {}
    virtual bool GetDisplayCompareFrame() const { return false; }
    virtual void BeforeCompareClass() {}
    virtual void AfterCompareClass() {}
    virtual bool ExportBorlexClass() { return false; }
    virtual void BeforeExportBorlexClass() {}
    virtual void AfterExportBorlexClass() {}
    virtual std::unique_ptr<TW_Borlex> ImportBorlexClass() { return nullptr; }
    virtual QString GetDocumentType() const { return QString(); }
    virtual void WObjectClassData_AfterLoad() {}
    virtual void WObjectClassData_AfterCreate(bool /*createCopy*/) {}
    virtual void WObjectClassData_SetName(const QString& /*newName*/) {}
    virtual QString WObjectClassData_GetVersion() const { return QString(); }
    virtual void WObjectClassData_SetVersion(const QString& /*version*/) {}
    virtual void WObjectClassData_ObjectDeleted() {}
    // Before a layout draws the object: run-time fields and tables in the display unit system.
    virtual void WObjectClassData_PrepareForGraphic(const QString& /*unitSystem*/) {}
    virtual TWVariant GetSortValue() const { return TWVariant::FromInt32(SortID); }
    virtual bool ImportCollectionClass() { return false; }
    virtual void GetCollectionClassInfo(TCollectionOptions& options) const;
    virtual TW_Object* NamedCollectionItems() const { return GetObject(2); }
    virtual TW_Borlex* CollectionClassItemBestMatch(const QString& searchText, bool ignoreCase) const;
    virtual void BuildClassStringPropertyList(uint8_t /*ident*/, QStringList& /*list*/) const {}
    virtual bool CollectionCompareItemID(TWVariant& /*id*/) const { return false; }
    virtual bool BeforeUserAddCollectionItem() { return true; }
    virtual bool BeforeUserDuplicateCollectionItem(const TW_Borlex* /*item*/) { return true; }
    virtual void AfterAddCollectionItem() {}
    virtual void AfterUserAddCollectionItem() {}
    virtual void AfterUserDuplicateCollectionItem() {}
    virtual bool BeforeUserDeleteCollectionItem(TW_Borlex* /*item*/) { return true; }
    virtual bool UserDeleteCollectionItem(qsizetype /*index*/) { return false; }
    virtual bool CanUserDeleteCollectionItem(TW_Borlex* /*item*/) { return true; }
    virtual void AfterUserDeleteCollectionItem() {}
    virtual bool DoUserDlgNewCollectionItems() { return false; }
    virtual int32_t GetHelpClassID(int /*referenceType*/) const { return FHelpClassID; }
    virtual QString ClassBaseEditTitle() const { return QString(); }
    virtual bool CheckClassWarning(QString& /*caption*/, QString& /*message*/) { return true; }
    // References to archive documents follow a copy (the change information of the document
    // archive: destination database, projects, objects and the map of old to new document ids).
    virtual void ChangeInternalDocumentLinks(const TW_Borlex& /*changeInfo*/) {}
    virtual void GUID_GenerateNew() {}
    // A class that draws itself into a picture of a layout (a map document) is prepared once
    // with the options it is shown with (the archive item it came from) and the database its own
    // documents come from, then drawn into the destination rectangle, limited to the clip
    // rectangle, at the resolution. By default nothing is prepared and nothing drawn.
    virtual void PrepareDrawBorlexClass(TW_Borlex* /*options*/, TW_Borlex* /*documentSource*/ = nullptr) {}
    virtual bool DrawBorlexClass(TWO_DeviceContext& /*dc*/, int32_t /*pixelsPerInch*/, TW_BorlexDrawOptions* /*options*/,
                                 const QRect& /*clip*/, const QRect& /*destination*/)
    {
        return false;
    }

    // --- Collections ------------------------------------------------------------------------
    void SetSortIDsByOrder();
    TW_Borlex* AddClassToCollection(const TW_MetaClass& cls);
    template <class T> T* AddClassToCollection();
    TW_Borlex* InsertClassToCollection(qsizetype index, const TW_MetaClass& cls);
    TW_Borlex* AddClassCopyToCollection(const TW_Borlex* source);
    TW_Borlex* InsertClassCopyToCollection(qsizetype index, const TW_Borlex* source);
    TW_Borlex* AddImportClassToCollection();
    void AddCollectionClassItems(const TW_Borlex* from);
    void AddCollectionClassItemsNoDuplicateByProperty(const TW_Borlex* from, uint8_t ident);
    // Removes this collection's items without freeing them (they are handed back), then takes over
    // every item of from.
    ItemList MoveCollectionClassItems(TW_Borlex* from);
    // Frees this collection's items, then takes over every item of source as their parent.
    void MoveCollectionItems(TW_Borlex* source);
    void MoveCollectionItemFrom(TW_Borlex* source, const TW_Object* item);
    void MoveCollectionItemFrom(TW_Borlex* source, qsizetype index);
    // The parent frees this object and renumbers; the object must not be used afterwards.
    void RemoveFromCollection();
    void FreeCollectionItem(const TW_Object* item);
    void AddToCollector(std::unique_ptr<TW_Object> item) { Insert(std::move(item)); }
    const TW_MetaClass* CollectionClassType() const;
    bool CollectionOrderImportant() const;
    const TW_MetaClass* CollectionPropertyClass() const;
    QString CollectionClassUserClassName() const;

    // Navigation.
    TW_Borlex* CollectionItemClass(qsizetype index) const;
    TW_Borlex* GetLastCollectionItem() const;
    qsizetype CollectionIndex() const;
    bool IsLastCollectionItem() const;
    TW_Object* NextElement() const;
    QString CollectionItemName(qsizetype index) const;
    qsizetype CountChildClasses(const TW_MetaClass& cls) const;
    TW_Borlex* CollectionClassItemByClassType(const TW_MetaClass& cls) const;
    TW_Borlex* CollectionClassItemByClassGUID(uint16_t classNumber) const;

    // Look-ups by the items' user class names; ignoring case folds the letters A to Z only.
    qsizetype CollectionItemCountByName(const QString& name, bool ignoreCase) const;
    qsizetype CollectionItemIndexByName(const QString& name, bool ignoreCase) const;
    TW_Borlex* CollectionClassItemByName(const QString& name, bool ignoreCase) const;

    // Look-ups by a property value (variant equality).
    qsizetype CollectionClassItemIndexByValue(uint8_t ident, const TWVariant& value) const;
    TW_Borlex* CollectionClassItemByValue(uint8_t ident, const TWVariant& value) const;
    void RemoveCollectionClassItemByValue(uint8_t ident, const TWVariant& value);
    QString CollectionClassItemUserClassnameByValue(uint8_t ident, const TWVariant& value) const;
    std::vector<TW_Borlex*> CollectionGetCollectionByValue(uint8_t ident, const TWVariant& value) const;
    void CollectionGetCollectionByValue(uint8_t ident, const TWVariant& value, TW_Borlex* target) const;
    qsizetype CollectionClassItemIndexByStringValue(uint8_t ident, const QString& text,
                                                    TStringSearchType searchType) const;
    TW_Borlex* CollectionClassItemByStringValue(uint8_t ident, const QString& text,
                                                TStringSearchType searchType) const;

    // Name lists.
    QStringList GetCollectionPropertyNames(uint8_t ident) const;
    QStringList GetCollectionItemIDList(uint8_t ident) const;

    // Uniqueness.
    bool CollectionItemNameDuplicate(uint8_t ident, QString& name, bool ignoreCase) const;
    bool CollectionItemNameDuplicate(uint8_t ident, bool ignoreCase) const;
    bool CollectionItemsHasDuplicateName(uint8_t ident, QString& name, bool ignoreCase) const;
    void NeedUniqueCollectionItemNames();
    int32_t NeedUniqueCollectionItemID(uint8_t ident) const;
    int32_t NeedNextFreeCollectionItemID(uint8_t ident) const;
    bool CheckCollectionItemIDs(uint8_t ident, const QString& ids) const;
    QString CheckUniqueStringProperty(uint8_t ident) const;
    bool CheckUniqueClassStringProperty(uint8_t ident, const QString& text) const;

    // Sorting by GetSortValue or by a property value; SortID becomes the ascending rank. Equal keys
    // come out of an ascending sort in the reverse of their previous order, out of a descending
    // sort in their previous order.
    void SortUp(bool ignoreCase);
    void SortDown(bool ignoreCase);
    void SortUpByValue(uint8_t ident, bool ignoreCase);
    void SortDownByValue(uint8_t ident, bool ignoreCase);
    // Binary search over the ascending sort values: whether the key exists, and the index of the
    // first item whose sort value is not below it.
    bool Search(const TWVariant& key, qsizetype& index, bool ignoreCase) const;

protected:
    // --- Declaration protocol (called from InitProperties only) ------------------------------------
    // Returns true when the value was newly created, so that its default is set only then.
    bool InitProperty(const TW_MetaClass& propertyClass, uint8_t ident);
    template <class P> bool InitProperty(uint8_t ident) { return InitProperty(P::StaticClass(), ident); }
    // Declares child object ident; true when it was newly created.
    bool InitBorlexClass(const TW_MetaClass& cls, uint8_t ident, int32_t sortId = -1);
    template <class T> bool InitBorlexClass(uint8_t ident, int32_t sortId = -1)
    {
        return InitBorlexClass(T::StaticClass(), ident, sortId);
    }
    // A child whose class comes from the stream.
    TW_Borlex* InitVariantBorlexClass(uint8_t ident);
    // A collection of child objects of the class (any registered class for TW_Borlex itself).
    void LoadClassCollection(const TW_MetaClass& cls);
    // A collection of bare values of the property class.
    void InitPropertyCollection(const TW_MetaClass& propertyClass);

public:
    TW_Property* AddPropertyCollectionItem(const TW_MetaClass& propertyClass, qsizetype index = -1);

protected:
    int32_t FHelpClassID = -1;
    // A collection that keeps facts about its items (which of them changed since a save) calls it
    // once: from then on every insertion and removal of an item calls ItemListChanged, whoever
    // makes it. Reordering the items does not.
    void WatchItemList() { FItemListWatched = true; }
    virtual void ItemListChanged() {}
    // The second half of LoadBorlexClassFromFile, for a class that has read the file already (to
    // look at its header first): loads the object from those bytes, with the same messages.
    void LoadBorlexClassFromFileStream(TBorlexStream& stream, const QString& fileName, bool checkHeader);

private:
    void NoteItemListChanged()
    {
        if (FItemListWatched)
            ItemListChanged();
    }
    void Declare();
    void CopyItemsFrom(const TW_Borlex& source);
    void CopyValuesFrom(const TW_Borlex& source);
    // The item with the ident in the loaded tree, none when absent or not loading.
    TW_Object* LoadedItem(uint8_t ident) const;
    TW_Borlex* AddNewChild(const TW_MetaClass& cls, uint8_t ident, int32_t sortId);
    template <class Sorter> void SortWith(Sorter& sorter, bool descending);

    ItemList FItems;
    TW_BorlexLoaded* FLoadedBorlex = nullptr;
    // What views and comparisons attach to an object. Most objects (the records of a large table)
    // never carry any, so it takes room only once something attaches.
    struct TAttachments
    {
        TWE_CustomTreeViewHandler* TreeViewHandler = nullptr;
        TWE_TreeNode* TreeNode = nullptr;
        TWE_CustomListViewHandler* ListViewHandler = nullptr;
        TWE_ListItem* ListItem = nullptr;
        std::unique_ptr<TW_BorlexCompare> Compare;
    };
    TAttachments& Attachments();
    std::unique_ptr<TAttachments> FAttachments;
    TW_Borlex* FParentBorlex = nullptr;

    // --- Object paths ---
public:
    // Follows the path from this object, starting at step itemIndex. None when a step cannot be
    // followed; that step then carries the state and message.
    TW_Borlex* ObjectPathResolve(TWClass_BorlexObjectPath* path, qsizetype itemIndex);
    // The child named by one step (the class number is that of the step's class), or none with the
    // step's state set. Collections look the item up by its identifier.
    virtual TW_Borlex* ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem);
    // The object a path ending here stands for; classes may answer with, say, a loaded data object.
    virtual TW_Borlex* ObjectPathLastItem(TWClass_BorlexObjectPathItem* pathItem);
    // Inserts a new child described by objectData (normally class XML) and returns it; the base
    // refuses and says so in the step.
    virtual TW_Borlex* ObjectPathInsertObject(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem,
                                              const TWVariant& objectData);

    // --- Object comparison ---
public:
    bool Compare_HasCompareInfo() const { return Compare_CompareInfo() != nullptr; }
    // ccmpst_Unknown without compare information.
    TClassCompareState Compare_GetCompareState() const;
    // Frees the compare information of this object and of all its descendants.
    void Compare_BorlexCompareClear();
    // Compares this object (left) with other (right) into two empty result roots. The result
    // trees link to the compared objects, which must outlive them.
    void Compare_CompareClasses(TW_Borlex* other, TWClass_BorlexCompareResult* leftResult,
                                TWClass_BorlexCompareResult* rightResult);
    // The partner of this collection item among the items of sourceCollection that have no
    // compare information yet: by key when the class has one, else the first equal item.
    TW_Borlex* FindCollectionCompareItem(TW_Borlex* sourceCollection, bool& itemsEqual);
    bool Compare_CanShowDifferenceDetails() const;
    // The nearest parent in the state, looking only as far up as the parents carry compare information.
    TW_Borlex* Compare_FindParentClass(TClassCompareState state) const;
    // Called on a result node with its partner node of the other result tree: the compared object
    // behind the partner becomes a copy of the one behind this node, and both nodes are rebuilt.
    void Compare_AssignCompareRightClass(TW_Borlex* counterpart);
    // Makes this node's side of the comparison like the other side, by the node's state. For a
    // node in ccmpst_NewClass the counterpart node is freed and must not be used afterwards.
    void Compare_SynchronizeRightClass(TW_Borlex* counterpart);

    // --- Class XML and object clipboard ---
public:
    // Class XML: the object as an XML document (UTF-8) of its class, its numbered properties and
    // its children, recursively.
    void SaveToClassXMLStream(TBorlexStream& stream, TTW_ClassXMLOptions options = {});
    // Atomic: a failed save leaves the old file intact.
    void SaveToClassXMLFile(const QString& fileName, TTW_ClassXMLOptions options = {});
    QString SaveToClassXMLString(TTW_ClassXMLOptions options = {});
    // The object keeps its class; its content is replaced by the first element of its class found
    // in the document (depth-first). A document that is no well-formed XML, carries a DTD, is too
    // large or too deep, or holds no element of the class raises 1631.
    void LoadFromClassXMLStream(TBorlexStream& stream);
    void LoadFromClassXMLFile(const QString& fileName);
    void LoadFromClassXMLString(const QString& text);
    // The document's bytes as a byte-array variant (automation).
    void LoadFromClassXMLVariant(const QVariant& value);

    // An XML document of the class's own design; the base class writes nothing.
    virtual void TGStoreXML(QDomNode& parentNode);
    // TGStoreXML of every child object in list order.
    void TGStoreXMLCollection(QDomNode& parentNode);
    void SaveToXMLFile(const QString& fileName);
    void SaveToXMLStream(TBorlexStream& stream);
    QString SaveToXMLString();
    // With a declaration that names the encoding.
    QString SaveToXMLString(const QString& encodingName);

    // Clipboard: the object's record (no stream header) under the class format, replacing the
    // clipboard content.
    virtual void CopyToClipboard();
    // The commands offered for the class of the object on the clipboard (none when it holds none).
    virtual void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const;
    // Ready-made answers for overriding classes.
    void CheckBasicClipboardInfo(const TW_MetaClass* clipboardClass, uint16_t pastePropertiesMsg,
                                 TTW_ClipboardInfo& info) const;
    void CheckCollectionClipboardInfo(const TW_MetaClass* clipboardClass, const TW_MetaClass* collectionClass,
                                      TTW_ClipboardInfo& info, uint16_t changeItemsMsg,
                                      const QString& itemClassName) const;
    // Performs a paste with an object already read from the clipboard.
    virtual void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption);
    // --- View hooks and user editing ---
public:
    // Presentation hooks.
    // The class whose registered frame edits the object; referenceType is the root of the tree
    // the object is shown in (may be none).
    virtual const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const;
    // The object that builds table lists and other frame information for this one.
    virtual TW_Borlex* GetFrameInfoHandler() { return this; }
    // True when the object's own values are valid; else false with the finding in validInfo.
    virtual bool ClassIsValid(TTW_ValidInfo& validInfo);
    virtual bool HasClassEditPreview() const { return false; }
    virtual void DrawClassEditPreview(QPainter& painter, const QRect& rect, int32_t mode);
    virtual QString TabList_GetInfoHint(uint8_t propId) const;
    virtual void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list);
    // Fills tree with the parameters selectable for property propId of source; false (and no
    // hint) when the object offers none.
    virtual bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                                    TWClass_BorlexTree* tree);
    virtual bool ParameterTreeWithCAS() const { return false; }
    virtual void CollectionItemToRecord(TWClass_Record* record);
    virtual void CollectionItemFromRecord(TWClass_Record* record);
    virtual void BeforeConnectFrame() {}
    // Called once the object's editor is set up: shows the object's tree node opened.
    virtual void AfterInitEditor();
    virtual void BeforeLeaveNode() {}
    // text, or the localized text resourceId when text is empty.
    static QString TextOrLocalized(const QString& text, uint16_t resourceId);

    // Tree-view hooks.
    // Builds children that are made only when the node is first opened.
    virtual void TreeViewUI_AddChildsOnExpand() {}
    // Rebuilds the child nodes (and opens the node when withExpand) inside one update bracket.
    virtual void TreeViewUI_RefreshChildNodes(bool withExpand);
    virtual void TreeViewUI_RefreshNodeName();
    // A node (with its own child nodes) for every child object whose SortID is not 0, in
    // ascending SortID order; children with equal SortIDs come in the reverse of their list order.
    virtual void TreeViewUI_CreateChildNodes();
    virtual void TreeViewUI_ToggleNodeState(TW_Borlex* /*nodeClass*/, int32_t /*index*/) {}
    // The object a freshly shown tree selects; none in the base.
    virtual TW_Borlex* TreeViewUI_DefaultClass() { return nullptr; }
    virtual void TreeViewUI_HandleOnDblClick() {}
    // The view passes true; a class clears it to refuse opening the node.
    virtual void TreeViewUI_HandleExpandingEvent(bool& /*allowExpansion*/) {}

    // Tree-view operations: connected means both tree handler and node are set. Unless said
    // otherwise each does nothing (or answers 0, false, none) when the object is not connected.
    bool TreeViewUI_HasConnection() const { return TreeViewUI_Handler() && TreeViewUI_TreeNode(); }
    // Connects the object: a node under parentNode (before siblingNode when given) with the
    // object's caption, details, image, state index and has-children answer.
    void TreeViewUI_AddClass(TWE_CustomTreeViewHandler* handler, TWE_TreeNode* parentNode,
                             TWE_TreeNode* siblingNode);
    // A top-level node with all child nodes; returns TreeViewUI_DefaultClass.
    TW_Borlex* TreeViewUI_AddRootClassTree(TWE_CustomTreeViewHandler* handler);
    void TreeViewUI_AddRootClassNode(TWE_CustomTreeViewHandler* handler);
    // child's node under this node, followed by child's own child nodes.
    void TreeViewUI_AddChildClass(TW_Borlex* child);
    // child's node alone, under viewParent's node (this node when viewParent is none).
    void TreeViewUI_AddChildNode(TW_Borlex* child, TW_Borlex* viewParent = nullptr);
    // child's node under this node before sibling's node, at the end when sibling is not shown.
    void TreeViewUI_InsertChildNode(TW_Borlex* sibling, TW_Borlex* child);
    // A node for every child object, in list order.
    void TreeViewUI_AddChildNodes();
    // Deletes child's node, then frees child (the freeing also without connection).
    void TreeViewUI_RemoveChildNode(TW_Borlex* child);
    // Deletes the child nodes and keeps the expand button, then frees all items (the freeing also
    // without connection).
    void TreeViewUI_RemoveChildNodes();
    // Deletes the child nodes; the objects stay, no longer connected.
    void TreeViewUI_DeleteChildNodes();
    // Rebuilds and opens the child nodes of the nearest parent of the class.
    void TreeViewUI_RebuildParentClass(uint16_t classNumber);
    // Deletes the node; the object and all descendants forget their tree connection.
    void TreeViewUI_RemoveClass();
    // Forget the tree connection of the object and all descendants / of the descendants only;
    // the view is not touched.
    void TreeViewUI_ClearConnection();
    void TreeViewUI_ClearChildsConnection();
    void TreeViewUI_RefreshImage();
    void TreeViewUI_RefreshDetailText();
    // The whole view takes captions / detail texts again.
    void TreeViewUI_RefreshNodeNames();
    void TreeViewUI_RefreshDetailTexts();
    void TreeViewUI_SelectNode();
    void TreeViewUI_ReSelectNode();
    bool TreeViewUI_NodeIsSelected() const;
    void TreeViewUI_ExpandNode(bool recurse);
    void TreeViewUI_CollapseNode(bool recurse);
    bool TreeViewUI_NodeIsExpanded() const;
    void TreeViewUI_AsTopItem();
    void TreeViewUI_SetStateIndex(int32_t index);
    void TreeViewUI_SetHasChildren(bool value);
    // Reads the state index of every connected node back into StateIndex (object and
    // descendants whose StateIndex is not -1).
    void TreeViewUI_GetStateIndexes();
    void TreeViewUI_BeginUpdate();
    void TreeViewUI_EndUpdate();
    int32_t TreeViewUI_ChildCount() const;
    TW_Borlex* TreeViewUI_SelectedObjectClass(const TW_MetaClass& cls) const;
    // Moves the node next to or under destination's node.
    void TreeViewUI_MoveTo(TW_Borlex* destination, TBorlexNodeAttachMode mode);
    QPoint TreeViewUI_ScreenPosition() const;
    // The object itself or its nearest parent that is connected to a tree; none when none is.
    TW_Borlex* TreeViewUI_FindVisibleClass();

    // List-view hooks.
    // Collects what a list of this collection shows: every child object whose SortID is not 0,
    // in list order. The collector does not own what it holds; bare values may be collected too.
    virtual void ListViewUI_AddClasses(std::vector<TW_Object*>& collector);
    virtual void ListViewUI_AddClassesByIDs(std::vector<TW_Object*>& /*collector*/,
                                            const TWClass_IDList* /*idList*/)
    {
    }
    // True when new items go first instead of last.
    virtual bool ListViewUI_AddFirst() const { return false; }
    // Fills newClasses with one instance of each class the user may add; returns the caption of
    // the choice (text 1084 "New").
    virtual QString ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses);

    // List-view operations: connected means both list handler and item are set. The collection
    // operations need only the handler, which ListViewUI_Build and ListViewUI_BuildDesc set;
    // without one each does nothing (or answers 0, false, none).
    bool ListViewUI_HasConnection() const { return ListViewUI_Handler() && ListViewUI_ListItem(); }
    // Connects the object: an item with caption, details and image at insertIndex (-1 appends).
    void ListViewUI_AddListItem(TWE_CustomListViewHandler* handler, qsizetype insertIndex);
    // Fills the view with what ListViewUI_AddClasses collects; a bare value is shown by its text.
    void ListViewUI_Build(TWE_CustomListViewHandler* handler);
    // Fills the view with the child objects whose property propId contains searchString
    // (ignoring case; all when empty), that text as second column.
    void ListViewUI_BuildDesc(TWE_CustomListViewHandler* handler, uint8_t propId,
                              const QString& searchString);
    void ListViewUI_SetImageIndex(int32_t index);
    int32_t ListViewUI_GetImageIndex() const;
    bool ListViewUI_ItemIsSelected() const;
    void ListViewUI_SelectItem();
    void ListViewUI_AsTopItem();
    // The user adds an item of cls (a copy of sourceInstance when given) at insertIndex (-1: at
    // the end, or first when ListViewUI_AddFirst); it becomes the only selected item.
    TW_Borlex* ListViewUI_AddItem(const TW_MetaClass& cls, qsizetype insertIndex,
                                  const TW_Borlex* sourceInstance);
    TW_Borlex* ListViewUI_DuplicateItem(const TW_Borlex* source, bool selectDuplicated);
    // Deletes the selected items that BeforeUserDeleteCollectionItem allows; true when any was.
    bool ListViewUI_DeleteItems();
    bool ListViewUI_CanDeleteItems();
    // Moves the selected items as a block before destinationIndex; true when they moved.
    bool ListViewUI_MoveItems(qsizetype destinationIndex);
    bool ListViewUI_UpItems(qsizetype firstSelectedIndex);
    bool ListViewUI_DownItems(qsizetype firstUnselectedIndex);
    bool ListViewUI_DragItems(qsizetype destinationIndex);
    void ListViewUI_ExportItems();

    // Runs AfterUserAddCollectionItem on the object and on every descendant, depth-first.
    void AfterNewUserCollectionItem();
    // A deep copy with no parent.
    std::unique_ptr<TW_Borlex> CreateRootClassCopy() const { return CreateCopy(); }

    // Option bits (0-31) of an integer property.
    bool GetItemOption(uint8_t propId, int bit) const;
    void SetItemOption(uint8_t propId, int bit, bool value);
    // "name [value]": the user class name and the value of property descIdent, a text as it
    // stands, any other value as a decimal integer.
    QString UserClassNameWithDesc(uint8_t descIdent) const;

    // Clears validInfo and checks the object (and, when recursive, its descendants depth-first);
    // false at the first invalid object, which validInfo then names.
    bool CheckClassValid(TTW_ValidInfo& validInfo, bool recursive);

    // True when another item of the parent is identical to this object both ways.
    bool IsDuplicateCollectionItem();
    // Frees, front to back, every item that has an identical item after or before it, so that the
    // last of identical items stays.
    void RemoveDuplicateCollectionItems();

    // Navigation.
    bool IsClassType(uint16_t classNumber) const;
    // The object itself when it is of the class, else the last match in its subtree (the subtree
    // of a match is not searched).
    TW_Borlex* FindClass(const TW_MetaClass& cls);
    TW_Borlex* FindClass(uint16_t classNumber);
    TW_Borlex* FindChildClass(const TW_MetaClass& cls) const;
    TW_Borlex* FindChildClass(uint16_t classNumber) const;
    // A child of the class whose user class name equals name (A to Z folded); with recurse the
    // subtrees of the children before it are searched as well, a later match winning.
    TW_Borlex* FindChildClassByUserClassName(const TW_MetaClass& cls, const QString& name,
                                             bool recurse) const;
    // Follows the child objects ident by ident; none when a step is missing.
    TW_Borlex* FindChildClassPath(const std::vector<uint8_t>& idents);
    // Calls procedure for the object and every descendant of the class, depth-first.
    void ProcessClass(const TW_MetaClass& cls, const std::function<void(TW_Borlex*)>& procedure);
    // The nearest parent that implements the interface I.
    template <class I> I* ParentSupports() const
    {
        for (TW_Borlex* parent = FParentBorlex; parent; parent = parent->FParentBorlex) {
            if (I* supported = dynamic_cast<I*>(parent))
                return supported;
        }
        return nullptr;
    }
    // Nearest parent of the class, never the object itself.
    TW_Borlex* GetParentClass(const TW_MetaClass& cls) const;
    TW_Borlex* GetParentClass(uint16_t classNumber) const;
    TW_Borlex* GetParentClassSelf(const TW_MetaClass& cls);
    bool HasParent() const { return FParentBorlex != nullptr; }
    bool HasAsParent(const TW_MetaClass& cls) const { return GetParentClass(cls) != nullptr; }
    bool HasAsParent(uint16_t classNumber) const { return GetParentClass(classNumber) != nullptr; }
    bool HasAsDirectParent(uint16_t classNumber) const;
    bool HasClassAsParent(const TW_Borlex* object) const;
    // Up the parents, the first one whose FindClass finds the class; that object.
    TW_Borlex* FindParentClassChild(const TW_MetaClass& cls) const;
    TW_Borlex* FindParentClassChild(uint16_t classNumber) const;
    // The graphic element above the object: nearest parent of class 110, else the frame-info
    // handler of the nearest scene (class 221).
    TW_Borlex* GetParentGraphicElementar() const;
    // Hands all items to destination, which becomes the moved objects' parent; nothing is freed.
    void MoveStructureTo(TW_Borlex* destination);

    // Selection lists of table and data-source choosers: lines "image index TAB caption".
    static void TabList_AddListItem(QStringList& list, const QString& caption, int32_t imageIndex);
    // Fills list (a temporary one when none) and returns the index of dataSource's line, whole in
    // fullDataSourceName; a missing bracketed descriptor is added as a line of its own.
    int32_t TabList_BuildList(TW_Borlex* source, uint8_t propId, QString& fullDataSourceName,
                              const QString& dataSource, QStringList* list, TSelectTableOptions options,
                              int32_t defaultImageIndex);

private:
    // Forgets tree / list connections below the object that point into the handler, before the
    // handler deletes their nodes or items.
    void ForgetTreeConnectionsBelow(const TWE_CustomTreeViewHandler* handler);
    void ForgetListConnectionsBelow(const TWE_CustomListViewHandler* handler);
};

template <class T> std::unique_ptr<T> TW_Borlex::CreateRoot()
{
    return std::unique_ptr<T>(static_cast<T*>(CreateRoot(T::StaticClass()).release()));
}

template <class T> std::unique_ptr<T> TW_Borlex::CreateChild(TW_Borlex* parent)
{
    return std::unique_ptr<T>(static_cast<T*>(CreateChild(T::StaticClass(), parent).release()));
}

template <class T> T* TW_Borlex::ChildAs(uint8_t ident) const
{
    TW_Borlex* child = GetChildObject(ident);
    return child && child->InheritsFrom(T::StaticClass()) ? static_cast<T*>(child) : nullptr;
}

template <class T> T* TW_Borlex::AddClassToCollection()
{
    return static_cast<T*>(AddClassToCollection(T::StaticClass()));
}
