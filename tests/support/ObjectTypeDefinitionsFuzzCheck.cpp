/*
 * Loads the input as object type definitions, uses the result as a loaded file is used, and then
 * tests that a save reproduces itself. Three try blocks run in order: the first may end the run
 * with a refusal, the second has to get through the look-ups and fill the saved bytes, and the
 * third loads those bytes into a second root. Failures go through one helper that prints to stderr
 * and aborts.
 */
#include "ObjectTypeDefinitionsFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace ObjectTypeDefinitionsFuzzCheckDetail {

[[noreturn]] void Fail(const char* what, const std::exception* e = nullptr)
{
    std::fprintf(stderr, "%s%s%s\n", what, e ? ": " : "", e ? e->what() : "");
    std::abort();
}

} // namespace ObjectTypeDefinitionsFuzzCheckDetail

void CheckObjectTypeDefinitionsInput(const uint8_t* data, size_t size)
{
    using namespace ObjectTypeDefinitionsFuzzCheckDetail;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    try {
        definitions->LoadFromBytes(bytes);
    } catch (const EBorlexError&) {
        return; // refused
    } catch (const std::exception& e) {
        Fail("loading raised", &e);
    }
    QByteArray saved;
    // The structure check has an inner try of its own, so that a reported type does not keep the
    // look-ups and the save from running.
    try {
        try {
            definitions->CheckObjectTypeStructures();
        } catch (const EBorlexError&) {
            // A structure that does not fit its table type is reported, not repaired.
        }
        TBorlexStringList names;
        definitions->GetObjectTypeNames(names);
        (void)definitions->CheckAllFldCnt();
        (void)definitions->CheckInvTypes();
        QStringList reserved;
        (void)definitions->SearchReservedWords(reserved);
        saved = definitions->SaveToBytes();
    } catch (const std::exception& e) {
        Fail("loaded definitions could not be used", &e);
    }
    try {
        auto again = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        again->LoadFromBytes(saved);
        // Compares the second save with the first, not with the input: a file that is written
        // differently from how it was read still passes.
        if (again->SaveToBytes() != saved)
            Fail("saved definitions changed when loaded and saved again");
    } catch (const std::exception& e) {
        Fail("saved definitions did not load", &e);
    }
}
