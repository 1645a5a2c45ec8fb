#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"

#include <QString>

#include <cstdint>
#include <memory>

class TBorlexStream;
class TSJPGImage;
class TSMetafile;
class TWClass_DocumentItem;

// Where a picture comes from.
enum TGraphPictureType : uint8_t
{
    gpt_empty = 0,
    // Known only to the save filter: nothing is built or drawn for it.
    gpt_bmp = 1,
    gpt_wmf = 2,
    gpt_borlex = 3,
    gpt_mcm = 4,
    gpt_Layoutlist = 5,
    gpt_adc = 6,
    gpt_classdata = 7,
};

// Where a variable picture takes its picture from.
enum TGraphVarPictureSource : uint8_t
{
    gvps_file,
    gvps_layoutlist,
    gvps_adc,
    gvps_classdata,
};

// The source of a picture: its kind, the embedded bytes (a metafile, a graphic document's object
// stream or raster file bytes), the name of a layout-list picture, and the settings of variable
// and archive pictures. The picture object built from the bytes is kept until the bytes change.
class TWClass_PictureDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureDataSource)

    enum : uint8_t
    {
        PropPictureType = 1,
        PropPictureSubType = 2,
        PropDataSourceName = 3,
        PropPictureData = 4,
        PropVarPictureSource = 5,
        PropPictureADCLink = 6,
        PropPictureSourceMacro = 7,
        PropMacroTRC = 8,
        PropPrintIcon = 9,
        PropMacroDataSource = 10,
        PropShowSingleDocOnEveryPage = 11,
    };

    TWClass_PictureDataSource();
    ~TWClass_PictureDataSource() override;

    void InitProperties() override;
    void DoneRuntimeFields() override;
    // A copy never shares the source's picture object or current document.
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 202; }
    // Inside a variable picture the variable picture's page, else the fixed picture's.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    TGraphPictureType PictureType() const { return TGraphPictureType(GetPVByte(PropPictureType)); }
    void SetPictureType(TGraphPictureType value) { SetPVByte(PropPictureType, value); }
    uint8_t PictureSubType() const { return GetPVByte(PropPictureSubType); }
    void SetPictureSubType(uint8_t value) { SetPVByte(PropPictureSubType, value); }
    QString DataSourceName() const { return GetPVString(PropDataSourceName); }
    void SetDataSourceName(const QString& value) { SetPVString(PropDataSourceName, value); }
    // None until needed.
    TBorlexStream* PictureData() const { return GetStreamProperty(PropPictureData); }
    uint8_t VarPictureSource() const { return GetPVByte(PropVarPictureSource); }
    void SetVarPictureSource(uint8_t value) { SetPVByte(PropVarPictureSource, value); }
    uint8_t PictureADCLink() const { return GetPVByte(PropPictureADCLink); }
    void SetPictureADCLink(uint8_t value) { SetPVByte(PropPictureADCLink, value); }
    QString PictureSourceMacro() const { return GetPVString(PropPictureSourceMacro); }
    void SetPictureSourceMacro(const QString& value) { SetPVString(PropPictureSourceMacro, value); }
    uint8_t MacroTRC() const { return GetPVByte(PropMacroTRC); }
    void SetMacroTRC(uint8_t value) { SetPVByte(PropMacroTRC, value); }
    bool PrintIcon() const { return GetPVBoolean(PropPrintIcon); }
    void SetPrintIcon(bool value) { SetPVBoolean(PropPrintIcon, value); }
    QString MacroDataSource() const { return GetPVString(PropMacroDataSource); }
    void SetMacroDataSource(const QString& value) { SetPVString(PropMacroDataSource, value); }
    bool ShowSingleDocOnEveryPage() const { return GetPVBoolean(PropShowSingleDocOnEveryPage); }
    void SetShowSingleDocOnEveryPage(bool value) { SetPVBoolean(PropShowSingleDocOnEveryPage, value); }

    // --- Run-time state ---------------------------------------------------------------------------
    // The archive document shown now (not owned).
    TWClass_DocumentItem* CurrentADCObject = nullptr;
    // The picture object built from the embedded bytes: one of the three, or none.
    TSMetafile* CurrentMetafile() const { return FMetafile.get(); }
    TSJPGImage* CurrentImage() const { return FImage.get(); }
    TW_Borlex* CurrentGraphic() const { return FGraphic.get(); }
    bool HasPRDATA() const { return FMetafile || FImage || FGraphic; }

    // --- Operations --------------------------------------------------------------------------------
    TBorlexStream* PictureDataNeeded();
    void ClearADCObject() { CurrentADCObject = nullptr; }
    void ClearPRDATA();
    // The picture becomes empty.
    void ClearPicture();
    // Takes the file into the embedded bytes: ".WMF"/".EMF" a metafile, ".WGF" a graphic document,
    // anything else a raster picture of the format found. A file that cannot be loaded leaves
    // everything unchanged and raises (2816 with the file name for raster and graphic files).
    void NewPictureFromFile(const QString& fileName);
    // The whole stream becomes an embedded bitmap.
    void PictureFromStream(TBorlexStream& imageStream);
    // Builds the picture object from the embedded bytes (once); a failure empties the picture and
    // raises again.
    void PreparePictureClass();
    QString GetSaveFileFilter() const;
    QString GetSaveFileExtention() const;
    // The pixel size of a raster picture or archive picture; false and 0 x 0 otherwise.
    bool GetImageSize(int32_t& width, int32_t& height) const;
    TSJPGImage* GetMCMImage() const;
    TBorlexStream* GetMCMPictureData() const;
    bool IsBorlexGraphic() const;

    // Embedded graphics can hold themselves: building and drawing stop at this depth.
    static constexpr int MaxEmbeddedGraphicDepth = 8;
    // The embedded graphics being built or drawn on this thread now.
    static int& EmbeddedGraphicDepth();

private:
    std::unique_ptr<TSMetafile> FMetafile;
    std::unique_ptr<TSJPGImage> FImage;
    std::unique_ptr<TW_Borlex> FGraphic;
};

// The reference type by which the data source of a variable picture chooses its page.
class TWFrame_VarPictureDataSource : public TWClass_PictureDataSource
{
    BORLEX_CLASS(TWFrame_VarPictureDataSource)
};
