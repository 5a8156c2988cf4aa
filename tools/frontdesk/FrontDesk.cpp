/*
 * Runs typed lines against the panel's window and passes those it does not know on to the
 * controller's stream. Lines queue up in take and leave through runPending, which hands them to
 * carryOut one at a time; when pacing is on, the next line waits until the previous one has
 * settled. carryOut looks the command up in a table, and its handler acts on the window through
 * m_hand and returns the answer to print. Beside this, a single-shot timer, restarted by typed
 * lines and by growing logs, takes a picture once things have been quiet, while shots are on.
 */
#include "FrontDesk.h"

#include "LineSettling.h"
#include "common/CommandHelp.h"

#include <QRegularExpression>

namespace {

// How long the screen is given to settle after the last thing that could
// change it before a picture shows it.
constexpr int QuietMs = 1000;

// Each error line reads as a sentence after its "error ".
QString error(const QString &sentence)
{
    return QStringLiteral("error ") + sentence;
}

// For a call on the hand that came back as an empty optional: the call itself failed, and
// failure() says why. A false or a zero is an answer instead, and each handler words that one
// itself.
QString notAnswered(const WindowHand &hand)
{
    return error(hand.failure());
}

// What a command takes, then how it is written.
QString usage(const QString &takes, const QString &written)
{
    return error(QStringLiteral("%1: %2").arg(takes, written));
}

// "on"/"in" true, "off"/"out" false; nothing else.
std::optional<bool> onOrOff(const QString &word, const char *on, const char *off)
{
    if (word == QLatin1String(on))
        return true;
    if (word == QLatin1String(off))
        return false;
    // The match is exact, so a missing argument or "ON" lands here too, and the callers answer
    // with their usage line.
    return std::nullopt;
}

} // namespace

// One row of the command table. The handler gets the trimmed text after the name and returns the
// line to print, or an empty string when nothing more is to be printed.
struct FrontDesk::Command
{
    const char *name;
    const char *usage;
    const char *description;
    QString (FrontDesk::*run)(const QString &arguments);
};

// Both the lookup in carryOut and the help text walk this table, so a new row is at once runnable
// and listed, in the order written here. A name put here is no longer passed on to the emulator.
const FrontDesk::Command FrontDesk::commands[] = {
    {"key", "key <name>",
     "press a key of the panel front: HOME, BACK, HELP, SILENCE_PANEL (silence buzzer), SILENCE_PANEL_SOUNDERS "
     "(silence alarms), RESET, SCANDINAVIAN, GENERAL, PANEL, SOUNDERS, SIGNALLING, PROTECTION, ZONES",
     &FrontDesk::pressKey},
    {"touch", "touch <x> <y> | \"<text>\"",
     "touch the 640 x 480 screen at a point (0 0 top left), or the button that shows the words, when only "
     "one does and it is not greyed out (the keypads' delete key is only painted grey: it works)",
     &FrontDesk::touch},
    {"press", "press <x> <y> | \"<text>\" | key <name>",
     "put a finger down as touch or key would and leave it there until release: what comes meanwhile (a fire) "
     "comes under the finger",
     &FrontDesk::press},
    {"release", "release", "lift the finger that press put down", &FrontDesk::release},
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

// The two streams are kept by reference and have to outlive this object. m_settling is created
// only when pacing is asked for and a controller log is named; otherwise it stays null, and the
// code that uses it has to allow for that.
FrontDesk::FrontDesk(const Options &options, QTextStream &answers, QTextStream &controller, QObject *parent)
    : QObject(parent)
    , m_hand(options.port)
    , m_shots(options.shotFolder)
    , m_logs(options.logs)
    , m_answers(answers)
    , m_controller(controller)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FrontDesk::shootWhenChanged);
    connect(&m_logs, &LogGrowth::grew, this, &FrontDesk::screenMayChange);
    if (options.paced && !options.controllerLog.isEmpty()) {
        m_settling = new LineSettling(options.controllerLog, m_logs, this);
        connect(m_settling, &LineSettling::settled, this, &FrontDesk::runPending);
    }
}

QStringList FrontDesk::help()
{
    QStringList lines;
    for (const Command &command : commands)
        lines << commandHelp(QLatin1String(command.usage), QLatin1String(command.description));
    return lines;
}

