/*
 * Tells the frame registry which settings page belongs to which model class or frame key, and
 * connects the text pages to the macro editor. RegisterGraphicsFrameClasses is the entry: it first
 * runs two helpers for the style objects and the layout's own pages, then installs the editor
 * function, then adds the remaining pairs itself. In each pair the first type is the key and the
 * second the page. A key appears only once in these lists, while a page may serve several keys.
 * Apart from the registry passed in, the macro editor set through SetTextMacroEditor is the only
 * other state changed here.
 */
#include "graphics/documents/ui/GraphicsFrameRegistration.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/quickview/TW_QVC_MFrameStartElevation.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_TextSelElement.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/documents/ui/TWFRM_ComplexGroupPos.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "graphics/documents/ui/TWFRM_MultiSelection.h"
#include "graphics/documents/ui/TWFRM_EmbeddedLayout.h"
#include "graphics/documents/ui/TWFRM_FavouredLayout.h"
#include "graphics/documents/ui/TWFRM_PictureDataSource.h"
#include "graphics/documents/ui/TWFRM_VarPicture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureDrawOptions.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutLayer.h"
#include "graphics/documents/document/TW_MultiAnchorsGrp.h"
#include "graphics/documents/document/TW_MultiObjectsGrp.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/ui/TWFRM_GraphicDocument.h"
#include "graphics/documents/ui/TWFRM_GraphicExtConfig.h"
#include "graphics/documents/ui/TWFRM_GraphicLayoutOverviewConfig.h"
#include "graphics/documents/ui/TWFRM_GraphicSelector.h"
#include "graphics/documents/ui/TWFRM_GraphicUnitSystems.h"
#include "graphics/documents/ui/TWFRM_GroupElements.h"
#include "graphics/documents/ui/TWFRM_LayoutList.h"
#include "graphics/documents/ui/TWFRM_Layers.h"
#include "graphics/documents/ui/TWFRM_Legend.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameElevation.h"
#include "graphics/documents/ui/TWFRM_QVC_MFrameStartElevation.h"
#include "graphics/documents/ui/TWFRM_GraphicQVClasses.h"
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/ui/TWFRM_ObjectFrameLinkOptions.h"
#include "graphics/documents/ui/TWFRM_QVC_TextSelElement.h"
#include "graphics/documents/ui/TWFRM_PageParams.h"
#include "graphics/documents/ui/TWFRM_UserClassName.h"
#include "graphics/documents/ui/TWFRM_PaperSize.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/base/ui/TWFRM_GraphicElementAttributes.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupPos.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutCollection.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutGroup.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutListPicture.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutListPictures.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/lines/ui/TWFRM_NamedLine.h"
#include "graphics/elements/lines/ui/TWFRM_PolyPointAbs.h"
#include "graphics/elements/pictures/TW_PictureCreateFromURL.h"
#include "graphics/elements/pictures/TW_PictureEffectColoring.h"
#include "graphics/elements/pictures/TW_PictureEffectShadow.h"
#include "graphics/elements/pictures/TW_PictureEffectTransparency.h"
#include "graphics/elements/pictures/TW_PictureEffectVignette.h"
#include "graphics/elements/pictures/TW_PictureEffects.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureCreateFromURL.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectColoring.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectShadow.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectTransparency.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectVignette.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffects.h"
#include "graphics/elements/pictures/ui/TWFRM_WLPortalLink.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_GraphicLayoutOverviewConfig.h"
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebCacheConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"
#include "graphics/elements/portal/ui/TWFRM_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/ui/TWFRM_WLGraphicWebCacheConfig.h"
#include "graphics/elements/portal/ui/TWFRM_WLGraphicWebConfig.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/signs/ui/TWFRM_UserPalette.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TWFrame_SimpleVectorSign.h"
#include "graphics/elements/shapes/TWFrame_SymbolSignOutLine.h"
#include "graphics/elements/symbols/ui/TWFRM_GraphicSign.h"
#include "graphics/elements/symbols/ui/TWFRM_MergedSign.h"
#include "graphics/elements/symbols/ui/TWFRM_NamedColor.h"
#include "graphics/elements/symbols/ui/TWFRM_SignColors.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleVectorSign.h"
#include "graphics/elements/symbols/ui/TWFRM_SingleSymbol.h"
#include "graphics/elements/symbols/ui/TWFRM_SymbolSignOutLine.h"
#include "graphics/elements/text/TW_NamedFont.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/TW_UserText.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"
#include "graphics/elements/text/ui/TWFRM_Font.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicAngle.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicAngleHorAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicOpaque.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicSpecialAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontRTFOptions.h"
#include "graphics/elements/text/ui/TWFRM_NamedFont.h"
#include "graphics/elements/text/ui/TWFRM_RTFSimpleText.h"
#include "graphics/elements/text/ui/TWFRM_RTFVarTextMacro.h"
#include "graphics/elements/text/ui/TWFRM_SimpleText.h"
#include "graphics/elements/text/ui/TWFRM_RangeLegendItem.h"
#include "graphics/elements/text/ui/TWFRM_TextDrawOption.h"
#include "graphics/elements/text/ui/TWFRM_TextFrame.h"
#include "graphics/elements/text/ui/TWFRM_UserText.h"
#include "graphics/elements/text/ui/TWFRM_VarTextMacro.h"
#include "graphics/elements/text/ui/TWFRM_WLTextRenderOptions.h"
#include "graphics/elements/text/ui/TW_TextMacroEditorHook.h"
#include "graphics/elements/ui/TWFRM_QVC_PaperSizes.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/TWFRM_GraphicLayout.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameParams.h"
#include "graphics/documents/ui/TWFRM_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "gui/TWHint_Eigenschaften.h"
#include "gui/TWHint_ElementInfo.h"
#include "foundation/model/TWHint_Protokoll.h"
#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"
#include "graphics/elements/base/ui/TWFRM_HintProtokoll.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "querymodel/TW_Selector.h"
#include "queries/layerqueries/TW_RangeLegendItem.h"

