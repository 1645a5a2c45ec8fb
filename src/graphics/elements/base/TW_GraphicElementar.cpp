/*
 * Gives graphic elements their common behaviour: access to position and style, the way up to the
 * enclosing graphic and group, and the recalculation after a property change. Stored values live
 * in the Basic child, while ExtR and ScreenRefreshRectangle are derived from it by SetExtention
 * and must be renewed when it changes. Questions about layers, pages and update areas go up the
 * parent chain to the nearest graphic and get a neutral answer when there is none. The
 * PropertyChange methods report areas to redraw to that graphic and drop or rebuild cached
 * pictures around the calculation, so the order of their steps matters.
 */
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TWHint_DblClickSelect.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/IBorlexUserPaletteSelection.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"

#include <QFileInfo>
#include <QPicture>

BORLEX_CLASS_IMPL(TWClass_GraphicElementar, TW_Borlex)

namespace TWGraphicElementarDetail {

// Class numbers of the graphic document and the layout list, whose files the element names.
constexpr uint16_t GraphicClassNumber = 135;
constexpr uint16_t LayoutListClassNumber = 202;
// In page units of a tenth of a millimetre: 210 by 297 mm, A4 upright. Used while no page
// parameters can be reached.
constexpr int32_t DefaultPageFX = 2100;
constexpr int32_t DefaultPageFY = 2970;

// The palette modes an element knows a target for: sign, line, font, symbol, colour.
bool IsElementPaletteMode(int32_t mode)
{
    // Mode 11 lies inside the range but is not one of these, so the test cannot be shortened to a
    // range check.
    return mode == 7 || mode == 8 || mode == 9 || mode == 10 || mode == 12;
}

} // namespace TWGraphicElementarDetail

// Constructor and destructor are defined here, where QPicture is a complete type, as the
// unique_ptr that owns the screen buffer needs that to delete it.
TWClass_GraphicElementar::TWClass_GraphicElementar() = default;

TWClass_GraphicElementar::~TWClass_GraphicElementar() = default;

// --- Object model ------------------------------------------------------------------------------------

void TWClass_GraphicElementar::InitProperties()
{
    TW_Borlex::InitProperties();
    // Sort id 1: the position shows as the element's first page in the property tree.
    InitBorlexClass<TWClass_GraphicBasic>(PropBasic, 1);
}

// Resets what is not stored as a property. The selection colour is copied from the editor options
// at this moment; GetSelectionColor later compares that copy with the options.
void TWClass_GraphicElementar::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    WasVertMoved = false;
    IsMaster = false;
    CalcOK = false;
    CalcError = CalcErrorNone;
    FScreenBuffer.reset();
    HasSelectorContent = false;
    FSelectionColor = GraphicEditorOptions().DefaultSelectionColor;
}

// The picture is released before the base class ends its own run-time state, the reverse of the
// order in InitRuntimeFields.
void TWClass_GraphicElementar::DoneRuntimeFields()
{
    ClearScreenBuffer();
    TW_Borlex::DoneRuntimeFields();
}

// ExtR is derived, so it is worked out again once the base class has checked the stored values.
void TWClass_GraphicElementar::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    SetExtention();
}

// Asked about itself, the element names its own class; for any other reference, null included, it
// gives the double-click hint class.
const TW_MetaClass& TWClass_GraphicElementar::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (referenceType == this)
        return TWClass_GraphicElementar::StaticClass();
    return TWHint_DblClickSelect::StaticClass();
}

// The id is the class's display name, so two elements with the same display name have equal ids.
bool TWClass_GraphicElementar::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(GetUserClassName());
    return true;
}

TWClass_GraphicBasic* TWClass_GraphicElementar::GetBasic() const
{
    return ChildAs<TWClass_GraphicBasic>(PropBasic);
}

TW_Borlex* TWClass_GraphicElementar::GraphicProperties() const
{
    return GetChildObject(PropGraphicProperties);
}

TWRect TWClass_GraphicElementar::ElementRectangle() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic ? basic->ElementRectangle() : TWRect();
}

// The values must be in Basic before SetExtention reads them, and the world coordinates are
// renewed last. Writing to Basic directly skips both steps and leaves ExtR at the old place.
// Without a Basic child the extent becomes an empty rectangle.
void TWClass_GraphicElementar::SetElementRectangle(const TWRect& packed)
{
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetElementRectangle(packed);
    SetExtention();
    CalcWorldCoord();
}

