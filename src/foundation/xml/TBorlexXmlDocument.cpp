/*
 * Builds, parses and writes XML documents with libxml2 and runs XSL stylesheets over them with
 * libxslt. Parsing, compiling and transforming each open a message scope that gathers the
 * libraries' messages on the current thread, and a failure turns them into one EBorlexError. A
 * stylesheet is compiled once and can then run over many documents; both transform methods share
 * RunStylesheet and differ in what they make of its result tree. The C libraries' trees and
 * buffers pass into owning objects, and the order of these handovers decides who frees what.
 */
#include "foundation/xml/TBorlexXmlDocument.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/xml/XmlHandles.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/imports.h>
#include <libxslt/xsltutils.h>

#include <QStringDecoder>
#include <QStringList>

#include <iconv.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <optional>

namespace TBorlexXmlDocumentDetail {

// The pointer lives only as long as the byte array. A temporary from toUtf8() lasts to the end of
// the full expression, so the result may be passed straight into a call but not stored.
const xmlChar* XmlText(const QByteArray& utf8) { return reinterpret_cast<const xmlChar*>(utf8.constData()); }

// The messages of the libxml2 and libxslt calls running on this thread.
thread_local QStringList* CollectedMessages = nullptr;

// Receives printf-style messages. Without an active scope on this thread the message is dropped,
// and a text beyond 1023 bytes is cut by vsnprintf.
void CollectMessage(void* /*context*/, const char* format, ...)
{
    if (!CollectedMessages)
        return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    const QString text = QString::fromUtf8(buffer).trimmed();
    if (!text.isEmpty())
        CollectedMessages->append(text);
}

// libxml2 prefers a structured handler to the generic one for its own errors; both append to the
// same list, so Raise need not know which way a message came.
void CollectStructuredMessage(void* /*context*/, xmlErrorPtr error)
{
    if (CollectedMessages && error && error->message)
        CollectedMessages->append(QString::fromUtf8(error->message).trimmed());
}

// No stylesheet or document is ever loaded from outside: xsl:include, xsl:import and document()
// all end here.
xmlDocPtr RefuseLoading(const xmlChar* /*uri*/, xmlDictPtr /*dict*/, int /*options*/, void* /*context*/,
                        xsltLoadType /*type*/)
{
    return nullptr;
}

xsltSecurityPrefs* ForbiddingPrefs()
{
    // Created once and kept for the life of the process, because both the library default and each
    // transformation context point to this object without owning it.
    static xsltSecurityPrefs* prefs = [] {
        xsltSecurityPrefs* created = xsltNewSecurityPrefs();
        for (xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE,
                                          XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                          XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(created, option, xsltSecurityForbid);
        return created;
    }();
    return prefs;
}

void InitLibraries()
{
    static std::once_flag once;
    // Threads that arrive while the first is still setting up wait here, so none uses the
    // libraries with the loader or the preferences missing.
    std::call_once(once, [] {
        xmlInitParser();
        xsltSetLoaderFunc(&RefuseLoading);
        xsltSetDefaultSecurityPrefs(ForbiddingPrefs());
        // libxslt keeps this handler for the whole process, not per thread; the thread-local list
        // behind CollectMessage is what brings a message to the right caller.
        xsltSetGenericErrorFunc(nullptr, &CollectMessage);
    });
}

// Collects the messages of one call on this thread; libxml2's handlers are per thread.
class TMessageScope
{
public:
    TMessageScope()
    {
        InitLibraries();
        // The list that was active before is remembered and put back by the destructor, so the
        // pointer never outlives the Messages member it refers to.
        FPrevious = CollectedMessages;
        CollectedMessages = &Messages;
        xmlSetGenericErrorFunc(nullptr, &CollectMessage);
        xmlSetStructuredErrorFunc(nullptr, &CollectStructuredMessage);
    }
    ~TMessageScope()
    {
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
        CollectedMessages = FPrevious;
    }
    TMessageScope(const TMessageScope&) = delete;
    TMessageScope& operator=(const TMessageScope&) = delete;

    // Throws the collected messages, each distinct line once and joined by line breaks; the
    // fallback text serves only when the library reported nothing.
    [[noreturn]] void Raise(const char* fallback) const
    {
        QStringList lines = Messages;
        lines.removeDuplicates();
        throw EBorlexError::CreateStr(lines.isEmpty() ? QString::fromLatin1(fallback) : lines.join(u"\r\n"));
    }

    QStringList Messages;

private:
    QStringList* FPrevious = nullptr;
};

// The bytes in the encoding converted to UTF-8; nothing when iconv knows no such encoding or the
// bytes do not match it.
std::optional<QByteArray> ToUtf8WithIconv(QByteArrayView bytes, const char* encoding)
{
    // The handle must not reach iconv or iconv_close when opening failed, which iconv_open reports
    // as -1 cast to the handle type.
    const iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Ten input bytes get a buffer of 44. Should the text still not fit, iconv fails and the
    // result is empty, never a cut text.
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* next = out.data();
    size_t outLeft = size_t(out.size());
    const size_t done = iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    // An invalid or incomplete byte sequence makes iconv return -1; input left over counts as a
    // failure too.
    if (done == size_t(-1) || inLeft != 0)
        return std::nullopt;
    // outLeft is the unused rest: with 44 bytes reserved and 32 left, 12 bytes of text remain.
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

} // namespace TBorlexXmlDocumentDetail

TBorlexXmlDocument::TBorlexXmlDocument()
{
    TBorlexXmlDocumentDetail::InitLibraries();
    FDoc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    // xmlFreeDoc frees the encoding string, so it has to be a copy from libxml2's allocator and
    // not the literal itself.
    FDoc->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
}

TBorlexXmlDocument::~TBorlexXmlDocument()
{
    xmlFreeDoc(FDoc);
}

_xmlNode* TBorlexXmlDocument::AddRoot(const QString& name)
{
    // A document has one root element. When there is one already it is returned unchanged and the
    // given name is not used.
    if (xmlNode* root = xmlDocGetRootElement(FDoc))
        return root;
    xmlNode* node = xmlNewDocNode(FDoc, nullptr, TBorlexXmlDocumentDetail::XmlText(name.toUtf8()), nullptr);
    xmlDocSetRootElement(FDoc, node);
    return node;
}

_xmlNode* TBorlexXmlDocument::AddChild(_xmlNode* parent, const QString& name)
{
    // The new element belongs to the tree and is freed with the document; callers only borrow the
    // pointer.
    return xmlNewChild(parent, nullptr, TBorlexXmlDocumentDetail::XmlText(name.toUtf8()), nullptr);
}

void TBorlexXmlDocument::SetAttribute(_xmlNode* node, const QString& name, const QString& value)
{
    // xmlSetProp escapes the value.
    xmlSetProp(node, TBorlexXmlDocumentDetail::XmlText(name.toUtf8()),
               TBorlexXmlDocumentDetail::XmlText(value.toUtf8()));
}

// Takes the name as it is, without a conversion, so it must already be UTF-8; plain ASCII literals
// are.
_xmlNode* TBorlexXmlDocument::AddChild(_xmlNode* parent, const char* name)
{
    return xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
}

void TBorlexXmlDocument::SetAttribute(_xmlNode* node, const char* name, const QString& value)
{
    xmlSetProp(node, reinterpret_cast<const xmlChar*>(name), TBorlexXmlDocumentDetail::XmlText(value.toUtf8()));
}

// Name and value both go in unconverted here and must be UTF-8.
void TBorlexXmlDocument::SetAttribute(_xmlNode* node, const char* name, const char* value)
{
    xmlSetProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value));
}