// While an earlier line is still settling this only queues; the settled signal calls runPending
// again and picks the line up.
void FrontDesk::take(const QString &line)
{
    m_pending << line;
    runPending();
}

// The end of input does not drop queued lines: done is held back until the queue is empty and the
// last line has settled.
void FrontDesk::endInput()
{
    m_inputEnded = true;
    runPending();
}

// A line passed on to the emulator is followed by a mark, which it answers
// once it has run the line: only then can what the line set going settle.
void FrontDesk::runPending()
{
    while (!m_pending.isEmpty() && !settling()) {
        const bool passedOn = carryOut(m_pending.takeFirst());
        // Without pacing nothing is waited for, and the queue empties in one go.
        if (!m_settling)
            continue;
        // Marks are numbered so that each wait has its own: the first line passed on waits for
        // "frontdesk 1", the next for "frontdesk 2". A line handled here waits with an empty mark,
        // as the emulator has nothing to answer.
        const QString mark = passedOn ? QStringLiteral("frontdesk %1").arg(++m_marks) : QString();
        // The wait is set up before the mark is sent, so it is already in place when the answer
        // comes.
        m_settling->await(mark);
        if (passedOn)
            m_controller << "mark " << mark << Qt::endl;
    }
    // The loop also ends when the queue is empty but the last line is still settling, hence the
    // second test. Clearing the flag keeps later calls from emitting done again.
    if (m_inputEnded && m_pending.isEmpty() && !settling()) {
        m_inputEnded = false;
        emit done();
    }
}

bool FrontDesk::settling() const
{
    return m_settling && m_settling->isWaiting();
}

bool FrontDesk::carryOut(const QString &line)
{
    // Handlers may call passOn themselves, as listCommands does, so the flag is cleared for each
    // line and read after the handler has run.
    m_passedOn = false;
    const QString trimmed = line.trimmed();
    // Every line typed is answered, so that an empty one does not look lost.
    if (trimmed.isEmpty()) {
        m_answers << error(QStringLiteral("an empty line is no command (help lists the commands)")) << Qt::endl;
        return false;
    }
    const QString name = trimmed.section(QLatin1Char(' '), 0, 0);
    // Extra spaces between name and arguments are harmless: "touch  10 20" gives the name "touch"
    // and, after trimming, "10 20".
    const QString arguments = trimmed.section(QLatin1Char(' '), 1).trimmed();
    // Started before the command runs, so that "shots off" can still stop the timer this very line
    // has set going.
    if (m_shotsOn)
        m_quiet.start();
    for (const Command &command : commands) {
        if (name == QLatin1String(command.name)) {
            const QString answer = (this->*command.run)(arguments);
            if (!answer.isEmpty())
                m_answers << answer << Qt::endl;
            return m_passedOn;
        }
    }
    // The emulator gets the line as typed, not the trimmed copy.
    passOn(line);
    return true;
}

void FrontDesk::passOn(const QString &line)
{
    m_controller << line << Qt::endl;
    m_passedOn = true;
}

QString FrontDesk::pressKey(const QString &arguments)
{
    if (arguments.isEmpty() || arguments.contains(QLatin1Char(' ')))
        return usage(QStringLiteral("key takes the name of one key"),
                     QStringLiteral("key <name> (help lists the keys)"));
    const std::optional<bool> pressed = m_hand.pressKey(arguments);
    if (!pressed)
        return notAnswered(m_hand);
    if (!*pressed)
        return error(QStringLiteral("the panel front has no key %1 (help lists the keys)").arg(arguments));
    return QStringLiteral("key %1 pressed").arg(arguments);
}

// These two rows are all that sets touch apart from press: the verb for usage lines, the word for
// the answer, and the hand's methods for a point and for a text. reach and reachText do the rest
// for both.
const FrontDesk::Reach FrontDesk::tapping{"touch", "touched", &WindowHand::touch, &WindowHand::touchText};
const FrontDesk::Reach FrontDesk::holding{"press", "pressed", &WindowHand::press, &WindowHand::pressText};

QString FrontDesk::touch(const QString &arguments)
{
    return reach(tapping, arguments);
}