// --- Style flags ---------------------------------------------------------------------------------------

void TWClass_GraphicElementar::AddStyle(uint16_t style)
{
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetStyle(basic->Style() | style);
}

void TWClass_GraphicElementar::RemoveStyle(uint16_t style)
{
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetStyle(basic->Style() & ~style);
}

namespace TWGraphicElementarDetail {

// One matching bit is enough: a mask of two flags is true when either is set. No Basic child means
// no flag, so the Can tests built on this answer false.
bool HasStyle(const TWClass_GraphicBasic* basic, uint16_t flag)
{
    return basic && (basic->Style() & flag);
}

} // namespace TWGraphicElementarDetail

bool TWClass_GraphicElementar::CanDeleteInGroup() const
{
    return TWGraphicElementarDetail::HasStyle(Basic(), StyleDeleteInGroup);
}

bool TWClass_GraphicElementar::CanMoveH() const
{
    return TWGraphicElementarDetail::HasStyle(Basic(), StyleMoveH);
}

bool TWClass_GraphicElementar::CanMoveV() const
{
    return TWGraphicElementarDetail::HasStyle(Basic(), StyleMoveV);
}

bool TWClass_GraphicElementar::CanScaleH() const
{
    return TWGraphicElementarDetail::HasStyle(Basic(), StyleScaleH);
}

bool TWClass_GraphicElementar::CanScaleV() const
{
    return TWGraphicElementarDetail::HasStyle(Basic(), StyleScaleV);
}

bool TWClass_GraphicElementar::IsFixed() const
{
    return TWGraphicElementarDetail::HasStyle(Basic(), StyleFixed);
}

// This flag forbids instead of allowing, so the missing Basic child has to be tested separately;
// the negation alone would make such an element selectable.
bool TWClass_GraphicElementar::CanSelect() const
{
    return Basic() && !TWGraphicElementarDetail::HasStyle(Basic(), StyleNotSelectable);
}

// Looks at the move flag alone, though the setter changes moving and scaling together. An element
// that may scale but not move vertically therefore counts as fixed. This is separate from IsFixed,
// which reads a flag of its own.
bool TWClass_GraphicElementar::FixedVertical() const
{
    return !CanMoveV();
}

void TWClass_GraphicElementar::SetFixedVertical(bool value)
{
    if (value)
        RemoveStyle(StyleMoveV | StyleScaleV);
    else
        AddStyle(StyleMoveV | StyleScaleV);
    CheckStyle();
}

bool TWClass_GraphicElementar::FixedHorizontal() const
{
    return !CanMoveH();
}

void TWClass_GraphicElementar::SetFixedHorizontal(bool value)
{
    if (value)
        RemoveStyle(StyleMoveH | StyleScaleH);
    else
        AddStyle(StyleMoveH | StyleScaleH);
    CheckStyle();
}

// --- Run-time state ----------------------------------------------------------------------------------

void TWClass_GraphicElementar::SetScreenBuffer(std::unique_ptr<QPicture> picture)
{
    FScreenBuffer = std::move(picture);
}

void TWClass_GraphicElementar::ClearScreenBuffer()
{
    FScreenBuffer.reset();
}

// Maps the normal colours to their variants for fixed elements by comparing values. A colour that
// equals neither the default selection nor the highlight colour is returned as it is, fixed or
// not.
uint32_t TWClass_GraphicElementar::GetSelectionColor() const
{
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    uint32_t color = FSelectionColor;
    if (color == options.DefaultSelectionColor && IsFixed())
        color = options.FixedSelectionColor;
    if (color == options.HighlightColor && IsFixed())
        color = options.FixedHighlightColor;
    return color;
}

// --- Position shortcuts ------------------------------------------------------------------------------

void TWClass_GraphicElementar::SetElementPosition(int32_t xPos, int32_t yPos, int32_t xWide, int32_t yWide)
{
    SetElementRectangle(TWRect{xPos, yPos, xWide, yWide});
}

// Takes real edges, unlike the packed rectangle of SetElementRectangle, and turns them into
// position and size: left 100 and right 400 give XPos 100 and XWide 300. Mixing up the two forms
// would use an edge as a width. The differences saturate at the 32-bit limits.
void TWClass_GraphicElementar::SetElementPosition(const TWRect& bounds)
{
    SetElementPosition(bounds.Left, bounds.Top, Ext_SubSaturated32(bounds.Right, bounds.Left),
                       Ext_SubSaturated32(bounds.Bottom, bounds.Top));
}

