// Starts the program: the command line, the application, its name, the
// window, and the event loop until the window is closed.

#include "application_icon.h"
#include "command_line.h"
#include "display_check.h"
#include "main_window.h"
#include "guarded_application.h"
#include "window_language.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The reverse-DNS name of the desktop file, the icon and the metainfo.
const QString kApplicationId = QStringLiteral("example.kondrela.Kondrela");

// Read before any window system is touched, so that --help and --version
// work without a display.
CommandLine readCommandLine(int argc, char* argv[])
{
    const QCoreApplication probe(argc, argv);
    return parseCommandLine(QCoreApplication::arguments(), QStringLiteral(KONDRELA_VERSION));
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine command_line = readCommandLine(argc, argv);
    switch (command_line.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        std::fputs(command_line.text.toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Action::Fail:
        std::fprintf(stderr, "%s\n", command_line.text.toUtf8().constData());
        return kUsageExitCode;
    case CommandLine::Action::Run:
        break;
    }

    const bool czech = environmentIsCzech();
    const QString platform = requestedPlatform(command_line.platform);
    if (const QString missing = missingDisplayMessage(platform, czech); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toUtf8().constData());
        return kNoDisplayExitCode;
    }
    catchPlatformFailure(platform, czech);
    GuardedApplication application(argc, argv);
    endPlatformWatch();
    // Only the name: a display name would be appended to the window's title.
    application.setApplicationName(QStringLiteral("kondrela kovů"));
    application.setApplicationVersion(QStringLiteral(KONDRELA_VERSION));
    application.setDesktopFileName(kApplicationId);
    application.setWindowIcon(applicationIcon());
    const QString chosen = command_line.language.isEmpty() ? environmentLanguage() : command_line.language;
    const WindowTranslation language(chosen);
    if (!language.ok()) {
        std::fprintf(stderr, "kondrela: the texts for '%s' could not be loaded.\n", chosen.toUtf8().constData());
        return 1;
    }

    MainWindow window;
    window.show();
    return application.exec();
}
