// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenHost.h"

#include "platform/Screen.h"

#include <QMetaObject>
#include <QtGlobal>

namespace verdeval {

// Asks screenOfType for the screen of the given class; when that returns nullptr, the program
// stops through qFatal with the class name, otherwise the screen is returned.
Screen &ScreenHost::requireScreen(const QMetaObject &type) const
{
    Screen *s = screenOfType(type);
    if (!s)
        qFatal("No screen of class %s was created", type.className());
    return *s;
}

} // namespace verdeval