namespace GraphicsFrameRegistrationDetail {

// The editors of the style objects (fonts, lines, points); owners choose some by frame key.
void RegisterElementStyleFrameClasses(TBorlexFrameClasses& registry)
{
    // The names cross over here: the model class TWClass_Font leads to the basic page
    // TWFRM_FontBasic, while TWFRM_Font belongs to the frame key TWFrame_Font on the next line.
    // Swapping the two would give every owner that relies on the model class a different page.
    registry.RegisterClass<TWClass_Font, TWFRM_FontBasic>();
    registry.RegisterClass<TWFrame_Font, TWFRM_Font>();
    // These frame keys let an owner ask for a particular variant of the font page. One that names
    // TWFrame_FontBasicAngle, for example, gets TWFRM_FontBasicAngle instead of the page tied to
    // TWClass_Font. A new variant needs its own key and its own line, because the model class
    // already has its page.
    registry.RegisterClass<TWFrame_FontBasicOpaque, TWFRM_FontBasicOpaque>();
    registry.RegisterClass<TWFrame_FontBasicAngle, TWFRM_FontBasicAngle>();
    registry.RegisterClass<TWFrame_FontBasicAngleHorAlign, TWFRM_FontBasicAngleHorAlign>();
    registry.RegisterClass<TWFrame_FontBasicSpecialAlign, TWFRM_FontBasicSpecialAlign>();
    registry.RegisterClass<TWFrame_FontRTFOptions, TWFRM_FontRTFOptions>();
    registry.RegisterClass<TWClass_NamedFont, TWFRM_NamedFont>();
    // A plain line gets the horizontal basic page, whereas a named line has a page of its own on
    // the next line.
    registry.RegisterClass<TWClass_Line, TWFRM_BasicLineHorz>();
    registry.RegisterClass<TWClass_NamedLine, TWFRM_NamedLine>();
    // Points are reached through a frame key only; no point model class is registered in this
    // list.
    registry.RegisterClass<TWFrame_PolyPointAbs, TWFRM_PolyPointAbs>();
    registry.RegisterClass<TWClass_TextDrawOption, TWFRM_TextDrawOption>();
    registry.RegisterClass<TWClass_RangeLegendItem, TWFRM_RangeLegendItem>();
    registry.RegisterClass<TWClass_UserText, TWFRM_UserText>();
    // Plain and rich text each have a separate key for the macro page, here and two lines below.
    // An owner therefore settles the kind of text by the key it names.
    registry.RegisterClass<TWFrame_VarTextMacro, TWFRM_VarTextMacro>();
    registry.RegisterClass<TWFrame_RTFSimpleText, TWFRM_RTFSimpleText>();
    registry.RegisterClass<TWFrame_RTFVarTextMacro, TWFRM_RTFVarTextMacro>();
}

// The layout's own pages: document, offered paper formats, drawing layers and legends.
void RegisterLayoutDocumentFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_Graphic, TWFRM_Graphic>();
    // The offered paper formats have two keys, one for the layout document and one for the quick
    // setting. They lead to different pages, so a change to one page does not reach the other.
    registry.RegisterClass<TWFrame_Graphic_PaperSizes, TWFRM_Graphic_PaperSizes>();
    registry.RegisterClass<TWFrame_QVC_PaperSizes, TWFRM_QVC_PaperSizes>();
    registry.RegisterClass<TWClass_GraphicExtConfig, TWFRM_GraphicExtConfig>();
    registry.RegisterClass<TWClass_GraphicLayers, TWFRM_Layers>();
    // The legend's options and the structure of its items are separate objects with separate
    // pages; the legend element itself is registered further down and gets only an information
    // page.
    registry.RegisterClass<TWClass_LegendOptions, TWFRM_LegendOptions>();
    registry.RegisterClass<TWClass_LegendItemStructure, TWFRM_LegendItemStructure>();
}

} // namespace GraphicsFrameRegistrationDetail

