/*
 * Renders small layouts, one picture per map object, and keeps the pictures between calls.
 * ProcessOverlays matches the requests with FObjects, drops what is no longer asked for and has
 * CreateOverlayImage render the rest through FLayout, which is loaded on first need.
 * PostProcessImage then treats white pixels and the frame, and MakeAlphaImage derives the
 * see-through copy. FPictureSize follows from the page size and FDPI and is shared by overlap
 * test, request and placement, so it must be computed again when either changes.
 * TWClass_VEZO_MiniLayouts is the collection of such layouts.
 */
#include "gis/layout/TW_VEZO_MiniLayout.h"

#include "gis/kernel/TW_GisShape.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "graphics/elements/lines/TW_Line.h"

#include <QFileInfo>
#include <QPainter>
#include <QRect>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_MiniLayout, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_VEZO_MiniLayouts, TW_Borlex)

namespace TWVEZOMiniLayoutDetail {

// A stored colour is 0x00BBGGRR.
QColor FromStoredColor(int32_t color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace TWVEZOMiniLayoutDetail

// The corner counts row by row through a 3 x 3 grid from the top left, and the shift moves the
// picture so that this point of it lies on the anchor. Corner 5 is column 2, row 1: a 200 x 100
// picture moves by (-200, -50).
QPoint PlacementShift(TPlacementCorner corner, int32_t width, int32_t height)
{
    QPoint shift;
    const int column = int(corner) % 3;
    const int row = int(corner) / 3;
    if (column == 1)
        shift.rx() = -int32_t(std::lround(width / 2.0));
    else if (column == 2)
        shift.rx() = -width;
    if (row == 1)
        shift.ry() = -int32_t(std::lround(height / 2.0));
    else if (row == 2)
        shift.ry() = -height;
    return shift;
}

// Defined here, where TWClass_Graphic is a complete type, as the unique_ptr to it needs for
// destruction.
TWClass_VEZO_MiniLayout::TWClass_VEZO_MiniLayout() = default;
TWClass_VEZO_MiniLayout::~TWClass_VEZO_MiniLayout() = default;

void TWClass_VEZO_MiniLayout::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFileName);
    InitProperty<TW_PropertyByte>(PropPlacementCorner);
    if (InitProperty<TW_PropertyInt32>(PropOffsetX))
        SetPVInt32(PropOffsetX, 30);
    InitProperty<TW_PropertyInt32>(PropOffsetY);
    InitBorlexClass<TWClass_Line>(PropOutLine);
    InitProperty<TW_PropertyByte>(PropDrawOutLine);
    if (InitProperty<TW_PropertyByte>(PropAlpha))
        SetPVByte(PropAlpha, 255);
    if (InitProperty<TW_PropertyByte>(PropOverlapValue))
        SetPVByte(PropOverlapValue, 70);
    if (InitProperty<TW_PropertyByte>(PropActive))
        SetPVBoolean(PropActive, true);
    if (InitProperty<TW_PropertyByte>(PropRemoveWhite))
        SetPVBoolean(PropRemoveWhite, true);
}

void TWClass_VEZO_MiniLayout::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10857;
}

QString TWClass_VEZO_MiniLayout::GetUserClassName() const
{
    // Backslashes are replaced because QFileInfo does not split paths at them on every platform;
    // a\site.north.x gives site.north.
    const QString name = QFileInfo(QString(FileName()).replace(u'\\', u'/')).completeBaseName();
    return name.isEmpty() ? LocalizedString(1042) : name;
}

TWClass_Line* TWClass_VEZO_MiniLayout::OutLine() const
{
    return ChildAs<TWClass_Line>(PropOutLine);
}

void TWClass_VEZO_MiniLayout::SetDPI(int32_t dpi)
{
    if (dpi == FDPI)
        return;
    FDPI = dpi;
    for (const auto& object : FObjects)
        object->FreeImages();
    ComputePictureSize();
}

int32_t TWClass_VEZO_MiniLayout::LayoutSizeX_CMM() const
{
    return FLayout ? FLayout->GetPageSizeX() : 0;
}

int32_t TWClass_VEZO_MiniLayout::LayoutSizeY_CMM() const
{
    return FLayout ? FLayout->GetPageSizeY() : 0;
}

void TWClass_VEZO_MiniLayout::SetLoadedLayout(std::unique_ptr<TWClass_Graphic> layout)
{
    FLayout = std::move(layout);
    ComputePictureSize();
}

void TWClass_VEZO_MiniLayout::ComputePictureSize()
{
    // Dividing by 100 below gives centimetres: a page 2100 wide at 96 DPI is 21 / 2.54 x 96 =
    // 793.7, so 794 pixels. Without a layout the size is empty.
    if (!FLayout) {
        FPictureSize = QSize();
        return;
    }
    // Page sizes are in 0.1 mm.
    FPictureSize = QSize(int(std::lround(LayoutSizeX_CMM() / 100.0 * FDPI / 2.54)),
                         int(std::lround(LayoutSizeY_CMM() / 100.0 * FDPI / 2.54)));
}

