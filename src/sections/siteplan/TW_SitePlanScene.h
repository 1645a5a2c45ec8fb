#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QMap>
#include <QString>

#include <cstdint>

// What a site plan draws for its objects or around its map: a point symbol, a label text, a tag
// line from the label to the symbol, or the map frame. The template's class gives the kind; the
// scene's elements lie on a graphic layer of their own.
class TWClass_SitePlanScene : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanScene)

    enum : uint8_t
    {
        PropSceneObject = 1,
        PropSceneName = 2,
        PropUserWide = 3,
        PropOffsetX = 4,
        PropOffsetY = 5,
        PropVisible = 6,
        PropGraphicLayerID = 7,
    };

    // The kinds (the graphic idents of the elements they make).
    static constexpr uint8_t KindFrame = 21;
    static constexpr uint8_t KindText = 24;
    static constexpr uint8_t KindLine = 25;
    static constexpr uint8_t KindSymbol = 38;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AfterComplete() override;
    QString GetUserClassName() const override { return SceneName(); }
    void SetUserClassName(const QString& name) override { SetSceneName(name); }
    int32_t ClassImageIndex() const override;
    // A new scene starts without a layer and asks its site plan for one.
    void AfterAddCollectionItem() override;
    // A copied object of the template's class pastes its properties into the template.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;
    // Below the scene stand the parts of its template the user sets: a label's text parameters and
    // font, a symbol's four parts, a frame's borders, grid and grid text, or the tag line itself.
    void TreeViewUI_CreateChildNodes() override;

    TW_Borlex* SceneObject() const { return GetChildObject(PropSceneObject); }
    QString SceneName() const { return GetPVString(PropSceneName); }
    void SetSceneName(const QString& name) { SetPVString(PropSceneName, name); }
    int16_t UserWide() const { return GetPVInt16(PropUserWide); }
    void SetUserWide(int16_t value) { SetPVInt16(PropUserWide, value); }
    int16_t OffsetX() const { return GetPVInt16(PropOffsetX); }
    void SetOffsetX(int16_t value) { SetPVInt16(PropOffsetX, value); }
    int16_t OffsetY() const { return GetPVInt16(PropOffsetY); }
    void SetOffsetY(int16_t value) { SetPVInt16(PropOffsetY, value); }
    bool Visible() const { return GetPVBoolean(PropVisible); }
    void SetVisible(bool value) { SetPVBoolean(PropVisible, value); }
    int16_t GraphicLayerID() const { return GetPVInt16(PropGraphicLayerID); }
    void SetGraphicLayerID(int16_t value) { SetPVInt16(PropGraphicLayerID, value); }

    // The kind of the template: 25 line, 38 symbol, 24 text, 21 frame, else 0.
    uint8_t SceneType() const;
    // A new template of the kind replaces the old one (a label shows "$LONGNAME$"); other kinds
    // change nothing.
    void PrepareScene(uint8_t type);
    // Asks the site plan to check this scene's layer.
    void CheckSceneLayer();

    // Filled by symbols read from the data: per symbol number its legend text and draw order.
    QMap<int32_t, QString> SymbolLegendDescriptions;
    QMap<int32_t, QString> SymbolLegendOrders;
};
