/*
 * Provides the collection from which a new map, graphic or RTF document is chosen, and the RTF
 * template among them. The collection is loaded and described with the common base class as its
 * item class, because the three kinds share no nearer one here. The template holds no text of its
 * own but fetches it when asked.
 */
#include "archive/commands/TW_ADC_NewDocument.h"

#include "archive/commands/TAddDocumentController.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_Map.h"
#include "graphics/documents/document/TW_Graphic.h"

using namespace Qt::StringLiterals;

namespace TWADCNewDocumentDetail {

// "RTF document"
constexpr uint16_t TextRTFDocument = 4638;
// "Create document"
constexpr uint16_t TextCreateDocument = 1661;
// "Double-click on an entry to edit properties"
constexpr int16_t TextHintDoubleClick = 3256;

} // namespace TWADCNewDocumentDetail

using namespace TWADCNewDocumentDetail;

BORLEX_CLASS_IMPL(TWClass_ADC_NewRTFTemplate, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ADC_NewDocument, TW_Borlex)

QString TWClass_ADC_NewRTFTemplate::GetUserClassName() const
{
    return LocalizedString(TextRTFDocument);
}

QString TWClass_ADC_NewRTFTemplate::RTFText() const
{
    return NewRTFDocumentText();
}

void TWClass_ADC_NewDocument::InitProperties()
{
    TW_Borlex::InitProperties();
    // The class given here has to agree with CollectionClass in GetCollectionClassInfo.
    LoadClassCollection(TW_Borlex::StaticClass());
}

QString TWClass_ADC_NewDocument::GetUserClassName() const
{
    return LocalizedString(TextCreateDocument);
}

void TWClass_ADC_NewDocument::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_selectnewclass;
    options.CollectionClass = &TW_Borlex::StaticClass();
    options.HintRes = TextHintDoubleClick;
    // With a minimum of 0 the collection may be empty.
    options.MinItemCount = 0;
}

QString
TWClass_ADC_NewDocument::ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses)
{
    // The list takes over ownership of the new objects, which are appended in this order.
    newClasses.push_back(TW_Borlex::CreateRoot<TWClass_VEZO_Map>());
    newClasses.push_back(TW_Borlex::CreateRoot<TWClass_Graphic>());
    newClasses.push_back(TW_Borlex::CreateRoot<TWClass_ADC_NewRTFTemplate>());
    return GetUserClassName();
}