// A missing file leaves FLayout null, and the next call tries again.
void TWClass_VEZO_MiniLayout::LoadLayoutIfNeeded()
{
    if (FLayout)
        return;
    const QString file = ExpandRootFolderMacro(FileName());
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(file, nullptr);
    SetLoadedLayout(std::move(layout));
}

// Measures the shared part as a percentage of one picture; all have the same size, and
// PlacementShift is left out because it moves all alike. At 200 x 100, a neighbour 50 to the right
// shares 150 x 100 = 75 percent, which is over a limit of 70; one 60 away shares exactly 70 and is
// accepted.
bool TWClass_VEZO_MiniLayout::Overlaps(const TEGISOverlayObject& object) const
{
    const int64_t area = PictureArea();
    if (area <= 0)
        return false;
    const auto rectOf = [this](const TEGISOverlayObject& item) {
        return QRect(QPoint(int(std::lround(item.ScreenPoint.x())), int(std::lround(item.ScreenPoint.y()))),
                     FPictureSize);
    };
    const QRect own = rectOf(object);
    for (const auto& other : FObjects) {
        if (other.get() == &object)
            continue;
        const QRect common = own.intersected(rectOf(*other));
        if (common.isEmpty())
            continue;
        const int64_t percent = int64_t(common.width()) * common.height() * 100 / area;
        if (percent > OverlapValue())
            return true;
    }
    return false;
}

// False means that no picture was made and the object keeps what it had. In print preview nothing
// is rendered: an image already there is just post-processed, and the result is true even without
// one.
bool TWClass_VEZO_MiniLayout::CreateOverlayImage(const QString& databaseName, TEGISOverlayObject& object)
{
    LoadLayoutIfNeeded();
    if (!FLayout)
        return false;
    if (FMapMode == emm_Window && Overlaps(object))
        return false;
    if (!FInPrintPreview) {
        // An id or database name that would add lines of its own to the request is not rendered.
        if (TExtMemIniFile::ChangesRequestText(object.ObjectID) || TExtMemIniFile::ChangesRequestText(databaseName))
            return false;
        TExtMemIniFile ini;
        ini.WriteString(u"Params"_s, u"EXECUTE"_s, u"GetImage"_s);
        ini.WriteString(u"Params"_s, u"LAYOUT"_s, ExpandRootFolderMacro(FileName()));
        ini.WriteString(u"Database"_s, u"Name"_s, databaseName);
        ini.WriteString(u"Objects"_s, u"ObjectID1"_s, object.ObjectID);
        ini.WriteInteger(u"Image"_s, u"Resolution"_s, std::max(FPictureSize.width(), FPictureSize.height()));
        const QString request = ini.GetText();
        FLayout->PORTAL_PrepareLayout(request, false, false);
        FLayout->CalcAllDraw();
        TPortalResult result;
        FLayout->PORTAL_ProduceImage(request, result);
        // Only a PNG becomes a picture.
        QImage image;
        if (!result.Bytes.startsWith("\x89PNG") || !image.loadFromData(result.Bytes, "PNG"))
            return false;
        // Both fields are set after the decode has succeeded, so a failure keeps the earlier
        // picture.
        object.PNG = result.Bytes;
        object.Image = image;
    }
    PostProcessImage(object);
    return true;
}

void TWClass_VEZO_MiniLayout::PostProcessImage(TEGISOverlayObject& object) const
{
    if (object.Image.isNull())
        return;
    QImage image = object.Image.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const TWClass_Line* line = OutLine();
    const int w = line ? line->Width() : 0;
    const QRgb frame = TWVEZOMiniLayoutDetail::FromStoredColor(line ? line->Color() : 0).rgb();
    const bool removeWhite = RemoveWhite();
    const bool outline = DrawOutLine();
    for (int r = 0; r < height; ++r) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int c = 0; c < width; ++c) {
            QRgb& pixel = pixels[c];
            if (removeWhite) {
                // Just exact white turns transparent; near-white edge pixels become opaque like
                // the rest.
                const bool white = qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
                pixel = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), white ? 0 : 255);
            }
            // The frame is w + 1 pixels thick: w = 2 at height 100 covers rows 0 to 2 and 97 to
            // 99. It is drawn after the white removal, so a white frame stays visible.
            if (outline && (r <= w || r >= height - w - 1 || c <= w || c >= width - w - 1))
                pixel = (frame & 0x00FFFFFF) | 0xFF000000;
        }
    }
    object.Image = image;
    MakeAlphaImage(object);
}

// AlphaImage is kept apart from Image, so RefreshAllAlphaImages can apply a new Alpha without
// rendering again; 128 gives an opacity of about 0.5.
void TWClass_VEZO_MiniLayout::MakeAlphaImage(TEGISOverlayObject& object) const
{
    if (object.Image.isNull()) {
        object.AlphaImage = QImage();
        return;
    }
    QImage alpha(object.Image.size(), QImage::Format_ARGB32_Premultiplied);
    alpha.fill(Qt::transparent);
    QPainter painter(&alpha);
    painter.setOpacity(Alpha() / 255.0);
    painter.drawImage(0, 0, object.Image);
    // Painting must end before the image is shared with the object.
    painter.end();
    object.AlphaImage = alpha;
}