// Fills the registry that the caller passes in and also replaces the text macro editor, which is
// not part of that registry. Filling a second registry would therefore set the editor again, with
// the same function. A new settings page of the layout documents needs its pair here or in one of
// the two helpers, together with the headers that declare both of its types.
void RegisterGraphicsFrameClasses(TBorlexFrameClasses& registry)
{
    // Both helpers write to the same registry as the lines below and share no key with them, so a
    // pair can move between the three lists without colliding with another.
    GraphicsFrameRegistrationDetail::RegisterElementStyleFrameClasses(registry);
    GraphicsFrameRegistrationDetail::RegisterLayoutDocumentFrameClasses(registry);
    // The text pages open the macro editor of the layout documents.
    SetTextMacroEditor([](TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                          QString& macro, bool richText) {
        // Rich text goes to the variant that takes options, with the RTF option set, and plain
        // text to the simple one; the other arguments are the same in both cases. The macro is
        // passed on by reference, so the editor works on the caller's own string, and its answer
        // is returned unchanged. The function captures nothing, so it does not depend on the
        // registry or on anything else that ends with this call.
        return richText ? EditMacroTextOptions(object, propId, caption, screenPoint, macro,
                                               TEditMacroOption::tedmo_rtf, tedmt_makro)
                        : EditMacroText(object, propId, caption, screenPoint, macro, tedmt_makro);
    });
    // The list of paper sizes uses the general collection page, while a single size has its own
    // page on the next line. The same split returns below for the user texts, layout groups,
    // reports and references.
    registry.RegisterClass<TWClass_PaperSizes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_PaperSize, TWFRM_PaperSize>();
    // The key is the class of the text parameters, but the page carries the name of the simple
    // text. The output element TWClass_TextOut, three lines down, gets only a hint page.
    registry.RegisterClass<TWClass_TextParams, TWFRM_SimpleText>();
    registry.RegisterClass<TWClass_WLTextRenderOptions, TWFRM_WLTextRenderOptions>();
    registry.RegisterClass<TWClass_TextFrame, TWFRM_TextFrame>();
    // The text output element shares the hint page with TWHint_Eigenschaften below. A change to
    // that page shows up for both keys.
    registry.RegisterClass<TWClass_TextOut, TWFRM_HintEigenschaften>();
    // Nodes without settings of their own: the hint, the element's diagnosis or its protocol.
    registry.RegisterClass<TWHint_Eigenschaften, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWHint_ElementInfo, TWFRM_HintElementInfo>();
    registry.RegisterClass<TWHint_Protokoll, TWFRM_HintProtokoll>();
    // A picture element opens the same information page as TWHint_ElementInfo. Its editable
    // settings belong to separate objects, such as the data source and the draw options registered
    // next.
    registry.RegisterClass<TWClass_Picture, TWFRM_HintElementInfo>();
    // A fixed picture's source and how pictures are drawn.
    registry.RegisterClass<TWClass_PictureDataSource, TWFRM_PictureDataSource>();
    // A variable picture source is reached through a frame key and has its own page, so it does
    // not take the page of the fixed source above.
    registry.RegisterClass<TWFrame_VarPictureDataSource, TWFRM_VarPicture>();
    registry.RegisterClass<TWClass_PictureDrawOptions, TWFRM_PictureDrawOptions>();
    // The third key of the element information page, after TWHint_ElementInfo and TWClass_Picture.
    // Anything specific to one of them in that page has to allow for the other two.
    registry.RegisterClass<TWClass_GraphicLegend, TWFRM_HintElementInfo>();
    // Only the list is registered here; the page for one user text is registered with the style
    // objects.
    registry.RegisterClass<TWClass_UserTexts, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GraphicElementAttributes, TWFRM_GraphicElementAttributes>();
    // The collection of effects has a page of its own rather than the general collection page, and
    // each kind of effect has another. The shadow effect belongs to the same family although its
    // line stands further down, so a new kind of effect should be compared with all of these
    // lines.
    registry.RegisterClass<TWClass_PictureEffects, TWFRM_PictureEffects>();
    registry.RegisterClass<TWClass_PictureEffectVignette, TWFRM_PictureEffectVignette>();
    registry.RegisterClass<TWClass_PictureEffectTransparency, TWFRM_PictureEffectTransparency>();
    registry.RegisterClass<TWClass_PictureEffectColoring, TWFRM_PictureEffectColoring>();
    registry.RegisterClass<TWClass_PictureCreateFromURL, TWFRM_PictureCreateFromURL>();
    // Unlike the layout groups and reports below, this collection does not use the general
    // collection page.
    registry.RegisterClass<TWClass_LayoutCollection, TWFRM_LayoutCollection>();
    registry.RegisterClass<TWClass_LayoutListPicture, TWFRM_LayoutListPicture>();
    registry.RegisterClass<TWClass_WLPortalLink, TWFRM_WLPortalLink>();
    // The portal, web and web cache settings are three keys with three pages, so each can change
    // without affecting the other two.
    registry.RegisterClass<TWClass_WLGraphicPortalConfig, TWFRM_WLGraphicPortalConfig>();
    registry.RegisterClass<TWClass_WLGraphicWebConfig, TWFRM_WLGraphicWebConfig>();
    registry.RegisterClass<TWClass_WLGraphicWebCacheConfig, TWFRM_WLGraphicWebCacheConfig>();
    registry.RegisterClass<TWClass_LayoutGroup, TWFRM_LayoutGroup>();
    // A report is edited on the same page as a layout group. That page therefore has to work with
    // both classes, and a control meant for groups only would also appear for reports unless the
    // page tells them apart.
    registry.RegisterClass<TWClass_LayoutReport, TWFRM_LayoutGroup>();
    // Groups, reports and references share the general collection page, which TWClass_PaperSizes
    // and TWClass_UserTexts use as well. A change made there for one of these lists affects all
    // five.
    registry.RegisterClass<TWClass_LayoutGroups, TWFRM_Collection>();
    registry.RegisterClass<TWClass_LayoutReports, TWFRM_Collection>();
    registry.RegisterClass<TWClass_LayoutReferences, TWFRM_Collection>();
    // The list of pictures has a special page, as does the single picture registered above.
    registry.RegisterClass<TWClass_LayoutListPictures, TWFRM_LayoutListPictures>();
    registry.RegisterClass<TWClass_UserPalette, TWFRM_UserPalette>();
    // The position pages are reached by frame key, not by model class. The one for complex groups
    // follows further down, after the symbol pages, under TWFrame_ComplexGroupPos.
    registry.RegisterClass<TWFrame_BasicRectPos, TWFRM_BasicRectPos>();
    registry.RegisterClass<TWFrame_SimpeGroupPos, TWFRM_SimpleGroupPos>();
    registry.RegisterClass<TWClass_PictureEffectShadow, TWFRM_PictureEffectShadow>();
    registry.RegisterClass<TWClass_NamedColor, TWFRM_NamedColor>();
    registry.RegisterClass<TWClass_GraphicSign, TWFRM_GraphicSign>();
    // A merged sign has its own page beside the one for a graphic sign. The two keys after it are
    // frame keys, through which an owner asks for the vector sign or the outline explicitly.
    registry.RegisterClass<TWClass_MergedSign, TWFRM_MergedSign>();
    registry.RegisterClass<TWFrame_SimpleVectorSign, TWFRM_SimpleVectorSign>();
    registry.RegisterClass<TWFrame_SymbolSignOutLine, TWFRM_SymbolSignOutLine>();
    registry.RegisterClass<TWClass_SignColors, TWFRM_SignColors>();
    registry.RegisterClass<TWClass_SingleSymbol, TWFRM_SingleSymbol>();
    registry.RegisterClass<TWFrame_ComplexGroupPos, TWFRM_ComplexGroupPos>();
    // Single elements and groups open the same basic page. Pages for special kinds of element are
    // separate pairs in this list, such as the ones for pictures, legends and text output.
    registry.RegisterClass<TWClass_GraphicElementar, TWFRM_ElementarBasic>();
    registry.RegisterClass<TWClass_GraphicGroup, TWFRM_ElementarBasic>();
    // A favoured layout of a stored query.
    registry.RegisterClass<TWClass_FavouredLayout, TWFRM_FavouredLayout>();
    // Layout snippets and the output switches of their layers.
    registry.RegisterClass<TWClass_EmbeddedLayout, TWFRM_EmbeddedLayout>();
    registry.RegisterClass<TWClass_EmbeddedLayoutLayer, TWFRM_EmbeddedLayoutLayer>();
    // Several selected elements: layer and order, group commands, anchors.
    registry.RegisterClass<TWClass_MultiSelectedObjects, TWFRM_MultiSelection>();
    // TWFRM_MultiSelectionGroup and TWFRM_MultiAnchorsGroup have no include of their own name and
    // are declared by another header included above. An include here cannot be judged unneeded by
    // comparing its name with the registered types.
    registry.RegisterClass<TWClass_MultiObjectsGrp, TWFRM_MultiSelectionGroup>();
    registry.RegisterClass<TWClass_MultiAnchorsGrp, TWFRM_MultiAnchorsGroup>();
    // The key is the collection of graphic objects, and it leads to a page for the elements of a
    // group, not to the general collection page.
    registry.RegisterClass<TWClass_GraphicObjects, TWFRM_GroupElements>();
    registry.RegisterClass<TWClass_GraphicLayoutOverviewConfig, TWFRM_GraphicLayoutOverviewConfig>();
    // A frame key again: an owner must name TWFrame_GraphicSelector to get this page.
    registry.RegisterClass<TWFrame_GraphicSelector, TWFRM_GraphicSelector>();
    registry.RegisterClass<TWClass_PageParams, TWFRM_PageParams>();
    // The frame elevation and the quick setting for its start are different classes with different
    // pages, so a change to one page has to be checked against the other.
    registry.RegisterClass<TWClass_MObjectFrameElevation, TWFRM_MObjectFrameElevation>();
    registry.RegisterClass<TWClass_QVC_MFrameStartElevation, TWFRM_QVC_MFrameStartElevation>();
    registry.RegisterClass<TWClass_QVC_TextSelElement, TWFRM_QVC_TextSelElement>();
    // The set of quick-setting classes and the single configuration are registered separately,
    // each with its own page.
    registry.RegisterClass<TWClass_GraphicQVClasses, TWFRM_GraphicQVClasses>();
    registry.RegisterClass<TWClass_GraphicQVConfig, TWFRM_GraphicQVConfig>();
    registry.RegisterClass<TWClass_ObjectFrameLinkOptions, TWFRM_ObjectFrameLinkOptions>();
    // The two kinds of object frame have separate parameter classes and pages. The page for
    // TWClass_SObjectFrameParams is called TWFRM_SObjectFrame, without the ending that its key and
    // the other page carry.
    registry.RegisterClass<TWClass_MObjectFrameParams, TWFRM_MObjectFrameParams>();
    registry.RegisterClass<TWClass_SObjectFrameParams, TWFRM_SObjectFrame>();
    // A layout that may only be read has its own frame key with a hint page. TWClass_Graphic keeps
    // its normal page, so it is the owner's choice of key that decides between them.
    registry.RegisterClass<TWFrame_GraphicReadOnly, TWFRM_HintGraphicReadOnly>();
    registry.RegisterClass<TWFrame_GraphicLayout, TWFRM_GraphicLayout>();
    // Named signs and named symbols share one page for the user class name. The sign or symbol
    // inside has its own pages, registered above for TWClass_GraphicSign and TWClass_SingleSymbol.
    registry.RegisterClass<TWClass_NamedGraphicSign, TWFRM_UserClassName>();
    registry.RegisterClass<TWClass_NamedSymbol, TWFRM_UserClassName>();
    registry.RegisterClass<TWClass_GraphicUnitSystems, TWFRM_GraphicUnitSystems>();
    // The layout list has a page of its own, while the layout references above use the general
    // collection page.
    registry.RegisterClass<TWClass_LayoutList, TWFRM_LayoutList>();
}
