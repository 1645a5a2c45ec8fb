#include "foundation/xml/TBorlexXmlDocument.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/xml/XmlHandles.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/xsltutils.h>

#include <QStringList>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace TBorlexXmlDocumentDetail {

const xmlChar* XmlText(const QByteArray& utf8) { return reinterpret_cast<const xmlChar*>(utf8.constData()); }

// The messages of the libxml2 and libxslt calls running on this thread.
thread_local QStringList* CollectedMessages = nullptr;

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
    std::call_once(once, [] {
        xmlInitParser();
        xsltSetLoaderFunc(&RefuseLoading);
        xsltSetDefaultSecurityPrefs(ForbiddingPrefs());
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

} // namespace TBorlexXmlDocumentDetail

TBorlexXmlDocument::TBorlexXmlDocument()
{
    TBorlexXmlDocumentDetail::InitLibraries();
    FDoc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    FDoc->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
}

TBorlexXmlDocument::~TBorlexXmlDocument()
{
    xmlFreeDoc(FDoc);
}

_xmlNode* TBorlexXmlDocument::AddRoot(const QString& name)
{
    if (xmlNode* root = xmlDocGetRootElement(FDoc))
        return root;
    xmlNode* node = xmlNewDocNode(FDoc, nullptr, TBorlexXmlDocumentDetail::XmlText(name.toUtf8()), nullptr);
    xmlDocSetRootElement(FDoc, node);
    return node;
}

_xmlNode* TBorlexXmlDocument::AddChild(_xmlNode* parent, const QString& name)
{
    return xmlNewChild(parent, nullptr, TBorlexXmlDocumentDetail::XmlText(name.toUtf8()), nullptr);
}

void TBorlexXmlDocument::SetAttribute(_xmlNode* node, const QString& name, const QString& value)
{
    // xmlSetProp escapes the value.
    xmlSetProp(node, TBorlexXmlDocumentDetail::XmlText(name.toUtf8()),
               TBorlexXmlDocumentDetail::XmlText(value.toUtf8()));
}

_xmlNode* TBorlexXmlDocument::AddChild(_xmlNode* parent, const char* name)
{
    return xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
}

void TBorlexXmlDocument::SetAttribute(_xmlNode* node, const char* name, const QString& value)
{
    xmlSetProp(node, reinterpret_cast<const xmlChar*>(name), TBorlexXmlDocumentDetail::XmlText(value.toUtf8()));
}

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
    xmlDocDumpFormatMemoryEnc(FDoc, &buffer, &size, "UTF-8", 0);
    const xml_char_unique_ptr owned(buffer);
    return QByteArray(reinterpret_cast<const char*>(buffer), size);
}

std::unique_ptr<TBorlexXmlDocument> TBorlexXmlDocument::Parse(const QByteArray& bytes)
{
    using namespace TBorlexXmlDocumentDetail;
    TMessageScope messages;
    if (bytes.size() > MaxParseBytes)
        messages.Raise("The document is larger than 16 MiB.");
    // No encoding given: libxml2 follows the declaration, so the texts arrive as they were meant.
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "answer.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOWARNING);
    if (!doc || !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        messages.Raise("The document is no well-formed XML.");
    }
    return std::unique_ptr<TBorlexXmlDocument>(new TBorlexXmlDocument(doc));
}

QList<QStringList> TBorlexXmlDocument::RowTexts(const char* rowName, const char* fieldName) const
{
    QList<QStringList> rows;
    const xmlNode* root = xmlDocGetRootElement(FDoc);
    if (!root)
        return rows;
    const auto isElement = [](const xmlNode* node, const char* name) {
        return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
    };
    for (const xmlNode* row = root->children; row; row = row->next) {
        if (!isElement(row, rowName))
            continue;
        QStringList fields;
        for (const xmlNode* field = row->children; field; field = field->next) {
            if (!isElement(field, fieldName))
                continue;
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

TBorlexXslStylesheet::~TBorlexXslStylesheet() = default;

std::unique_ptr<TBorlexXslStylesheet> TBorlexXslStylesheet::Compile(const QString& stylesheetText)
{
    using namespace TBorlexXmlDocumentDetail;
    TMessageScope messages;
    const QByteArray bytes = stylesheetText.toUtf8();
    // Neither network nor DTD loading, and entities stay references.
    xml_doc_unique_ptr doc(xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "stylesheet.xsl",
                                         "UTF-8", XML_PARSE_NONET | XML_PARSE_NOWARNING));
    if (!doc)
        messages.Raise("The stylesheet is no well-formed XML.");
    xsltStylesheet* sheet = xsltParseStylesheetDoc(doc.get());
    if (!sheet || sheet->errors > 0) {
        if (sheet) {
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

QString TBorlexXslStylesheet::Transform(const TBorlexXmlDocument& document) const
{
    using namespace TBorlexXmlDocumentDetail;
    TMessageScope messages;
    xsltStylesheet* sheet = FImpl->Sheet.get();
    const xslt_context_unique_ptr context(xsltNewTransformContext(sheet, document.Doc()));
    if (!context)
        messages.Raise("The transformation could not start.");
    xsltSetCtxtSecurityPrefs(ForbiddingPrefs(), context.get());
    xsltSetTransformErrorFunc(context.get(), nullptr, &CollectMessage);
    const xml_doc_unique_ptr result(
        xsltApplyStylesheetUser(sheet, document.Doc(), nullptr, nullptr, nullptr, context.get()));
    if (!result || context->state != XSLT_STATE_OK || !messages.Messages.isEmpty())
        messages.Raise("The transformation failed.");
    xmlChar* buffer = nullptr;
    int size = 0;
    if (xsltSaveResultToString(&buffer, &size, result.get(), sheet) != 0)
        messages.Raise("The transformation's output could not be written.");
    const xml_char_unique_ptr owned(buffer);
    return buffer ? QString::fromUtf8(reinterpret_cast<const char*>(buffer), size) : QString();
}
