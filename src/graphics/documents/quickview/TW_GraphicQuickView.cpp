// The quick-view operations of the graphic document: live selectors, their handlers, selector
// macros and thumbnails.
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "graphics/documents/quickview/TW_QVC_ElementReferences.h"
#include "graphics/documents/quickview/TW_QVC_Layers.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "querymodel/TW_Selector.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace TWGraphicQuickViewDetail {

constexpr int32_t ChangeNewPage = 263;
constexpr int32_t ThumbBoxWidth = 230;
constexpr int32_t ThumbBoxHeight = 195;
constexpr int32_t ThumbMargin = 5;
// Picture type and sub-type of a stored thumbnail: an image held in the picture data, PNG.
constexpr uint8_t ThumbSubTypePNG = 4;
// Qt's PNG quality 70 is zlib compression level 3.
constexpr int ThumbPNGQuality = 70;
// The prefix is 18 characters long; a full macro is the prefix, a selector name, an optional "@"
// with a format, and a closing "$".
const QString SelectorMacroPrefix = u"$%SELECTORCONTENT:"_s;
// A text holds at most this many selector macros; more are left as they stand.
constexpr int MaxSelectorMacros = 10000;

uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    // Kind 0 stands for a missing element or one without a Basic object, so callers can compare
    // kinds without testing for null first.
    return element && element->Basic() ? element->Basic()->Ident() : uint16_t(0);
}

// Every element at any depth, a group before its members; the visit ends the walk by answering
// true.
bool WalkDeep(const TWClass_GraphicObjects* objects,
              const std::function<bool(TWClass_GraphicElementar&)>& visit)
{
    if (!objects)
        return false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        // The element is visited before its members, and a true answer from any depth passes up
        // through each level, so no later element is visited. A null child list counts as empty.
        if (visit(*element) || WalkDeep(TWClass_GraphicObjects::GroupChildren(element), visit))
            return true;
    }
    return false;
}

// The single- and multi-object frames directly in the document's list.
std::vector<TWClass_GraphicElementar*> TopLevelFrames(const TWClass_GraphicObjects* objects)
{
    std::vector<TWClass_GraphicElementar*> frames;
    if (!objects)
        return frames;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        const uint16_t kind = KindOf(element);
        // Only direct entries of the list are tested; a frame nested inside a group is not found
        // here.
        if (kind == WLOT_SObjectFrame || kind == WLOT_MObjectFrame)
            frames.push_back(element);
    }
    return frames;
}

TWClass_StringList* ExtParameters(const TWClass_Graphic& graphic)
{
    const auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    // The cast also accepts null, so a missing configuration and a missing parameter list both end
    // as null. Callers must test for it.
    return config ? dynamic_cast<TWClass_StringList*>(config->GraphicExtParameters()) : nullptr;
}

// The multi-object frames directly in the document's list.
std::vector<TWClass_MObjectFrame*> TopLevelMFrames(const TWClass_GraphicObjects* objects)
{
    std::vector<TWClass_MObjectFrame*> frames;
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (KindOf(element) == WLOT_MObjectFrame)
            if (auto* frame = dynamic_cast<TWClass_MObjectFrame*>(element))
                frames.push_back(frame);
    }
    return frames;
}

// The master site plan when it handles the selector; none.
TW_Borlex* MasterSitePlanHandler(const TWClass_Graphic& graphic, const TWClass_QVC_Elementar& selector)
{
    TW_Borlex* plan = graphic.MasterSitePlan();
    // The plan is returned only if the registered sections service says it handles this selector,
    // so callers can take a non-null answer as permission to pass the selector on.
    return plan && IBorlexSections::Current().QViewHandlesSelector(*plan, selector) ? plan : nullptr;
}

// The selector of the name in the list of selector names (ignoring case); none.
TWClass_Selector* SelectorOfName(const TBorlexStringList& names, const QString& name)
{
    for (int i = 0; i < names.Count(); ++i) {
        // The static cast relies on the list holding nothing but TWClass_Selector pointers or
        // null, as QView_GetQVSelectorNames fills it. Null can therefore mean an unknown name or a
        // name stored without a selector object.
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<TWClass_Selector*>(names.Objects(i));
    }
    return nullptr;
}

