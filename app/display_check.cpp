#include "display_check.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

QString programName()
{
    return QStringLiteral("kondrela");
}

bool needsX11(const QString& platform)
{
    return platform.isEmpty() || platform.startsWith(QLatin1String("xcb"));
}

bool needsWayland(const QString& platform)
{
    return platform.startsWith(QLatin1String("wayland"));
}

struct PlatformWatch {
    QtMessageHandler previous = nullptr;
    QString platform;
    bool czech = false;
    struct Held {
        QtMsgType type;
        const char* category;  // Qt's category names are static strings
        QString text;
    };
    std::vector<Held> held;
};
PlatformWatch watch;

QString platformFailureMessage()
{
    const QString platform = watch.platform.isEmpty() ? QStringLiteral("xcb") : watch.platform;
    if (watch.czech)
        return QStringLiteral("%1: grafický systém „%2“ se nepodařilo spustit, okno nelze zobrazit. "
                              "Zkontrolujte, že DISPLAY ukazuje na běžící X server, nebo opravte či "
                              "zrušte QT_QPA_PLATFORM (např. xcb nebo wayland).")
            .arg(programName(), platform);
    return QStringLiteral("%1: the display system \"%2\" could not be started, so there is nowhere "
                          "to show the window. Check that DISPLAY names a running X server, or fix "
                          "or unset QT_QPA_PLATFORM (e.g. xcb or wayland).")
        .arg(programName(), platform);
}

// Runs inside Qt's qFatal(): after it returns Qt aborts, so it must not return.
void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        watch.held.push_back({type, context.category, text});
        return;
    }
    QByteArray report = platformFailureMessage().toUtf8() + '\n';
    for (const PlatformWatch::Held& line : watch.held)
        report += "  (Qt: " + line.text.toUtf8() + ")\n";
    std::fputs(report.constData(), stderr);
    std::fflush(stderr);
    _exit(kNoDisplayExitCode);
}

} // namespace

bool environmentIsCzech()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(name);
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("cs"));
    }
    return false;
}

QString requestedPlatform(const QString& platform_option)
{
    return platform_option.isEmpty() ? environment("QT_QPA_PLATFORM") : platform_option;
}

QString missingDisplayMessage(const QString& platform, bool czech)
{
    const bool has_x11 = !environment("DISPLAY").isEmpty();
    const bool has_wayland = !environment("WAYLAND_DISPLAY").isEmpty();
    const bool missing = (needsX11(platform) && !has_x11 && !(platform.isEmpty() && has_wayland))
        || (needsWayland(platform) && !has_wayland);
    if (!missing)
        return {};
    if (czech)
        return QStringLiteral("%1: chybí displej, na kterém by se ukázalo okno: není nastavena "
                              "proměnná DISPLAY ani WAYLAND_DISPLAY. Spusťte program v grafickém "
                              "sezení (přes ssh s volbou -X) nebo nastavte DISPLAY.")
            .arg(programName());
    return QStringLiteral("%1: there is no display to show the window on: neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set. Start the program in a graphical session "
                          "(over ssh with -X) or set DISPLAY.")
        .arg(programName());
}

void catchPlatformFailure(const QString& platform, bool czech)
{
    watch.platform = platform;
    watch.czech = czech;
    watch.previous = qInstallMessageHandler(watchMessage);
}

void endPlatformWatch()
{
    qInstallMessageHandler(watch.previous);
    const std::vector<PlatformWatch::Held> held = std::exchange(watch.held, {});
    for (const PlatformWatch::Held& line : held)
        qt_message_output(line.type, QMessageLogContext(nullptr, 0, nullptr, line.category), line.text);
}