_xmlNode* TBorlexXmlDocument::Root() const
{
    return xmlDocGetRootElement(FDoc);
}

QByteArray TBorlexXmlDocument::ToBytes() const
{
    xmlChar* buffer = nullptr;
    int size = 0;
    // The last argument 0 turns indenting off, so no white space is added between the elements.
    xmlDocDumpFormatMemoryEnc(FDoc, &buffer, &size, "UTF-8", 0);
    // libxml2 allocated the buffer and the QByteArray below copies it, so the original is freed
    // here on return.
    const xml_char_unique_ptr owned(buffer);
    return QByteArray(reinterpret_cast<const char*>(buffer), size);
}

std::unique_ptr<TBorlexXmlDocument> TBorlexXmlDocument::Parse(const QByteArray& bytes)
{
    using namespace TBorlexXmlDocumentDetail;
    TMessageScope messages;
    // Tested before the size is narrowed to int for libxml2.
    if (bytes.size() > MaxParseBytes)
        messages.Raise("The document is larger than 16 MiB.");
    // No encoding given: libxml2 follows the declaration, so the texts arrive as they were meant.
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "answer.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOWARNING);
    // A tree without a root element is refused as well, so a parsed document always has a Root().
    // xmlFreeDoc accepts null, which covers the case that no tree came back.
    if (!doc || !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        messages.Raise("The document is no well-formed XML.");
    }
    // From here the new object owns the tree and frees it in its destructor.
    return std::unique_ptr<TBorlexXmlDocument>(new TBorlexXmlDocument(doc));
}

