#pragma once
// The main window as a PNG at the screen's own pixels, with the text fields
// and the name the session's rule gives (session/window_picture.h). The
// picture is taken at once; where it goes may be asked afterwards, and it is
// written beside its place and renamed over it only when complete, so that a
// failed or interrupted save leaves no part of a file.

#include <QByteArray>
#include <QDate>
#include <QString>

class MainWindow;

struct WindowPicture {
    QByteArray png;  // with its text fields
    QString name;    // the name offered for it
};

// The window as it is drawn now, at its device pixel ratio, with the
// settings and readouts of now, dated date and signed with the
// application's version.
WindowPicture takeWindowPicture(MainWindow& window, QDate date = QDate::currentDate());

// Writes the bytes to path whole or not at all; on failure says why in error.
bool saveWindowPicture(const WindowPicture& picture, const QString& path, QString* error);