// The value a selector macro inserts.
QString SelectorMacroValue(const TWClass_Selector& selector, const QString& format)
{
    // A selector without a parameter has no value to show, so its expression macro is inserted
    // instead.
    if (!selector.HasParam())
        return selector.ExpressionMacro();
    QString value = selector.GetParamFrameText();
    // Only the first character of the format counts, in either case. C keeps the frame text
    // untranslated, R asks the dictionary for the DIN text, and anything else, including no
    // format, asks for Klartext.
    const QChar kind = format.isEmpty() ? QChar() : format.front().toUpper();
    if (!selector.SelectorDictionary().isEmpty() && kind != u'C') {
        // When no dictionary is registered for the descriptor, the untranslated frame text stays
        // as the value.
        if (IBorlexDictionary* dictionary =
                IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(
                    selector.SelectorDictionary()))
            value = dictionary->TRANSLATE_Content(value, 0, 0, false, TSVO_TransOpt::to_AppendBlanks,
                                                  kind == u'R' ? TWB_WhatText::DIN : TWB_WhatText::Klartext);
    }
    return value;
}

// The macro body "name[@format]" split; false when the name is no selector.
TWClass_Selector* ParseMacroBody(const TBorlexStringList& names, const QString& body, QString& format)
{
    // "Name@R" gives the name "Name" and the format "R". The name is trimmed but the format is
    // not, so in "Name@ R" the format starts with a blank and is not read as R.
    const qsizetype at = body.indexOf(u'@');
    const QString name = at < 0 ? body : body.left(at);
    format = at < 0 ? QString() : body.mid(at + 1);
    return SelectorOfName(names, name.trimmed());
}

} // namespace TWGraphicQuickViewDetail

// --- Configuration ---------------------------------------------------------------------------------

TWClass_GraphicQVConfig* TWClass_Graphic::QVConfig() const
{
    return ChildAs<TWClass_GraphicQVConfig>(PropQVConfig);
}

TWClass_GraphicQVClasses* TWClass_Graphic::QVClasses() const
{
    const TWClass_GraphicQVConfig* config = QVConfig();
    return config ? config->GraphicQVClasses() : nullptr;
}

TWClass_QVConfigs* TWClass_Graphic::QVLiveSelectors() const
{
    const TWClass_GraphicQVClasses* classes = QVClasses();
    return classes ? classes->QVConfigs() : nullptr;
}

bool TWClass_Graphic::AdHocSpecialFunctionPESKGeothermic() const
{
    // The special function is on when the document's extension parameters hold this value under
    // SpecialFunction, ignoring case and outer blanks. A true answer also proves that the
    // parameter list exists, which QView_PrepareClass relies on.
    const TWClass_StringList* parameters = TWGraphicQuickViewDetail::ExtParameters(*this);
    return parameters && parameters->GetValue(u"SpecialFunction"_s)
                                 .trimmed()
                                 .compare(u"PESKGEOTHERMIE"_s, Qt::CaseInsensitive) == 0;
}

// --- Live selectors --------------------------------------------------------------------------------

void TWClass_Graphic::QView_PrepareGraphic(bool makeThumb)
{
    // The selectors are rebuilt and prepared before the thumbnail is asked for, and the cached
    // thumbnail is dropped in between, so QView_ThumbNeeded cannot answer with an image from
    // before the rebuild.
    ClearSelection();
    QView_RefreshClasses();
    QView_ClearThumb();
    if (makeThumb)
        QView_ThumbNeeded();
    SetIsQuickLayout(true);
}

