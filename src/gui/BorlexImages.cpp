/*
 * Holds the program's shared image lists and reads their PNG resources. CreateBorlexImages checks
 * that the resources exist and opens access; after that each accessor goes through List, which
 * builds its list at the first call and keeps it in a slot. A list takes its images from strips,
 * from a function that draws single pictures, or from both. FreeBorlexImages closes access and
 * destroys the lists, so pointers from the accessors are valid only until then.
 */
#include "gui/BorlexImages.h"

#include "foundation/errors/EBorlexError.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexImageList.h"

#include "BorlexImageResources.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <memory>

using namespace Qt::StringLiterals;

namespace BorlexImagesDetail {

// The text of the error for a picture that is missing or cannot be read; the resource name is
// passed along with it.
constexpr uint16_t TextResourceMissing = 10225;

// The values index the slots of Lists(). li_Count must stay last, because it sizes that array and
// ends the loops over it.
enum TListIndex : uint8_t
{
    li_ModulesEnabled,
    li_ModulesDisabled,
    li_Method,
    li_MethodMasked,
    li_PublicationMethod,
    li_Prop,
    li_PropMasked,
    li_Glyph,
    li_GlyphNormal,
    li_GlyphDisabled,
    li_State,
    li_StateMasked,
    li_SmallGlyph,
    li_Images32,
    li_Count,
};

// The slots own the lists. A null slot means that the list has not been built since the last
// FreeBorlexImages.
std::unique_ptr<TBorlexImageList>* Lists()
{
    static std::unique_ptr<TBorlexImageList> lists[li_Count];
    return lists;
}

// Between CreateBorlexImages and FreeBorlexImages. A list is decoded when it is first asked for:
// most of them serve windows that the start-up never shows, and decoded they take megabytes.
bool& Created()
{
    static bool created = false;
    return created;
}

// Reads the picture resource as PNG without asking the image-format plug-ins first: asked, every
// installed one is loaded, with the libraries it needs.
std::unique_ptr<QImageReader> PNGResourceReader(const QString& resourceName)
{
    BorlexInitImageResources();
    auto reader = std::make_unique<QImageReader>(u":/images/"_s + resourceName + u".png"_s, "png");
    reader->setAutoDetectImageFormat(false);
    return reader;
}

// The strips are read when one of their images is first shown.
void AddStrips(TBorlexImageList& list, std::initializer_list<const char16_t*> names, bool whiteTransparent)
{
    for (const char16_t* name : names) {
        const QString resourceName = QString::fromUtf16(name);
        // For a PNG the size comes from the file header, so no pixels are decoded here. It is
        // invalid when the resource is missing or is not a PNG.
        const QSize size = PNGResourceReader(resourceName)->size();
        if (!size.isValid())
            throw EBorlexError::CreateResFmt(TextResourceMissing, {resourceName});
        // The list gets the reading function along with the name and can fetch the pixels later by
        // itself.
        list.AddStrip(resourceName, size, &BitmapFromPNGResource, whiteTransparent);
    }
}

// Shared by the plain and the masked list, so that an index means the same image in both. A strip
// added here also belongs in ResourceNames; otherwise its absence shows only when the list is
// built.
constexpr std::initializer_list<const char16_t*> MethodStrips = {u"METHODIMAGES01", u"METHODIMAGES02"};
constexpr std::initializer_list<const char16_t*> PropStrips = {u"PROPIMAGES01", u"PROPIMAGES02",
                                                               u"PROPIMAGES03"};
constexpr std::initializer_list<const char16_t*> GlyphStrips = {u"GLYPHIMAGES01", u"GLYPHIMAGES02",
                                                                u"GLYPHIMAGES03"};

// Every picture resource of the lists, checked by CreateBorlexImages.
constexpr const char16_t* ResourceNames[] = {u"MODULESENABLEDIMAGES01",
                                             u"MODULESDISABLEDIMAGES01",
                                             u"METHODIMAGES01",
                                             u"METHODIMAGES02",
                                             u"PROPIMAGES01",
                                             u"PROPIMAGES02",
                                             u"PROPIMAGES03",
                                             u"GLYPHIMAGES01",
                                             u"GLYPHIMAGES02",
                                             u"GLYPHIMAGES03",
                                             u"STATEIMAGES",
                                             u"GLYPHIMAGES2",
                                             u"IMAGES32"};

// The lists of glyph halves have no strips from which a count could follow, so it is given here.
constexpr int GlyphCount = 223;

// The pictures of the lists that have them (BorlexPictures): drawn when first shown.
QPixmap MethodPicture(int index, QSize size)
{
    return BorlexListPicture(TBorlexPictureList::Methods, index, size, false);
}

QPixmap PropPicture(int index, QSize size)
{
    return BorlexListPicture(TBorlexPictureList::Props, index, size, false);
}

QPixmap SmallGlyphPicture(int index, QSize size)
{
    return BorlexListPicture(TBorlexPictureList::SmallGlyphs, index, size, false);
}

QPixmap GlyphPicture(int index, QSize size)
{
    return BorlexListPicture(TBorlexPictureList::Glyphs, index, size, false);
}

// Draws from the same picture list as GlyphPicture, with the last argument asking for the disabled
// look. Both therefore take the same index.
QPixmap DisabledGlyphPicture(int index, QSize size)
{
    return BorlexListPicture(TBorlexPictureList::Glyphs, index, size, true);
}

// A glyph pair: the normal picture left, the disabled one right.
QPixmap GlyphPairPicture(int index, QSize size)
{
    // A pair of 36 by 18 gives two halves of 18 by 18.
    const QSize half(size.width() / 2, size.height());
    const QPixmap normal = GlyphPicture(index, half);
    const QPixmap disabled = DisabledGlyphPicture(index, half);
    // If either half is missing the result is a null pixmap, not a pair with one side empty.
    if (normal.isNull() || disabled.isNull())
        return QPixmap();
    QPixmap pair(size);
    // A new QPixmap has undefined content, so it is cleared before the halves are drawn over it.
    pair.fill(Qt::transparent);
    QPainter painter(&pair);
    painter.drawPixmap(0, 0, normal);
    painter.drawPixmap(half.width(), 0, disabled);
    return pair;
}

// The halves of the glyph pairs (the normal left, the disabled right).
std::unique_ptr<TBorlexImageList> GlyphHalves(bool disabled)
{
    auto list = std::make_unique<TBorlexImageList>(18, 18);
    list->AddPictures(GlyphCount);
    list->SetPictureSource(disabled ? &DisabledGlyphPicture : &GlyphPicture);
    return list;
}

// Makes a new list at each call; List keeps the result. Masked and plain variants use the same
// strips and differ only in whiteTransparent. Throws when a strip cannot be read.
std::unique_ptr<TBorlexImageList> Build(TListIndex index)
{
    // Lists without a drawing function pass none and have only their strips as a source.
    const auto strips = [](int width, int height, std::initializer_list<const char16_t*> names,
                           bool whiteTransparent, TBorlexImageList::TPictureSource pictures = nullptr) {
        auto list = std::make_unique<TBorlexImageList>(width, height);
        AddStrips(*list, names, whiteTransparent);
        list->SetPictureSource(pictures);
        return list;
    };
    switch (index) {
    case li_ModulesEnabled:
        return strips(64, 64, {u"MODULESENABLEDIMAGES01"}, false);
    case li_ModulesDisabled:
        return strips(64, 64, {u"MODULESDISABLEDIMAGES01"}, false);
    case li_Method:
        return strips(48, 48, MethodStrips, false, &MethodPicture);
    case li_MethodMasked:
        return strips(48, 48, MethodStrips, true, &MethodPicture);
    // Starts empty: it has neither strips nor a drawing function.
    case li_PublicationMethod:
        return std::make_unique<TBorlexImageList>(48, 48);
    case li_Prop:
        return strips(16, 16, PropStrips, false, &PropPicture);
    case li_PropMasked:
        return strips(16, 16, PropStrips, true, &PropPicture);
    case li_Glyph:
        return strips(36, 18, GlyphStrips, false, &GlyphPairPicture);
    case li_GlyphNormal:
        return GlyphHalves(false);
    case li_GlyphDisabled:
        return GlyphHalves(true);
    case li_State:
        return strips(16, 16, {u"STATEIMAGES"}, false);
    case li_StateMasked:
        return strips(16, 16, {u"STATEIMAGES"}, true);
    case li_SmallGlyph:
        return strips(16, 16, {u"GLYPHIMAGES2"}, false, &SmallGlyphPicture);
    case li_Images32:
        return strips(32, 32, {u"IMAGES32"}, false);
    case li_Count:
        break;
    }
    // Reached for li_Count, which is a bound and not a list.
    return nullptr;
}

// Returns null outside the time between CreateBorlexImages and FreeBorlexImages, so callers have
// to check. The slot keeps ownership; callers must not delete the list.
TBorlexImageList* List(TListIndex index)
{
    // Without this test a late call, such as one during shutdown, would build a list again after
    // FreeBorlexImages.
    if (!Created())
        return nullptr;
    // If Build throws, the slot stays null and the next call tries again.
    std::unique_ptr<TBorlexImageList>& list = Lists()[index];
    if (!list)
        list = Build(index);
    return list.get();
}

} // namespace BorlexImagesDetail