// Reads a two-level table: the rows are direct children of the root, the fields direct children of
// a row, and other nodes are skipped. A row without fields still adds an empty list, so rows keep
// their positions. A missing field leaves no gap, so an index counts only the fields found.
QList<QStringList> TBorlexXmlDocument::RowTexts(const char* rowName, const char* fieldName) const
{
    QList<QStringList> rows;
    const xmlNode* root = xmlDocGetRootElement(FDoc);
    if (!root)
        return rows;
    const auto isElement = [](const xmlNode* node, const char* name) {
        // Names compare with case and without regard to a namespace, since node->name holds the
        // local name.
        return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
    };
    for (const xmlNode* row = root->children; row; row = row->next) {
        if (!isElement(row, rowName))
            continue;
        QStringList fields;
        for (const xmlNode* field = row->children; field; field = field->next) {
            if (!isElement(field, fieldName))
                continue;
            // The content joins the text of all nested nodes and is a fresh allocation, so it
            // needs an owner. An empty field still adds an empty string.
            const xml_char_unique_ptr text(xmlNodeGetContent(field));
            fields.append(text ? QString::fromUtf8(reinterpret_cast<const char*>(text.get())) : QString());
        }
        rows.append(fields);
    }
    return rows;
}

struct TBorlexXslStylesheet::TImpl
{
    xslt_stylesheet_unique_ptr Sheet;
};

// Defined here because deleting FImpl needs the complete TImpl, which exists only from this point
// on.
TBorlexXslStylesheet::~TBorlexXslStylesheet() = default;

std::unique_ptr<TBorlexXslStylesheet> TBorlexXslStylesheet::Compile(const QString& stylesheetText)
{
    // Handed over as UTF-8, whatever the declaration says.
    return CompileWith(stylesheetText.toUtf8(), "UTF-8");
}

std::unique_ptr<TBorlexXslStylesheet> TBorlexXslStylesheet::Compile(const QByteArray& stylesheetBytes)
{
    // No encoding given: libxml2 follows the declaration.
    return CompileWith(stylesheetBytes, nullptr);
}

// Common end of both Compile overloads: an encoding given here overrides the document's
// declaration, while null lets the declaration decide.
std::unique_ptr<TBorlexXslStylesheet> TBorlexXslStylesheet::CompileWith(const QByteArray& bytes, const char* encoding)
{
    using namespace TBorlexXmlDocumentDetail;
    TMessageScope messages;
    if (bytes.size() > TBorlexXmlDocument::MaxParseBytes)
        messages.Raise("The stylesheet is larger than 16 MiB.");
    // Neither network nor DTD loading, and entities stay references.
    xml_doc_unique_ptr doc(xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "stylesheet.xsl",
                                         encoding, XML_PARSE_NONET | XML_PARSE_NOWARNING));
    if (!doc)
        messages.Raise("The stylesheet is no well-formed XML.");
    xsltStylesheet* sheet = xsltParseStylesheetDoc(doc.get());
    // libxslt may hand back a sheet and still have counted errors in it; such a sheet is refused
    // like a missing one.
    if (!sheet || sheet->errors > 0) {
        if (sheet) {
            // The sheet would free its document along with itself, yet doc still owns that tree
            // here. Cutting the link first prevents a double free when Raise unwinds.
            sheet->doc = nullptr;
            xsltFreeStylesheet(sheet);
        }
        messages.Raise("The document is no XSL stylesheet.");
    }
    doc.release(); // the stylesheet owns it now
    auto result = std::unique_ptr<TBorlexXslStylesheet>(new TBorlexXslStylesheet());
    result->FImpl = std::make_unique<TImpl>();
    result->FImpl->Sheet.reset(sheet);
    return result;
}