void TWClass_Graphic::QView_CreateClasses()
{
    TWClass_GraphicQVClasses* classes = QVClasses();
    TWClass_QVConfigs* live = QVLiveSelectors();
    if (!classes || !live)
        return;
    // The live list is rebuilt from nothing, so repeated calls do not pile up duplicates. Pointers
    // to earlier live selectors must not be kept across this call.
    live->FreeAll();
    for (qsizetype i = 0; i < classes->Count(); ++i) {
        const TWClass_GraphicQVClass* offered = classes->QVClass(i);
        const TW_MetaClass* cls =
            offered ? TW_ClassRegistry::Current().GetBorlexClass(offered->QVClassID()) : nullptr;
        // Classes without a built selector (charts, reports and maps until they exist) have no
        // handler and are dropped as such.
        if (!cls || !cls->InheritsFrom(TWClass_QVC_Elementar::StaticClass()) || cls->IsAbstract())
            continue;
        // The static cast rests on the InheritsFrom test above. The selector has to exist before
        // its handler can be looked up, because elements are asked with the object itself; one
        // that nobody handles is freed again. The loop counts offered classes, not live ones, so
        // this removal does not shift it.
        auto* selector = static_cast<TWClass_QVC_Elementar*>(live->AddClassToCollection(*cls));
        if (!QView_GetQVClassHandler(*selector))
            live->FreeCollectionItem(selector);
    }
}

TW_Borlex* TWClass_Graphic::QView_GetQVClassHandler(TWClass_QVC_Elementar& selector)
{
    using namespace TWGraphicQuickViewDetail;
    // The order decides who answers: the document itself for coordinates under the special
    // function, then the layer list, then the first element in depth-first order, and last the
    // master site plan. A coordinates or layers selector whose condition fails goes on to the
    // elements like any other.
    if (dynamic_cast<TWClass_QVC_Coordinates*>(&selector) && AdHocSpecialFunctionPESKGeothermic())
        return this;
    if (dynamic_cast<TWClass_QVC_Layers*>(&selector) && Layers() && Layers()->HasQVCLayers())
        return Layers();
    TW_Borlex* handler = nullptr;
    WalkDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        // The walk stops at the first element that returns a handler. What is kept is the object
        // the element names, which need not be the element itself.
        handler = element.QView_IAmQVClassHandler(&selector);
        return handler != nullptr;
    });
    if (handler)
        return handler;
    return MasterSitePlanHandler(*this, selector);
}

void TWClass_Graphic::QView_PrepareClass(TWClass_QVC_Elementar& selector)
{
    using namespace TWGraphicQuickViewDetail;
    if (auto* coordinates = dynamic_cast<TWClass_QVC_Coordinates*>(&selector);
        coordinates && AdHocSpecialFunctionPESKGeothermic()) {
        // The list is not tested for null because AdHocSpecialFunctionPESKGeothermic has just
        // found its value in it.
        const TWClass_StringList* parameters = ExtParameters(*this);
        double value = 0;
        // X and Y are read separately, so a missing or unreadable number leaves that coordinate of
        // the selector as it was. QView_DoPropChange writes the same two entries.
        if (Ext_TryStrToFloat(parameters->GetValue(u"SearchX"_s), value))
            coordinates->SetX(value);
        if (Ext_TryStrToFloat(parameters->GetValue(u"SearchY"_s), value))
            coordinates->SetY(value);
    }
    const bool prepared = WalkDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        // Handling the selector is not enough to end the walk: an element that handles it but
        // returns false from the preparation lets the next handler try.
        return element.QView_IAmQVClassHandler(&selector) && element.QView_PrepareConfigClass(&selector);
    });
    if (prepared)
        return;
    // The master site plan is asked only when no element has prepared the selector, matching its
    // last place in the handler search.
    if (TW_Borlex* sitePlan = MasterSitePlanHandler(*this, selector))
        IBorlexSections::Current().QViewPrepareSelector(*sitePlan, selector);
}

void TWClass_Graphic::QView_PrepareClasses()
{
    // The visibility tables are built before any selector is prepared, and also when there are no
    // live selectors.
    if (TWClass_Layers* layers = Layers())
        layers->CreateVisTab();
    TWClass_QVConfigs* live = QVLiveSelectors();
    if (!live)
        return;
    for (qsizetype i = 0; i < live->Count(); ++i) {
        if (TWClass_QVC_Elementar* selector = live->Selector(i))
            QView_PrepareClass(*selector);
    }
}

