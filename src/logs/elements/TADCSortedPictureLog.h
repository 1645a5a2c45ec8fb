#pragma once

#include "foundation/util/TBorlexSortedObjectCollection.h"
#include "logs/elements/TLogImagePage.h"

#include <QImage>
#include <QString>

class TWClass_DocumentItem;

// The picture documents of an object with picture-log information, by the bottom of their depth
// range; it does not own them. Pictures of equal bottom keep the order of insertion (a later one
// before the earlier ones) from insertion to drawing.
class TADCSortedPictureLog : public TBorlexSortedObjectCollection<TWClass_DocumentItem>
{
public:
    TADCSortedPictureLog() : TBorlexSortedObjectCollection<TWClass_DocumentItem>(true, false) {}

    TWVariant KeyOf(const TWClass_DocumentItem* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    // Documents without picture-log information or prepared picture, and pictures without a depth
    // range or log rows, are not taken.
    bool Insert(TWClass_DocumentItem* item) override;

    // The first picture overlapping [beg, end]; its overlap is written into its information and beg
    // moves to the overlap's end, so repeated calls walk down the page. None when beg >= end.
    TWClass_DocumentItem* FindPicture(double& beg, double end) const;
    // The same search without moving beg.
    TWClass_DocumentItem* GetFirstPicture(double beg, double end) const;
    // The picture with the most log columns; the first wins ties. Pictures without a depth range or
    // log rows (taken by InsertAll) are passed over.
    TWClass_DocumentItem* GetMaxWidthImage(const TLogImagePageSettings& settings) const;

    // The empty page image for [beg, end] in the widest picture's format; null without pictures or
    // when it cannot be allocated (allocationFailed).
    QImage PreparePageImage(const TLogImagePageSettings& settings, double beg, double end,
                            bool* allocationFailed = nullptr,
                            const TLogImagePage::TAllocator& allocator = {}) const;
    // The page image with every picture of [beg, end] pasted in depth order; null when there is
    // nothing to show or an image could not be allocated (problem says which, with the page).
    QImage ComposePage(const TLogImagePageSettings& settings, double beg, double end, QString& problem,
                       const TLogImagePage::TAllocator& allocator = {}) const;

    // The picture of a document as an image; null when it has none.
    static QImage PictureOf(const TWClass_DocumentItem& item);
};
