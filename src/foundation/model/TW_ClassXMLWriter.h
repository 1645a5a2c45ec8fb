#pragma once

#include "foundation/model/TTW_ClassXMLOptions.h"

#include <QByteArray>
#include <QString>

class QXmlStreamWriter;
class TW_Borlex;
class TW_MetaClass;
class TW_Property;

// Writes persistent objects as class-XML elements: one element per object named after its class,
// one attribute per property ("P", two-digit ident, two-letter type code), child objects nested.
class TW_ClassXMLWriter
{
public:
    TW_ClassXMLWriter(QXmlStreamWriter& xml, TTW_ClassXMLOptions options);

    // The whole document in UTF-8: declaration, root element "BorlexClass", the object element.
    static QByteArray DocumentOf(TW_Borlex& object, TTW_ClassXMLOptions options);

    void WriteDocument(TW_Borlex& object);
    // The object's element with its before- and after-store hooks; nothing for TW_Borlex itself.
    void WriteObject(TW_Borlex& object);

    // The element name of the object's class, empty for a class that writes no element.
    static QString ElementNameOf(const TW_Borlex& object);
    // The element name of a class name: without the prefix "TWClass_".
    static QString ElementNameOfClassName(const QString& className);
    // The two-letter type code of a property class; empty for a class that is no value class.
    static QString TypeCodeOf(const TW_MetaClass& propertyClass);
    // "P07ST" for a String of ident 7.
    static QString AttributeNameOf(const TW_Property& value);
    static QString ValueTextOf(const TW_Property& value);

private:
    void WriteItems(TW_Borlex& object);
    void WritePropertyCollection(TW_Borlex& object, const TW_MetaClass& propertyClass);

    QXmlStreamWriter& FXml;
    TTW_ClassXMLOptions FOptions;
};
