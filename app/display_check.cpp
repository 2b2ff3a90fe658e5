/*
 * Explains in plain words why no window can appear, in two stages. The first looks only at
 * environment variables and gives a message when none of the needed ones is set. The second covers
 * Qt's own start: catchPlatformFailure() installs a message handler that holds Qt's messages back,
 * and a fatal one ends the process with a report. endPlatformWatch() must follow once Qt has
 * started, or later messages stay held and unseen. Both halves of the watch share one global
 * record.
 */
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

// The variable naming the display one platform Qt may try needs (a name,
// perhaps with ":options"); empty for platforms that need none, such as
// offscreen.
QString displayVariableOf(const QString& platform)
{
    // Drops the options after the colon, so "xcb:name=value" is looked up as "xcb".
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name == QLatin1String("xcb"))
        return QStringLiteral("DISPLAY");
    // A prefix match, so that variants such as "wayland-egl" count too.
    if (name.startsWith(QLatin1String("wayland")))
        return QStringLiteral("WAYLAND_DISPLAY");
    return {};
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
// Global because Qt's message handler is a plain function with no argument for data of its own.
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
    // Kept in order of arrival, to be printed under the failure report or passed on by
    // endPlatformWatch().
    if (type != QtFatalMsg) {
        watch.held.push_back({type, context.category, text});
        return;
    }
    QByteArray report = platformFailureMessage().toUtf8() + '\n';
    for (const PlatformWatch::Held& line : watch.held)
        report += "  (Qt: " + line.text.toUtf8() + ")\n";
    std::fputs(report.constData(), stderr);
    std::fflush(stderr);
    // Ends the process at once, without static destructors or exit handlers, while Qt is only half
    // started. It need not flush stdio either, hence the fflush() before it.
    _exit(kNoDisplayExitCode);
}

} // namespace

bool environmentIsCzech()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(name);
        // The first variable that is not empty decides alone: LC_ALL=en_US.UTF-8 with
        // LANG=cs_CZ.UTF-8 gives false.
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
    // Qt tries the platforms of a list ("wayland;xcb") in turn; by default X11
    // or Wayland, whichever the session has.
    QStringList wanted;
    // An empty platform has no entries to split, so the loop below adds nothing to these two.
    if (platform.isEmpty())
        wanted = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")};
    for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString variable = displayVariableOf(entry);
        // One entry that needs no display variable is enough to go on: "xcb;offscreen" gives no
        // message whatever the environment holds.
        if (variable.isEmpty())
            return {};
        // Without duplicates, more than one entry means both variables, which the wording below
        // relies on. The list's order counts as well: for "wayland;xcb" the message advises
        // setting WAYLAND_DISPLAY.
        if (!wanted.contains(variable))
            wanted.append(variable);
    }
    // One variable with a value suffices. Whether a display answers there is not tried here; that
    // shows when Qt starts.
    for (const QString& variable : std::as_const(wanted))
        if (!qEnvironmentVariableIsEmpty(variable.toLatin1().constData()))
            return {};

    const QString unset = wanted.size() > 1
        ? (czech ? QStringLiteral("není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY")
                 : QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"))
        : (czech ? QStringLiteral("není nastavena proměnná %1") : QStringLiteral("%1 is not set"))
              .arg(wanted.constFirst());
    if (czech)
        return QStringLiteral("%1: chybí displej, na kterém by se ukázalo okno: %2. Spusťte program "
                              "v grafickém sezení (přes ssh s volbou -X) nebo nastavte %3.")
            .arg(programName(), unset, wanted.constFirst());
    return QStringLiteral("%1: there is no display to show the window on: %2. Start the program in "
                          "a graphical session (over ssh with -X) or set %3.")
        .arg(programName(), unset, wanted.constFirst());
}

void catchPlatformFailure(const QString& platform, bool czech)
{
    watch.platform = platform;
    watch.czech = czech;
    watch.previous = qInstallMessageHandler(watchMessage);
}

void endPlatformWatch()
{
    // The former handler must be back before the replay, or the messages would land in
    // watchMessage() and be held again.
    qInstallMessageHandler(watch.previous);
    // Empties the shared list while taking it, so a second call replays nothing.
    const std::vector<PlatformWatch::Held> held = std::exchange(watch.held, {});
    for (const PlatformWatch::Held& line : held)
        qt_message_output(line.type, QMessageLogContext(nullptr, 0, nullptr, line.category), line.text);
}