QImage BitmapFromPNGResource(const QString& resourceName)
{
    // Decodes the whole picture at each call and keeps nothing. A failed read throws, so callers
    // never receive a null image.
    const QImage image = BorlexImagesDetail::PNGResourceReader(resourceName)->read();
    if (image.isNull())
        throw EBorlexError::CreateResFmt(BorlexImagesDetail::TextResourceMissing, {resourceName});
    return image;
}

void CreateBorlexImages()
{
    using namespace BorlexImagesDetail;
    // Makes a repeated call start from empty slots. It also clears the flag, so if a check below
    // throws, the accessors return null.
    FreeBorlexImages();
    // A missing picture raises here, as it did when every list was decoded at once.
    BorlexInitImageResources();
    for (const char16_t* name : ResourceNames) {
        const QString resourceName = QString::fromUtf16(name);
        // Tests only that the resource exists. A damaged picture is noticed later, when its size
        // or its pixels are read.
        if (!QFile::exists(u":/images/"_s + resourceName + u".png"_s))
            throw EBorlexError::CreateResFmt(TextResourceMissing, {resourceName});
    }
    // Set after all names have passed, since from here on List builds lists.
    Created() = true;
}

// Can be called at any time, also twice or before CreateBorlexImages, because resetting a null
// slot does nothing. Every list pointer obtained earlier dangles afterwards.
void FreeBorlexImages()
{
    BorlexImagesDetail::Created() = false;
    for (int i = 0; i < BorlexImagesDetail::li_Count; ++i)
        BorlexImagesDetail::Lists()[i].reset();
    // A static call on the class: the loaded strip is not held by a single list, so destroying the
    // lists does not cover it.
    TBorlexImageList::ReleaseLoadedStrip();
}

