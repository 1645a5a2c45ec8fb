#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct _xmlDoc;
struct _xmlNode;

// A small XML document built element by element through libxml2's tree API, so that every text
// that goes into an attribute is escaped by the library.
class TBorlexXmlDocument
{
public:
    TBorlexXmlDocument();
    ~TBorlexXmlDocument();
    TBorlexXmlDocument(const TBorlexXmlDocument&) = delete;
    TBorlexXmlDocument& operator=(const TBorlexXmlDocument&) = delete;

    // Outside documents larger than this are refused before parsing.
    static constexpr qsizetype MaxParseBytes = qsizetype(16) * 1024 * 1024;
    // An outside document read in the encoding it declares (UTF-8 without a declaration), without
    // network access, without loading a DTD and without substituting entities. Raises EBorlexError
    // with the parser's messages for text that is no well-formed XML or is over MaxParseBytes.
    static std::unique_ptr<TBorlexXmlDocument> Parse(const QByteArray& bytes);
    // For each child element `rowName` of the document element, the texts of its child elements
    // `fieldName` in their order: a table read by position.
    QList<QStringList> RowTexts(const char* rowName, const char* fieldName) const;

    // The document element; a second call replaces nothing and answers the first.
    _xmlNode* AddRoot(const QString& name);
    static _xmlNode* AddChild(_xmlNode* parent, const QString& name);
    static void SetAttribute(_xmlNode* node, const QString& name, const QString& value);
    // The same with a name in ASCII, for writers of many elements of fixed names.
    static _xmlNode* AddChild(_xmlNode* parent, const char* name);
    static void SetAttribute(_xmlNode* node, const char* name, const QString& value);
    static void SetAttribute(_xmlNode* node, const char* name, const char* value);
    _xmlNode* Root() const;
    _xmlDoc* Doc() const { return FDoc; }
    // The document as UTF-8 text with its declaration.
    QByteArray ToBytes() const;

private:
    friend class TBorlexXslStylesheet;
    explicit TBorlexXmlDocument(_xmlDoc* parsed) : FDoc(parsed) {}
    _xmlDoc* FDoc = nullptr;
};

// A compiled XSL stylesheet. The stylesheet text is outside input: it is parsed without network
// access, without loading a DTD and without substituting entities; it may include or import no
// other file, and while it runs it may read no document (document()), write no file, create no
// folder and reach no network.
class TBorlexXslStylesheet
{
public:
    ~TBorlexXslStylesheet();
    TBorlexXslStylesheet(const TBorlexXslStylesheet&) = delete;
    TBorlexXslStylesheet& operator=(const TBorlexXslStylesheet&) = delete;

    // Raises EBorlexError with the parser's or compiler's messages when the text is no stylesheet.
    // The text is already characters: an encoding its declaration names is not applied again.
    static std::unique_ptr<TBorlexXslStylesheet> Compile(const QString& stylesheetText);
    // The same for a stylesheet's bytes (a file's), read in the encoding they declare (UTF-8
    // without a declaration).
    static std::unique_ptr<TBorlexXslStylesheet> Compile(const QByteArray& stylesheetBytes);
    // The transformation's output as text, decoded from the encoding of the stylesheet's xsl:output
    // (UTF-8 when it names none); raises EBorlexError with the messages of a failed run (a refused
    // file or network access among them) or for an output encoding this system cannot decode.
    QString Transform(const TBorlexXmlDocument& document) const;
    // The transformation's result tree itself, for a reader of its elements: never written out and
    // read again, so no encoding comes between. Raises as Transform does, and for a result without
    // a document element.
    std::unique_ptr<TBorlexXmlDocument> TransformToDocument(const TBorlexXmlDocument& document) const;

private:
    TBorlexXslStylesheet() = default;
    static std::unique_ptr<TBorlexXslStylesheet> CompileWith(const QByteArray& bytes, const char* encoding);
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