void TWClass_Graphic::QView_PrepareInternalClasses()
{
    QView_PrepareClasses();
}

void TWClass_Graphic::QView_RefreshClasses()
{
    // Creation must come first, since preparation works on the live list that it fills.
    QView_CreateClasses();
    QView_PrepareClasses();
}

void TWClass_Graphic::QView_GetQVClassHandlerReferences(TWClass_QVC_Elementar& selector,
                                                        const TWL_OTypes& elementTypes,
                                                        TWClass_QVC_ElementReferences& references)
{
    // The list is emptied first, so it holds the references of this call alone.
    references.FreeAll();
    TWGraphicQuickViewDetail::WalkDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        element.QView_AddElementReferences(&selector, elementTypes, &references);
        // The answer is false throughout, so the walk does not stop early and elements at every
        // depth can add their references.
        return false;
    });
}

void TWClass_Graphic::QView_DoPropChange(TWClass_QVC_Elementar& selector, int32_t changeCode)
{
    using namespace TWGraphicQuickViewDetail;
    // A new page is handled by the change code before the kind of selector is looked at, so with
    // this code none of the selector branches below run.
    if (changeCode == ChangeNewPage) {
        SetNewPage();
        IsBadGraph = false;
    } else if (auto* selection = dynamic_cast<TWClass_QVC_SelectionSelElement*>(&selector)) {
        // A selection change reaches only the direct members of the top-level frames. Elements
        // that accept the new parameter rebuild their pictures; those that return false are left
        // alone.
        for (TWClass_GraphicElementar* frame : TopLevelFrames(GraphicObjects())) {
            TWClass_GraphicObjects* children = TWClass_GraphicObjects::GroupChildren(frame);
            if (!children)
                continue;
            for (qsizetype i = 0; i < children->Count(); ++i) {
                TWClass_GraphicElementar* element = children->ElementAt(i);
                if (!element ||
                    !element->QView_SelectorParamChange(selection->SelectorName(), selection->Param()))
                    continue;
                element->CreateElementPicturesCalcDrawDC();
                // Elements linked to the changed one by name are rebuilt after it, within the same
                // frame. An element without a name cannot be linked to, so the loop then does not
                // start.
                const QString name = element->Basic() ? element->Basic()->ElementName() : QString();
                for (qsizetype j = 0; j < children->Count() && !name.isEmpty(); ++j) {
                    TWClass_GraphicElementar* linked = children->ElementAt(j);
                    if (linked && linked != element && linked->Link_IsLinkedTo(name))
                        linked->CreateElementPicturesCalcDrawDC();
                }
            }
        }
    } else if (auto* coordinates = dynamic_cast<TWClass_QVC_Coordinates*>(&selector)) {
        if (TWClass_StringList* parameters = ExtParameters(*this)) {
            // The coordinates are stored as text with a decimal point, where QView_PrepareClass
            // picks them up when the selectors are next rebuilt.
            parameters->SetValue(u"SearchX"_s, Ext_FloatToStrGeneralDot(coordinates->X()));
            parameters->SetValue(u"SearchY"_s, Ext_FloatToStrGeneralDot(coordinates->Y()));
        }
        for (TWClass_GraphicElementar* frame : TopLevelFrames(GraphicObjects())) {
            // Multi-object frames are passed over; the search is for the first single-object frame
            // in list order.
            if (KindOf(frame) != WLOT_SObjectFrame)
                continue;
            if (auto* group = dynamic_cast<TWClass_GraphicGroup*>(frame))
                group->DATA_Refresh(false);
            // The loop ends at the first single-object frame, so later ones do not refresh their
            // data.
            break;
        }
    } else if (dynamic_cast<TWClass_QVC_Layers*>(&selector)) {
        // The layer list applies the visibility its quick-view page set: the tables follow it.
        if (TWClass_Layers* layers = Layers())
            layers->CreateVisTab();
    } else if (dynamic_cast<TWClass_QVC_SiteplanScale*>(&selector)) {
        // The flag is put back after the site plan has reacted, so a change of scale leaves the
        // document's bad-graph state as it was before.
        const bool wasBad = IsBadGraph;
        if (TW_Borlex* sitePlan = MasterSitePlanHandler(*this, selector))
            IBorlexSections::Current().QViewSelectorChanged(*sitePlan, selector, changeCode);
        IsBadGraph = wasBad;
    } else {
        // Other selectors go to each element that handles them, not just to the first one that
        // QView_GetQVClassHandler would return.
        WalkDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
            if (element.QView_IAmQVClassHandler(&selector))
                element.QView_DoPropChange(&selector, changeCode);
            return false;
        });
    }
    // This runs after whichever branch was taken, even when no element reacted to the change.
    SetGRLPagesC();
}

