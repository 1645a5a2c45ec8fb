#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_WLGraphicWebCacheConfig;

// How the portal page of a layout looks: picture size and format, refresh, background, HTML
// template and alignment, and whether the service may cache it.
class TWClass_WLGraphicWebConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLGraphicWebConfig)

    enum : uint8_t
    {
        PropResolution = 1,
        PropRefreshIntervall = 2,
        PropBKColor = 3,
        PropHTMLTemplateFile = 4,
        PropPortalImageType = 5,
        PropImageAlign = 6,
        PropUseWebCache = 7,
        PropWebCacheConfig = 8,
    };

    void InitProperties() override;
    // "Website properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }
    int32_t ClassChangeMsg() const override { return 293; }
    // The cache settings show only while the page is cached.
    void TreeViewUI_CreateChildNodes() override
    {
        if (UseWebCache())
            TreeViewUI_AddChildNode(GetChildObject(PropWebCacheConfig));
    }

    int16_t Resolution() const { return GetPVInt16(PropResolution); }
    void SetResolution(int16_t value) { SetPVInt16(PropResolution, value); }
    int16_t RefreshIntervall() const { return GetPVInt16(PropRefreshIntervall); }
    void SetRefreshIntervall(int16_t value) { SetPVInt16(PropRefreshIntervall, value); }
    int32_t BKColor() const { return GetPVInt32(PropBKColor); }
    void SetBKColor(int32_t value) { SetPVInt32(PropBKColor, value); }
    QString HTMLTemplateFile() const { return GetPVString(PropHTMLTemplateFile); }
    void SetHTMLTemplateFile(const QString& value) { SetPVString(PropHTMLTemplateFile, value); }
    uint8_t PortalImageType() const { return GetPVByte(PropPortalImageType); }
    void SetPortalImageType(uint8_t value) { SetPVByte(PropPortalImageType, value); }
    uint8_t ImageAlign() const { return GetPVByte(PropImageAlign); }
    void SetImageAlign(uint8_t value) { SetPVByte(PropImageAlign, value); }
    bool UseWebCache() const { return GetPVBoolean(PropUseWebCache); }
    void SetUseWebCache(bool value) { SetPVBoolean(PropUseWebCache, value); }
    TWClass_WLGraphicWebCacheConfig* WebCacheConfig() const;

    // Keeps the picture's scale when the page size changes; nothing when a size is zero.
    void PageSizeChanged(int32_t oldPageX, int32_t oldPageY, int32_t newPageX, int32_t newPageY);
    // The template file for the layout file layoutFileName; empty without template. The page is
    // sent to clients, so the template must lie in the layout's folder or below: any other path
    // raises an EBorlexError.
    QString TemplateFilePath(const QString& layoutFileName) const;
};
