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
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The start settings that take a value, and what their help says of it.
struct ValueOption {
    kondrela::StartSetting setting;
    const char* value_name;
    const char* help;
};
const ValueOption kStartOptions[] = {
    {kondrela::StartSetting::voltage, "VOLTS", "Start at VOLTS between the electrodes, %1 to %2."},
    {kondrela::StartSetting::speed, "SPEED", "Start with the electrons' speed setting SPEED, %1 to %2."},
    {kondrela::StartSetting::pace, "DIVISOR", "Run the model at 1/DIVISOR of its pace: %1."},
    {kondrela::StartSetting::follow, "ELECTRON", "Follow electron number ELECTRON, %1 to %2."},
    {kondrela::StartSetting::seed, "SEED", "Seed the electrons from SEED, %1 to %2, as a link's seed does."},
};

kondrela::SettingRange rangeOf(kondrela::StartSetting setting)
{
    switch (setting) {
    case kondrela::StartSetting::voltage:
        return kondrela::kVoltageRange;
    case kondrela::StartSetting::speed:
        return kondrela::kSpeedRange;
    case kondrela::StartSetting::follow:
        return kondrela::kFollowRange;
    case kondrela::StartSetting::seed:
        return kondrela::kSeedRange;
    default:
        return {};
    }
}

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "1, 2, 5 or 10"
QString slowMotionDivisors()
{
    QStringList divisors;
    for (std::int32_t divisor : kondrela::kSlowMotionDivisors)
        divisors.append(QString::number(divisor));
    const QString last = divisors.takeLast();
    return divisors.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QCommandLineOption startOption(const ValueOption& option)
{
    const kondrela::SettingRange range = rangeOf(option.setting);
    QString help = QString::fromLatin1(option.help);
    help = option.setting == kondrela::StartSetting::pace ? help.arg(slowMotionDivisors())
                                                          : help.arg(range.lowest).arg(range.highest);
    return QCommandLineOption(textOf(kondrela::name_of(option.setting)), help, QString::fromLatin1(option.value_name));
}

// The start settings given; the empty text, or the error's when one is wrong.
QString readStartSettings(const QCommandLineParser& parser, kondrela::StartSettings& start)
{
    for (const ValueOption& option : kStartOptions) {
        const QString name = textOf(kondrela::name_of(option.setting));
        if (!parser.isSet(name))
            continue;
        const QString value = parser.value(name);
        if (!kondrela::read_start_setting(start, option.setting, value.toStdString()))
            return QStringLiteral("wrong --%1 '%2'; %3.")
                .arg(name, value, textOf(kondrela::expected_value(option.setting)));
    }
    if (parser.isSet(QStringLiteral("measure")))
        start.measure = true;
    if (parser.isSet(QStringLiteral("stopped")))
        start.running = false;
    return {};
}

void addStartOptions(QCommandLineParser& parser)
{
    for (const ValueOption& option : kStartOptions)
        parser.addOption(startOption(option));
    parser.addOption(QCommandLineOption(QStringLiteral("measure"), QStringLiteral("Start with the measurement switched on.")));
    parser.addOption(QCommandLineOption(QStringLiteral("stopped"),
                                        QStringLiteral("Start with the animation stopped (step it a frame at a time).")));
}

void addQtOptions(QCommandLineParser& parser)
{
    for (const char* name : kQtOptionsWithValue) {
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
    addStartOptions(parser);
    addQtOptions(parser);

    CommandLine result;
    const QString program = QStringLiteral("kondrela");
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Fail;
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
    if (parser.isSet(language) && !isWindowLanguage(chosen)) {
        result.action = CommandLine::Action::Fail;
        result.text = QStringLiteral("%1: unknown language '%2'; choose %3.").arg(program, chosen, languageChoices());
        return result;
    }
    if (QString wrong = readStartSettings(parser, result.start); !wrong.isEmpty()) {
        result.action = CommandLine::Action::Fail;
        result.text = QStringLiteral("%1: %2").arg(program, wrong);
        return result;
    }
    result.language = chosen;
    result.platform = parser.value(QStringLiteral("platform"));
    return result;
}
