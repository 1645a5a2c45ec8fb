/*
 * Inserts other layout files, the snippets, into a document and takes them out again. Each
 * inserted snippet has a layer, and CurrentLayerID ties the two together: a negative value means
 * not inserted, any other is the layer by which its elements and frame queries are found again.
 * LAYOUTSNIPPETS_InsertLayouts loads the file as a second document, moves its elements over and
 * merges its object frames into the first frame here. Nested snippets share one chain and report
 * to the outermost snippet. Refreshing and checking for changes are both a removal followed by an
 * insertion, which skips what is still in place.
 */
#include "foundation/errors/EBorlexError.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TEmbeddedLayoutChain.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutLayer.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace TWGraphicSnippetsDetail {

// Null when the document has no extended configuration or no snippet settings in it, so callers
// have to test the result.
TWClass_EmbeddedLayouts* SnippetList(const TWClass_Graphic& graphic)
{
    const auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    if (!config || !config->EmbeddedLayoutsConfig())
        return nullptr;
    return config->EmbeddedLayoutsConfig()->EmbeddedLayouts();
}

bool HasActiveSnippets(const TWClass_Graphic& graphic)
{
    const auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    const TWClass_EmbeddedLayouts* layouts = SnippetList(graphic);
    return config && config->EnableEmbeddedLayouts() && layouts && layouts->HasActiveLayouts();
}

// Files are compared by their canonical folder, so "a/../b.wlo" and "b.wlo" are one file; a
// folder that does not exist stays as written, cleaned.
QString CanonicalFileName(const QString& fileName)
{
    if (fileName.isEmpty())
        return fileName;
    const QFileInfo info(fileName);
    // Only the folder is resolved, so the file itself need not exist. For a missing folder
    // canonicalPath returns an empty string, which selects the fallback below.
    QString folder = QDir(info.absolutePath()).canonicalPath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(info.absolutePath());
    return folder + u'/' + info.fileName();
}

TWClass_GraphicGroup* AsGroup(TWClass_GraphicElementar* element)
{
    return element && element->InheritsFrom(TWClass_GraphicGroup::StaticClass())
               ? static_cast<TWClass_GraphicGroup*>(element)
               : nullptr;
}

// Members of groups change layer too, at every depth. This matters for object frames: MergeFrame
// hands their members to a frame on another layer, where DeleteOnLayer must still recognise them
// one by one.
void PutOnLayer(TWClass_GraphicElementar* element, uint8_t layer)
{
    if (!element)
        return;
    if (TWClass_GraphicBasic* basic = element->GetBasic())
        basic->SetLayer(layer);
    if (TWClass_GraphicGroup* group = AsGroup(element)) {
        for (qsizetype i = 0; i < group->ChildCount(); ++i)
            PutOnLayer(group->ChildAt(i), layer);
    }
}

bool OnLayer(const TWClass_GraphicElementar* element, uint8_t layer)
{
    const TWClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
    return basic && basic->Layer() == layer;
}

// Deletes the elements of the list on the layer, and those on it inside the groups that stay.
void DeleteOnLayer(TWClass_GraphicObjects* list, uint8_t layer)
{
    if (!list)
        return;
    // Runs backwards because a deletion shifts the later items down: going forwards, deleting item
    // 2 would move item 3 into its place and skip it. A group on the layer goes as a whole.
    for (qsizetype i = list->Count() - 1; i >= 0; --i) {
        TWClass_GraphicElementar* element = list->ElementAt(i);
        if (OnLayer(element, layer))
            list->AtDelete(i);
        else if (TWClass_GraphicGroup* group = AsGroup(element))
            DeleteOnLayer(group->Children(), layer);
    }
}

// Tests the class as well as the ident, so AsGroup cannot return null for an element accepted
// here.
bool IsObjectFrame(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
    return basic && (basic->Ident() == WLOT_SObjectFrame || basic->Ident() == WLOT_MObjectFrame) &&
           element->InheritsFrom(TWClass_GraphicGroup::StaticClass());
}

TWClass_GraphicGroup* FirstObjectFrame(const TWClass_GraphicObjects* list)
{
    // Looks at the top level only, so a frame inside another group is not found.
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        if (TWClass_GraphicElementar* element = list->ElementAt(i); IsObjectFrame(element))
            return AsGroup(element);
    }
    return nullptr;
}

void RenumberSortIDs(TW_Borlex* list)
{
    // Numbers follow the list position from 1, so three items get 1, 2 and 3. An item that is no
    // TW_Borlex is skipped but still uses up its number.
    for (qsizetype i = 0; list && i < list->Count(); ++i)
        if (TW_Borlex* item = list->Items()[size_t(i)]->AsBorlex())
            item->SortID = int32_t(i + 1);
}

