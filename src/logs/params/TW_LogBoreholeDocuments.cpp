/*
 * Holds the settings for placing archive log pictures and gathers those needed for page
 * composition into one TLogImagePageSettings value. Margins, cut and placement are properties of
 * this object, while the top and bottom rows come from the header child. MaxCutLeft stands apart
 * from the properties: it is a runtime value that is reset on initialisation and carried over by
 * AssignRuntime.
 */
#include "logs/params/TW_LogBoreholeDocuments.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logs/elements/TLogImagePage.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"

BORLEX_CLASS_IMPL(TWClass_LogBoreholeDocuments, TW_Borlex)

namespace TWLogBoreholeDocumentsDetail {

// "Document settings".
constexpr uint16_t TextClassName = 5309;

} // namespace TWLogBoreholeDocumentsDetail

void TWClass_LogBoreholeDocuments::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropMaxWidthScale);
    InitProperty<TW_PropertyByte>(PropDisplayStatic);
    InitProperty<TW_PropertyInt32>(PropPosLeft);
    InitProperty<TW_PropertyInt32>(PropPosRight);
    InitBorlexClass<TWClass_LogBoreholeDocumentsHeader>(PropLogBoreholeDocumentsHeader, 1);
    InitProperty<TW_PropertyInt32>(PropCutLeft);
    InitProperty<TW_PropertyByte>(PropAlign);
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 2);
    InitProperty<TW_PropertyByte>(PropAlignFull);
}

void TWClass_LogBoreholeDocuments::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Zero means that no page has yet supplied a limit for CutLeft.
    MaxCutLeft = 0;
}

void TWClass_LogBoreholeDocuments::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class, or null, leaves the present limit untouched.
    if (const auto* documents = dynamic_cast<const TWClass_LogBoreholeDocuments*>(source))
        MaxCutLeft = documents->MaxCutLeft;
}

void TWClass_LogBoreholeDocuments::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // UnFit (3) is the highest placement accepted; a stored 4 becomes LeftLower, the left
    // placement.
    if (GetPVByte(PropAlign) > TLogImagePageSettings::UnFit)
        SetAlign(TLogImagePageSettings::LeftLower);
}

void TWClass_LogBoreholeDocuments::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6816;
    // The help id goes to the pen inside the frame, since the pen is what the tree shows; both the
    // frame and its pen may be absent.
    if (TWClass_SignOutLine* frame = SignOutLine()) {
        if (TWClass_Line* pen = frame->OutLine())
            pen->SetHelpClassID(7078);
    }
}

QString TWClass_LogBoreholeDocuments::GetUserClassName() const
{
    return LocalizedString(TWLogBoreholeDocumentsDetail::TextClassName);
}

void TWClass_LogBoreholeDocuments::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    TreeViewUI_AddChildClass(LogBoreholeDocumentsHeader());
    // The pen is hung directly under this node, so the frame itself gets no node of its own.
    if (TWClass_SignOutLine* frame = SignOutLine())
        TreeViewUI_AddChildClass(frame->OutLine());
}

uint8_t TWClass_LogBoreholeDocuments::Align() const
{
    // Repeats the range test of CheckPropertyValues without changing the stored byte, so a value
    // set later through SetAlign, which does not test it, is also covered.
    const uint8_t value = GetPVByte(PropAlign);
    return value <= TLogImagePageSettings::UnFit ? value : TLogImagePageSettings::LeftLower;
}

TWClass_LogBoreholeDocumentsHeader* TWClass_LogBoreholeDocuments::LogBoreholeDocumentsHeader() const
{
    return ChildAs<TWClass_LogBoreholeDocumentsHeader>(PropLogBoreholeDocumentsHeader);
}

TWClass_SignOutLine* TWClass_LogBoreholeDocuments::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

// Returns an independent copy, so later property changes do not reach a composition already under
// way. CutLeft, AlignFull and the header's draw and repeat switches are not part of it and have to
// be read from the objects themselves.
TLogImagePageSettings TWClass_LogBoreholeDocuments::PageSettings() const
{
    TLogImagePageSettings settings;
    settings.MaxWidthScale = MaxWidthScale();
    settings.DisplayStatic = DisplayStatic();
    settings.PosLeft = PosLeft();
    settings.PosRight = PosRight();
    settings.Align = Align();
    // Without a header child the three header fields keep the values that TLogImagePageSettings
    // starts with.
    if (const TWClass_LogBoreholeDocumentsHeader* header = LogBoreholeDocumentsHeader()) {
        settings.UserSelection = header->UserSelection();
        settings.PosTop = header->PosTop();
        settings.PosBottom = header->PosBottom();
    }
    return settings;
}