// The extent is already renewed when the layer is set, which is fine for ExtR as it does not
// depend on the layer. StyleFixed is added to the flags present and replaces none.
void TWClass_GraphicElementar::SetBasicProperties(int32_t xPos, int32_t yPos, int32_t xWide, int32_t yWide,
                                                  uint8_t layer)
{
    SetElementPosition(xPos, yPos, xWide, yWide);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetLayer(layer);
    AddStyle(StyleFixed);
}

// Both world sizes get the same value. The position is not touched, and ExtR is not renewed here,
// so it follows at the next SetExtention.
void TWClass_GraphicElementar::AfterInsert(int32_t xWide, int32_t yWide, double world2, uint8_t layer)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    basic->SetXWide(xWide);
    basic->SetYWide(yWide);
    basic->SetRXWide(world2);
    basic->SetRYWide(world2);
    basic->SetLayer(layer);
}

// Converts edges, not sizes, so the result holds real screen edges, unlike the packed
// ElementRectangle. Without a Basic child it is an empty rectangle.
TWRect TWClass_GraphicElementar::GetScreenRect(const TWO_System& world) const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return TWRect();
    return TWRect{world.ConWX(basic->XPos()), world.ConWY(basic->YPos()), world.ConWX(basic->XRight()),
                  world.ConWY(basic->YBottom())};
}

// --- The graphic document ----------------------------------------------------------------------------

IBorlexGraphic* TWClass_GraphicElementar::GetGraphicInterface() const
{
    // Groups and frames up the chain and their element lists are never the graphic: they are
    // passed over by their class, without the cast, which costs far more when it fails (every element
    // asks for its graphic several times per picture it calculates).
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        // Because of this test, a class derived from the element or the element list could not act
        // as the graphic, even if it had the interface. The continue still steps on to the next
        // parent.
        if (parent->InheritsFrom(TWClass_GraphicElementar::StaticClass()) ||
            parent->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
            continue;
        if (auto* graphic = dynamic_cast<IBorlexGraphic*>(parent))
            return graphic;
    }
    return nullptr;
}

TWClass_GraphicPage* TWClass_GraphicElementar::GetGraphicPage() const
{
    IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->GraphicPage() : nullptr;
}

// This and the following yes-or-no questions answer false for an element that is not inside a
// graphic, for example one not yet inserted.
bool TWClass_GraphicElementar::InPrimaryCalc() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->InPrimaryCalc();
}

bool TWClass_GraphicElementar::IsInLayout() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->IsLayout();
}

bool TWClass_GraphicElementar::PortalEnabled() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->PortalEnabled();
}

// The layer number is filled in even when no graphic can supply a name; it is 0 without a Basic
// child.
QString TWClass_GraphicElementar::GetLayerName(uint8_t& layerNumber) const
{
    layerNumber = Basic() ? Basic()->Layer() : 0;
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->LAYER_GetName(layerNumber) : QString();
}

// Returns -1 when there is no graphic, which cannot be mistaken for a layer since layers are
// stored as unsigned bytes.
int32_t TWClass_GraphicElementar::GetGraphLayerNumber(const QString& name) const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->LAYER_NumberByName(name) : -1;
}

// Const for the element: the mark is set on the graphic, as with the update rectangles below.
void TWClass_GraphicElementar::SetGraphBad() const
{
    if (IBorlexGraphic* graphic = GetGraphicInterface())
        graphic->SetBad();
}

bool TWClass_GraphicElementar::AllLayerEnabled() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_AllEnabled();
}

namespace TWGraphicElementarDetail {

// An element without a Basic child is treated as lying on layer 0.
uint8_t LayerOf(const TWClass_GraphicElementar& element)
{
    return element.Basic() ? element.Basic()->Layer() : 0;
}

} // namespace TWGraphicElementarDetail

// Outside a graphic no layer counts as visible. DoCopyToClipBoard and ElementHasVisibleChilds rely
// on this answer.
bool TWClass_GraphicElementar::ElementInVisibleLayer() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_Visible(TWGraphicElementarDetail::LayerOf(*this));
}

bool TWClass_GraphicElementar::ElementInSectionObjectLayer() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_IsSectionObjectLayer(TWGraphicElementarDetail::LayerOf(*this));
}

bool TWClass_GraphicElementar::ElementInSitePlanLayer() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_IsSitePlanLayer(TWGraphicElementarDetail::LayerOf(*this));
}