// The snippet's object frame gives its members (and, when the snippet says so, copies of its
// frame queries marked with the snippet layer) to the document's frame, which grows to cover
// both; the emptied frame is left to be freed with the loaded document.
void MergeFrame(TWClass_GraphicGroup& frame, TWClass_GraphicGroup& targetFrame, const TWClass_EmbeddedLayout& snippet,
                int32_t snippetLayer)
{
    const TWRect a = targetFrame.ExtR;
    const TWRect b = frame.ExtR;
    const int32_t left = std::min(a.Left, b.Left);
    const int32_t top = std::min(a.Top, b.Top);
    const int32_t right = std::max(a.Right, b.Right);
    const int32_t bottom = std::max(a.Bottom, b.Bottom);
    // ExtR is read as edges, but this call gets position and size: frames from 0 to 100 and from
    // 50 to 180 give left 0 and width 180.
    targetFrame.SetElementRectangle(TWRect{left, top, right - left, bottom - top});
    TWClass_GraphicObjects* members = frame.Children();
    TWClass_GraphicObjects* into = targetFrame.Children();
    qsizetype index = 0;
    // Taking the first member until none is left keeps their order. Ownership passes through item,
    // so a member is never in both lists at once.
    while (members && into && members->Count() > 0) {
        std::unique_ptr<TW_Object> item = members->AtDelete(0);
        static_cast<TWClass_GraphicElementar*>(item.get())->SetParentBorlex(into);
        // Background members go in at 0, 1, 2 and so on, ahead of the frame's own: a, b merged
        // into x, y gives a, b, x, y.
        if (snippet.ForeGround())
            into->Insert(std::move(item));
        else
            into->AtInsert(std::min(index, into->Count()), std::move(item));
        ++index;
    }
    // Brings the sort IDs in line with the new positions now that members of two lists are mixed.
    RenumberSortIDs(into);
    TWClass_WQSingleQueries* queries = frame.FrameSingleQueries();
    TWClass_WQSingleQueries* targetQueries = targetFrame.FrameSingleQueries();
    if (!snippet.AddFrameQueries() || !queries || !targetQueries)
        return;
    for (qsizetype i = 0; i < queries->Count(); ++i) {
        const TWClass_WQSingleQuery* query = queries->Item(i);
        if (!query)
            continue;
        // The mark equals the CurrentLayerID that LAYOUTSNIPPETS_RemoveLayout passes on when it
        // removes queries, so these copies can be told from the frame's own.
        auto* copy = static_cast<TWClass_WQSingleQuery*>(targetQueries->AddClassCopyToCollection(query));
        if (copy)
            copy->EmbeddedLayoutLayer = snippetLayer;
    }
}

} // namespace TWGraphicSnippetsDetail

