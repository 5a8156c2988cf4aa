#include "FrontDesk.h"

#include "common/CommandHelp.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// How long the screen is given to settle after the last thing that could
// change it before a picture shows it.
constexpr int QuietMs = 1000;
constexpr int LogWatchMs = 250;

QString notAnswered(const QString &command, const WindowHand &hand)
{
    return QStringLiteral("error %1: %2").arg(command, hand.failure());
}

// "on"/"in" true, "off"/"out" false; nothing else.
std::optional<bool> onOrOff(const QString &word, const char *on, const char *off)
{
    if (word == QLatin1String(on))
        return true;
    if (word == QLatin1String(off))
        return false;
    return std::nullopt;
}

} // namespace

struct FrontDesk::Command
{
    const char *name;
    const char *usage;
    const char *description;
    QString (FrontDesk::*run)(const QString &arguments);
};

const FrontDesk::Command FrontDesk::commands[] = {
    {"key", "key <name>",
     "press a key of the panel front: HOME, BACK, HELP, SILENCE_PANEL (silence buzzer), SILENCE_PANEL_SOUNDERS "
     "(silence alarms), RESET, SCANDINAVIAN, GENERAL, PANEL, SOUNDERS, SIGNALLING, PROTECTION, ZONES",
     &FrontDesk::pressKey},
    {"touch", "touch <x> <y> | \"<text>\"",
     "touch the 640 x 480 screen at a point (0 0 top left), or the button that shows the words, when only "
     "one does and it is not greyed",
     &FrontDesk::touch},
    {"type", "type <digits>",
     "touch the keypad's digits one by one (the log-on popup's: type 01, the user, then type 1111)", &FrontDesk::type},
    {"keyswitch", "keyswitch on|off", "turn the access key switch", &FrontDesk::turnKeySwitch},
    {"stick", "stick in|out", "plug a USB stick in or pull it out (reports land in run/c:/DESKSIM/DESKSIM 3_6/USB/)",
     &FrontDesk::plugStick},
    {"shot", "shot [name]", "a picture of the window now, written as <name>.png; the path is printed",
     &FrontDesk::takeShot},
    {"shots", "shots on|off", "a picture after every change of the screen, or none", &FrontDesk::switchShots},
    {"help", "help", "these commands, then the controller emulator's", &FrontDesk::listCommands},
};

FrontDesk::FrontDesk(const Options &options, QTextStream &answers, QTextStream &controller, QObject *parent)
    : QObject(parent)
    , m_hand(options.port)
    , m_shots(options.shotFolder)
    , m_controllerLog(options.controllerLog)
    , m_answers(answers)
    , m_controller(controller)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FrontDesk::shootWhenChanged);
    m_logWatch.setInterval(LogWatchMs);
    connect(&m_logWatch, &QTimer::timeout, this, &FrontDesk::watchControllerLog);
    if (!m_controllerLog.isEmpty())
        m_logWatch.start();
}

QStringList FrontDesk::help()
{
    QStringList lines;
    for (const Command &command : commands)
        lines << commandHelp(QLatin1String(command.usage), QLatin1String(command.description));
    return lines;
}

void FrontDesk::take(const QString &line)
{
    const QString trimmed = line.trimmed();
    const QString name = trimmed.section(QLatin1Char(' '), 0, 0);
    const QString arguments = trimmed.section(QLatin1Char(' '), 1).trimmed();
    if (m_shotsOn)
        m_quiet.start();
    for (const Command &command : commands) {
        if (name == QLatin1String(command.name)) {
            const QString answer = (this->*command.run)(arguments);
            if (!answer.isEmpty())
                m_answers << answer << Qt::endl;
            return;
        }
    }
    m_controller << line << Qt::endl;
}

QString FrontDesk::pressKey(const QString &arguments)
{
    if (arguments.isEmpty() || arguments.contains(QLatin1Char(' ')))
        return QStringLiteral("error usage: key <name> (help lists the keys)");
    const std::optional<bool> pressed = m_hand.pressKey(arguments);
    if (!pressed)
        return notAnswered(QStringLiteral("key"), m_hand);
    if (!*pressed)
        return QStringLiteral("error no key %1 (help lists the keys)").arg(arguments);
    return QStringLiteral("key %1 pressed").arg(arguments);
}

QString FrontDesk::touch(const QString &arguments)
{
    static const QRegularExpression quoted(QStringLiteral("^\"([^\"]+)\"$"));
    const QRegularExpressionMatch text = quoted.match(arguments);
    if (text.hasMatch())
        return touchText(text.captured(1));
    static const QRegularExpression point(QStringLiteral("^(\\d{1,4}) +(\\d{1,4})$"));
    const QRegularExpressionMatch at = point.match(arguments);
    if (!at.hasMatch())
        return QStringLiteral("error usage: touch <x> <y> or touch \"<text>\"");
    const std::optional<bool> touched = m_hand.touch(at.captured(1).toInt(), at.captured(2).toInt());
    if (!touched)
        return notAnswered(QStringLiteral("touch"), m_hand);
    if (!*touched)
        return QStringLiteral("error %1 is not on the screen: x 0 to 639, y 0 to 479").arg(arguments);
    return QStringLiteral("touched %1").arg(arguments);
}

