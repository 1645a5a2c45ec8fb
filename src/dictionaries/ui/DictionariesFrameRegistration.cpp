/*
 * Fills a frame registry with pairs of a class and the form that belongs to it. The registry is
 * passed in and nothing is kept here, so each registry that is to know these forms needs its own
 * call. Both types of a pair are fixed at compile time, which is why the headers of the classes
 * and of the forms are included.
 */
#include "dictionaries/ui/DictionariesFrameRegistration.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/translation/TWFrame_DictCodeTransformerTabs.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/ui/TWFRM_DictCodeTransformFrames.h"
#include "dictionaries/ui/TWFRM_DictionaryFrames.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"

void RegisterDictionariesFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_Dictionary, TWFRM_DictionaryDescription>();
    registry.RegisterClass<TWClass_DictionaryCode, TWFRM_DictionaryCode>();
    // The general collection form serves the two code collections; the registration items below
    // have a form of their own.
    registry.RegisterClass<TWClass_DictionaryCodes, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DictionaryCodeDef, TWFRM_DictionaryCodeDef>();
    registry.RegisterClass<TWClass_DictionaryCodeDefs, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DictionaryCodeSign, TWFRM_DictionaryCodeSign>();
    registry.RegisterClass<TWClass_DictionaryTreeNode, TWFRM_DictionaryTreeNode>();
    registry.RegisterClass<TWClass_DictionaryRegistrationItem, TWFRM_DictionaryRegistrationItem>();
    registry.RegisterClass<TWClass_DictionaryRegistrationItems, TWFRM_DictionaryRegistrationItems>();
    // Used when the transformer is looked up by its own class. Inside a
    // TWClass_DictCodeTransformers its GetFrameClass names another class, which has a separate
    // entry.
    registry.RegisterClass<TWClass_DictCodeTransformer, TWFRM_DictCodeTransformer>();
    registry.RegisterClass<TWClass_DictCodeTransformDictionary, TWFRM_DictCodeTransformDictionary>();
    registry.RegisterClass<TWClass_DictCodeTransformItem, TWFRM_DictCodeTransformItem>();
    // The key is the class that TWClass_DictCodeTransformer::GetFrameClass returns for a
    // transformer within a list, so the two places must name the same class.
    registry.RegisterClass<TWFrame_DictCodeTransformerTabs, TWFRM_DictCodeTransformerTabs>();
}
