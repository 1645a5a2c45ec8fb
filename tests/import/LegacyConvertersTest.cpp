/*
 * Hands each converter in the table objects of the wrong class and expects error 1631 every time.
 * A table row pairs a convert function with a factory for the legacy root it accepts, so one test
 * can first pass a foreign root with a foreign target, and then the right root with the same
 * foreign target. A new converter is covered by adding its row.
 */
#include "BorlexTestSupport.h"

#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyImportFilters.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/convert/TLegacyDictionaryConverter.h"
#include "import/legacy/convert/TLegacyFilterConverter.h"
#include "import/legacy/convert/TLegacyLocationObjectConverter.h"
#include "import/legacy/convert/TLegacyMaskConverter.h"
#include "import/legacy/convert/TLegacyMeasurementConverter.h"
#include "import/legacy/convert/TLegacyObjectTypeConverter.h"
#include "schema/tables/TW_Record.h"

#include <functional>
#include <memory>

namespace {

struct TConverterCase
{
    const char* Name;
    void (*Convert)(TSObject&, TW_Borlex&);
    // A factory rather than a stored object: Convert takes the root by non-const reference, so
    // each run gets a fresh one.
    std::function<std::unique_ptr<TSObject>()> Root;
};

template <class T> std::unique_ptr<TSObject> Make()
{
    return std::make_unique<T>();
}

const TConverterCase ConverterCases[] = {
    {"dictionary", &ConvertLegacyDictionary, &Make<TWBO_DIC>},
    {"dictionary registration", &ConvertLegacyDictionaryRegistration, &Make<TWBO_DicReg>},
    {"import filters", &ConvertLegacyDataSeqImportFilters, &Make<TSVO_SONFltrs>},
    {"location object", &ConvertLegacyLocationObject, &Make<TSVO_LOCOBJ>},
    {"mask registration", &ConvertLegacyInputMaskRegistration, &Make<TLTO_MaskReg>},
    {"mask", &ConvertLegacyMask, &Make<TMasken>},
    {"measurement description", &ConvertLegacyMeasurementDescription, &Make<TIVO_INV>},
    {"component lists", &ConvertLegacyCompLists, &Make<TBWO_CompListObj>},
    {"object types", &ConvertOldObjectTypeDefinitions, &Make<TLTO_LTP>},
};

} // namespace

// A root or a target of another class than the converter's is a damaged file.
TEST(LegacyConverters, ARootOrTargetOfAnotherClassIsABadBlock)
{
    for (const TConverterCase& c : ConverterCases) {
        SCOPED_TRACE(c.Name);
        TInt16Obj otherRoot;
        auto otherTarget = TW_Borlex::CreateRoot<TWClass_Record>();
        EXPECT_EQ(ErrorNumberOf([&] { c.Convert(otherRoot, *otherTarget); }), 1631);
        const std::unique_ptr<TSObject> root = c.Root();
        // With the matching root, the root's class can no longer be the reason for the error, so
        // this call shows that the target is checked as well.
        EXPECT_EQ(ErrorNumberOf([&] { c.Convert(*root, *otherTarget); }), 1631);
    }
}
