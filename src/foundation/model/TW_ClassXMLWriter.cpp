#include "foundation/model/TW_ClassXMLWriter.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_BorlexSort.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_ClassTable.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

#include <QSet>
#include <QXmlStreamWriter>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWClassXMLWriterDetail {

// The prefix of the class names the element names leave out.
constexpr qsizetype ClassPrefixLength = 8;

// Runs AfterTGStore when an element ends, also after a failure.
struct AfterStoreGuard
{
    TW_Borlex* Object;
    ~AfterStoreGuard() { Object->AfterTGStore(); }
};

// The items in the order the element lists them: by ascending ident when the first item has an
// ident, else as they stand (collections).
std::vector<TW_Object*> OrderedItems(const TW_Borlex& object)
{
    std::vector<TW_Object*> items;
    items.reserve(static_cast<size_t>(object.Count()));
    if (object.Count() == 0 || object.At(0)->Ident() == 0) {
        for (const auto& item : object.Items())
            items.push_back(item.get());
        return items;
    }
    TW_ObjectSortByFIdent sorted;
    // The sorted list puts a new item before its equals; inserting from the back keeps items of
    // equal ident in list order.
    for (qsizetype i = object.Count() - 1; i >= 0; --i)
        sorted.Insert(object.At(i));
    for (TW_Object* item : sorted)
        items.push_back(item);
    return items;
}

} // namespace TWClassXMLWriterDetail

TW_ClassXMLWriter::TW_ClassXMLWriter(QXmlStreamWriter& xml, TTW_ClassXMLOptions options)
    : FXml(xml), FOptions(options)
{
}

QByteArray TW_ClassXMLWriter::DocumentOf(TW_Borlex& object, TTW_ClassXMLOptions options)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    TW_ClassXMLWriter(xml, options).WriteDocument(object);
    return bytes;
}

void TW_ClassXMLWriter::WriteDocument(TW_Borlex& object)
{
    FXml.writeStartDocument(u"1.0"_s);
    FXml.writeStartElement(u"BorlexClass"_s);
    FXml.writeAttribute(u"Version"_s, u"1.0"_s);
    WriteObject(object);
    FXml.writeEndElement();
    FXml.writeEndDocument();
}

void TW_ClassXMLWriter::WriteObject(TW_Borlex& object)
{
    const QString name = ElementNameOf(object);
    if (name.isEmpty())
        return;
    object.TakeOwnSharedParts();
    object.BeforeTGStore();
    TWClassXMLWriterDetail::AfterStoreGuard after{&object};
    FXml.writeStartElement(name);
    if (object.Ident() != 0)
        FXml.writeAttribute(u"ID"_s, QString::number(object.Ident()));
    if (FOptions.testFlag(TTW_ClassXMLOption::twxmlco_AddObjectPathInfo)) {
        const QString identifier = object.ObjectPathCollectionItemIdentifier();
        if (!identifier.isEmpty())
            FXml.writeAttribute(u"BorlexObjectIdentifier"_s, identifier);
        if (object.ObjectPathCaseSensitiveIdentifier())
            FXml.writeAttribute(u"CaseSensitiveIdentifier"_s, u"1"_s);
    }
    if (const TW_MetaClass* propertyClass = object.CollectionPropertyClass())
        WritePropertyCollection(object, *propertyClass);
    else
        WriteItems(object);
    FXml.writeEndElement();
}

void TW_ClassXMLWriter::WriteItems(TW_Borlex& object)
{
    const std::vector<TW_Object*> items = TWClassXMLWriterDetail::OrderedItems(object);
    // An element cannot repeat an attribute; a typed class reads the first value of an ident anyway.
    QSet<QString> written;
    for (TW_Object* item : items) {
        if (const TW_Property* value = item->AsProperty()) {
            const QString name = AttributeNameOf(*value);
            if (written.contains(name))
                continue;
            written.insert(name);
            FXml.writeAttribute(name, ValueTextOf(*value));
        }
    }
    for (TW_Object* item : items) {
        if (TW_Borlex* child = item->AsBorlex())
            WriteObject(*child);
    }
}

void TW_ClassXMLWriter::WritePropertyCollection(TW_Borlex& object, const TW_MetaClass& propertyClass)
{
    FXml.writeAttribute(u"PropertyClass"_s, TypeCodeOf(propertyClass));
    for (const auto& item : object.Items()) {
        if (const TW_Property* value = item->AsProperty()) {
            FXml.writeStartElement(u"Item"_s);
            FXml.writeAttribute(u"Value"_s, ValueTextOf(*value));
            FXml.writeEndElement();
        }
    }
}

QString TW_ClassXMLWriter::ElementNameOf(const TW_Borlex& object)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const TW_MetaClass* cls = &object.ClassType();
    // A plain loaded tree is written as the class it was read as.
    if (cls == &TW_BorlexLoaded::StaticClass())
        cls = registry.GetBorlexClass(static_cast<const TW_BorlexLoaded&>(object).LoadedBorlexClassID());
    if (!cls || cls == &TW_Borlex::StaticClass() || cls == &TW_BorlexLoaded::StaticClass())
        return QString();
    // The two classes the registry also knows under an earlier name are stored under that name.
    for (std::size_t i = 0; i < BorlexClassAliasesSize; ++i) {
        if (registry.GetBorlexClass(BorlexClassAliases[i].Number) == cls)
            return ElementNameOfClassName(QString::fromLatin1(BorlexClassAliases[i].Name));
    }
    return ElementNameOfClassName(cls->Name());
}

QString TW_ClassXMLWriter::ElementNameOfClassName(const QString& className)
{
    // Classes outside the "TWClass_" family keep their whole name, so that the reader finds them
    // again.
    constexpr qsizetype prefixLength = TWClassXMLWriterDetail::ClassPrefixLength;
    if (className.size() > prefixLength && Ext_SameTextAZ(className.left(prefixLength), u"TWClass_"_s))
        return className.mid(prefixLength);
    return className;
}

QString TW_ClassXMLWriter::TypeCodeOf(const TW_MetaClass& propertyClass)
{
    const std::unique_ptr<TW_Property> value = TW_Property::CreateValue(propertyClass, 0);
    return value ? value->GetClassXMLIdent() : QString();
}

QString TW_ClassXMLWriter::AttributeNameOf(const TW_Property& value)
{
    return u'P' + QString::number(value.Ident()).rightJustified(2, u'0') + value.GetClassXMLIdent();
}

QString TW_ClassXMLWriter::ValueTextOf(const TW_Property& value)
{
    switch (value.Tag()) {
    case TW_PropertyString::StreamTag:
        return static_cast<const TW_PropertyString&>(value).Value();
    case TW_PropertyMemo::StreamTag:
        return static_cast<const TW_PropertyMemo&>(value).Value();
    case TW_PropertyReal::StreamTag:
        return Ext_FloatToStrGeneralDot(static_cast<const TW_PropertyFloatBase&>(value).Value());
    case TW_PropertyDateTime::StreamTag:
        return Ext_DateTimeToStrMs(static_cast<const TW_PropertyFloatBase&>(value).Value());
    case TW_PropertyTime::StreamTag:
        return Ext_TimeToStrMs(static_cast<const TW_PropertyFloatBase&>(value).Value());
    // Binary values do not travel through class XML.
    case TW_PropertyStream::StreamTag:
        return u"0"_s;
    default:
        return QString::number(value.GetVariantValue().ToInt64());
    }
}
