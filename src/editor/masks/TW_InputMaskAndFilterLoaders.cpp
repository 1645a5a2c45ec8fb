/*
 * Chains the loaders of two system library steps in front of whatever loader held those steps
 * before. RegisterInputMaskAndFilterLoaders builds a slot for the input masks and one for the
 * import filters, and TakeOverStep wraps each slot so that its load and free also run the earlier
 * ones. Calling it twice puts the loaders in the chain twice, so each would run twice per step.
 */
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "measurements/TW_DataSeqImportFilterLoader.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"

#include <memory>
#include <utility>

namespace TWInputMaskAndFilterLoadersDetail {

// Takes over the step; a loader that held it before still runs, after this one, so that other
// registrations of the same step keep working whatever order they were made in.
void TakeOverStep(TSystemLibraryStep step, TSystemLibraryLoaderSlot own)
{
    // The earlier slot is known after registering, yet both lambdas need it before, so they share
    // this holder, which is filled by the assignment at the end.
    const auto previous = std::make_shared<TSystemLibraryLoaderSlot>();
    TSystemLibraryLoaderSlot chained{[load = own.Load, previous](const QString& folder) {
                                         load(folder);
                                         if (previous->Load)
                                             previous->Load(folder);
                                     },
                                     [free = own.Free, previous] {
                                         free();
                                         if (previous->Free)
                                             previous->Free();
                                     },
                                     own.FileName};
    *previous = RegisterSystemLibraryLoader(step, std::move(chained));
}

} // namespace TWInputMaskAndFilterLoadersDetail

void RegisterInputMaskAndFilterLoaders()
{
    using namespace TWInputMaskAndFilterLoadersDetail;
    TakeOverStep(TSystemLibraryStep::sls_InputMasks,
                 {&LoadInputMaskRegistration, &FreeInputMaskRegistration,
                  QString::fromUtf16(TWClass_InputMaskRegistration::FileName)});
    TakeOverStep(TSystemLibraryStep::sls_DataSequenceImportFilters,
                 {&LoadDataSeqImportFilters, &FreeDataSeqImportFilters,
                  QString::fromUtf16(TWClass_DataSeqImportFiltersDefs::FileName)});
}
