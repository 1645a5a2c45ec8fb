#pragma once

#include <QString>

class TWClass_Database;
class TWClass_WQResultObject;
class TWClass_XML_Document;

// The XML one object gives through a template, as the tester shows it: the template is prepared
// with its errors raised, a copy of it is filled from the object and written to a temporary
// ".xml" file, which is read back as text and removed. Headless; the tester's timer decides when.
class TXMLTemplatePreview
{
public:
    // The preview text; empty when the object does not load. Preparation errors of the template
    // pass to the caller; a temporary file that cannot be made raises 5642.
    static QString Build(TWClass_XML_Document& pattern, TWClass_Database& database,
                         const TWClass_WQResultObject& object);
};