bool TWClass_GraphicElementar::ElementInEmbeddedLayoutLayer() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_IsEmbeddedLayoutLayer(TWGraphicElementarDetail::LayerOf(*this));
}

bool TWClass_GraphicElementar::ElementInNormalLayer() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_IsNormal(TWGraphicElementarDetail::LayerOf(*this));
}

bool TWClass_GraphicElementar::ElementInWorkLayer() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_IsWork(TWGraphicElementarDetail::LayerOf(*this));
}

bool TWClass_GraphicElementar::ElementOutputEnabled(TWL_DestType outDest) const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->LAYER_OutputEnabled(TWGraphicElementarDetail::LayerOf(*this), outDest);
}

void TWClass_GraphicElementar::AddRectToUpdOld(const TWRect& rect) const
{
    if (IBorlexGraphic* graphic = GetGraphicInterface())
        graphic->AddUpdRectOld(rect);
}

void TWClass_GraphicElementar::AddRectToUpdNew(const TWRect& rect) const
{
    if (IBorlexGraphic* graphic = GetGraphicInterface())
        graphic->AddUpdRectNew(rect);
}

void TWClass_GraphicElementar::ClearRectUpdNew() const
{
    if (IBorlexGraphic* graphic = GetGraphicInterface())
        graphic->ClearUpdRectNew();
}

QString TWClass_GraphicElementar::GetGraphCOMSVVersionName() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->COMSVVersionName() : QString();
}

QString TWClass_GraphicElementar::GetGraphCOMASBVersionName() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->COMASBVersionName() : QString();
}

// Without a page the element counts as being on page 1 of 1, so page texts can be worked out
// before it is part of a graphic.
int32_t TWClass_GraphicElementar::GetGraphActPage() const
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    return page ? page->PageInformation.CurrentPage : 1;
}

int32_t TWClass_GraphicElementar::GetGraphMaxPage() const
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    return page ? page->PageInformation.PageCount : 1;
}

int32_t TWClass_GraphicElementar::GetGraphPageFX() const
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    return params ? params->PageSizeX() : TWGraphicElementarDetail::DefaultPageFX;
}

int32_t TWClass_GraphicElementar::GetGraphPageFY() const
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    return params ? params->PageSizeY() : TWGraphicElementarDetail::DefaultPageFY;
}

QString TWClass_GraphicElementar::GetGraphFullFileName() const
{
    const TW_Borlex* graphic = GetParentClass(TWGraphicElementarDetail::GraphicClassNumber);
    return graphic ? graphic->ClassFileName() : QString();
}

// A graphic inside a layout list is named by the list's file, so the list is looked for first and
// the graphic's own file is the fallback.
QString TWClass_GraphicElementar::GetGraphSourceFileName() const
{
    if (const TW_Borlex* list = GetParentClass(TWGraphicElementarDetail::LayoutListClassNumber))
        return list->ClassFileName();
    return GetGraphFullFileName();
}

// The result ends in a slash, ready for a file name: "/data/plan.x" gives "/data/". An empty name
// is returned early, since adding the slash would otherwise turn it into a path.
QString TWClass_GraphicElementar::GetGraphSourceFolder() const
{
    const QString fileName = GetGraphSourceFileName();
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).path() + u'/';
}

// --- The enclosing group and object frame ---------------------------------------------------------

IBorlexGraphicGroup* TWClass_GraphicElementar::GetGraphicGroupInterface() const
{
    // The group is found by its class and the element list between is passed over, without the
    // casts (asked several times per calculation of every element); any other parent is asked.
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        // The nearest group wins, so in nested groups this is the innermost one, not the
        // outermost. The static_cast is valid because the class was just tested.
        if (parent->InheritsFrom(TWClass_GraphicGroup::StaticClass()))
            return static_cast<TWClass_GraphicGroup*>(parent);
        if (parent->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
            continue;
        if (auto* group = dynamic_cast<IBorlexGraphicGroup*>(parent))
            return group;
    }
    return nullptr;
}

// Hands the change to the innermost group together with this element; an element on no group drops
// it silently.
void TWClass_GraphicElementar::FrameCALC_ChildUpdated(TWL_PUType updateType)
{
    if (IBorlexGraphicGroup* group = GetGraphicGroupInterface())
        group->ChildChanged(this, updateType);
}

// On false the caller's rectangle is left untouched, so the return value must be checked before
// using it.
bool TWClass_GraphicElementar::GroupINFO_ExtRectangle(TWRect& rectangle) const
{
    const IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    if (!group)
        return false;
    rectangle = group->GetGroupExtR();
    return true;
}