// Makes the lists drop their drawn pictures while the list objects stay, so pointers to them
// remain valid. Slots still null are passed over, as a list built later has no old pictures to
// forget.
void RefreshBorlexPictures()
{
    for (int i = 0; i < BorlexImagesDetail::li_Count; ++i) {
        if (const std::unique_ptr<TBorlexImageList>& list = BorlexImagesDetail::Lists()[i])
            list->ForgetPictures();
    }
}

TBorlexImageList* ModulesEnabledImages()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_ModulesEnabled);
}

TBorlexImageList* ModulesDisabledImages()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_ModulesDisabled);
}

TBorlexImageList* MethodImages()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_Method);
}

// The strips and the drawing function are those of MethodImages, so indexes can be exchanged
// between the two; here white in the strips is transparent.
TBorlexImageList* MethodImagesMasked()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_MethodMasked);
}

TBorlexImageList* PublicationMethodImages()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_PublicationMethod);
}

TBorlexImageList* PropImages()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_Prop);
}

TBorlexImageList* PropImagesMasked()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_PropMasked);
}

// Each image is 36 by 18 and holds both states side by side. GlyphImagesNormal and
// GlyphImagesDisabled give the halves as 18 by 18 images under the same index.
TBorlexImageList* GlyphImages()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_Glyph);
}

TBorlexImageList* GlyphImagesNormal()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_GlyphNormal);
}

TBorlexImageList* GlyphImagesDisabled()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_GlyphDisabled);
}

TBorlexImageList* StateImagesList()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_State);
}

// Built from the same strip as StateImagesList, with white as transparent.
TBorlexImageList* StateImagesMasked()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_StateMasked);
}

TBorlexImageList* SmallGlyphImages()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_SmallGlyph);
}

TBorlexImageList* Images32()
{
    return BorlexImagesDetail::List(BorlexImagesDetail::li_Images32);
}

// Combines both states of one glyph, so a button changes its picture by itself when it is
// disabled. Outside the lifetime of the lists both are null and the icon is empty. QIcon keeps its
// own pixmaps, so an icon made earlier survives FreeBorlexImages, but RefreshBorlexPictures does
// not change it.
QIcon GlyphButtonIcon(int32_t glyph)
{
    QIcon icon;
    if (const TBorlexImageList* normal = GlyphImagesNormal())
        icon.addPixmap(normal->Pixmap(glyph), QIcon::Normal);
    if (const TBorlexImageList* disabled = GlyphImagesDisabled())
        icon.addPixmap(disabled->Pixmap(glyph), QIcon::Disabled);
    return icon;
}
