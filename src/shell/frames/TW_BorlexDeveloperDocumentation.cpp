/*
 * Makes the class descriptions a document of its own with a stream identifier. The root holds a
 * single child, the collection of class descriptions. GetStmIdf reports the identifier, and
 * loading checks the stream against the same row, so both sides stay in step.
 */
#include "shell/frames/TW_BorlexDeveloperDocumentation.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_StreamFormat.h"
#include "shell/frames/TW_BorlexClassDescription.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexDeveloperDocumentation, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_BorlexClassDescriptions, TW_Borlex)

namespace TWBorlexDeveloperDocumentationDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // Looked up once, at the first call, and kept by reference afterwards. The name has to be in
    // the identifier table, since the result is dereferenced at once.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-BorlexDeveloperDocumentation"_s);
    return row;
}

} // namespace TWBorlexDeveloperDocumentationDetail

void TWClass_BorlexDeveloperDocumentation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_BorlexClassDescriptions>(PropBorlexClassDescriptions);
}

TSTMIdf TWClass_BorlexDeveloperDocumentation::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWBorlexDeveloperDocumentationDetail::StreamIdentifier();
    // The row's old class number leaves through the parameter, narrowed to 16 bits, beside the
    // returned identifier.
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_BorlexDeveloperDocumentation::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // Checked before the base class reads anything, so a refused stream does not touch the
    // document's contents.
    stream.CheckStream(TWBorlexDeveloperDocumentationDetail::StreamIdentifier().Idf);
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

TWClass_BorlexClassDescriptions* TWClass_BorlexDeveloperDocumentation::BorlexClassDescriptions() const
{
    return static_cast<TWClass_BorlexClassDescriptions*>(GetChildObject(PropBorlexClassDescriptions));
}

void TWClass_BorlexClassDescriptions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexClassDescription::StaticClass());
}

void TWClass_BorlexClassDescriptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_BorlexClassDescription::StaticClass();
    options.HintRes = 0;
    options.MinItemCount = 0;
}
