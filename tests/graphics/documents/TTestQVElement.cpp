/*
 * Stands in for an element with quick-view selectors: it answers from the lists a test has filled
 * and notes the prepare, change and parameter calls in the journal. Lookups leave no note.
 */
#include "TTestQVElement.h"

#include "graphics/elements/base/TW_GraphicBasic.h"
#include "querymodel/TW_Selector.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TTestQVElement, TWClass_GraphicElementar)

TTestQVElement::TTestQVElement() = default;
// Defined here because the header only declares TWClass_Selector, and deleting the owned selectors
// needs the full type.
TTestQVElement::~TTestQVElement() = default;

void TTestQVElement::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    Basic()->SetIdent(WLOT_DrawRectangle);
}

// The element keeps ownership. The returned pointer survives further additions, since a growing
// vector moves only the unique_ptr.
TWClass_Selector* TTestQVElement::AddSelector(const QString& name, const QString& param,
                                              const QString& dictionary)
{
    auto selector = TW_Borlex::CreateRoot<TWClass_Selector>();
    selector->SetSelectorName(name);
    selector->SetExpressionMacro(u"SOIL = %STRINGPARAM"_s);
    selector->SetSelectorDefaultParam(param);
    selector->SetSelectorDictionary(dictionary);
    Selectors.push_back(std::move(selector));
    return Selectors.back().get();
}

void TTestQVElement::Note(const QString& line) const
{
    if (Journal)
        Journal->append(line);
}

TWClass_GraphicElementar* TTestQVElement::QView_IAmQVClassHandler(TW_Borlex* config)
{
    // A null config or a class not listed in Handles gives null, meaning not handled.
    return config && Handles.contains(config->ClassType().Name()) ? this : nullptr;
}

bool TTestQVElement::QView_PrepareConfigClass(TW_Borlex* config)
{
    Note(u"prepare "_s + config->ClassType().Name());
    return true;
}

void TTestQVElement::QView_DoPropChange(TW_Borlex* config, int32_t theAction)
{
    Note(u"change "_s + config->ClassType().Name() + u' ' + QString::number(theAction));
}

// Appends to the list without clearing it.
bool TTestQVElement::QView_HasQVSelectors(QStringList& list) const
{
    for (const auto& selector : Selectors)
        list.append(selector->SelectorName());
    return !Selectors.empty();
}

// Ignores case; of two selectors with the same name, the earlier one is found.
TW_Borlex* TTestQVElement::QView_GetQVSelector(const QString& selectorName) const
{
    for (const auto& selector : Selectors)
        if (selector->SelectorName().compare(selectorName, Qt::CaseInsensitive) == 0)
            return selector.get();
    return nullptr;
}

bool TTestQVElement::QView_SelectorParamChange(const QString& selectorName, const QString& selectorParam)
{
    Note(u"param "_s + selectorName + u'=' + selectorParam);
    // The answer is preset by the test; the selector itself stays unchanged.
    return TakesParam;
}
