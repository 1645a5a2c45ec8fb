/*
 * Small helpers that build the GUID captions, field names, localized names and collection options
 * shared by the ground description classes.
 */
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

#include "foundation/resources/TW_LocalizeStrings.h"

using namespace Qt::StringLiterals;

QString UGL_GUIDCaption(uint16_t guid)
{
    return u'[' + QString::number(guid) + u']';
}

QString UGL_PropertyFieldName(uint16_t standardGUID, uint16_t propertyGUID)
{
    // Standard 12 and property 345 give "UGL_0012_0345". Padding never cuts, so a GUID of five
    // digits keeps all five.
    return u"UGL_"_s + QString::number(standardGUID).rightJustified(4, u'0') + u'_' +
           QString::number(propertyGUID).rightJustified(4, u'0');
}

QString UGL_LocalizedName(TWClass_LocalizeStrings* strings, const QString& englishName)
{
    if (!strings)
        return englishName;
    // This changes the caller's strings object; the English text must be in place before the
    // lookup, and it is also the answer when the lookup finds nothing.
    strings->SetString(gstr_english, englishName);
    const QString text = strings->GetUIString(gstr_automatic);
    return text.isEmpty() ? englishName : text;
}

void UGL_AllButtonsCollection(TCollectionOptions& options, int16_t hint)
{
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_allbuttons;
    options.HintRes = hint;
}

void UGL_AllButtonsCollection(TCollectionOptions& options, const TW_MetaClass& itemClass, int16_t hint)
{
    UGL_AllButtonsCollection(options, hint);
    options.CollectionClass = &itemClass;
}