void TWClass_Graphic::LAYOUTSNIPPETS_InsertLayouts()
{
    using namespace TWGraphicSnippetsDetail;
    if (!HasActiveSnippets(*this))
        return;
    // HasActiveSnippets has already shown that the list exists, so it needs no null check here.
    TWClass_EmbeddedLayouts* layouts = SnippetList(*this);
    // A top-level document starts the chain of files being inserted; a document loaded as a
    // snippet carries on the chain of the one inserting it.
    std::optional<TEmbeddedLayoutChain> ownChain;
    TEmbeddedLayoutChain* chain = FSnippetChain;
    if (!chain)
        chain = &ownChain.emplace(CanonicalFileName(ClassFileName()));
    const bool isHost = !FSnippetChain;
    for (qsizetype i = 0; i < layouts->Count(); ++i) {
        TWClass_EmbeddedLayout* snippet = layouts->Layout(i);
        if (!snippet)
            continue;
        // In the host each snippet becomes its own parent, while a nested document keeps the one
        // handed down. If A inserts B and B cannot insert C, the message therefore lands on A's
        // entry for B.
        if (isHost)
            ParentEmbeddedLayout = nullptr;
        // Already inserted by an earlier calculation: refreshing removes them first.
        if (!snippet->IsActive() || snippet->CurrentLayerID >= 0)
            continue;
        // Messages and children left from an earlier, failed try are dropped before the new one.
        snippet->CurrentMessage.clear();
        if (snippet->EmbeddedChildLayouts())
            snippet->ChildLayouts().Clear();
        if (snippet->LayoutFileName().isEmpty())
            continue;
        // Kept in canonical form because the chain works with this name, and
        // LAYOUTSNIPPETS_CheckChanges brings its file name into the same form.
        snippet->SetAbsoluteFileName(CanonicalFileName(snippet->GetAbsoluteLayoutFileName()));
        // From here on the parent is not null, which the catch block relies on.
        if (!ParentEmbeddedLayout)
            ParentEmbeddedLayout = snippet;
        const QString fileName = snippet->AbsoluteFileName();
        try {
            // The guard is set up only after Enter has returned, so an Enter that throws is not
            // matched by a Leave. Any later exception leaves the chain before the catch block
            // runs, and the next snippet starts with the chain as it was.
            chain->Enter(fileName);
            struct TLeave
            {
                TEmbeddedLayoutChain& Chain;
                ~TLeave() { Chain.Leave(); }
            } leave{*chain};
            auto loaded = CreateRoot<TWClass_Graphic>();
            // Chain and parent must be set before the load. With a null chain the loaded document
            // would count as a host, start a chain of its own and lose sight of the files above
            // it.
            loaded->FSnippetChain = chain;
            loaded->ParentEmbeddedLayout = ParentEmbeddedLayout;
            loaded->LoadFromFileExt(fileName, nullptr);
            // The children are copied because the loaded document is freed at the end of this try
            // block.
            if (TWClass_EmbeddedLayouts* own = SnippetList(*loaded)) {
                for (qsizetype k = 0; k < own->Count(); ++k) {
                    if (const TWClass_EmbeddedLayout* child = own->Layout(k))
                        snippet->ChildLayouts().AddClassCopyToCollection(child);
                }
            }
            const int32_t layerNumber =
                LAYER_SetOrAdd(0, snippet->GetUserClassName(), TWClass_Layer::BitEmbeddedLayoutLayer);
            // Elements carry the layer as a byte, while CurrentLayerID is signed and wider so that
            // it can also hold -1.
            const auto layer = uint8_t(layerNumber);
            if (TWClass_Layer* entry = Layers()->ByNumber(layer)) {
                // The layer stores its screen and printer switches as prohibitions, hence the
                // negations; LAYOUTSNIPPETS_LayerOptionChanged turns them round again.
                if (const TWClass_EmbeddedLayoutLayer* settings = snippet->LayoutLayer()) {
                    entry->SetVisible(settings->LayerVisible());
                    entry->SetNoScreen(!settings->LayerScreen());
                    entry->SetNoPrinter(!settings->LayerPrinter());
                    entry->SetQuickSetting(settings->LayerQuickSetting());
                }
                Layers()->CreateVisTab();
            }
            // Set before any element moves: if a later step throws, a removal can still find the
            // layer and what has arrived on it. After an earlier failure the number stays
            // negative, so the next insertion tries this snippet again.
            snippet->CurrentLayerID = layerNumber;
            // The snippet shows what the document's frames hold, never data of its own.
            loaded->DATA_ClearObjects();
            // A document without a page size gives no page to fit to.
            if (snippet->FitToDestination() && GetPageSizeX() > 0 && GetPageSizeY() > 0)
                loaded->SetNewPage(GetPageSizeX(), GetPageSizeY());
            TWClass_GraphicObjects* source = loaded->GraphicObjects();
            TWClass_GraphicObjects* target = GraphicObjects();
            // Null when the document has no frame yet. The first frame of the snippet is then
            // moved over whole and takes in the frames that follow it.
            TWClass_GraphicGroup* targetFrame = FirstObjectFrame(target);
            // Starts at 0 for each snippet, so a later background snippet goes ahead of an earlier
            // one: after a, b and then c, the list begins c, a, b.
            qsizetype front = 0;
            while (source && target && source->Count() > 0) {
                std::unique_ptr<TW_Object> item = source->AtDelete(0);
                auto* element = static_cast<TWClass_GraphicElementar*>(item.get());
                // Must come before the merge, which empties the frame; its members would no longer
                // be reached through it.
                PutOnLayer(element, layer);
                TWClass_GraphicGroup* frame = IsObjectFrame(element) ? AsGroup(element) : nullptr;
                if (frame && targetFrame) {
                    // The emptied frame still belongs to item and is freed as this pass ends, so
                    // no pointer to it may be kept.
                    MergeFrame(*frame, *targetFrame, *snippet, layerNumber);
                    continue;
                }
                if (frame)
                    targetFrame = frame;
                element->SetParentBorlex(target);
                if (snippet->ForeGround())
                    target->Insert(std::move(item));
                else
                    target->AtInsert(front++, std::move(item));
            }
            RenumberElements();
        } catch (const std::exception& e) {
            // The text of error 2003 is passed on unchanged; any other is wrapped together with
            // this document's file name. In both cases the loop goes on with the next snippet.
            const EBorlexError* error = dynamic_cast<const EBorlexError*>(&e);
            if (error && error->WDError() == 2003)
                ParentEmbeddedLayout->AddMessage(error->Message());
            else
                ParentEmbeddedLayout->AddMessage(TEmbeddedLayoutChain::MessageForm(
                    ClassFileName(), GetErrorMessageText(e, true).trimmed()));
        }
        // Nested documents only add messages to the parent, so the host builds the summary once
        // everything below the snippet has run, after a failure as well.
        if (isHost)
            snippet->BuildSummaryMessage();
    }
}

