/*
 * Feeds arbitrary bytes to the class-XML reader and, when they load, sends the object through a
 * second cycle of writing and reading. Input and copy each start from a fresh root of the same
 * class, so nothing left from the first load can hide a loss in the second.
 */
#include "ClassXMLFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace ClassXMLFuzzCheckDetail {

// A collection of any class: every class of the table may appear in it.
constexpr uint16_t AnyCollection = 883;

std::unique_ptr<TW_Borlex> NewRoot()
{
    return TW_ClassRegistry::Current().CreateClassByNumber(AnyCollection);
}

} // namespace ClassXMLFuzzCheckDetail

void CheckClassXMLInput(const uint8_t* data, size_t size)
{
    using namespace ClassXMLFuzzCheckDetail;
    std::unique_ptr<TW_Borlex> root = NewRoot();
    try {
        TBorlexStream stream(FuzzInputBytes(data, size));
        root->LoadFromClassXMLStream(stream);
    } catch (const EBorlexError& e) {
        // 0: the conversion error of a value that is no number or date.
        if (e.WDError() != 1631 && e.WDError() != 0)
            FuzzCheckFailed("class XML", QString::number(e.WDError()) + u' ' + e.Message());
        // A refused document leaves no complete object to compare, so the round trip is skipped.
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("class XML", QString::fromLocal8Bit(e.what()));
    }
    // The text now comes from the program's own writer, so error 1631 is no longer an accepted
    // answer.
    try {
        const QString written = root->SaveToClassXMLString();
        std::unique_ptr<TW_Borlex> copy = NewRoot();
        copy->LoadFromClassXMLString(written);
        // The byte form is compared instead of the XML, because a property missing from the XML
        // would be missing from both texts and go unnoticed.
        if (copy->SaveToBytes() != root->SaveToBytes())
            FuzzCheckFailed("class XML", u"written and read again, the object differs:\n"_s + written);
    } catch (const std::exception& e) {
        FuzzCheckFailed("class XML", u"written and read again: "_s + QString::fromLocal8Bit(e.what()));
    }
}
