#pragma once

#include "help/TW_BorlexHelper.h"

#include <QString>

class QWidget;

// The pictures of the help topics: the topic's illustrating window made in its help mode and
// grabbed offscreen. A property frame is found by its class name in the frame registry, a command
// window by its window class name in the command table; any other class has no picture. A form is
// grabbed without being shown, so that a command window does not start its work.
class TW_BorlexHelpPictures : public IBorlexHelpPictures
{
public:
    QImage GetControlClassImage(const TW_BorlexHelp& topic) override;

    static QImage GetFrameBitMap(const QString& frameClass, uint8_t mode, const QString& panel);
    static QImage GetFormBitMap(const QString& formClass, uint8_t mode, const QString& panel);
};