void TWClass_Graphic::LAYOUTSNIPPETS_RemoveLayout(TWClass_EmbeddedLayout& snippet)
{
    using namespace TWGraphicSnippetsDetail;
    // A snippet that is not inserted is left alone, its messages included.
    if (snippet.CurrentLayerID < 0)
        return;
    const auto layer = uint8_t(snippet.CurrentLayerID);
    DeleteOnLayer(GraphicObjects(), layer);
    if (TWClass_GraphicObjects* objects = GraphicObjects()) {
        // The top level is enough, because MergeFrame copies queries into a frame that
        // FirstObjectFrame found there.
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            TWClass_GraphicElementar* element = objects->ElementAt(i);
            if (!IsObjectFrame(element))
                continue;
            if (TWClass_WQSingleQueries* queries = AsGroup(element)->FrameSingleQueries())
                queries->RemoveEmbeddedLayoutQueries(snippet.CurrentLayerID);
        }
    }
    if (TWClass_Layers* layers = Layers()) {
        layers->DeleteLayer(layer);
        layers->CreateVisTab();
    }
    // Reset only now, since the steps above still need the number. From here on an insertion will
    // take the snippet up again.
    snippet.CurrentLayerID = -1;
    snippet.CurrentMessage.clear();
    if (snippet.EmbeddedChildLayouts())
        snippet.ChildLayouts().Clear();
}

void TWClass_Graphic::LAYOUTSNIPPETS_RemoveLayouts()
{
    if (TWClass_EmbeddedLayouts* layouts = TWGraphicSnippetsDetail::SnippetList(*this)) {
        // Inactive snippets are included, so one switched off after its insertion is removed as
        // well.
        for (qsizetype i = 0; i < layouts->Count(); ++i) {
            if (TWClass_EmbeddedLayout* snippet = layouts->Layout(i))
                LAYOUTSNIPPETS_RemoveLayout(*snippet);
        }
    }
}

void TWClass_Graphic::LAYOUTSNIPPETS_RefreshLayouts()
{
    // Without the removal, the insertion would skip each snippet that still has its layer. If
    // snippets have been disabled for the document, the insertion returns at once and just the
    // removal takes effect.
    LAYOUTSNIPPETS_RemoveLayouts();
    LAYOUTSNIPPETS_InsertLayouts();
}

// Writes the layer's switches back to the snippet it belongs to. The next insertion sets up its
// layer from them, so a change made on the layer survives a refresh.
void TWClass_Graphic::LAYOUTSNIPPETS_LayerOptionChanged(const TWClass_Layer& layer)
{
    TWClass_EmbeddedLayouts* layouts = TWGraphicSnippetsDetail::SnippetList(*this);
    for (qsizetype i = 0; layouts && i < layouts->Count(); ++i) {
        TWClass_EmbeddedLayout* snippet = layouts->Layout(i);
        TWClass_EmbeddedLayoutLayer* settings = snippet ? snippet->LayoutLayer() : nullptr;
        // A snippet that is not inserted has a negative number and so matches no layer.
        if (!settings || snippet->CurrentLayerID != int32_t(layer.Number()))
            continue;
        settings->SetLayerVisible(layer.Visible());
        settings->SetLayerScreen(!layer.NoScreen());
        settings->SetLayerPrinter(!layer.NoPrinter());
        settings->SetLayerQuickSetting(layer.QuickSetting());
    }
}

void TWClass_Graphic::LAYOUTSNIPPETS_CheckChanges(const QString& fileName, bool recalculate)
{
    TWClass_EmbeddedLayouts* layouts = TWGraphicSnippetsDetail::SnippetList(*this);
    if (!layouts)
        return;
    const QString changed = TWGraphicSnippetsDetail::CanonicalFileName(fileName);
    bool any = false;
    for (qsizetype i = 0; i < layouts->Count(); ++i) {
        TWClass_EmbeddedLayout* snippet = layouts->Layout(i);
        if (snippet && snippet->IsActive() && snippet->DependingOn(changed)) {
            LAYOUTSNIPPETS_RemoveLayout(*snippet);
            // Set even if there was nothing to remove: an active snippet that failed to load has
            // no layer, and gets another try when a file it depends on changes.
            any = true;
        }
    }
    // Without a dependent snippet nothing is inserted, and the recalculation is skipped even if it
    // was asked for.
    if (!any)
        return;
    // The others are still inserted and stay as they are.
    LAYOUTSNIPPETS_InsertLayouts();
    if (recalculate)
        FullReCalculation(false);
}