QString FrontDesk::press(const QString &arguments)
{
    // One finger at a time: the hand is asked before anything is pressed, so a second press leaves
    // the first one as it is.
    const std::optional<bool> down = m_hand.fingerDown();
    if (!down)
        return notAnswered(m_hand);
    if (*down)
        return error(QStringLiteral("a finger is down already; release lifts it"));
    // Tried before reach, which knows only points and quoted words. A button that shows these
    // words can still be pressed, since its text is then in quotes: "key HOME".
    static const QRegularExpression key(QStringLiteral("^key +(\\S+)$"));
    const QRegularExpressionMatch named = key.match(arguments);
    if (named.hasMatch())
        return pressKeyDown(named.captured(1));
    return reach(holding, arguments);
}

QString FrontDesk::pressKeyDown(const QString &key)
{
    const std::optional<bool> pressed = m_hand.pressKeyDown(key);
    if (!pressed)
        return notAnswered(m_hand);
    if (!*pressed)
        return error(QStringLiteral("the panel front has no key %1 (help lists the keys)").arg(key));
    return QStringLiteral("pressed key %1").arg(key);
}

QString FrontDesk::release(const QString &arguments)
{
    if (!arguments.isEmpty())
        return usage(QStringLiteral("release takes nothing"), QStringLiteral("release"));
    const std::optional<bool> released = m_hand.release();
    if (!released)
        return notAnswered(m_hand);
    if (!*released)
        return error(QStringLiteral("no finger is down (press puts one down)"));
    return QStringLiteral("released");
}

QString FrontDesk::reach(const Reach &way, const QString &arguments)
{
    static const QRegularExpression quoted(QStringLiteral("^\"([^\"]+)\"$"));
    const QRegularExpressionMatch text = quoted.match(arguments);
    if (text.hasMatch())
        return reachText(way, text.captured(1));
    // At most four digits each, so toInt cannot overflow. A negative number does not match and
    // gets the usage line, while 700 100 does match and is turned down by the hand as off the
    // screen.
    static const QRegularExpression point(QStringLiteral("^(\\d{1,4}) +(\\d{1,4})$"));
    const QRegularExpressionMatch at = point.match(arguments);
    const QString verb = QLatin1String(way.verb);
    if (!at.hasMatch())
        return usage(verb + QStringLiteral(" takes a point or the words of a button"),
                     verb + QStringLiteral(" <x> <y> or ") + verb + QStringLiteral(" \"<text>\""));
    const std::optional<bool> reached = (m_hand.*way.atPoint)(at.captured(1).toInt(), at.captured(2).toInt());
    if (!reached)
        return notAnswered(m_hand);
    if (!*reached)
        return error(
            QStringLiteral("the point %1 is off the screen, which runs from x 0 to 639 and y 0 to 479").arg(arguments));
    return QStringLiteral("%1 %2").arg(QLatin1String(way.done), arguments);
}

QString FrontDesk::reachText(const Reach &way, const QString &text)
{
    // The count carries three meanings: below zero the button is disabled, 1 means it was reached,
    // and 0 or several mean that no single button fits.
    const std::optional<int> places = (m_hand.*way.onText)(text);
    if (!places)
        return notAnswered(m_hand);
    if (*places < 0)
        return error(QStringLiteral("\"%1\" is disabled").arg(text));
    if (*places != 1)
        return error(
            notOneButton(*places, QStringLiteral("button"), QLatin1Char('"') + text + QLatin1Char('"'), way.verb));
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(way.done), text);
}

QString FrontDesk::notOneButton(int places, const QString &kind, const QString &shown, const char *verb)
{
    if (places == 0)
        return QStringLiteral("no %1 on the screen shows %2").arg(kind, shown);
    // The number is filled in first, the three texts then in one call, so a "%4" within the shown
    // words is not taken for a placeholder. Two matches for "OK" give: 2 buttons on the screen
    // show "OK"; touch one by <x> <y>.
    return QStringLiteral("%1 %2s on the screen show %3; %4 one by <x> <y>")
        .arg(places)
        .arg(kind, shown, QLatin1String(verb));
}

