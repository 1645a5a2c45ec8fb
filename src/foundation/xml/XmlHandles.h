/*
 * Gives the C handles of libxml2 and libxslt stateless deleters, so that the aliases at the end
 * free them on leaving a scope, by an exception too. A unique_ptr calls no deleter for null, so
 * the result of a failed call can be stored directly and then tested.
 */
#pragma once

// The libxml2 and libxslt handles, each owned by a unique_ptr with its library's free function.

#include <libxml/tree.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/security.h>

#include <memory>

struct TXmlDocDeleter
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct TXsltStylesheetDeleter
{
    // Frees the document the stylesheet was compiled from too, so after a successful compile that
    // xmlDoc must have no other owner.
    void operator()(xsltStylesheet* sheet) const { xsltFreeStylesheet(sheet); }
};
struct TXsltTransformContextDeleter
{
    void operator()(xsltTransformContext* context) const { xsltFreeTransformContext(context); }
};
struct TXsltSecurityPrefsDeleter
{
    void operator()(xsltSecurityPrefs* prefs) const { xsltFreeSecurityPrefs(prefs); }
};
struct TXmlCharDeleter
{
    void operator()(xmlChar* text) const { xmlFree(text); }
};

using xml_doc_unique_ptr = std::unique_ptr<xmlDoc, TXmlDocDeleter>;
using xslt_stylesheet_unique_ptr = std::unique_ptr<xsltStylesheet, TXsltStylesheetDeleter>;
using xslt_context_unique_ptr = std::unique_ptr<xsltTransformContext, TXsltTransformContextDeleter>;
using xslt_security_unique_ptr = std::unique_ptr<xsltSecurityPrefs, TXsltSecurityPrefsDeleter>;
using xml_char_unique_ptr = std::unique_ptr<xmlChar, TXmlCharDeleter>;
