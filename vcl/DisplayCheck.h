#pragma once

// Turns the platform's fatal failure to open a display, while the application object is being
// constructed, into one German line on standard error and exit status 1 instead of an abort.
namespace DisplayCheck {

// Holds back Qt's messages from here on; returns argc for QApplication's constructor.
int& Begin(int& argc, char** argv);

// Passes the held messages on to the previous handler and restores it.
void End();

} // namespace DisplayCheck