void TWClass_Graphic::QView_AllParamsToGraphic()
{
    TWClass_QVConfigs* live = QVLiveSelectors();
    if (!live)
        return;
    for (qsizetype i = 0; i < live->Count(); ++i) {
        // Code 0 differs from the new-page code, so each live selector goes through the branch for
        // its own kind.
        if (TWClass_QVC_Elementar* selector = live->Selector(i))
            QView_DoPropChange(*selector, 0);
    }
}

// --- Multi-object frames --------------------------------------------------------------------------

void TWClass_Graphic::QView_SetSelectedObjectIDsToMFrames(const QString& objectID)
{
    // The ID is only stored in the frame parameters here; redrawing is a separate call,
    // QView_RedrawAllMFrameDataSequences. Frames without parameters are skipped.
    for (TWClass_MObjectFrame* frame : TWGraphicQuickViewDetail::TopLevelMFrames(GraphicObjects()))
        if (TWClass_MObjectFrameParams* params = frame->FrameParams())
            params->CurrentSelectedObjectINVID = objectID;
}

bool TWClass_Graphic::QView_RedrawAllMFrameDataSequences()
{
    ClearUpdRectNew();
    bool any = false;
    // The call stands to the left of "||" so that each frame is redrawn. With the operands
    // swapped, the first true result would short-circuit the frames after it.
    for (TWClass_MObjectFrame* frame : TWGraphicQuickViewDetail::TopLevelMFrames(GraphicObjects()))
        any = frame->RedrawAllMFrameDataSequences() || any;
    return any;
}

// --- Selector names and macros ---------------------------------------------------------------------

void TWClass_Graphic::QView_GetQVSelectorNames(TWClass_QVC_SelectionSelElement* selector,
                                               TBorlexStringList& names) const
{
    using namespace TWGraphicQuickViewDetail;
    names.Clear();
    // The names are gathered in a sorted list that ignores case, which serves both the order and
    // the search for duplicates. The caller's list is left with its own sorting settings and just
    // receives the finished result.
    TBorlexStringList sorted;
    sorted.SetCaseSensitive(false);
    sorted.SetSorted(true);
    for (TWClass_GraphicElementar* frame : TopLevelFrames(GraphicObjects())) {
        const TWClass_GraphicObjects* children = TWClass_GraphicObjects::GroupChildren(frame);
        for (qsizetype i = 0; children && i < children->Count(); ++i) {
            const TWClass_GraphicElementar* element = children->ElementAt(i);
            QStringList offered;
            if (!element || !element->QView_HasQVSelectors(offered))
                continue;
            for (const QString& name : offered) {
                int index = 0;
                // The first element to offer a name wins: if a later element offers "AREA" after
                // "Area", the entry keeps the selector of the first. Empty names are not listed.
                if (name.isEmpty() || sorted.Find(name, index))
                    continue;
                // The entry is added even if the element's object is no TWClass_Selector; the name
                // is then listed with a null object.
                sorted.AddObject(name, dynamic_cast<TWClass_Selector*>(element->QView_GetQVSelector(name)));
            }
        }
    }
    for (int i = 0; i < sorted.Count(); ++i)
        names.AddObject(sorted[i], sorted.Objects(i));
    // The selector's instance pointer is refreshed along with the names and becomes null when its
    // current name is no longer offered.
    if (selector)
        selector->SelectorInstance = SelectorOfName(names, selector->SelectorName());
}

