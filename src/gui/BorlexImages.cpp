#include "gui/BorlexImages.h"

#include "foundation/errors/EBorlexError.h"
#include "gui/TBorlexImageList.h"

#include "BorlexImageResources.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace BorlexImagesDetail {

constexpr uint16_t TextResourceMissing = 10225;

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

std::unique_ptr<TBorlexImageList>* Lists()
{
    static std::unique_ptr<TBorlexImageList> lists[li_Count];
    return lists;
}

TBorlexImageList* List(TListIndex index)
{
    return Lists()[index].get();
}

TBorlexImageList& Make(TListIndex index, int width, int height)
{
    Lists()[index] = std::make_unique<TBorlexImageList>(width, height);
    return *Lists()[index];
}

void AddStrips(TBorlexImageList& list, std::initializer_list<const char16_t*> names, bool whiteTransparent)
{
    for (const char16_t* name : names)
        list.AddStrip(BitmapFromPNGResource(QString::fromUtf16(name)), whiteTransparent);
}

} // namespace BorlexImagesDetail

QImage BitmapFromPNGResource(const QString& resourceName)
{
    BorlexInitImageResources();
    QImage image(u":/images/"_s + resourceName + u".png"_s);
    if (image.isNull())
        throw EBorlexError::CreateResFmt(BorlexImagesDetail::TextResourceMissing, {resourceName});
    return image;
}

void CreateBorlexImages()
{
    using namespace BorlexImagesDetail;
    FreeBorlexImages();
    try {
        AddStrips(Make(li_ModulesEnabled, 64, 64), {u"MODULESENABLEDIMAGES01"}, false);
        AddStrips(Make(li_ModulesDisabled, 64, 64), {u"MODULESDISABLEDIMAGES01"}, false);
        AddStrips(Make(li_Method, 48, 48), {u"METHODIMAGES01", u"METHODIMAGES02"}, false);
        AddStrips(Make(li_MethodMasked, 48, 48), {u"METHODIMAGES01", u"METHODIMAGES02"}, true);
        Make(li_PublicationMethod, 48, 48);
        AddStrips(Make(li_Prop, 16, 16), {u"PROPIMAGES01", u"PROPIMAGES02", u"PROPIMAGES03"}, false);
        AddStrips(Make(li_PropMasked, 16, 16), {u"PROPIMAGES01", u"PROPIMAGES02", u"PROPIMAGES03"}, true);
        TBorlexImageList& glyphs = Make(li_Glyph, 36, 18);
        AddStrips(glyphs, {u"GLYPHIMAGES01", u"GLYPHIMAGES02", u"GLYPHIMAGES03"}, false);
        // The pairs split into their halves, through a list of 18-pixel squares.
        TBorlexImageList halves(18, 18);
        for (const char16_t* name : {u"GLYPHIMAGES01", u"GLYPHIMAGES02", u"GLYPHIMAGES03"})
            halves.AddStrip(BitmapFromPNGResource(QString::fromUtf16(name)), true);
        TBorlexImageList& normal = Make(li_GlyphNormal, 18, 18);
        TBorlexImageList& disabled = Make(li_GlyphDisabled, 18, 18);
        for (int i = 0; i + 1 < halves.Count(); i += 2) {
            normal.Add(halves.Pixmap(i));
            disabled.Add(halves.Pixmap(i + 1));
        }
        AddStrips(Make(li_State, 16, 16), {u"STATEIMAGES"}, false);
        AddStrips(Make(li_StateMasked, 16, 16), {u"STATEIMAGES"}, true);
        AddStrips(Make(li_SmallGlyph, 16, 16), {u"GLYPHIMAGES2"}, false);
        AddStrips(Make(li_Images32, 32, 32), {u"IMAGES32"}, false);
    } catch (...) {
        FreeBorlexImages();
        throw;
    }
}

void FreeBorlexImages()
{
    for (int i = 0; i < BorlexImagesDetail::li_Count; ++i)
        BorlexImagesDetail::Lists()[i].reset();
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
