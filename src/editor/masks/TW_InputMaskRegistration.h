#pragma once

#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TBorlexMaskType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TWClass_InputMaskList;
class TWClass_InputMaskLists;
class TWClass_InputMaskRegistrationItem;
class TWClass_Mask;
class TWClass_ObjectTypeDefinitions;
class TWClass_UserRights;

// How an editor's mask is chosen (LoadBorlexEditMask).
enum class TMaskSelectionOption : uint8_t
{
    mslop_AutoSelectPrimaryMask = 1u << 0,
    mslop_ShowDialog = 1u << 1,
    mslop_AllowDialog = 1u << 2,
};
Q_DECLARE_FLAGS(TMaskSelectionOptions, TMaskSelectionOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMaskSelectionOptions)

// The registry of the input masks of a system library ("MSKREG.SYS"): the registered mask files,
// the masks each object type or table offers, the masks loaded so far (which it owns) and what
// the editors used last.
//
// User rights restrict what the editors are offered (SetUserRights); the registration then shows a
// view of the full set it was loaded with. Saving always writes the full set, with the changes made
// through the registration's own operations and the edits of the items in view, so that one user's
// rights never strip the masks of the others from the file.
//
// A registration file that exists but fails to load leaves the registration empty and marked: it
// then refuses to be saved, so that the user's file is never overwritten with nothing.
class TWClass_InputMaskRegistration : public TW_Borlex, public IBorlexInputMaskRegistration
{
    BORLEX_CLASS(TWClass_InputMaskRegistration)

    enum : uint8_t
    {
        PropRegistrationItems = 1,
        PropMaskLists = 2,
    };

    static constexpr char16_t FileName[] = u"MSKREG.SYS";
    static constexpr int16_t OldStreamClassId = 2083;
    static constexpr int MaskTypeCount = gmaskt_SearchAndReplace + 1;

    TWClass_InputMaskRegistration();
    ~TWClass_InputMaskRegistration() override;

    // The registration installed as the process-wide mask-registration hook; none when the quiet
    // default answers.
    static TWClass_InputMaskRegistration* Installed();

    // --- Object model ---
    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Registrations of major version 1 and older are refused and their files left as they are.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    void LoadBorlexClassFromFile(const QString& fileName, bool checkHeader) override;

    // The folder the mask files are read from; the configured system library by default.
    QString SyslibFolder() const;
    void SetSyslibFolder(const QString& folder);
    // Loads folder + "MSKREG.SYS" (found whatever its case) and takes the snapshot. See the class
    // comment for a file that fails to load.
    void LoadRegistrationFile(const QString& folder);
    bool LoadFailed() const { return FLoadFailed; }
    // The file of a mask in the folder; empty when the descriptor is no plain file name.
    static QString MaskFileName(const QString& folder, const QString& descriptor);

    // --- Registration items and mask lists ---
    TWClass_InputMaskRegistrationItems* RegistrationItems() const override;
    TWClass_InputMaskLists* MaskLists() const;
    TWClass_InputMaskRegistrationItem* GetRegistrationItemByDescriptor(const QString& descriptor) const;
    // A new item appended (also to the full set while user rights are applied).
    TWClass_InputMaskRegistrationItem* AddRegistrationItem(const QString& descriptor,
                                                           const QString& displayName,
                                                           TBorlexMaskType maskType, bool isPrimaryMask);
    TWClass_InputMaskList* FindMaskList(const QString& searchDescriptor) const;
    // The descriptor of the first list that offers the mask; empty when none does.
    QString FindMaskLink(const QString& maskDescriptor) const;
    // The translation id of the object type or table that offers the mask; -1 when unknown or
    // without object-type definitions.
    int32_t FindMaskTranslationID(const QString& maskDescriptor) const;
    bool InputMaskListHasItem(const QString& objectTypeDescriptor, const QString& itemDescriptor) const;
    // The name of the mask last loaded for the kind; empty when it is not loaded.
    QString GetCurrentMaskDisplayName(TBorlexMaskType maskType) const;

    // --- Loaded masks ---
    TWClass_Mask* FindLoadBorlexMask(const QString& descriptor) const;
    // The mask, loaded from its file on first use; its Descriptor is always the one asked for.
    // Raises when the file does not load.
    TWClass_Mask* LoadBorlexMask(const QString& descriptor);
    void UnloadBorlexMask(const QString& descriptor);
    // LoadBorlexMask, remembered as the last used mask of the kind.
    TWClass_Mask* TryLoadBorlexMask(TBorlexMaskType maskType, const QString& descriptor);
    // The first mask of the table's list as a grid mask; none when there is none or it fails.
    TWClass_Mask* TryLoadGridMask(const QString& gridTableDescriptor);
    qsizetype LoadedMaskCount() const { return static_cast<qsizetype>(FLoadedInputMasks.size()); }