TWClass_Selector* TWClass_Graphic::QView_FindSelectorObject(const QString& name) const
{
    const TWClass_QVConfigs* live = QVLiveSelectors();
    // Without a live selection selector the answer is null, even when elements in the document
    // offer the name.
    if (!live || !live->FindConfigByClassNumber(TWClass_QVC_SelectionSelElement::ClassNumber))
        return nullptr;
    TBorlexStringList names;
    QView_GetQVSelectorNames(nullptr, names);
    return TWGraphicQuickViewDetail::SelectorOfName(names, name);
}

void TWClass_Graphic::QView_ReplaceSelectorContent(const QString& text, bool isRTF, QString& result,
                                                   bool& changed) const
{
    using namespace TWGraphicQuickViewDetail;
    // Both outputs are set before any early return, so the caller gets the unchanged text back
    // when there is nothing to replace.
    changed = false;
    result = text;
    const TWClass_QVConfigs* live = QVLiveSelectors();
    if (!live || !live->FindConfigByClassNumber(TWClass_QVC_SelectionSelElement::ClassNumber))
        return;
    TBorlexStringList names;
    QView_GetQVSelectorNames(nullptr, names);
    const qsizetype prefixLength = SelectorMacroPrefix.size();
    if (!isRTF) {
        qsizetype from = 0;
        for (int round = 0; round < MaxSelectorMacros; ++round) {
            const qsizetype start = result.indexOf(SelectorMacroPrefix, from, Qt::CaseInsensitive);
            if (start < 0)
                break;
            // The closing "$" is searched behind the prefix, because the prefix itself begins with
            // "$". A macro without one ends the replacement.
            const qsizetype end = result.indexOf(u'$', start + prefixLength);
            if (end < 0)
                break;
            QString format;
            const TWClass_Selector* selector =
                ParseMacroBody(names, result.mid(start + prefixLength, end - start - prefixLength), format);
            if (!selector)
                break;
            const QString value = SelectorMacroValue(*selector, format);
            // The added 1 takes the closing "$" along: from 1 to 22 that is 22 characters. With
            // the value "xy" the example becomes "AxyB".
            result.replace(start, end - start + 1, value);
            changed = true;
            // The search resumes behind the inserted value, here at 1 + 2 = 3, so a value that
            // itself contains a macro is not expanded again.
            from = start + value.size();
        }
        return;
    }
    // RTF text goes through a document object, so that macros are found in the visible text rather
    // than among the control words.
    TBorlexRTF rtf;
    rtf.SetRTFString(text);
    int from = 0;
    for (int round = 0; round < MaxSelectorMacros; ++round) {
        const int start = rtf.FindText(SelectorMacroPrefix, from, 0);
        if (start < 0)
            break;
        // Positions count characters of the document text. The rest after the prefix is fetched as
        // a whole, so the end found below is relative to the body and is also its length.
        const QString rest = rtf.GetTextRange(start + int(prefixLength), std::numeric_limits<int>::max());
        const qsizetype end = rest.indexOf(u'$');
        if (end < 0)
            break;
        QString format;
        const TWClass_Selector* selector = ParseMacroBody(names, rest.left(end), format);
        if (!selector)
            break;
        // The macro is read back exactly as it stands in the document, since the prefix search
        // ignores case while the replacement matches case. Its length, prefix plus body plus 1 for
        // the closing "$", also limits the range of the replacement.
        const QString macro = rtf.GetTextRange(start, start + int(prefixLength + end + 1));
        const QString value = SelectorMacroValue(*selector, format);
        // The search goes on behind the value, so that a value holding a macro is not taken again.
        const int at = rtf.ReplaceText(macro, value, stMatchCase, int(macro.size()), start);
        if (at < 0)
            break;
        changed = true;
        from = at + int(value.size());
    }
    // The RTF is written out only after a replacement; otherwise the caller keeps its original
    // text, not a reformatted copy.
    if (changed)
        result = rtf.RTFString();
}

QString TWClass_Graphic::ParseQVSelectors(const QString& text, bool useRTFText, bool& found) const
{
    QString result;
    QView_ReplaceSelectorContent(text, useRTFText, result, found);
    return result;
}

