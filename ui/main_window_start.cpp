// The window's side of a worksheet's settings: opening at them, and copying
// the link that opens the web page at the settings the window stands at.

#include "main_window.h"
#include "window_language.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

void MainWindow::applyStartSettings(const kondrela::StartSettings& settings)
{
    const kondrela::Changes changes = kondrela::apply_start_settings(session_, settings);
    // The session has it all: the controls only show where it stands.
    const QSignalBlocker voltage(voltageBar);
    const QSignalBlocker speed(speedBar);
    const QSignalBlocker measure(measureBox);
    voltageBar->setValue(session_.voltage());
    speedBar->setValue(session_.speed());
    measureBox->setChecked(session_.measure_box_ticked());
    showChanges(changes);
}

QString MainWindow::startLink() const
{
    const WindowTranslation* translation = WindowTranslation::current();
    const QByteArray language = translation ? translation->language().toUtf8() : QByteArray();
    const kondrela::StartQuery query(kondrela::current_start_settings(session_),
                                     std::string_view(language.constData(), static_cast<std::size_t>(language.size())));
    const std::string_view text = query.view();
    return QStringLiteral(KONDRELA_PAGE_URL "?") + QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void MainWindow::copyStartLink()
{
    QGuiApplication::clipboard()->setText(startLink());
}
