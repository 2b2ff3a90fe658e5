/*
 * Turns the main window into a PNG held in memory, with the session's text fields and a suggested
 * name, and writes such a picture to a path later. The two steps share only the WindowPicture
 * passed between them. An encoding that failed travels in it as empty bytes, and the save turns
 * that into an error message.
 */
#include "picture_of_window.h"

#include "main_window.h"

#include <window_picture.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>

namespace {

kondrela::PictureDate pictureDate(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

} // namespace

WindowPicture takeWindowPicture(MainWindow& window, QDate date)
{
    const QImage image = window.grab().toImage();
    QByteArray plain;
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const kondrela::Session& session = window.session();
    const std::vector<kondrela::PictureField> fields = kondrela::window_picture_fields(
        session, pictureDate(date), QCoreApplication::applicationVersion().toStdString());
    const std::optional<std::string> png =
        kondrela::png_with_text(std::string_view(plain.constData(), static_cast<std::size_t>(plain.size())), fields);
    WindowPicture picture;
    // Without a result png stays empty, but the name below is filled in all the same.
    if (png)
        picture.png = QByteArray(png->data(), static_cast<qsizetype>(png->size()));
    picture.name = QString::fromStdString(kondrela::window_picture_name(session, pictureDate(date)));
    return picture;
}

bool saveWindowPicture(const WindowPicture& picture, const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    if (picture.png.isEmpty())
        return fail(QCoreApplication::translate("WindowPicture", "obrázek okna se nepodařilo zakódovat jako PNG"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // After a short write commit() is not reached, so QSaveFile drops its temporary file and
    // whatever stood at path stays as it was.
    if (file.write(picture.png) != picture.png.size() || !file.commit())
        return fail(file.errorString());
    return true;
}