QString FrontDesk::touchText(const QString &text)
{
    const std::optional<int> places = m_hand.touchText(text);
    if (!places)
        return notAnswered(QStringLiteral("touch"), m_hand);
    if (*places < 0)
        return QStringLiteral("error \"%1\" is disabled").arg(text);
    if (*places == 0)
        return QStringLiteral("error no button on the screen shows \"%1\"").arg(text);
    if (*places > 1)
        return QStringLiteral("error %1 buttons on the screen show \"%2\"; touch one by <x> <y>")
            .arg(*places)
            .arg(text);
    return QStringLiteral("touched \"%1\"").arg(text);
}

QString FrontDesk::type(const QString &arguments)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,19}$"));
    if (!digits.match(arguments).hasMatch())
        return QStringLiteral("error usage: type <digits>");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString digit = arguments.mid(i, 1);
        const std::optional<int> places = m_hand.touchText(digit);
        if (!places)
            return notAnswered(QStringLiteral("type"), m_hand);
        if (*places < 0)
            return QStringLiteral("error typed %1, then %2 is disabled").arg(arguments.left(i), digit);
        if (*places != 1)
            return QStringLiteral("error typed %1, then found %2 keys showing %3")
                .arg(arguments.left(i))
                .arg(*places)
                .arg(digit);
    }
    return QStringLiteral("typed %1").arg(arguments);
}

QString FrontDesk::turnKeySwitch(const QString &arguments)
{
    return switchOver("keyswitch", arguments, {"on", "off"}, &WindowHand::turnKeySwitch);
}

QString FrontDesk::plugStick(const QString &arguments)
{
    return switchOver("stick", arguments, {"in", "out"}, &WindowHand::plugStick);
}

QString FrontDesk::switchOver(const char *command, const QString &arguments, const TwoWays &ways,
                              std::optional<bool> (WindowHand::*change)(bool))
{
    const std::optional<bool> on = onOrOff(arguments, ways.on, ways.off);
    if (!on)
        return QStringLiteral("error usage: %1 %2|%3")
            .arg(QLatin1String(command), QLatin1String(ways.on), QLatin1String(ways.off));
    const std::optional<bool> changed = (m_hand.*change)(*on);
    if (!changed)
        return notAnswered(QLatin1String(command), m_hand);
    return QStringLiteral("%1 %2%3").arg(QLatin1String(command), *changed ? QString() : QStringLiteral("already "),
                                         arguments);
}

QString FrontDesk::takeShot(const QString &arguments)
{
    if (!arguments.isEmpty() && !ShotFolder::isValidName(arguments))
        return QStringLiteral("error usage: shot [name], a name of letters, digits, '-', '_' and '.'");
    const std::optional<QByteArray> png = m_hand.picture();
    if (!png)
        return notAnswered(QStringLiteral("shot"), m_hand);
    const QString path = m_shots.write(*png, arguments);
    return path.isEmpty() ? QStringLiteral("error shot: %1").arg(m_shots.error()) : QStringLiteral("shot %1").arg(path);
}

QString FrontDesk::switchShots(const QString &arguments)
{
    const std::optional<bool> on = onOrOff(arguments, "on", "off");
    if (!on)
        return QStringLiteral("error usage: shots on|off");
    m_shotsOn = *on;
    if (!m_shotsOn) {
        m_quiet.stop();
        return QStringLiteral("shots off");
    }
    m_quiet.start();
    return QStringLiteral("shots on: a picture in %1 after every change of the screen").arg(m_shots.path());
}

QString FrontDesk::listCommands(const QString &arguments)
{
    Q_UNUSED(arguments)
    m_answers << help().join(QLatin1Char('\n')) << Qt::endl;
    m_controller << "help" << Qt::endl;
    return {};
}

void FrontDesk::watchControllerLog()
{
    const qint64 size = QFileInfo(m_controllerLog).size();
    if (size != m_controllerLogSize && m_shotsOn)
        m_quiet.start();
    m_controllerLogSize = size;
}

void FrontDesk::shootWhenChanged()
{
    const std::optional<QByteArray> png = m_hand.picture();
    if (!png || !m_shots.screenChanged(*png))
        return;
    const QString path = m_shots.write(*png);
    m_answers << (path.isEmpty() ? QStringLiteral("error shot: %1").arg(m_shots.error())
                                 : QStringLiteral("shot %1").arg(path))
              << Qt::endl;
}
