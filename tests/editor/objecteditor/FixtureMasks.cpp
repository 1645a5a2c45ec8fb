/*
 * Gives editor tests their own input masks for the lifetime of a TFixtureMasks object. The
 * constructor copies the system masks into a given folder, writes the fixture masks beside them
 * and points the global registration there. The destructor restores the previous folder and takes
 * the entries out of the mask lists.
 */
#include "FixtureMasks.h"

#include "../MaskTestSupport.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace ObjectEditorTestSupport {

namespace FixtureMasksDetail {

void SaveMask(const QString& folder, const TFixtureMask& fixture)
{
    std::unique_ptr<TWClass_Mask> mask = MaskTestSupport::NewMask(fixture.Descriptor);
    mask->MaskType = fixture.Kind;
    // Edits are stacked 30 apart: three fields get the tops 8, 38 and 68.
    int top = 8;
    for (const QString& field : fixture.Fields) {
        TWClass_MaskItem_Edit* edit = MaskTestSupport::AddEdit(*MaskTestSupport::FirstPage(*mask), field);
        edit->Position()->SetBounds(120, top, 200, 21);
        top += 30;
    }
    mask->SaveBorlexClassToFile(folder + fixture.Descriptor + u".WBM"_s);
    TWClass_InputMaskRegistration* masks = InputMaskRegistration();
    // The destructor leaves registration items in place, so a later fixture with the same
    // descriptor may find its item already there.
    if (!masks->GetRegistrationItemByDescriptor(fixture.Descriptor))
        masks->AddRegistrationItem(fixture.Descriptor, fixture.Descriptor + u" mask"_s, fixture.Kind, false);
    masks->AddToMaskLists(fixture.Table, fixture.Descriptor);
}

} // namespace FixtureMasksDetail

TFixtureMasks::TFixtureMasks(const QString& folder, const QString& objectType, const QString& generalDataMask,
                             std::vector<TFixtureMask> masks)
    : FObjectType(objectType), FGeneralDataMask(generalDataMask), FMasks(std::move(masks))
{
    TWClass_InputMaskRegistration* registration = InputMaskRegistration();
    FPreviousFolder = registration->SyslibFolder();
    QDir().mkpath(folder);
    const QDir system(FPreviousFolder);
    // File names are appended directly, so the folder has to end with a slash.
    for (const QString& file : system.entryList({u"*.WBM"_s, u"*.wbm"_s}, QDir::Files))
        QFile::copy(system.filePath(file), folder + file);
    for (const TFixtureMask& mask : FMasks)
        FixtureMasksDetail::SaveMask(folder, mask);
    registration->SetSyslibFolder(folder);
    if (!generalDataMask.isEmpty())
        registration->AddToMaskLists(objectType, generalDataMask);
    registration->LastUsedLayerTable.clear();
    // An editor starts from the registration's snapshot.
    registration->SaveRegistration();
}

TFixtureMasks::~TFixtureMasks()
{
    TWClass_InputMaskRegistration* registration = InputMaskRegistration();
    // The global registration may already be gone, and then there is nothing to restore.
    if (!registration)
        return;
    registration->SetSyslibFolder(FPreviousFolder);
    if (!FGeneralDataMask.isEmpty())
        registration->DeleteFromMaskLists(FObjectType, FGeneralDataMask);
    for (const TFixtureMask& mask : FMasks)
        registration->DeleteFromMaskLists(mask.Table, mask.Descriptor);
    // Saved again, so that the snapshot no longer holds the fixture's entries.
    registration->SaveRegistration();
    registration->LastUsedLayerTable.clear();
}

} // namespace ObjectEditorTestSupport
