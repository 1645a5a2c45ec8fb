// The object clipboard: copying an object, the paste commands a class offers and pasting.
#include "foundation/model/TW_BorlexClipboard.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/IBorlexClipboard.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace TWBorlexClipboardDetail {

// Both the handler and the node must be set. The command builders below ask this of the parent
// before they offer inserting or deleting an element.
bool IsConnectedToTreeView(const TW_Borlex& object)
{
    return object.TreeViewUI_Handler() && object.TreeViewUI_TreeNode();
}

// Climbs the parent chain from the object, so the object counts as its own descendant. A null
// object, or a chain that ends without meeting the ancestor, gives false.
bool IsSelfOrDescendant(const TW_Borlex* object, const TW_Borlex* ancestor)
{
    for (; object; object = object->ParentBorlex()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

// Reads marker, ident and class number; none unless the marker is 1 and the class registered.
const TW_MetaClass* RecordClass(TBorlexStream& stream, bool raiseOnBadMarker)
{
    // The header is read in stored order: one marker byte, one ident byte, then a 16-bit class
    // number. The stream is left behind these four bytes, so a caller that wants the whole record
    // has to rewind.
    TSReader reader(stream);
    if (reader.ReadByte() != 1) {
        if (raiseOnBadMarker)
            TSReader::BadBlock();
        return nullptr;
    }
    // The ident is read only to move on to the class number.
    reader.ReadByte();
    return TW_ClassRegistry::Current().GetBorlexClass(reader.ReadWord16());
}

} // namespace TWBorlexClipboardDetail

QString CFBorlexClass()
{
    return u"application/x-borlex-class"_s;
}

bool CopyToClipboardFormat(const TBorlexStream& stream, const QString& format)
{
    return IBorlexClipboard::Current().SetData(format, stream.Data());
}

// When the format is absent the result is false and the stream keeps its former content.
bool PasteFromClipboardFormat(TBorlexStream& stream, const QString& format)
{
    IBorlexClipboard& clipboard = IBorlexClipboard::Current();
    if (!clipboard.HasFormat(format))
        return false;
    stream.SetData(clipboard.GetData(format));
    return true;
}

// Only peeks at the record header to learn the class; no object is created. An absent format, a
// wrong marker, an unregistered class and a standard exception while reading the header all give
// null, so callers can use this to decide which commands to offer.
const TW_MetaClass* ClipboardBorlexClass(const QString& format)
{
    TBorlexStream stream;
    if (!PasteFromClipboardFormat(stream, format))
        return nullptr;
    try {
        return TWBorlexClipboardDetail::RecordClass(stream, false);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Unlike the peek above, a wrong marker goes to BadBlock here, and exceptions from reading reach
// the caller. Null means that the format is absent or the class is not registered. The caller owns
// the returned root object.
std::unique_ptr<TW_Borlex> CreateFromClipboard(const QString& format)
{
    TBorlexStream stream;
    if (!PasteFromClipboardFormat(stream, format))
        return nullptr;
    const TW_MetaClass* cls = TWBorlexClipboardDetail::RecordClass(stream, true);
    if (!cls)
        return nullptr;
    std::unique_ptr<TW_Borlex> object = TW_Borlex::CreateRoot(*cls);
    // The header was consumed to find the class, but ReadObjectRecord has to start at the marker
    // again.
    stream.SetPosition(0);
    TSReader reader(stream);
    object->ReadObjectRecord(reader);
    return object;
}

const TW_MetaClass* ClipboardClassType()
{
    return ClipboardBorlexClass(CFBorlexClass());
}

std::unique_ptr<TW_Borlex> CreateClassFromClipboard()
{
    return CreateFromClipboard(CFBorlexClass());
}

// --- Methods of TW_Borlex ------------------------------------------------------------------------

void TW_Borlex::CopyToClipboard()
{
    TBorlexStream stream;
    TSWriter writer(stream);
    Store(writer);
    CopyToClipboardFormat(stream, CFBorlexClass());
}

// Builds the set of commands along one of two paths: a collection is described by its own limits
// and item class, any other object by its place in its parent. Whatever the caller had in info is
// discarded.
void TW_Borlex::GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    info = TTW_ClipboardInfo();
    info.ClipboardInfo = TClipInsertOption::tclpo_CopyClass;

    if (options.CollectionClass) {
        // A MaxItemCount of 0 means no limit. Classes are compared by address, so a derived class
        // does not match.
        if (options.MaxItemCount == 0 && clipboardClass == &ClassType())
            info.ClipboardInfo |= TClipInsertOption::tclpo_ReplaceItems | TClipInsertOption::tclpo_AddItems;
        // A full collection offers copying alone, with message and item class name left at their
        // defaults. With a maximum of 3, a count of 3 stops here, while a count of 2 goes on to
        // offer a new element.
        if (options.MaxItemCount > 0 && Count() >= options.MaxItemCount)
            return;
        if (clipboardClass == options.CollectionClass)
            info.ClipboardInfo |= TClipInsertOption::tclpo_AddItems;
        info.ClipboardInfo |= TClipInsertOption::tclpo_AddNewElement;
        info.ItemsChangeMsg = static_cast<uint16_t>(options.PropsMsg);
        info.ItemClassName = CollectionClassUserClassName();
        return;
    }

    if (clipboardClass == &ClassType())
        info.ClipboardInfo |= TClipInsertOption::tclpo_PasteClass;
    info.ClassChangeMsg = static_cast<uint16_t>(ClassChangeMsg());
    const TW_Borlex* parent = ParentBorlex();
    if (parent && TWBorlexClipboardDetail::IsConnectedToTreeView(*parent)) {
        TCollectionOptions parentOptions;
        parent->GetCollectionClassInfo(parentOptions);
        if (parentOptions.CollectionClass == &ClassType()) {
            // With a minimum of 1 and a maximum of 5, a parent holding 5 items offers deleting but
            // no inserting, and one holding 1 item offers inserting but no deleting.
            if (parentOptions.MaxItemCount == 0 || parent->Count() < parentOptions.MaxItemCount)
                info.ClipboardInfo |=
                    TClipInsertOption::tclpo_InsertNewElement | TClipInsertOption::tclpo_AddNewElement;
            if (parent->Count() > parentOptions.MinItemCount)
                info.ClipboardInfo |= TClipInsertOption::tclpo_DeleteElement;
            info.ItemsChangeMsg = static_cast<uint16_t>(parentOptions.PropsMsg);
        }
    }
    info.ItemClassName = GetUserClassName();
}

// A variant for which the caller supplies the change message. Inserting is offered without regard
// to the parent's item count; deleting still needs more items than MinItemCount.
void TW_Borlex::CheckBasicClipboardInfo(const TW_MetaClass* clipboardClass, uint16_t pastePropertiesMsg,
                                        TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
    info.ClipboardInfo = TClipInsertOption::tclpo_CopyClass;
    if (clipboardClass == &ClassType())
        info.ClipboardInfo |= TClipInsertOption::tclpo_PasteClass;
    info.ClassChangeMsg = pastePropertiesMsg;
    info.ItemClassName = GetUserClassName();
    const TW_Borlex* parent = ParentBorlex();
    // An object that is itself a collection gets no element commands from its parent.
    if (CollectionClassType() || !parent || !TWBorlexClipboardDetail::IsConnectedToTreeView(*parent))
        return;
    TCollectionOptions parentOptions;
    parent->GetCollectionClassInfo(parentOptions);
    if (parentOptions.CollectionClass != &ClassType())
        return;
    info.ClipboardInfo |= TClipInsertOption::tclpo_InsertNewElement | TClipInsertOption::tclpo_AddNewElement;
    if (parent->Count() > parentOptions.MinItemCount)
        info.ClipboardInfo |= TClipInsertOption::tclpo_DeleteElement;
}

void TW_Borlex::CheckCollectionClipboardInfo(const TW_MetaClass* clipboardClass,
                                             const TW_MetaClass* collectionClass, TTW_ClipboardInfo& info,
                                             uint16_t changeItemsMsg, const QString& itemClassName) const
{
    info = TTW_ClipboardInfo();
    info.ClipboardInfo = TClipInsertOption::tclpo_CopyClass;
    if (clipboardClass && clipboardClass == &ClassType())
        info.ClipboardInfo |= TClipInsertOption::tclpo_ReplaceItems | TClipInsertOption::tclpo_AddItems;
    // The null test matters: without it, an empty clipboard and a null collectionClass would
    // compare equal and offer adding items.
    if (clipboardClass && clipboardClass == collectionClass)
        info.ClipboardInfo |= TClipInsertOption::tclpo_AddItems;
    if (CollectionClassType())
        info.ClipboardInfo |= TClipInsertOption::tclpo_AddNewElement;
    info.ItemsChangeMsg = changeItemsMsg;
    info.ItemClassName = itemClassName;
}

// Carries out one command per call; an option without a case below, or a null source, changes
// nothing.
void TW_Borlex::ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption)
{
    if (!clipClass)
        return;
    // Copying frees this object's items first; a source among them is copied beforehand.
    std::unique_ptr<TW_Borlex> ownCopy;
    if (TWBorlexClipboardDetail::IsSelfOrDescendant(clipClass, this)) {
        // The copy is held by ownCopy outside this block because clipClass and the collected
        // sources point into it until the function ends.
        ownCopy = clipClass->CreateCopy();
        clipClass = ownCopy.get();
    }

    switch (insertOption) {
    case TClipInsertOption::tclpo_PasteClass:
        AssignClass(clipClass);
        AfterNewUserCollectionItem();
        break;
    case TClipInsertOption::tclpo_ReplaceItems:
        AssignClass(clipClass);
        break;
    case TClipInsertOption::tclpo_AddItems: {
        const TW_MetaClass* itemClass = CollectionClassType();
        // The hook can refuse the paste, and it is asked once for the whole paste, not per item.
        if (!itemClass || !BeforeUserAddCollectionItem())
            return;
        // Collection items carry ident 0; the declared children of a collection are no items.
        std::vector<const TW_Borlex*> sources;
        // A source of this same class is a collection whose items are added one by one; any other
        // source is taken as a single item, if the duplicate hook agrees.
        if (&clipClass->ClassType() == &ClassType()) {
            for (const auto& item : clipClass->Items()) {
                const TW_Borlex* source = item->AsBorlex();
                if (source && source->Ident() == 0)
                    sources.push_back(source);
            }
        } else if (BeforeUserDuplicateCollectionItem(clipClass)) {
            sources.push_back(clipClass);
        }
        for (const TW_Borlex* source : sources) {
            // The new item is expected at the end. With 3 items present the number passed is 4,
            // and the item is then fetched at index 3.
            InitBorlexClass(*itemClass, 0, static_cast<int32_t>(Count()) + 1);
            TW_Borlex* added = At(Count() - 1)->AsBorlex();
            added->AssignClass(source);
            // The hooks run after the assignment, so they see the item with its pasted content.
            added->AfterAddCollectionItem();
            added->AfterNewUserCollectionItem();
        }
        break;
    }
    default:
        break;
    }
}
