#include "graphics/elements/pictures/TW_PictureDataSource.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PictureDataSource, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_VarPictureDataSource, TWClass_PictureDataSource)

const TW_MetaClass& TWClass_PictureDataSource::GetFrameClass(const TW_Borlex* referenceType) const
{
    const auto* element = dynamic_cast<const TWClass_DrawPicture*>(GetParentGraphicElementar());
    if (element && element->IsVariablePicture())
        return TWFrame_VarPictureDataSource::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

namespace TWPictureDataSourceDetail {

// The raster pictures' limit: a larger file is refused before it is read.
constexpr qint64 MaxPictureFileBytes = qint64(256) * 1024 * 1024;

struct TBusyCursor
{
    TBusyCursor() { BeginBusyCursor(); }
    ~TBusyCursor() { EndBusyCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Counts one more embedded graphic for the life of the scope.
struct TDepthScope
{
    TDepthScope() { ++TWClass_PictureDataSource::EmbeddedGraphicDepth(); }
    ~TDepthScope() { --TWClass_PictureDataSource::EmbeddedGraphicDepth(); }
    TDepthScope(const TDepthScope&) = delete;
    TDepthScope& operator=(const TDepthScope&) = delete;
};

// Splits "Name|*.EXT" filters into the filter and ".EXT".
QString FilterExtension(const QString& filter)
{
    const qsizetype star = filter.lastIndexOf(u"*."_s);
    return star < 0 ? QString() : filter.mid(star + 1);
}

} // namespace TWPictureDataSourceDetail

TWClass_PictureDataSource::TWClass_PictureDataSource() = default;
TWClass_PictureDataSource::~TWClass_PictureDataSource() = default;

int& TWClass_PictureDataSource::EmbeddedGraphicDepth()
{
    thread_local int depth = 0;
    return depth;
}

void TWClass_PictureDataSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropPictureType);
    InitProperty<TW_PropertyByte>(PropPictureSubType);
    InitProperty<TW_PropertyString>(PropDataSourceName);
    InitProperty<TW_PropertyStream>(PropPictureData);
    InitProperty<TW_PropertyByte>(PropVarPictureSource);
    if (InitProperty<TW_PropertyByte>(PropPictureADCLink))
        SetPictureADCLink(2);
    InitProperty<TW_PropertyString>(PropPictureSourceMacro);
    InitProperty<TW_PropertyByte>(PropMacroTRC);
    InitProperty<TW_PropertyByte>(PropPrintIcon);
    InitProperty<TW_PropertyString>(PropMacroDataSource);
    if (InitProperty<TW_PropertyByte>(PropShowSingleDocOnEveryPage))
        SetShowSingleDocOnEveryPage(true);
}

void TWClass_PictureDataSource::DoneRuntimeFields()
{
    ClearPRDATA();
    ClearADCObject();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_PictureDataSource::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    ClearPRDATA();
    ClearADCObject();
}

QString TWClass_PictureDataSource::GetUserClassName() const
{
    return LocalizedString(3141);
}

TBorlexStream* TWClass_PictureDataSource::PictureDataNeeded()
{
    if (TBorlexStream* data = PictureData())
        return data;
    return PrepareStreamProperty(PropPictureData);
}

void TWClass_PictureDataSource::ClearPRDATA()
{
    FMetafile.reset();
    FImage.reset();
    FGraphic.reset();
}

void TWClass_PictureDataSource::ClearPicture()
{
    ClearPRDATA();
    ClearADCObject();
    if (TBorlexStream* data = PictureData())
        data->Clear();
    SetPictureType(gpt_empty);
}

void TWClass_PictureDataSource::NewPictureFromFile(const QString& fileName)
{
    using namespace TWPictureDataSourceDetail;
    const TBusyCursor busy;
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    QByteArray bytes;
    TGraphPictureType type = gpt_mcm;
    uint8_t subType = gifmt_unknown;
    // Everything is read into scratch holders first, so a file that fails changes nothing.
    if (extension == u"WMF"_s || extension == u"EMF"_s) {
        TSMetafile metafile;
        metafile.LoadFromFile(fileName);
        bytes = metafile.Image();
        type = gpt_wmf;
    } else if (extension == u"WGF"_s) {
        bytes = IBorlexGraphicDocumentFactory::Current().LoadGraphicFile(fileName);
        type = gpt_borlex;
    } else {
        TSJPGImage image;
        image.LoadFromFile(fileName);
        if (!Ext_ReadRegularFile(fileName, MaxPictureFileBytes, bytes))
            throw EBorlexError::CreateResFmt(2816, {fileName});
        subType = image.Type();
    }
    PictureDataNeeded()->SetData(bytes);
    SetPictureType(type);
    SetPictureSubType(subType);
    ClearPRDATA();
}

void TWClass_PictureDataSource::PictureFromStream(TBorlexStream& imageStream)
{
    PictureDataNeeded()->SetData(imageStream.Data());
    SetPictureType(gpt_mcm);
    SetPictureSubType(gifmt_bmp);
}

void TWClass_PictureDataSource::PreparePictureClass()
{
    using namespace TWPictureDataSourceDetail;
    const TGraphPictureType type = PictureType();
    if (type == gpt_empty) {
        ClearPRDATA();
        return;
    }
    TBorlexStream* data = PictureData();
    if (data)
        data->SetPosition(0);
    try {
        switch (type) {
        case gpt_wmf:
            if (!FMetafile) {
                ClearPRDATA();
                auto metafile = std::make_unique<TSMetafile>();
                TBorlexStream empty;
                metafile->LoadFromStream(data ? *data : empty);
                FMetafile = std::move(metafile);
            }
            break;
        case gpt_borlex:
            if (!FGraphic) {
                ClearPRDATA();
                // Beyond the depth the graphic stays unbuilt and shows the placeholder.
                if (EmbeddedGraphicDepth() >= MaxEmbeddedGraphicDepth)
                    break;
                const TDepthScope depth;
                FGraphic = IBorlexGraphicDocumentFactory::Current().CreateGraphicDocument(
                    data ? data->Data() : QByteArray(), true);
            }
            break;
        case gpt_mcm:
            if (!FImage) {
                ClearPRDATA();
                auto image = std::make_unique<TSJPGImage>();
                TBorlexStream empty;
                image->LoadFromStream(data ? *data : empty, PictureSubType());
                FImage = std::move(image);
            }
            break;
        default:
            break;
        }
    } catch (...) {
        // The stored picture stays as it was (its type and bytes): a layout saved after a failed
        // drawing still holds it, and every later drawing reports the problem again.
        ClearPRDATA();
        throw;
    }
}

QString TWClass_PictureDataSource::GetSaveFileFilter() const
{
    switch (PictureType()) {
    case gpt_bmp:
        return LocalizedString(1565);
    case gpt_wmf:
        return LocalizedString(1409);
    case gpt_borlex:
        return LocalizedString(1564);
    case gpt_mcm:
        return FImage && !FImage->IsEmpty() ? FImage->GetSaveFileFilter() : LocalizedString(2640);
    default:
        return QString();
    }
}

QString TWClass_PictureDataSource::GetSaveFileExtention() const
{
    using namespace TWPictureDataSourceDetail;
    switch (PictureType()) {
    case gpt_bmp:
    case gpt_wmf:
    case gpt_borlex:
        return FilterExtension(GetSaveFileFilter());
    case gpt_mcm:
        return FImage && !FImage->IsEmpty() ? FImage->GetSaveFileExt() : u".JPG"_s;
    default:
        return QString();
    }
}

bool TWClass_PictureDataSource::GetImageSize(int32_t& width, int32_t& height) const
{
    width = 0;
    height = 0;
    const TSJPGImage* image = GetMCMImage();
    if (!image || image->IsEmpty())
        return false;
    width = image->Width();
    height = image->Height();
    return true;
}

TSJPGImage* TWClass_PictureDataSource::GetMCMImage() const
{
    if (PictureType() == gpt_mcm)
        return FImage.get();
    if (PictureType() == gpt_adc && CurrentADCObject)
        return CurrentADCObject->PreparedPicture();
    return nullptr;
}

TBorlexStream* TWClass_PictureDataSource::GetMCMPictureData() const
{
    if (PictureType() == gpt_mcm)
        return PictureData();
    if (PictureType() == gpt_adc && CurrentADCObject)
        return CurrentADCObject->ADC_DATA.get();
    return nullptr;
}

bool TWClass_PictureDataSource::IsBorlexGraphic() const
{
    return FGraphic && IBorlexGraphicDocumentFactory::Current().IsGraphicDocument(FGraphic.get());
}
