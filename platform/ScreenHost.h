// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMetaObject;

namespace verdeval {

class Dialogs;
class Screen;

// What a screen may ask of the program around it: the dialogs, "show the index", "end the
// program", and another screen by its class. The application object implements it; screens
// and reports never see more of the application than this.
class ScreenHost
{
public:
    virtual Dialogs &dialogs() = 0;
    // Shows the index screen (maximised, in front).
    virtual void showIndex() = 0;
    // Closes the splash screen, which ends the program.
    virtual void endProgram() = 0;
    // The one screen of the given class; nullptr when there is none.
    virtual Screen *screenOfType(const QMetaObject &type) const = 0;

    // The one screen of class T. A class that was never created stops the program with its
    // name: a screen missing from the application object is a programming error.
    template <class T>
    T &screen() const
    {
        return static_cast<T &>(requireScreen(T::staticMetaObject));
    }
    Screen &requireScreen(const QMetaObject &type) const;

protected:
    ~ScreenHost() = default;
};

} // namespace verdeval
