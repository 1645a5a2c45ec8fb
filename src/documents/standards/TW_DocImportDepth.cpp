/*
 * Carries the result of matching one file name: the file, the object and an ordered list of keys
 * and values, from which a document name is built.
 */
#include "documents/standards/TW_DocImportDepth.h"

#include "documents/standards/TW_DocumentImportRegExStandard.h"

BORLEX_CLASS_IMPL(TWClass_DocImportDepth, TW_Borlex)

void TWClass_DocImportDepth::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The type test comes before the static_cast; a source of another class leaves the three
    // fields unchanged.
    if (!source || !source->InheritsFrom(StaticClass()))
        return;
    const auto* other = static_cast<const TWClass_DocImportDepth*>(source);
    FFileName = other->FFileName;
    FObjectName = other->FObjectName;
    FParams = other->FParams;
}

void TWClass_DocImportDepth::PrepareStructure(const TWClass_DocumentImportRegExStandard& standard)
{
    FParams.clear();
    for (const QString& key : standard.ParameterKeys())
        FParams.emplace_back(key, QString());
}

QString TWClass_DocImportDepth::GetDocumentName(const QString& documentName) const
{
    QString name = documentName.isEmpty() ? FObjectName : documentName;
    // An empty value still adds its "_", so B12 with the values "4.0" and "" gives "B12_4.0_".
    for (const auto& [key, value] : FParams)
        name += u'_' + value;
    return name;
}

QString TWClass_DocImportDepth::Param(const QString& key) const
{
    for (const auto& [name, value] : FParams) {
        if (name == key)
            return value;
    }
    return QString();
}

// Changing the value in place keeps the order that GetDocumentName relies on; a key added here
// comes last in the name.
void TWClass_DocImportDepth::SetParam(const QString& key, const QString& value)
{
    for (auto& [name, present] : FParams) {
        if (name == key) {
            present = value;
            return;
        }
    }
    FParams.emplace_back(key, value);
}
