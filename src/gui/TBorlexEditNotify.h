#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// What the validation image of an edit checks in the entered text.
enum TSimpleCheckMethod : uint8_t
{
    scm_None,
    scm_FileName,          // an existing file
    scm_FolderName,        // an existing folder
    scm_FileNameNotExists, // a file that does not exist yet
};

// Called after the check with the owner, the text, and the image index and hint it may change.
using TOnRefreshValidationImage =
    std::function<void(QWidget* sender, const QString& text, int32_t& imageIndex, QString& hintMessage)>;

// The validation image of an edit or combo box: a 16 x 16 picture right of the control, on the
// control's parent, showing whether the entered file or folder name is valid, with the reason as
// its hint. The owning control creates it on first use and frees it with itself.
class TBorlexEditNotify
{
public:
    explicit TBorlexEditNotify(QWidget* owner);
    ~TBorlexEditNotify();
    TBorlexEditNotify(const TBorlexEditNotify&) = delete;
    TBorlexEditNotify& operator=(const TBorlexEditNotify&) = delete;

    TSimpleCheckMethod CheckMethod = scm_None;
    TOnRefreshValidationImage OnRefreshValidationImage;

    // Checks the text and shows the resulting image and hint.
    void DoChange(const QString& text);
    // Keeps the image 5 pixels right of the owner, 2 below its top.
    void DoResize();

    QLabel* ValidationImage() const { return FValidationImage.data(); }
    // The image index the last check showed; -1 for none.
    int32_t ImageIndex() const { return FImageIndex; }

private:
    QWidget* FOwner;
    QPointer<QLabel> FValidationImage;
    int32_t FImageIndex = -1;
};