TWClass_GraphicElementar* TWClass_GraphicElementar::GroupFIND_ElementByIdent(uint16_t ident,
                                                                             const QString& layerName) const
{
    IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    return group ? group->FIND_ElementByIdent(ident, layerName) : nullptr;
}

// Looks at direct children only: a child group counts by its own layer, and its contents are not
// searched. An element that is not a group, or has no child list, answers false.
bool TWClass_GraphicElementar::ElementHasVisibleChilds() const
{
    const auto* group = dynamic_cast<const IBorlexGraphicGroup*>(this);
    const TW_Borlex* children = group ? group->GroupObjects() : nullptr;
    if (!children)
        return false;
    for (const auto& item : *children) {
        const TW_Borlex* child = item->AsBorlex();
        if (child && child->InheritsFrom(StaticClass()) &&
            static_cast<const TWClass_GraphicElementar*>(child)->ElementInVisibleLayer())
            return true;
    }
    return false;
}

// --- Collectors -------------------------------------------------------------------------------------

void TWClass_GraphicElementar::DoCopyToClipBoard(bool copyAll, TW_Borlex* gObjects)
{
    if (!gObjects)
        return;
    // Selection outweighs visibility: a selected element is copied even from a hidden layer, while
    // copyAll takes an unselected one only from a visible layer. The collection receives a copy,
    // and this element stays where it is.
    const bool selected = Basic() && Basic()->Selected();
    if ((copyAll && ElementInVisibleLayer()) || selected)
        gObjects->AddClassCopyToCollection(this);
}

// Appends to the collection without emptying it, so one list can gather matches from many
// elements. Case is ignored, and an empty name matches elements whose name is empty.
void TWClass_GraphicElementar::FindElementsByName(const QString& aName,
                                                  std::vector<TWClass_GraphicElementar*>& collection)
{
    if (Basic() && Basic()->ElementName().compare(aName, Qt::CaseInsensitive) == 0)
        collection.push_back(this);
}

// --- Property-change notifications ----------------------------------------------------------------

void TWClass_GraphicElementar::PropertyChangeRedraw(TW_Borlex* /*sender*/)
{
    // The refresh rectangle is reported before and after the work, as the steps between may change
    // it; both the old and the new area then get redrawn. The same pattern frames the two methods
    // below.
    AddRectToUpdNew(ScreenRefreshRectangle);
    ClearScreenBuffer();
    LEGEND_FinalCalculation();
    Link_RefreshDependingElements();
    AddRectToUpdNew(ScreenRefreshRectangle);
}

