/*
 * Turns the arguments into a CommandLine that says what to do, and leaves the printing and exiting
 * to the caller. The checks run in a fixed order and the first that applies decides: a parse
 * error, help, version, a stray argument, an unknown language. Language and platform are filled in
 * only when the program is to run.
 */
#include "command_line.h"

#include "window_language.h"

#include <QCommandLineParser>

namespace {

// Options QGuiApplication and QApplication take for themselves. The command
// line is read before they exist, so it must let these pass rather than call
// them unknown.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "display", "name", "geometry", "title", "style",
    "stylesheet", "session",
};
// Kept apart from the options with a value, since a flag declared with one would swallow the
// argument after it.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void addQtOptions(QCommandLineParser& parser)
{
    for (const char* name : kQtOptionsWithValue) {
        // The non-empty value name makes the parser take the next argument as the value. Without
        // it, "offscreen" in "-platform offscreen" would count as a stray argument and stop the
        // program.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// "cs, en, sk or de"
QString languageChoices()
{
    // Needs at least one language, as takeLast() must not be called on an empty list.
    QStringList languages = windowLanguages();
    const QString last = languages.takeLast();
    return languages.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "An animation of electrical conduction in a metal: atoms tremble on their lattice,\n"
        "free electrons hop, repel each other and drift towards the positive electrode."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                            QStringLiteral("Show the version and exit."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Show the window's texts in LANGUAGE: %1. Without it, the language\n"
                       "the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else Czech (cs).")
            .arg(languageChoices()),
        QStringLiteral("LANGUAGE"));
    parser.addOptions({help, version_option, language});
    addQtOptions(parser);

    CommandLine result;
    const QString program = QStringLiteral("kondrela");
    // parse() only reports, where process() would print and exit by itself. An unknown option
    // fails even beside --help.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Fail;
        // Both texts go into one arg() call, so a "%1" typed by the user is not replaced in turn.
        result.text = QStringLiteral("%1: %2 Try '%1 --help'.").arg(program, parser.errorText());
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version_option)) {
        result.action = CommandLine::Action::ShowVersion;
        result.text = QStringLiteral("%1 %2\n").arg(program, version);
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Fail;
        result.text = QStringLiteral("%1: unexpected argument '%2'; the program takes no files. Try '%1 --help'.")
                          .arg(program, parser.positionalArguments().constFirst());
        return result;
    }
    const QString chosen = parser.value(language);
    // isSet() lets a missing option through, whose value is empty too, while an explicit
    // "--language=" is still checked.
    if (parser.isSet(language) && !isWindowLanguage(chosen)) {
        result.action = CommandLine::Action::Fail;
        result.text = QStringLiteral("%1: unknown language '%2'; choose %3.").arg(program, chosen, languageChoices());
        return result;
    }
    result.language = chosen;
    // The last one counts when the option is repeated: "-platform xcb -platform offscreen" gives
    // offscreen.
    result.platform = parser.value(QStringLiteral("platform"));
    return result;
}
