#pragma once
// Start-up without a usable display. Qt's own reaction is generic advice to
// reinstall and an abort; the program says instead what is missing and what
// to do, in Czech when the environment's language is Czech, and ends with
// exit code 1.

#include <QString>

constexpr int kNoDisplayExitCode = 1;

// Whether LC_ALL, LC_MESSAGES or LANG, the first one set, names Czech.
bool environmentIsCzech();

// The platform Qt will try: -platform, else QT_QPA_PLATFORM, else empty for
// Qt's default (X11 or Wayland, by the session).
QString requestedPlatform(const QString& platform_option);

// A message when the platform needs a display that the environment does not
// name; empty when there is one, or when the platform needs none (offscreen).
QString missingDisplayMessage(const QString& platform, bool czech);

// While QApplication starts: Qt's warnings are held back, and the fatal error
// Qt raises when no platform plugin starts is turned into a short message,
// the held-back warnings and exit code 1. Qt's own "could not connect to
// display" and "could not find the plugin" are among those warnings.
void catchPlatformFailure(const QString& platform, bool czech);

// After QApplication has started: the held-back warnings go out as usual.
void endPlatformWatch();
