/*
 * Feeds one input to two loaders, the layout list and the layout collection, and checks what each
 * leaves behind. Both targets are filled with some content first, so that a refused load has
 * something it could damage. A load that succeeds goes on to a second step, which saves the result
 * and loads it into a fresh object. The two halves share only the input bytes, so a refusal by the
 * first does not keep the second from running.
 */
#include "LayoutListFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"

#include <functional>
#include <memory>

namespace LayoutListFuzzCheckDetail {

// Loads the bytes into the target; a refusal must leave it as it was.
bool LoadsOrRefusesCleanly(const char* check, TW_Borlex& target, const QByteArray& bytes)
{
    // The snapshot must be taken before the load, as it is the only record of the former content
    // that a refusal is measured against.
    const QByteArray before = target.SaveToBytes();
    TBorlexStream stream(bytes);
    try {
        target.LoadBorlexClassFromStream(stream);
    } catch (const EBorlexError& e) {
        // A refusal has to name its reason by a text number; 0 counts as having none.
        if (e.WDError() == 0)
            FuzzCheckFailed(check, QStringLiteral("an error without a text number: ") + e.Message());
        if (target.SaveToBytes() != before)
            FuzzCheckFailed(check, QStringLiteral("a failed load changed the content"));
        if (StringFormat() != sfUnicode)
            FuzzCheckFailed(check, QStringLiteral("a failed load left the 8-bit string format"));
        return false;
    } catch (const std::exception& e) {
        FuzzCheckFailed(check, QStringLiteral("not an EBorlexError: ") + QString::fromUtf8(e.what()));
    }
    return true;
}

// The second load goes into a new root object, so nothing left in the first one can hide a loss.
// The two saved forms are compared by length, not byte by byte.
template <class T> void SavesAndReadsBack(const char* check, T& loaded)
{
    const QByteArray saved = loaded.SaveToBytes();
    auto again = TW_Borlex::CreateRoot<T>();
    try {
        again->LoadFromBytes(saved);
    } catch (const std::exception& e) {
        FuzzCheckFailed(check, QStringLiteral("what was loaded does not load again: ") +
                                   QString::fromUtf8(e.what()));
    }
    if (again->SaveToBytes().size() != saved.size())
        FuzzCheckFailed(check, QStringLiteral("what was loaded changed its size when loaded again"));
}

} // namespace LayoutListFuzzCheckDetail

void CheckLayoutListInput(const uint8_t* data, size_t size)
{
    using namespace LayoutListFuzzCheckDetail;
    const QByteArray bytes = FuzzInputBytes(data, size);

    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The description makes the former content recognisable: a load that cleared the list before
    // failing would save differently.
    layout->SetDescription(QStringLiteral("Former layout"));
    list->AddLayout(*layout);
    if (LoadsOrRefusesCleanly("layout list", *list, bytes))
        SavesAndReadsBack("layout list", *list);

    auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    collection->References()->AddClassToCollection<TWClass_LayoutReference>()->SetRelativeFileName(
        QStringLiteral("Former/layout.WLO"));
    if (LoadsOrRefusesCleanly("layout collection", *collection, bytes))
        SavesAndReadsBack("layout collection", *collection);
}
