#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/section/TSectionTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_GraphicElementar;
class TWClass_SectionSceneObjects;

// What a cross section draws for its objects: one kind of log-type element with its parameter
// object (the scene object), or one section-wide element. The objects list the ids of the user
// scenes they show; the scene's elements carry the id as their name. Sizes and offsets are page
// units of 0.1 mm.
class TWClass_SectionScene : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionScene)

    enum : uint8_t
    {
        PropID = 1,
        PropSceneObject = 2,
        PropSceneName = 3,
        PropUserWide = 4,
        PropOffsetX = 5,
        PropOffsetY = 6,
        PropVisible = 7,
        PropSceneObjectsType = 8,
        PropUserHeight = 9,
        PropSectionSceneYPosition = 10,
    };

    TWClass_SectionScene();
    ~TWClass_SectionScene() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // Loads the libraries the scene object draws with.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    QString GetUserClassName() const override { return SceneName(); }
    void SetUserClassName(const QString& name) override { SetSceneName(name); }
    // The image of the kind; 1 without one.
    int32_t ClassImageIndex() const override;
    // Only an object of exactly the scene object's class may be pasted, replacing its content.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;
    // Asks the owning section for a free id; a list of its own gives it itself.
    void AfterAddCollectionItem() override;
    // The scene object's parts, then for a user scene "Objects to display".
    void TreeViewUI_CreateChildNodes() override;
    // The page of the distance ruler, horizontal scale or legend for those kinds.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // The element that represents the scene; none without one.
    TW_Borlex* GetFrameInfoHandler() override;

    uint8_t ID() const { return GetPVByte(PropID); }
    void SetID(uint8_t id) { SetPVByte(PropID, id); }
    // The parameter object; a plain object when the scene has none.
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
    TSectionSceneObjectsType SceneObjectsType() const;
    void SetSceneObjectsType(TSectionSceneObjectsType type)
    {
        SetPVByte(PropSceneObjectsType, static_cast<uint8_t>(type));
    }
    int16_t UserHeight() const { return GetPVInt16(PropUserHeight); }
    void SetUserHeight(int16_t value) { SetPVInt16(PropUserHeight, value); }
    TSectionSceneYPosition SectionSceneYPosition() const;
    void SetSectionSceneYPosition(TSectionSceneYPosition position)
    {
        SetPVByte(PropSectionSceneYPosition, static_cast<uint8_t>(position));
    }

    // The graphic ident of the scene's element, 0 for none.
    uint8_t SceneObjectType() const;
    // The class of the scene's element: the document's own kinds and those the logs subsystem
    // builds; none for a kind nobody builds yet.
    const TW_MetaClass* SceneElementClass() const;
    // A new scene object of the kind with its section defaults; an unknown kind leaves the scene
    // as it is.
    void PrepareScene(uint8_t type, TSectionSceneObjectsType objectsType);
    // A report, a chart, or a data sequence with a measurement series needs the objects' link.
    bool RequiresObjectLink() const;
    // The name of the scene's elements: the id as decimal text.
    QString SceneElementNameIdent() const { return QString::number(ID()); }
    void LoadSgnSymTabs() const;
    TWClass_SectionSceneObjects* SectionSceneObjects() const { return FSectionSceneObjects.get(); }

    // The element the scene's pages show data of; not owned.
    TWClass_GraphicElementar* FrameInfoHandler = nullptr;
    // The element's own width as the last placing found it.
    int32_t DefaultUserWide = 400;

private:
    std::unique_ptr<TWClass_SectionSceneObjects> FSectionSceneObjects;
};
