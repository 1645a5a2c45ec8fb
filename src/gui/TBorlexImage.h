#pragma once

#include <QLabel>

class TBorlexImageList;

// A control that shows one picture.
class TBorlexImage : public QLabel
{
public:
    explicit TBorlexImage(QWidget* parent = nullptr);

    // Shows a copy of the list's image at the index (nothing for an index outside the list).
    void SetImageFromImageList(const TBorlexImageList& list, int index);
};