TW_Borlex* TWClass_Graphic::FindSelectorInstance(const QString& selectorName) const
{
    return QView_FindSelectorObject(selectorName);
}

void TWClass_Graphic::QView_AddLayoutQVClassItems(const QString& layoutName, QStringList& items,
                                                  QList<int32_t>& images) const
{
    // An unsaved document has no folder to look in, so nothing is added without a file name.
    if (ClassFileName().isEmpty() || layoutName.isEmpty())
        return;
    // The layout is named by its plain name in this document's folder (raises for any path).
    const QString fileName =
        Ext_SafeJoinFileName(QFileInfo(ClassFileName()).absolutePath(), layoutName + u".WLO"_s);
    // The other layout is loaded into a temporary document that is released at the end of the
    // method; the current document is not touched. Errors while loading are not caught here.
    auto layout = CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(fileName, nullptr);
    const TWClass_GraphicQVClasses* classes = layout->QVClasses();
    for (qsizetype i = 0; classes && i < classes->Count(); ++i) {
        const TWClass_GraphicQVClass* offered = classes->QVClass(i);
        QString caption;
        int32_t image = -1;
        // -1 marks a number that is unknown or belongs to no selector class. A selector with 0
        // portal parameters is still listed.
        if (!offered ||
            TWClass_GraphicQVClasses::QVCElementInfo(offered->QVClassID(), caption, image, nullptr) == -1)
            continue;
        // The class number follows the caption in brackets: caption "Scale" with number 500
        // becomes "Scale [500]". Both lists are appended to, not cleared, and one image is added
        // per item to keep them in step.
        items.append(caption + u" ["_s + QString::number(offered->QVClassID()) + u']');
        // A class without an image gets index 1, so the list never receives a negative index from
        // here.
        images.append(image < 0 ? 1 : image);
    }
}

// --- Thumbnails ------------------------------------------------------------------------------------

void TWClass_Graphic::TThumbDeleter::operator()(QImage* image) const
{
    // The deleter's body stands where QImage is a complete type, which delete needs to run the
    // destructor.
    delete image;
}

void TWClass_Graphic::QView_CreateThumb()
{
    using namespace TWGraphicQuickViewDetail;
    // The old thumbnail is dropped first and the new one is stored only when finished, so an
    // exception while drawing leaves no thumbnail rather than a stale one.
    FThumbBitmap.reset();
    // The page is fitted into a box of 230 by 195 that starts at the margin, from (5, 5) to (235,
    // 200).
    const TWRect fitted = GetFittedGraphicRect(ThumbMargin, ThumbMargin, ThumbMargin + ThumbBoxWidth,
                                               ThumbMargin + ThumbBoxHeight);
    // A very narrow page could shrink to nothing, so each side is kept at 1 pixel or more to give
    // a valid image.
    const int32_t width = std::max(1, fitted.Right - fitted.Left);
    const int32_t height = std::max(1, fitted.Bottom - fitted.Top);
    const QImage page =
        CreateBitmap(GetFullPageRect(), width, WLDT_Screen, false, GetActiveGraphPage(), 4, height);
    // The margin is added on both sides: a page fitted to 230 by 160 gives an image of 240 by 170,
    // with a grey border of 5 pixels around it.
    auto thumb = std::unique_ptr<QImage, TThumbDeleter>(
        new QImage(width + 2 * ThumbMargin, height + 2 * ThumbMargin, QImage::Format_RGB888));
    thumb->fill(QColor(192, 192, 192));
    {
        // The inner block ends the painter before the image is handed over, as Qt requires a
        // painter to finish before its paint device goes away.
        QPainter painter(thumb.get());
        painter.drawImage(QPoint(ThumbMargin, ThumbMargin), page);
    }
    FThumbBitmap = std::move(thumb);
}

