#pragma once

#include "foundation/model/TW_StreamFormat.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>

class QXmlStreamReader;
class TW_BorlexLoaded;
class TW_MetaClass;
class TW_Property;

// Reads a class-XML document into the untyped tree of one object, which a class then declares
// itself from as after reading an object stream.
//
// Class XML arrives from other programs, so the reader trusts nothing: a document that is not
// well-formed, carries a document type declaration (and with it any entity of its own), is larger
// or nested deeper than the limits below raises 1631, as does a document without an element of
// the wanted class, as does an element with more attributes than any class has values. Unknown
// classes, type codes and malformed property names are skipped.
class TW_ClassXMLReader
{
public:
    // Largest document accepted: bytes of an encoded document, characters of a text.
    static constexpr qint64 MaxDocumentSize = 64 * 1024 * 1024;
    // Deepest element nesting: the object nesting streams accept, the root element and the items
    // of a property collection.
    static constexpr int MaxElementDepth = MaxStreamNesting + 2;
    // Most attributes of one element: a value per one-byte ident of a class (256) and the
    // element's own ID, PropertyClass, BorlexObjectIdentifier and CaseSensitiveIdentifier. A
    // document with a larger element holds no stored class; it is refused before the XML reader
    // parses it, which costs time quadratic in the attributes of an element.
    static constexpr int MaxElementAttributes = 256 + 4;

    // The tree of the first element, depth-first in document order, whose name equals elementName
    // (letters A to Z without case); the document is read to its end first.
    static std::unique_ptr<TW_BorlexLoaded> ReadDocument(const QByteArray& bytes, const QString& elementName);
    static std::unique_ptr<TW_BorlexLoaded> ReadDocument(const QString& text, const QString& elementName);

    // Raises 1631 unless the size is within MaxDocumentSize.
    static void CheckDocumentSize(qint64 size);
    // Raises 1631 when an element of the document has more than MaxElementAttributes attributes.
    static void CheckAttributeCounts(const QByteArray& bytes);
    static void CheckAttributeCounts(QStringView text);

    // The property class of a two-letter type code, none for an unknown code.
    static const TW_MetaClass* PropertyClassOfCode(QStringView code);
    // Sets a value from its text in a document. Integer and Memo texts convert as variant texts, so
    // an integer text that is no number raises the variant conversion error.
    static void SetValueText(TW_Property& value, const QString& text);
    // Every line break (CR LF, CR or LF) as CR LF.
    static QString NormalizeLineBreaks(const QString& text);

private:
    explicit TW_ClassXMLReader(QXmlStreamReader& xml);

    std::unique_ptr<TW_BorlexLoaded> Read(const QString& elementName);
    // Fills the object from the element just started and returns after the element's end.
    void ReadObject(TW_BorlexLoaded& object);
    void ReadPropertyAttributes(TW_BorlexLoaded& object);
    // Class number of a child element's name, 0 when no class is registered under it.
    uint16_t ClassNumberOfElement(const QString& name);
    // The next token; raises 1631 for a parse error, a document type declaration or too deep a
    // nesting.
    int NextToken();
    [[noreturn]] void FailAtPosition(const QString& detail) const;

    QXmlStreamReader& FXml;
    int FDepth = 0;
    QHash<QString, uint16_t> FClassNumbers;
};

// Raises 1631 "The file has an internal error (bad block)." with a line that says why.
[[noreturn]] void RaiseClassXMLError(const QString& detail);
