#include "ClassXMLFuzzCheck.h"
#include "FuzzCheckSupport.h"
#include "IniFuzzCheck.h"
#include "MetafileFuzzCheck.h"
#include "NameTreeFuzzCheck.h"
#include "PcxFuzzCheck.h"
#include "PictureFuzzCheck.h"
#include "RTFFuzzCheck.h"
#include "RegistryFuzzCheck.h"
#include "ZipFuzzCheck.h"

#include <gtest/gtest.h>

namespace ReaderFuzzCorpusTest {

struct TCorpus
{
    const char* Folder;
    void (*Check)(const uint8_t* data, size_t size);
};

// The small corpus of every reader's fuzz target: valid files and the broken ones that once made
// a reader crash, read outside its data or take time out of proportion. Each check aborts on
// anything but the expected outcome.
class ReaderFuzzCorpus : public ::testing::TestWithParam<TCorpus>
{
};

TEST_P(ReaderFuzzCorpus, EveryFileReadsOrIsRefused)
{
    EXPECT_GE(RunFuzzCorpus(QString::fromLatin1(GetParam().Folder), GetParam().Check), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderFuzzCorpus,
    ::testing::Values(TCorpus{"classxml_corpus", CheckClassXMLInput},
                      TCorpus{"nametree_corpus", CheckNameTreeInput}, TCorpus{"ini_corpus", CheckIniInput},
                      TCorpus{"registry_corpus", CheckRegistryInput}, TCorpus{"rtf_corpus", CheckRTFInput},
                      TCorpus{"pcx_corpus", CheckPcxInput}, TCorpus{"metafile_corpus", CheckMetafileInput},
                      TCorpus{"picture_corpus", CheckPictureInput}, TCorpus{"zip_corpus", CheckZipInput}),
    [](const ::testing::TestParamInfo<TCorpus>& info) { return std::string(info.param.Folder); });

} // namespace ReaderFuzzCorpusTest
