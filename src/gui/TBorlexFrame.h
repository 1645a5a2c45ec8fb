#pragma once

#include <QWidget>

// A frame: a reusable panel of controls placed inside forms and other frames (property frames,
// small shared frames). ParentFrameOf finds the frame a control sits in.
class TBorlexFrame : public QWidget
{
public:
    explicit TBorlexFrame(QWidget* parent = nullptr);
    ~TBorlexFrame() override;
};