namespace TBorlexXmlDocumentDetail {

// Runs the sheet in a context of its own and returns the raw result tree, which the caller then
// owns. The sheet and the source document remain with their owners.
xml_doc_unique_ptr RunStylesheet(xsltStylesheet* sheet, const TBorlexXmlDocument& document)
{
    TMessageScope messages;
    const xslt_context_unique_ptr context(xsltNewTransformContext(sheet, document.Doc()));
    if (!context)
        messages.Raise("The transformation could not start.");
    // Set on the context itself, so the ban on file and network access does not rest on the
    // library default alone.
    xsltSetCtxtSecurityPrefs(ForbiddingPrefs(), context.get());
    xsltSetTransformErrorFunc(context.get(), nullptr, &CollectMessage);
    xml_doc_unique_ptr result(
        xsltApplyStylesheetUser(sheet, document.Doc(), nullptr, nullptr, nullptr, context.get()));
    // A result tree alone does not mean success, since libxslt can return one after an error;
    // hence the state is tested too. Any collected message also fails the run, including the text
    // of an xsl:message, which arrives through the same handler.
    if (!result || context->state != XSLT_STATE_OK || !messages.Messages.isEmpty())
        messages.Raise("The transformation failed.");
    return result;
}

} // namespace TBorlexXmlDocumentDetail

std::unique_ptr<TBorlexXmlDocument>
TBorlexXslStylesheet::TransformToDocument(const TBorlexXmlDocument& document) const
{
    using namespace TBorlexXmlDocumentDetail;
    xml_doc_unique_ptr result = RunStylesheet(FImpl->Sheet.get(), document);
    // A stylesheet that yields only text or nothing gives a tree without a root element; Transform
    // can still return such output as a string.
    if (!xmlDocGetRootElement(result.get()))
        throw EBorlexError::CreateStr(QStringLiteral("The transformation's output is no XML document."));
    return std::unique_ptr<TBorlexXmlDocument>(new TBorlexXmlDocument(result.release()));
}

QString TBorlexXslStylesheet::Transform(const TBorlexXmlDocument& document) const
{
    using namespace TBorlexXmlDocumentDetail;
    xsltStylesheet* sheet = FImpl->Sheet.get();
    const xml_doc_unique_ptr result = RunStylesheet(sheet, document);
    // The scope inside RunStylesheet has ended, so writing the result needs one of its own to
    // collect its messages.
    TMessageScope messages;
    xmlChar* buffer = nullptr;
    int size = 0;
    if (xsltSaveResultToString(&buffer, &size, result.get(), sheet) != 0)
        messages.Raise("The transformation's output could not be written.");
    const xml_char_unique_ptr owned(buffer);
    // An empty result tree is written successfully but without a buffer; the output is then an
    // empty string and no error.
    if (!buffer)
        return QString();
    // Only a view: owned keeps the buffer alive until the text has been decoded.
    const QByteArrayView bytes(reinterpret_cast<const char*>(buffer), size);
    // xsltSaveResultToString writes in the encoding of the stylesheet's xsl:output.
    const xmlChar* encoding = nullptr;
    // The macro takes the first encoding set in the sheet or its imports. It stays null when
    // xsl:output names none, and the bytes are then read as UTF-8.
    XSLT_GET_IMPORT_PTR(encoding, sheet, encoding)
    if (!encoding || xmlStrcasecmp(encoding, reinterpret_cast<const xmlChar*>("UTF-8")) == 0)
        return QString::fromUtf8(bytes);
    const char* name = reinterpret_cast<const char*>(encoding);
    QStringDecoder decoder(name);
    // An encoding Qt knows is decided by Qt alone: bytes that do not decode lead to the error at
    // the end, with no second try through iconv.
    if (decoder.isValid()) {
        QString text = decoder.decode(bytes);
        if (!decoder.hasError())
            return text;
    } else if (std::optional<QByteArray> utf8 = ToUtf8WithIconv(bytes, name)) {
        // libxml2 writes the encodings Qt does not know through iconv: iconv reads them back.
        return QString::fromUtf8(*utf8);
    }
    throw EBorlexError::CreateStr(QStringLiteral("The transformation's output does not read as %1.")
                                      .arg(QString::fromUtf8(name)));
}
