#pragma once
// The program's command line: --help, --version and --language, beside the
// options every Qt program understands (-platform, -style, ...).

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    Action action = Action::Run;
    QString text;      // the help, the version line, or the one-line error
    QString language;  // of the window's texts as --language gives it; empty without it
    QString platform;  // a -platform given on the command line, else empty
};

// Reads the arguments, the program's own name first. Needs a
// QCoreApplication for the program's name in the help.
CommandLine parseCommandLine(const QStringList& arguments, const QString& version);

// Exit code of a run stopped by a wrong command line.
constexpr int kUsageExitCode = 2;
