/*
 * Collects the errors of an export run as property records and turns them into the lines of the
 * summary report. AddError appends one record and fills its kind, node name and description.
 * SummaryLines later reads the records back by index, in the order they were added, and chooses
 * the wording by kind.
 */
#include "export/xml/TW_XMLExportErrors.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_XML_ExportError, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_ExportErrorList, TW_Borlex)

namespace TWXMLExportErrorsDetail {

constexpr uint16_t TextNodeNotLoaded = 8292;
constexpr uint16_t TextTransformFailed = 8440;
constexpr uint16_t TextImportFailed = 8438;

} // namespace TWXMLExportErrorsDetail

void TWClass_XML_ExportError::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropErrorType))
        SetErrorType(TExportErrorType::eet_unknown);
    InitProperty<TW_PropertyString>(PropNodeName);
    InitProperty<TW_PropertyString>(PropDescription);
}

void TWClass_XML_ExportErrorList::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_XML_ExportError::StaticClass());
}

TWClass_XML_ExportError* TWClass_XML_ExportErrorList::Error(qsizetype index) const
{
    // The cast yields null for an item of another class, which is why SummaryLines tests the
    // result before using it.
    return dynamic_cast<TWClass_XML_ExportError*>(CollectionItemClass(index));
}

void TWClass_XML_ExportErrorList::AddError(TExportErrorType type, const QString& nodeName, const QString& description)
{
    auto* error = AddClassToCollection<TWClass_XML_ExportError>();
    error->SetErrorType(type);
    error->SetNodeName(nodeName);
    error->SetDescription(description);
}

QStringList TWClass_XML_ExportErrorList::SummaryLines() const
{
    using namespace TWXMLExportErrorsDetail;
    QStringList lines;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_XML_ExportError* error = Error(i);
        if (!error)
            continue;
        // The three SEP 3 kinds give two lines, the node name in a localized text and the
        // description indented below it; the others give one. Kinds without a case, such as
        // eet_MemoryFail, show the bare description.
        switch (error->ErrorType()) {
        case TExportErrorType::eet_Sep3Litho:
        case TExportErrorType::eet_Sep3Genese:
        case TExportErrorType::eet_Sep3Farbe:
            lines << LocalizedStringFmt(TextNodeNotLoaded, {error->NodeName()});
            lines << QStringLiteral("  ") + error->Description();
            break;
        case TExportErrorType::eet_XMLTransform:
            lines << LocalizedStringFmt(TextTransformFailed, {error->Description()});
            break;
        case TExportErrorType::eet_APIError:
            lines << LocalizedStringFmt(TextImportFailed, {error->Description()});
            break;
        default:
            lines << error->Description();
            break;
        }
    }
    return lines;
}
