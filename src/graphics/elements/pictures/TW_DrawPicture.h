#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QString>

#include <cstdint>
#include <memory>

class IBorlexVEZOOverlayManager;
class TWClass_Picture;
class TWClass_PictureDataSource;
class TWClass_WLLinkParams;

// The layout element that shows a picture in its rectangle: one embedded or layout-list picture,
// or one document or picture file per page from its document list. When nothing can be shown it
// keeps the reason as its problem and draws a coloured placeholder (blue: empty picture, magenta:
// object data, red: a picture that failed); drawing never raises for a missing or broken picture.
class TWClass_DrawPicture : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawPicture)

    enum : uint8_t
    {
        PropPicture = 2,
    };

    // Placeholder colours (Windows colour values: blue in the high byte).
    static constexpr uint32_t PlaceholderEmpty = 0xFF0000;
    static constexpr uint32_t PlaceholderClassData = 0xFF00FF;
    static constexpr uint32_t PlaceholderFailed = 0x0000FF;

    TWClass_DrawPicture();
    ~TWClass_DrawPicture() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    // The position's element name, else "Image".
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    int32_t ClassImageIndex() const override { return 47; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the picture's data source.
    TW_Borlex* TreeViewUI_DefaultClass() override;

    TWClass_Picture* Picture() const;
    TWClass_PictureDataSource* PictureDataSource() const;

    // --- Run-time state ---------------------------------------------------------------------------
    // The documents of the element, one per page, and the current problem.
    TADCGraphicADCs& GraphicADCs() const { return *FGraphicADCs; }
    bool LastDrawOK = false;
    // The portal link computed at the last calculation; none.
    const TWClass_WLLinkParams* WLLinkParams() const { return FWLLinkParams.get(); }

    // --- Element operations -----------------------------------------------------------------------
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    // The portal link of the data source's object from the portal link's condition links.
    void CreateElementPictures() override;
    // The go-to-page area of the portal link.
    void PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items) override;
    // The parameters of the portal link's parts for the element's data object.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;
    // Nothing into an export (pictures are not exported to DXF).
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    // A data source naming the frame query by "-> name" follows its renaming.
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                    QStringList& list) override;
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    TWRect CalculateScreenRefreshRectangle() override;
    // The connected overlay manager is told first; the element is then deleted like any other.
    bool BeforeUserDelete() override;

    // Chooses and loads the picture of the current page; failures become the problem text.
    void PreparePictureElement();
    // Finds the picture file (its name, then with the picture extensions) and loads it.
    void CheckLoadGraphDisplayFile(const QString& pictureName);
    // Prepares the current archive document for display.
    void CheckADCPrepare();
    // Called before an archive document is prepared.
    virtual void BeforeADCPrepare() {}
    // The picture is found at drawing time (a variable picture of a log), not fixed in the layout.
    virtual bool IsVariablePicture() const { return false; }
    // The element covers the page.
    void ScaleToPage();
    // The element takes the picture's pixel size on a page of portalWidth x portalHeight pixels.
    void ScaleToPortalResolution(int32_t portalWidth, int32_t portalHeight);

    void PictureEffectsChanged();
    void PictureEffectsShadowChanged();
    void PictureEffectsColoringChanged();
    void PictureEffectsVignetteChanged();
    void PictureEffectsTransparencyChanged();

    void ConnectOvlManager(IBorlexVEZOOverlayManager* manager) { FOVLManager = manager; }
    void DisconnectOvlManager() { FOVLManager = nullptr; }

private:
    void PrepareLayoutListPicture(const QString& name);
    // Object data drawn by the element's data object (its table named by the macro data source)
    // with the draw options' object line style; false without a data object or a drawing.
    bool DrawClassData(TWO_DeviceContext& drawDC, const TWO_System& world,
                       const TWClass_PictureDataSource& source) const;

    std::unique_ptr<TADCGraphicADCs> FGraphicADCs;
    std::unique_ptr<TWClass_WLLinkParams> FWLLinkParams;
    IBorlexVEZOOverlayManager* FOVLManager = nullptr;
};