    // --- Choosing the mask of an editor ---
    // "display name [descriptor]" of every mask of the kind that the list of searchDescriptor
    // offers; with a category only masks that load and have it.
    void GetMaskNames(const QString& searchDescriptor, TBorlexMaskType maskType, TBorlexStringList& list,
                      const QString& inputCategory);
    // The first offered primary mask that loads; none when none does.
    TWClass_Mask* PreparePrimaryMask(const QString& searchDescriptor, TBorlexMaskType maskType,
                                     const QString& inputCategory);
    // MaxDecimals of the first real-number input field of the field on the primary general-data
    // mask; 0 otherwise.
    int32_t PrimaryMaskFieldDecimals(const QString& searchDescriptor, const QString& fieldName);
    QString GetIniMask(const QString& searchDescriptor, TBorlexMaskType maskType) const;
    void PutIniMask(const QString& searchDescriptor, const QString& maskDescriptor, TBorlexMaskType maskType);
    TWClass_Mask* LoadBorlexEditMask(const QString& searchDescriptor, TBorlexMaskType maskType,
                                     bool& maskChanged, TMaskSelectionOptions options);
    TWClass_Mask* LoadBorlexEditMask(const QString& searchDescriptor, TBorlexMaskType maskType,
                                     TMaskSelectionOptions options);
    bool SelectNewBorlexEditMask(const QString& searchDescriptor, TBorlexMaskType maskType, bool forceDialog,
                                 bool& maskChanged);

    // --- Maintenance ---
    void AddToMaskLists(const QString& objectTypeDescriptor, const QString& itemDescriptor);
    // A list left empty is removed.
    void DeleteFromMaskLists(const QString& objectTypeDescriptor, const QString& itemDescriptor);
    // The masks of the object type's tables and of the object type itself into list; the
    // destination's lists receive them too. Nothing for an unknown object type.
    void GetObjectTypeMaskList(const TWClass_ObjectTypeDefinitions& objectTypes,
                               const QString& objectTypeDescriptor,
                               TWClass_InputMaskRegistration* destination, TBorlexStringList& list) const;
    // Copies the object type's mask files and registration into another system library and saves
    // the destination registration there.
    void CopyObjectTypeMasks(const TWClass_ObjectTypeDefinitions& objectTypes,
                             const QString& objectTypeDescriptor, const QString& destinationFolder,
                             const QString& sourceFolder, TWClass_InputMaskRegistration& destination) const;
    // Writes destinationFolder + "MSKREG.SYS" atomically; refused after a failed load.
    void SaveInputMaskRegistration(const QString& destinationFolder) override;
    // The snapshot of the current state / the current state from the snapshot.
    void SaveRegistration();
    void RestoreRegistration();
    // Restricts the view by the database user's mask rights (kind 4) for the selector; an empty
    // selector starts from the full set.
    void SetUserRights(const TWClass_UserRights* userRights, const QString& selector);
    bool UserRightsApplied() const { return FUserRightsApplied; }

    // The choices of the editors kept between program runs: registry "ChildWindows\LOCEDIT",
    // section "Masktypes".
    void ReadMaskInitRegistry();
    void WriteMaskInitRegistry() const;

    // --- The mask-registration hook ---
    QStringList MaskListOwners() const override;
    QStringList MaskDescriptors(const QString& owner) const override;
    void FreeMaskList(const QString& owner) override;
    void RemoveRegistrationItemByDescriptor(const QString& mask) override;
    bool GetMaskDisplayName(const QString& mask, QString& name) const override;

    // --- Run-time state ---
    std::array<QString, MaskTypeCount> LastUsedMasks;
    QString LastUsedLayerTable;
    QString LastUsedWellTable;
    QString LastUsedSampleTable;
    QString LastUsedLinkTable;
    QString LastUsed1ToManyTable;
    // search descriptor (with "_" for the sub-layer kind) = mask descriptor.
    TBorlexStringList MaskInitRegistry;
    int32_t LastGeneralDataPage = 0;
    // The input category in force and its name; both empty without handler.
    std::function<void(TWClass_InputMaskRegistration* sender, QString& inputCategory,
                       QString& inputCategoryName)>
        OnGetInputCategory;
    // The user's choice among the offered masks; none when cancelled.
    std::function<TWClass_Mask*(TWClass_InputMaskRegistration* sender, const TBorlexStringList& maskList,
                                TBorlexMaskType maskType, const QString& inputCategoryName)>
        OnSelectInputMask;

private:
    TWClass_InputMaskRegistrationItems* SavedItems() const;
    TWClass_InputMaskLists* SavedLists() const;
    // The edits of the items in view go into the full set.
    void MergeViewItemsIntoSaved();
    TWClass_Mask* SelectWithDialog(const TBorlexStringList& names, TBorlexMaskType maskType,
                                   const QString& inputCategoryName);

    std::unique_ptr<TW_Borlex> FSavedRegistrationItems;
    std::unique_ptr<TW_Borlex> FSavedMaskLists;
    std::vector<std::unique_ptr<TWClass_Mask>> FLoadedInputMasks;
    QString FSyslibFolder;
    bool FLoadFailed = false;
    bool FUserRightsApplied = false;
};
