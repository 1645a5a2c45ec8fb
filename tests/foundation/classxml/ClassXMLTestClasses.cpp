/*
 * Gives small persistent classes their property layout and registers them under fixed numbers for
 * the XML tests. InitProperties calls the base version first and then declares its idents in
 * ascending order, with any item collection last. Collection classes name their item type a second
 * time in GetCollectionClassInfo. Two classes write their own XML: the document creates an element
 * and passes it on as the parent under which its items write theirs. The registry constructor
 * binds a scope to its own registry and then fills it.
 */
#include "ClassXMLTestClasses.h"

#include <QDomDocument>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_XmlValues, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XmlItem, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XmlItems, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XmlStrings, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XmlTree, TW_Borlex)
BORLEX_CLASS_IMPL(TXmlPlainName, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XmlRenamed, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XmlOwnDoc, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XmlOwnPart, TW_Borlex)

void TWClass_XmlValues::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyByte>(2);
    InitProperty<TW_PropertyInt16>(3);
    InitProperty<TW_PropertyInt32>(4);
    InitProperty<TW_PropertyWord16>(5);
    InitProperty<TW_PropertyWord32>(6);
    InitProperty<TW_PropertyReal>(7);
    InitProperty<TW_PropertyDateTime>(8);
    InitProperty<TW_PropertyStream>(9);
    InitProperty<TW_PropertyMemo>(10);
    InitProperty<TW_PropertyTime>(11);
}

void TWClass_XmlItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyInt32>(2);
    InitProperty<TW_PropertyByte>(3);
}

void TWClass_XmlItems::InitProperties()
{
    TW_Borlex::InitProperties();
    // The item class stated here and the one in GetCollectionClassInfo belong together; change
    // both or neither.
    LoadClassCollection(TWClass_XmlItem::StaticClass());
}

void TWClass_XmlItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base call comes first so that the assignment after it has the last word.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_XmlItem::StaticClass();
}

void TWClass_XmlStrings::InitProperties()
{
    TW_Borlex::InitProperties();
    // The items are bare String properties rather than objects, so the options below set
    // PropertyClass and not CollectionClass.
    InitPropertyCollection(TW_PropertyString::StaticClass());
}

void TWClass_XmlStrings::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.PropertyClass = &TW_PropertyString::StaticClass();
}

void TWClass_XmlTree::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(1);
    InitProperty<TW_PropertyString>(2);
    // The default 42 is set only when InitProperty returns true; otherwise this method leaves
    // ident 3 as it is.
    if (InitProperty<TW_PropertyInt32>(3))
        SetPVInt32(3, 42);
    InitBorlexClass<TWClass_XmlValues>(4);
    InitBorlexClass<TWClass_XmlItems>(5);
    InitBorlexClass<TWClass_XmlStrings>(6);
    // Naming the common base class as item type lets objects of different classes sit side by side
    // behind the fixed idents 1 to 6.
    LoadClassCollection(TW_Borlex::StaticClass());
}

void TXmlPlainName::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
}

void TWClass_XmlRenamed::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
}

void TWClass_XmlOwnDoc::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    LoadClassCollection(TWClass_XmlOwnPart::StaticClass());
}

void TWClass_XmlOwnDoc::TGStoreXML(QDomNode& parentNode)
{
    // The parent is the document itself when this object is the root, otherwise a node inside one;
    // the new element has to be created by that same document.
    QDomDocument document = parentNode.isDocument() ? parentNode.toDocument() : parentNode.ownerDocument();
    QDomElement element = document.createElement(u"Doc"_s);
    element.setAttribute(u"Title"_s, GetPVString(1));
    parentNode.appendChild(element);
    // The items receive the Doc element as parentNode, so a document with two items yields one Doc
    // with two Part children.
    TGStoreXMLCollection(element);
}

void TWClass_XmlOwnPart::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
}

void TWClass_XmlOwnPart::TGStoreXML(QDomNode& parentNode)
{
    // There is no branch for a document as parent here: a part expects to be written below an
    // element such as Doc.
    QDomElement element = parentNode.ownerDocument().createElement(u"Part"_s);
    element.setAttribute(u"N"_s, GetPVString(1));
    parentNode.appendChild(element);
}

// Registry is declared before Scope in the class, so it is constructed before Scope receives it
// and destroyed after Scope has ended.
TClassXMLTestRegistry::TClassXMLTestRegistry() : Scope(Registry)
{
    Registry.RegisterBorlexClass(TWClass_XmlValues::StaticClass(), 9101);
    Registry.RegisterBorlexClass(TWClass_XmlItem::StaticClass(), 9102);
    Registry.RegisterBorlexClass(TWClass_XmlItems::StaticClass(), 9103);
    Registry.RegisterBorlexClass(TWClass_XmlStrings::StaticClass(), 9104);
    Registry.RegisterBorlexClass(TWClass_XmlTree::StaticClass(), 9105);
    Registry.RegisterBorlexClass(TXmlPlainName::StaticClass(), 9106);
    Registry.RegisterBorlexClass(TWClass_XmlRenamed::StaticClass(), RenamedNumber);
    Registry.RegisterAlias(u"TWClass_TorvidO_Action"_s, RenamedNumber);
    Registry.RegisterBorlexClass(TWClass_XmlOwnDoc::StaticClass(), 9108);
    Registry.RegisterBorlexClass(TWClass_XmlOwnPart::StaticClass(), 9109);
    Registry.RegisterStandIn(u"TWClass_SingleSign"_s, 100);
}