// Unlike PropertyChangeRedraw this recalculates the element itself. The screen buffer needs no
// separate clearing here, as the base CalcDraw does that.
void TWClass_GraphicElementar::PropertyChangeCalcDraw(TWO_DeviceContext& calcDC, TW_Borlex* /*sender*/)
{
    AddRectToUpdNew(ScreenRefreshRectangle);
    LEGEND_FinalCalculation();
    Link_RefreshDependingElements();
    CalcDraw(calcDC);
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TWClass_GraphicElementar::PropertyChangeCalcDrawPict(TWO_DeviceContext& calcDC)
{
    AddRectToUpdNew(ScreenRefreshRectangle);
    // The old pictures are dropped before new ones are made, and both steps come before the
    // calculation, so that it can work with the new pictures.
    ClearElementPictures();
    CreateElementPictures();
    // Logs, wells, samples and data sequences can be the calculation master of a frame, so they
    // take the master's route; other kinds, and an element without Basic, are calculated alone.
    if (Basic() && IsMasterElementType(Basic()->Ident()))
        CalcDrawByMaster(calcDC);
    else
        CalcDraw(calcDC);
    // Dependent elements follow after the calculation, so they see its results.
    Link_RefreshDependingElements();
    AddRectToUpdNew(ScreenRefreshRectangle);
}

// For callers without a device context. The one made here has no device behind it and ends with
// this call, so nothing may keep a reference to it.
void TWClass_GraphicElementar::PropertyChangeCalcDrawPictDC()
{
    TWO_DeviceContext information(nullptr);
    PropertyChangeCalcDrawPict(information);
}

// The scale is checked first, as the pictures and the calculation build on it. Clearing empties
// the new update areas of the whole graphic, not just this element's, so it has to come before the
// calculation adds its own.
void TWClass_GraphicElementar::PropertyChangeRange(TWO_DeviceContext& calcDC)
{
    CALC_CheckScaleField();
    ClearRectUpdNew();
    CALC_CreateAllPictures();
    CalcDrawByMaster(calcDC);
}

// The same order as PropertyChangeRange, but the existing pictures are kept: use that method when
// their contents change too.
void TWClass_GraphicElementar::PropertyChangeScale(TWO_DeviceContext& calcDC)
{
    CALC_CheckScaleField();
    ClearRectUpdNew();
    CalcDrawByMaster(calcDC);
}

void TWClass_GraphicElementar::CreateElementPicturesCalcDrawDC()
{
    CreateElementPictures();
    CalcDrawDC();
    Link_RefreshDependingElements();
}

void TWClass_GraphicElementar::LoadSgnSymTabs(const QString& changeBRLXDEF)
{
    // Only fills of the default library move to the replacement: a fill the user took from
    // another library keeps it.
    TWClass_SignOutLine* fill = GetSignOutLine();
    TWClass_GraphicSign* sign = fill ? fill->Sign() : nullptr;
    // Any link of the chain from fill to sign to definitions may be missing; the fill part is then
    // skipped and the symbol part below still runs.
    if (TWClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr) {
        if (!changeBRLXDEF.isEmpty() &&
            defs->SignTab().compare(QStringLiteral("BRLXDEF"), Qt::CaseInsensitive) == 0)
            defs->SetSignTab(changeBRLXDEF);
        // Runs after the renaming, so the replacement library is the one loaded. An empty library
        // name loads nothing.
        if (TSGN_SgnReg* signs = SignRegistry(); signs && !defs->SignTab().isEmpty())
            signs->LoadSignLib(defs->SignTab(), true);
    }
    // The replacement name does not apply to symbols: they load the library they already name. The
    // cast gives null for a missing symbol or one of another class, and the step is then skipped.
    const auto* symbol = dynamic_cast<const TWClass_GraphicSymbol*>(Symbol());
    const TWClass_SingleSymbol* symbolDefs = symbol ? symbol->SymbolDefs() : nullptr;
    if (TSGN_SymReg* symbols = SymbolRegistry(); symbols && symbolDefs && !symbolDefs->SymbTab().isEmpty())
        symbols->LoadSymbolLib(symbolDefs->SymbTab(), true);
}

// The mode is tested first, so the palette is not asked about modes without a target in an
// element. The area is reported for redrawing just when the palette has applied something; false
// means nothing was reported.
bool TWClass_GraphicElementar::AssignPropsFromPalette()
{
    const int32_t mode = GraphicEditorOptions().PaletteApplyMode;
    if (!TWGraphicElementarDetail::IsElementPaletteMode(mode))
        return false;
    if (!IBorlexUserPaletteSelection::Current().ApplyToElement(*this, mode))
        return false;
    AddRectToUpdNew(ScreenRefreshRectangle);
    return true;
}

// --- Extent ------------------------------------------------------------------------------------------

void TWClass_GraphicElementar::SetExtention()
{
    // ExtR holds real edges, not the packed form: XPos 100 with XWide 50 gives left 100 and right
    // 150. The refresh rectangle is derived from ExtR and so is renewed straight after it.
    const TWClass_GraphicBasic* basic = Basic();
    ExtR = basic ? TWRect{basic->XPos(), basic->YPos(), basic->XRight(), basic->YBottom()} : TWRect();
    CalculateScreenRefreshRectangle();
}

// Here the area to redraw equals the extent. ExtR must be up to date before the call.
TWRect TWClass_GraphicElementar::CalculateScreenRefreshRectangle()
{
    ScreenRefreshRectangle = ExtR;
    return ScreenRefreshRectangle;
}

// The recorded picture shows the state before the calculation, so it is dropped first. The device
// context is not used at this level.
void TWClass_GraphicElementar::CalcDraw(TWO_DeviceContext& /*calcDC*/)
{
    ClearScreenBuffer();
    ElementarCalcDraw();
}

// The extent is renewed first, so the area reported is the new one. The old area is not reported
// here; callers that move an element add it beforehand, as PropertyChangeCalcDraw does.
void TWClass_GraphicElementar::ElementarCalcDraw()
{
    SetExtention();
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TWClass_GraphicElementar::CalcDrawDC()
{
    TWO_DeviceContext information(nullptr);
    CalcDraw(information);
}