void TWClass_VEZO_MiniLayout::PostProcessAllImages()
{
    for (const auto& object : FObjects)
        PostProcessImage(*object);
}

void TWClass_VEZO_MiniLayout::RefreshAllAlphaImages()
{
    for (const auto& object : FObjects)
        MakeAlphaImage(*object);
}

QPoint TWClass_VEZO_MiniLayout::DrawPosition(const TEGISOverlayObject& object) const
{
    const QPoint start(int(std::lround(object.ScreenPoint.x())), int(std::lround(object.ScreenPoint.y())));
    return start + PlacementShift(PlacementCorner(), FPictureSize.width(), FPictureSize.height());
}

// Leaves FObjects untouched when inactive or when nothing is requested. Otherwise matched entries
// are erased from requested, so the caller's list shrinks to the entries that matched no kept
// object. The callbacks run while FObjects is walked and must not add or remove objects.
void TWClass_VEZO_MiniLayout::ProcessOverlays(const QString& databaseName, std::vector<TEGISOverlayRequest>& requested,
                                              const TOnOverlayImageEvent& onRemove,
                                              const TOnOverlayImageEvent& onCreate)
{
    if (!Active() || requested.empty())
        return;
    for (const auto& object : FObjects) {
        const auto known = std::find_if(requested.begin(), requested.end(), [&](const TEGISOverlayRequest& item) {
            return item.ObjectID.compare(object->ObjectID, Qt::CaseInsensitive) == 0;
        });
        object->Remove = known == requested.end();
        if (known != requested.end()) {
            object->Shape = known->Shape;
            object->ScreenPoint = known->ScreenPoint;
            requested.erase(known);
        }
    }
    const QString name = GetUserClassName();
    // Removal precedes creation, so a departing picture no longer counts in the overlap test. The
    // callback gets a reference and has to run before the erase destroys the object.
    for (auto it = FObjects.begin(); it != FObjects.end();) {
        if (!(*it)->Remove) {
            ++it;
            continue;
        }
        if (onRemove)
            onRemove(name, **it);
        it = FObjects.erase(it);
    }
    // Earlier requests win the space: an accepted object joins FObjects and counts in the overlap
    // test of the next one. One that fails is left out and is tried anew when a later call
    // requests it.
    for (const TEGISOverlayRequest& item : requested) {
        auto object = std::make_unique<TEGISOverlayObject>();
        object->ObjectID = item.ObjectID;
        object->Shape = item.Shape;
        object->ScreenPoint = item.ScreenPoint;
        if (!CreateOverlayImage(databaseName, *object))
            continue;
        FObjects.push_back(std::move(object));
        if (onCreate)
            onCreate(name, *FObjects.back());
    }
    // Objects added during print preview have no PNG, since nothing is rendered then; they get
    // their picture here.
    if (FMapMode == emm_Layout && !FInPrintPreview) {
        for (const auto& object : FObjects) {
            if (!object->PNG.isEmpty())
                continue;
            if (CreateOverlayImage(databaseName, *object) && onCreate)
                onCreate(name, *object);
        }
    }
}

// No removal callback runs here, and the next render has to load the layout file again.
void TWClass_VEZO_MiniLayout::ClearOverlayCache()
{
    FObjects.clear();
    FLayout.reset();
    FPictureSize = QSize();
}

TEGISOverlayObject* TWClass_VEZO_MiniLayout::GetOverlayObjectByID(const QString& id) const
{
    for (const auto& object : FObjects)
        if (object->ObjectID.compare(id, Qt::CaseInsensitive) == 0)
            return object.get();
    return nullptr;
}

void TWClass_VEZO_MiniLayouts::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_MiniLayout::StaticClass());
}

void TWClass_VEZO_MiniLayouts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_MiniLayout::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_VEZO_MiniLayouts::GetUserClassName() const
{
    return LocalizedString(10212);
}

bool TWClass_VEZO_MiniLayouts::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    if (auto* layout = dynamic_cast<TWClass_VEZO_MiniLayout*>(item))
        layout->ClearOverlayCache();
    return true;
}

// Null for an index out of range or an item of another class, which FindByName relies on to skip
// such items.
TWClass_VEZO_MiniLayout* TWClass_VEZO_MiniLayouts::MiniLayout(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return dynamic_cast<TWClass_VEZO_MiniLayout*>(item);
}

TWClass_VEZO_MiniLayout* TWClass_VEZO_MiniLayouts::AddMiniLayout()
{
    return AddClassToCollection<TWClass_VEZO_MiniLayout>();
}

// Names are file base names, so layouts with equal file names in different folders, or several
// without a file, share one; the first in the collection is returned.
TWClass_VEZO_MiniLayout* TWClass_VEZO_MiniLayouts::FindByName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_VEZO_MiniLayout* layout = MiniLayout(i))
            if (layout->GetUserClassName().compare(name, Qt::CaseInsensitive) == 0)
                return layout;
    return nullptr;
}
