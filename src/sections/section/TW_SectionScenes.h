#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/section/TSectionTypes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_SectionScene;

// The scenes of a cross section, in drawing order. A scene list is also a file of its own
// (".WSZ", stream type "Borlex20-SSCENE").
class TWClass_SectionScenes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionScenes)

    // The highest scene id; the element names of the scenes are their ids.
    static constexpr int32_t MaxSceneID = 50;
    static constexpr int16_t OldStreamClassID = 3101;

    void InitProperties() override;
    void AfterComplete() override;
    // "Cross-section scenarios".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 180; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // A 51st scene is refused with a message.
    bool BeforeUserAddCollectionItem() override;
    bool BeforeUserDuplicateCollectionItem(const TW_Borlex* item) override;
    // The owning section takes the scene's id from its objects first.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    // One new scene of each kind whose class is built, in the order offered; "New".
    QString ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses) override;

    // --- Scene files -------------------------------------------------------------------------------
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Another stream type raises 1633, a newer version 1627; the oldest format (0.15 and before)
    // is refused with 10650. Version 0.16 holds 8-bit texts in the legacy code page. The list is
    // read into a list of its own and takes the scenes only when the whole stream read.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    static const TSTMIdf& ScenesIdf();

    TWClass_SectionScene* Scene(qsizetype index) const;
    // Appends a prepared scene of the kind; when all ids are taken, raises the refusal and adds
    // nothing.
    TWClass_SectionScene* AddScene(const QString& name, uint8_t type, TSectionSceneObjectsType objectsType);
    TWClass_SectionScene* FindSceneByID(uint32_t id) const;
    // The smallest id from 1 to 50 no scene has; -1 when all are taken.
    int32_t GetFreeSceneID() const;
    bool RequiresObjectLink() const;
    void ResetFrameInfoHandler();
    // An empty list gets the log, the object name and the depth scales left and right.
    void CheckDefaultScenes();
    // The list becomes the log and the object name alone.
    void CheckDefaultScenesView3D();

    // The refusal of a scene beyond the 50th.
    static void RaiseNoFreeSceneID();

private:
    void AddDefaultLogAndName();
};