bool TWClass_Graphic::QView_HasStoredThumbNeeded() const
{
    const TWClass_GraphicQVConfig* config = QVConfig();
    const TWClass_Picture* thumb = config ? config->Thumb() : nullptr;
    const TWClass_PictureDataSource* source = thumb ? thumb->PictureDataSource() : nullptr;
    // This tests the picture type alone. The data may still be missing or unreadable, so callers
    // check it when they load the image.
    return source && source->PictureType() == gpt_mcm;
}

const QImage& TWClass_Graphic::QView_ThumbNeeded()
{
    // The sources are tried in order: the cached image, the stored picture, then a fresh drawing.
    // A true answer from QView_HasStoredThumbNeeded means that the whole chain down to the data
    // source exists, so it is followed without further tests.
    if (!FThumbBitmap && QView_HasStoredThumbNeeded()) {
        const TWClass_PictureDataSource* source = QVConfig()->Thumb()->PictureDataSource();
        const TBorlexStream* data = source->PictureData();
        QImage stored;
        // A stored image that fails to load leaves the cache empty and the drawing below takes
        // over. A loaded one is converted to the same pixel format that QView_CreateThumb uses.
        if (data && stored.loadFromData(data->Data()) && !stored.isNull())
            FThumbBitmap.reset(new QImage(stored.convertToFormat(QImage::Format_RGB888)));
    }
    if (!FThumbBitmap)
        QView_CreateThumb();
    // The reference points into the cache and becomes invalid as soon as the thumbnail is cleared,
    // restored or drawn again.
    return *FThumbBitmap;
}

void TWClass_Graphic::QView_MakeStoredThumb()
{
    // The thumbnail is always drawn anew, so what gets stored shows the current page and not an
    // older cached or stored picture.
    QView_CreateThumb();
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Encoding comes before the configuration is touched, so a failure raises while the
        // previously stored picture is still in place.
        if (!FThumbBitmap->save(&buffer, "PNG", TWGraphicQuickViewDetail::ThumbPNGQuality))
            throw EBorlexError::CreateRes(4201);
    }
    TWClass_GraphicQVConfig* config = QVConfig();
    TWClass_Picture* thumb = config ? config->Thumb() : nullptr;
    TWClass_PictureDataSource* source = thumb ? thumb->PictureDataSource() : nullptr;
    // Without a data source nothing is stored, but the newly drawn thumbnail remains in the cache.
    if (!source)
        return;
    // This type is the one QView_HasStoredThumbNeeded looks for; without it the stored image would
    // not be found again.
    source->SetPictureType(gpt_mcm);
    source->SetPictureSubType(TWGraphicQuickViewDetail::ThumbSubTypePNG);
    source->PictureDataNeeded()->SetData(png);
    source->ClearPRDATA();
}

QImage TWClass_Graphic::QView_StoredThumb() const
{
    // Unlike QView_ThumbNeeded, this neither draws nor fills the cache: a missing or unreadable
    // picture gives a null QImage, which the caller has to test for.
    if (!QView_HasStoredThumbNeeded())
        return QImage();
    const TBorlexStream* data = QVConfig()->Thumb()->PictureDataSource()->PictureData();
    QImage stored;
    if (!data || !stored.loadFromData(data->Data()))
        return QImage();
    return stored;
}

void TWClass_Graphic::QView_RestoreThumb(const QImage* thumb)
{
    // The cache gets its own QImage, so the caller keeps ownership of the one passed in. Null
    // empties the cache, and the next QView_ThumbNeeded fills it again.
    if (thumb)
        FThumbBitmap.reset(new QImage(*thumb));
    else
        FThumbBitmap.reset();
}

void TWClass_Graphic::QView_ClearThumb()
{
    // Only the cached image goes; a picture stored in the configuration stays and may be loaded
    // again on the next request.
    FThumbBitmap.reset();
}

void TWClass_Graphic::QView_ClearThumbFull()
{
    // This clears the stored picture as well as the cache, so a later request has to draw the
    // page.
    QView_ClearThumb();
    const TWClass_GraphicQVConfig* config = QVConfig();
    TWClass_Picture* thumb = config ? config->Thumb() : nullptr;
    if (TWClass_PictureDataSource* source = thumb ? thumb->PictureDataSource() : nullptr)
        source->ClearPicture();
}