QString FrontDesk::type(const QString &arguments)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,19}$"));
    if (!digits.match(arguments).hasMatch())
        return usage(QStringLiteral("type takes 1 to 19 digits"), QStringLiteral("type <digits>"));
    // Stops at the first digit that fails. With 125 and no key for 5, the answer begins "error
    // typed 12, then", which tells the user what is already in the field.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString digit = arguments.mid(i, 1);
        const std::optional<int> places = m_hand.touchText(digit);
        // What was typed before the digit stays typed: the line says so.
        const QString typed = i == 0 ? QString() : QStringLiteral("typed %1, then ").arg(arguments.left(i));
        if (!places)
            return error(typed + m_hand.failure());
        if (*places < 0)
            return error(typed + QStringLiteral("the key %1 is disabled").arg(digit));
        if (*places != 1)
            return error(typed + notOneButton(*places, QStringLiteral("key"), digit));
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

// Shared by the commands with two positions. The words are checked before the hand is used, and a
// false from the hand means that nothing had to change, as in "keyswitch already on".
QString FrontDesk::switchOver(const char *command, const QString &arguments, const TwoWays &ways,
                              std::optional<bool> (WindowHand::*change)(bool))
{
    const QString name = QLatin1String(command);
    const std::optional<bool> on = onOrOff(arguments, ways.on, ways.off);
    if (!on) {
        const QString onWord = QLatin1String(ways.on);
        const QString offWord = QLatin1String(ways.off);
        return usage(QStringLiteral("%1 takes %2 or %3").arg(name, onWord, offWord),
                     QStringLiteral("%1 %2|%3").arg(name, onWord, offWord));
    }
    const std::optional<bool> changed = (m_hand.*change)(*on);
    if (!changed)
        return notAnswered(m_hand);
    return QStringLiteral("%1 %2%3").arg(name, *changed ? QString() : QStringLiteral("already "), arguments);
}

QString FrontDesk::takeShot(const QString &arguments)
{
    // An empty name is allowed and goes to write as it is; only a given name is checked.
    if (!arguments.isEmpty() && !ShotFolder::isValidName(arguments))
        return usage(QStringLiteral("shot takes a name of up to 64 letters, digits, '-', '_' and '.' that starts "
                                    "with a letter or a digit"),
                     QStringLiteral("shot [name]"));
    const std::optional<QByteArray> png = m_hand.picture();
    if (!png)
        return notAnswered(m_hand);
    return written(m_shots.write(*png, arguments));
}

// An empty path is how write reports failure; the reason is then taken from m_shots.
QString FrontDesk::written(const QString &path) const
{
    return path.isEmpty() ? error(m_shots.error()) : QStringLiteral("shot %1").arg(path);
}

QString FrontDesk::switchShots(const QString &arguments)
{
    const std::optional<bool> on = onOrOff(arguments, "on", "off");
    if (!on)
        return usage(QStringLiteral("shots takes on or off"), QStringLiteral("shots on|off"));
    m_shotsOn = *on;
    if (!m_shotsOn) {
        // A picture may already be due from this line or from a log; stopping the timer keeps it
        // from coming after "shots off".
        m_quiet.stop();
        return QStringLiteral("shots off");
    }
    // The first check of the screen comes after the quiet time even if nothing changes from now
    // on.
    m_quiet.start();
    return QStringLiteral("shots on: a picture in %1 after every change of the screen").arg(m_shots.path());
}

QString FrontDesk::listCommands(const QString &arguments)
{
    Q_UNUSED(arguments)
    m_answers << help().join(QLatin1Char('\n')) << Qt::endl;
    // Our own list is written and flushed before the emulator is asked for its part. The empty
    // return keeps carryOut from printing another line.
    passOn(QStringLiteral("help"));
    return {};
}

// A program's log grew: the emulator reported what it sent or was sent,
// or the engine reported what it changed, the screen among it (a page, the
// texts its boxes show), also when nothing was typed.
void FrontDesk::screenMayChange()
{
    // Each start begins the quiet time afresh: logs growing at 0, 400 and 900 ms lead to one
    // picture at 1900 ms, and logs that never pause for a second put it off further.
    if (m_shotsOn)
        m_quiet.start();
}

void FrontDesk::shootWhenChanged()
{
    const std::optional<QByteArray> png = m_hand.picture();
    // Nobody asked for this picture, so a failure to get one is passed over without a word, unlike
    // in takeShot; a failure to write it is still reported.
    if (!png || !m_shots.screenChanged(*png))
        return;
    m_answers << written(m_shots.write(*png)) << Qt::endl;
}
