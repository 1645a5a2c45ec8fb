/*
 * Keeps the paper size of a graphic, with the child paper object in centimetres as the value in
 * force and page units of a hundredth of a centimetre at the interface. The legacy fields seed the
 * paper when that child is first created, and are written back from it before a store. Changing a
 * legacy field at any other time therefore does not alter the page. The old sizes and the old
 * paper copy are plain members, not properties.
 */
#include "graphics/elements/groups/TW_PageParams.h"

#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"

BORLEX_CLASS_IMPL(TWClass_PageParams, TW_Borlex)

namespace TWPageParamsDetail {

constexpr uint16_t TextPageLayout = 1045;
constexpr int32_t HelpPageParams = 1895;
// The built-in formats are the first rows of the paper-format table.
constexpr int32_t BuiltInFormats = 6;

} // namespace TWPageParamsDetail

// Constructor and destructor are defined here, where TWClass_PaperSize is a complete type; the
// unique_ptr member could not delete it with only the header's forward declaration.
TWClass_PageParams::TWClass_PageParams() = default;

TWClass_PageParams::~TWClass_PageParams() = default;

void TWClass_PageParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropOldPageFormat))
        SetPVByte(PropOldPageFormat, 1);
    InitProperty<TW_PropertyByte>(PropOldPageLandscape);
    // The default of 2100 by 2970 is A4, 21.0 by 29.7 cm. Both sizes have to be set up before the
    // paper child below, which reads them.
    if (InitProperty<TW_PropertyInt32>(PropPrevPageSizeX))
        SetPVInt32(PropPrevPageSizeX, 2100);
    if (InitProperty<TW_PropertyInt32>(PropPrevPageSizeY))
        SetPVInt32(PropPrevPageSizeY, 2970);
    // A graphic stored with the legacy fields only gets its paper from them.
    if (InitBorlexClass<TWClass_PaperSize>(PropPaperSize)) {
        PaperSize()->SetWidth(PrevPageSizeX() / 100.0);
        PaperSize()->SetHeight(PrevPageSizeY() / 100.0);
    }
    InitProperty<TW_PropertyByte>(PropAllowQuickConfig);
    InitBorlexClass<TWClass_PaperSizes>(PropPaperSizes);
    if (InitProperty<TW_PropertyByte>(PropQVC_AllowOrientationChange))
        SetQVC_AllowOrientationChange(true);
}

void TWClass_PageParams::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWPageParamsDetail::HelpPageParams;
}

void TWClass_PageParams::AssignRuntime(const TW_Borlex* source)
{
    // Copies the members that are not properties. With a null source or one of another class the
    // old sizes stay as they are.
    TW_Borlex::AssignRuntime(source);
    if (!source || !source->InheritsFrom(StaticClass()))
        return;
    const auto* params = static_cast<const TWClass_PageParams*>(source);
    OldPageSizeX = params->OldPageSizeX;
    OldPageSizeY = params->OldPageSizeY;
}

void TWClass_PageParams::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    // Without a paper there is nothing to derive from, and the legacy fields keep their values.
    if (!PaperSize())
        return;
    int32_t code = -1;
    bool landscape = false;
    Ext_PaperSizeOf(PageSizeX(), PageSizeY(), code, landscape);
    // The low byte: -1 is stored as 255.
    SetPVByte(PropOldPageFormat, static_cast<uint8_t>(code & 0xFF));
    SetPVBoolean(PropOldPageLandscape, landscape);
    SetPVInt32(PropPrevPageSizeX, PageSizeX());
    SetPVInt32(PropPrevPageSizeY, PageSizeY());
}

QString TWClass_PageParams::GetUserClassName() const
{
    return LocalizedString(TWPageParamsDetail::TextPageLayout);
}

TWClass_PaperSize* TWClass_PageParams::PaperSize() const
{
    return ChildAs<TWClass_PaperSize>(PropPaperSize);
}

TWClass_PaperSizes* TWClass_PageParams::PaperSizes() const
{
    return ChildAs<TWClass_PaperSizes>(PropPaperSizes);
}

int32_t TWClass_PageParams::PageSizeX() const
{
    const TWClass_PaperSize* paper = PaperSize();
    // Rounding is needed because the product can fall just short of a whole number: 0.29 * 100.0
    // is 28.999999999999996, which truncation would turn into 28.
    return paper ? Ext_RoundEven32(paper->Width() * 100.0) : 0;
}

void TWClass_PageParams::SetPageSizeX(int32_t value)
{
    // Without a paper child the call has no effect, and PageSizeX keeps returning 0.
    if (TWClass_PaperSize* paper = PaperSize())
        paper->SetWidth(value / 100.0);
}

int32_t TWClass_PageParams::PageSizeY() const
{
    const TWClass_PaperSize* paper = PaperSize();
    return paper ? Ext_RoundEven32(paper->Height() * 100.0) : 0;
}

void TWClass_PageParams::SetPageSizeY(int32_t value)
{
    if (TWClass_PaperSize* paper = PaperSize())
        paper->SetHeight(value / 100.0);
}

int32_t TWClass_PageParams::DefaultPageFormat() const
{
    int32_t code = -1;
    bool landscape = false;
    // The orientation is a required output of the lookup and is dropped here.
    Ext_PaperSizeOf(PageSizeX(), PageSizeY(), code, landscape);
    return code;
}

void TWClass_PageParams::SetDefaultPageSizes(int32_t formatIndex, bool landscape)
{
    if (formatIndex < 0 || formatIndex >= TWPageParamsDetail::BuiltInFormats)
        return;
    const TBorlexPaperSize& format = PaperSizeRow(formatIndex);
    // Rows are in page units like the setters. Landscape swaps the sides, so a row of 2100 by 2970
    // gives X 2970 and Y 2100.
    SetPageSizeX(landscape ? format.Height : format.Width);
    SetPageSizeY(landscape ? format.Width : format.Height);
}

void TWClass_PageParams::SetOldPaperSize()
{
    // Cleared first, so without a paper OldPaperSize returns null and not the copy of an earlier
    // change.
    FOldPaperSize.reset();
    if (const TWClass_PaperSize* paper = PaperSize()) {
        std::unique_ptr<TW_Borlex> copy = paper->CreateCopy();
        // Ownership moves from the base-class pointer to the member. The cast relies on the copy
        // having the class of its source.
        FOldPaperSize.reset(static_cast<TWClass_PaperSize*>(copy.release()));
    }
}
