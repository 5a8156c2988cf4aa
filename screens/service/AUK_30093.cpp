/*
 * Leads from a choice on the USB stick to a running update program. Three selectors are chained,
 * each choice giving the next one its directory, and choosing a node loads its file into
 * m_configurationBytes and m_configurationValues. When those are valid the summary replaces the
 * lists, and the soft key leads through a confirmation to startUpdate(). That looks for the
 * accompanying files, replaces the host copy and starts the process, in this order, so a failed
 * step stops the ones after it. The process's signals then drive the progress popup and the
 * reloading of languages.
 */
#include "screens/service/AUK_30093.h"

#include "core/RegularFile.h"
#include "core/SaveFileCommit.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/USBController.h"
#include "listscreens/MenuFilterSelector.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40033.h"
#include "screens/popups/AUK_40035.h"
#include "screens/popups/AUK_40036.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "session/Translator.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90004Base.h"
#include "widgets/AUK_90006.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStackedWidget>

namespace {

constexpr int UpdateConfigurationTitle = 65;
constexpr int UpdateSoftKey = 56;
constexpr int ConfigurationFileAccessError = 2;

// The service message popup's kinds.
enum MessageKind {
    ConfigurationNotValid = 2,
    ConfigurationNotFound = 5,
    ZoneMapNotFound = 6,
    QuiescentImageNotFound = 7,
    QuiescentImageTooLarge = 8,
    LanguageFilesNotFound = 9,
    // The kind used when the message texts are passed to the popup as arguments.
    CallerTexts = 16,
};

const char ConfigurationFile[] = "teskconfig.xml";
const char ZoneMapArchive[] = "zonemaps.zip";
const char QuiescentImageFile[] = "sleep.png";
const char LanguageArchive[] = "i18n.zip";
// The update program's argument for what the update does not carry.
const char NotCarried[] = "999";

// Both settings are shared by all instances and read when an update starts, so a change applies to
// screens already open. The default host root is relative and therefore depends on the working
// directory.
QString s_updateProgram;
QString s_hostRoot = QStringLiteral("host");

// An element of the configuration file, the pattern its whole text must
// match, and the largest number its captures may hold.
struct Check
{
    const char *element;
    const char *pattern;
    // A negative value switches the range test off.
    int largestNumber;
};

// Elements of the file that are not listed here are neither checked nor kept, so a new setting
// needs a row before the rest of the class can see it.
const Check Checks[] = {
    {"ipaddress", R"(^(([0-9]{1,3})\.([0-9]{1,3})\.([0-9]{1,3})\.([0-9]{1,3}))$)", 255},
    {"zonemap", R"(^([-A-Za-z0-9_.]*.zip)$)", -1},
    {"language", R"(^([-A-Za-z0-9_.]*.zip)$)", -1},
    {"quiescentimage", R"(^([-A-Za-z0-9_.]*.png)$)", -1},
    {"mode", R"(^([0-3])$)", -1},
    {"rbus", R"(^([0-9]{1,2})$)", 15},
    {"rbus_mode", R"(^([0-1])$)", -1},
};

// The kept value of a text that passes its check, null otherwise.
QString checked(const Check &check, const QString &text)
{
    const QRegularExpressionMatch match = QRegularExpression(QLatin1String(check.pattern)).match(text);
    if (!match.hasMatch() || match.captured(1).isEmpty())
        return QString();
    if (check.largestNumber >= 0) {
        // The address's numbers follow its whole; the others' one capture
        // is the number.
        const int first = match.lastCapturedIndex() > 1 ? 2 : 1;
        for (int i = first; i <= match.lastCapturedIndex(); ++i) {
            if (match.captured(i).toInt() > check.largestNumber)
                return QString();
        }
    }
    return match.captured(1);
}

QString inDirectory(const QString &directory, const char *name)
{
    // The path is made absolute because it may be handed to another program as an argument.
    return QFileInfo(directory).absoluteFilePath() + QDir::separator() + QLatin1String(name);
}

// The file in the first directory that has it; the last one's path when
// neither has (so that the check reports it missing).
QString firstFound(const QString &first, const QString &second, const char *name)
{
    const QString inFirst = inDirectory(first, name);
    return QFileInfo::exists(inFirst) ? inFirst : inDirectory(second, name);
}

} // namespace

AUK_30093::AUK_30093(QWidget *parent)
    : AUK_10017(parent)
    , m_updateProcess(new QProcess(this))
{
    setObjectName(QStringLiteral("AUK_30093"));
    setHideLozengeBarUntilComplete(false);
    setTitleById(UpdateConfigurationTitle);
    arrangeIconButtons();
    ServiceScreenParts::setServiceIcons(this);

    // The second argument counts the selectors from 0 in the order of choice: project, panel,
    // node.
    m_projectSelector = new MenuFilterSelector(buttonGroup(), 0, this);
    m_panelSelector = new MenuFilterSelector(buttonGroup(), 1, this);
    m_nodeSelector = new MenuFilterSelector(buttonGroup(), 2, this);
    addFilterSelector(m_projectSelector);
    addFilterSelector(m_panelSelector);
    addFilterSelector(m_nodeSelector);
    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonVisible(false);
    bar->setLeftButtonVisible(false);
    // The right button comes back in updateLozengeBar() once a node has passed its checks; the
    // other two stay hidden.
    bar->setRightButtonVisible(false);

    AUK_90004 *pane = summaryStatus();
    pane->setMessage(0, tr("_PROJECT_INFOTEXT"), AUK_90004Base::LabelAndCount);
    pane->setMessage(1, tr("_PANEL_INFOITEM"), AUK_90004Base::LabelAndCount);
    pane->setMessage(2, tr("_TESK_INFOTEXT"), AUK_90004Base::LabelAndCount);
    pane->setTitle(tr("_TESK_UPDATE_SUMMARY_INFOTITLE"));
    pane->setBoxType(0);
    pane->panelConnected(true, false);
    pane->setMessagesVisible(false);
    pane->setProperty("disabled", true);
    pane->setTallCountersBox(true);
    // The frame's own note is the walk test's.
    pane->setText(QString());

    // The connections are made before the first list is loaded below, so a valueChanged sent
    // during loading is not lost.
    connect(m_projectSelector, &FilterSelector::valueChanged, this, &AUK_30093::projectSelected);
    connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_30093::panelSelected);
    connect(m_nodeSelector, &FilterSelector::valueChanged, this, &AUK_30093::updateLozengeBar);
    connect(bar, &AUK_90006::rightButtonClicked, this, &AUK_30093::updateTESK);
    connect(m_updateProcess, &QProcess::started, this, &AUK_30093::updateStarted);
    connect(m_updateProcess, &QProcess::errorOccurred, this, &AUK_30093::showError);
    bar->setRightButtonTextById(UpdateSoftKey);

    // Only the project list can be filled now. The panel and node lists wait for projectSelected()
    // and panelSelected() to give them a directory.
    m_projectSelector->setPath(USBController::usbPath());
    m_projectSelector->filterEditor();
    m_projectSelector->reloadEditor();
}

// The process is a child of this screen, and destroying a QProcess kills its program and waits for
// it to end. Taking the parent away keeps a running one out of the screen's destruction.
AUK_30093::~AUK_30093()
{
    // A program still running belongs to the host's update, not to this
    // screen; it is not waited for.
    if (m_updateProcess->state() != QProcess::NotRunning)
        m_updateProcess->setParent(nullptr);
}

void AUK_30093::setUpdateProgram(const QString &program)
{
    s_updateProgram = program;
}

QString AUK_30093::hostRoot()
{
    return s_hostRoot;
}

void AUK_30093::setHostRoot(const QString &folder)
{
    s_hostRoot = folder;
}

// Only a chosen directory is listed: an empty path would list the working
// directory.
void AUK_30093::projectSelected(int)
{
    // The signal's number is not used; the chosen directory is asked from the selector itself.
    const QString project = m_projectSelector->selectedValue();
    if (project.isEmpty())
        return;
    m_panelSelector->setPath(project);
    m_panelSelector->filterEditor();
    m_panelSelector->reloadEditor();
}

void AUK_30093::panelSelected(int)
{
    const QString panel = m_panelSelector->selectedValue();
    if (panel.isEmpty())
        return;
    m_nodeSelector->setPath(panel);
    m_nodeSelector->filterEditor();
    m_nodeSelector->reloadEditor();
}

void AUK_30093::updateLozengeBar(int count)
{
    AUK_90006 *bar = lozengeBar();
    // The order matters: a count of 0 avoids reading the stick at all, and loadNodeConfiguration()
    // sets m_configurationValid, so the flag must be read after it. The flag is needed as well,
    // because the load also returns true for a missing or invalid file after showing its message.
    if (count > 0 && loadNodeConfiguration() && m_configurationValid) {
        stackedWidget()->hide();
        filterLink()->hide();
        fillSummaryCounters();
        summaryStatus()->show();
        bar->show();
        bar->setLeftButtonVisible(false);
        bar->setRightButtonVisible(true);
        return;
    }
    // Without a valid node the lists stay in view for another choice, and hiding the bar takes
    // away the way to start an update.
    summaryStatus()->hide();
    bar->hide();
}

QString AUK_30093::nodeFile() const
{
    return inDirectory(m_nodeSelector->selectedValue(), ConfigurationFile);
}

// Every node starts afresh: nothing of the node chosen before is kept.
// The file is read once: the bytes checked here are the ones confirmed and
// copied, whatever happens to the stick's file meanwhile.
bool AUK_30093::loadNodeConfiguration()
{
    // Clearing first means that each early return below leaves an invalid state with no bytes,
    // which writeHostCopy() refuses to write.
    m_configurationValues.clear();
    m_configurationValid = false;
    m_configurationBytes.clear();
    QFile file(nodeFile());
    if (!file.exists()) {
        PageStack::instance()->push(new AUK_40031(ConfigurationNotFound, true, nullptr));
        return true;
    }
    QByteArray bytes;
    // The size is tested before opening, so an oversized file is not read. The read then asks for
    // one byte above the limit, 10241, so that a file that has grown since the test shows up as
    // too large in the next check.
    if (file.size() <= MaxConfigurationSize
        && RegularFile::open(file, QIODevice::ReadOnly, "AUK_30093::loadNodeConfiguration"))
        bytes = file.read(MaxConfigurationSize + 1);
    if (file.size() > MaxConfigurationSize || bytes.size() > MaxConfigurationSize) {
        // Rounds up to whole kilobytes, so the figure shown is never the limit itself for a file
        // just over it: 10241 bytes give 11264 / 1024 = 11, not 10.
        const qint64 kilobytes = (qMax(file.size(), qint64(bytes.size())) + 1023) / 1024;
        PageStack::instance()->push(
            new AUK_40031(CallerTexts, true, nullptr, QString(), tr("_FILE_TO_LARGE_POPUPTEXT3INFO").arg(kilobytes)));
        return false;
    }
    // The parser gets the bytes already in memory rather than reading the file again, and the
    // schema is taken from the application's directory, not from the stick.
    m_parser.loadData(bytes, file.fileName(),
                      QCoreApplication::applicationDirPath() + QDir::separator() + QLatin1String("teskschema.xsd"));
    QMap<QString, QString> description;
    m_parser.readElementMap(QStringLiteral("tesk"), description);
    if (description.isEmpty())
        PageStack::instance()->push(new AUK_40031(ConfigurationNotValid, true, nullptr));
    else
        validateUpdateDescription(description);
    // The bytes are kept after validation only, so m_configurationBytes holds either a file that
    // passed or nothing.
    if (m_configurationValid)
        m_configurationBytes = bytes;
    return true;
}

void AUK_30093::validateUpdateDescription(const QMap<QString, QString> &description)
{
    m_configurationValues.clear();
    QString addressErrors;
    QString otherErrors;
    for (const Check &check : Checks) {
        const QString element = QLatin1String(check.element);
        // A missing element is not an error. It simply gets no value, and the later contains()
        // tests take that as not carried by this update.
        if (!description.contains(element))
            continue;
        const QString text = description.value(element);
        const QString kept = checked(check, text);
        // What is stored is the captured part, not the raw text. Null is the sign of failure here.
        if (!kept.isNull()) {
            m_configurationValues.insert(element, kept);
            continue;
        }
        // The loop goes on after a failure, so the popup lists every rejected element with its
        // text. Address errors are gathered apart because the popup takes them as a separate
        // argument.
        QString &errors = element == QLatin1String("ipaddress") ? addressErrors : otherErrors;
        errors += QStringLiteral("%1: %2\r\n").arg(element, text);
    }
    m_configurationValid = addressErrors.isEmpty() && otherErrors.isEmpty();
    if (!m_configurationValid)
        PageStack::instance()->push(new AUK_40031(CallerTexts, true, nullptr, addressErrors, otherErrors));
}

void AUK_30093::fillSummaryCounters()
{
    AUK_90004 *pane = summaryStatus();
    // The counter fields show the chosen names instead of numbers; rows 0 to 2 match the messages
    // set in the constructor.
    pane->setCounterText(0, m_projectSelector->selectedText());
    pane->setCounterText(1, m_panelSelector->selectedText());
    pane->setCounterText(2, m_nodeSelector->selectedText());
}

void AUK_30093::updateTESK()
{
    // Nothing has been written up to this point; the left button is what sets off startUpdate().
    auto *confirmation = new AUK_40033(m_configurationValues.value(QStringLiteral("ipaddress")), false, nullptr);
    connect(confirmation, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    connect(confirmation, &BasePopup::leftButtonClicked, this, &AUK_30093::startUpdate);
    PageStack::instance()->push(confirmation);
}

QString AUK_30093::zoneMapArchive() const
{
    // The project's archive wins, and the panel's is used when the project has none.
    return firstFound(m_projectSelector->selectedValue(), m_panelSelector->selectedValue(), ZoneMapArchive);
}

QString AUK_30093::quiescentImage() const
{
    // The search runs the other way round from the zone maps: a panel's own image takes precedence
    // over the project's.
    return firstFound(m_panelSelector->selectedValue(), m_projectSelector->selectedValue(), QuiescentImageFile);
}

QString AUK_30093::languageArchive() const
{
    return inDirectory(m_projectSelector->selectedValue(), LanguageArchive);
}

QStringList AUK_30093::updateArguments() const
{
    // The program receives its arguments by position, so the second and third are always filled. A
    // file that carries just a quiescent image gives the address, "999" and the image's path. The
    // configured file names are not used here: an element's presence decides, and the files are
    // looked up under their fixed names.
    QStringList arguments{m_configurationValues.value(QStringLiteral("ipaddress"))};
    const auto carried = [this](const char *element) { return m_configurationValues.contains(QLatin1String(element)); };
    arguments << (carried("zonemap") ? zoneMapArchive() : QLatin1String(NotCarried));
    arguments << (carried("quiescentimage") ? quiescentImage() : QLatin1String(NotCarried));
    // The language archive is the last argument, so it can be left out without shifting the
    // others.
    if (carried("language"))
        arguments << languageArchive();
    return arguments;
}

// Checks just the files the configuration carries and stops at the first problem. Since 0 means
// success and startUpdate() uses the result as a condition, no message kind returned here may be
// 0.
int AUK_30093::failedFileCheck() const
{
    if (m_configurationValues.contains(QStringLiteral("zonemap")) && !QFileInfo::exists(zoneMapArchive()))
        return ZoneMapNotFound;
    if (m_configurationValues.contains(QStringLiteral("quiescentimage"))) {
        const QFileInfo image(quiescentImage());
        if (!image.exists())
            return QuiescentImageNotFound;
        // A file of exactly 512000 bytes still passes.
        if (image.size() > MaxQuiescentImageSize)
            return QuiescentImageTooLarge;
    }
    if (m_configurationValues.contains(QStringLiteral("language")) && !QFileInfo::exists(languageArchive()))
        return LanguageFilesNotFound;
    return 0;
}

// The checked bytes replace the engine's copy in one step: a failure
// leaves the copy before it whole.
bool AUK_30093::writeHostCopy() const
{
    // Empty bytes mean that no node has passed validation. mkpath() creates missing parent folders
    // and also succeeds when the folder already exists.
    if (m_configurationBytes.isEmpty() || !QDir().mkpath(s_hostRoot))
        return false;
    QSaveFile copy(QDir(s_hostRoot).filePath(QLatin1String(ConfigurationFile)));
    // After a failed open or a short write the chain ends before the commit, and QSaveFile then
    // discards its temporary file instead of replacing the copy.
    return copy.open(QIODevice::WriteOnly) && copy.write(m_configurationBytes) == m_configurationBytes.size()
           && SaveFileCommit::commit(copy);
}

void AUK_30093::startUpdate()
{
    const QStringList arguments = updateArguments();
    // The accompanying files are checked before the host copy is touched, so a missing archive
    // leaves the configuration in use as it was.
    if (const int kind = failedFileCheck()) {
        PageStack::instance()->push(new AUK_40031(kind, true, nullptr));
        return;
    }
    if (!writeHostCopy()) {
        qWarning() << "AUK_30093::startUpdate"
                   << "the configuration could not be copied to" << s_hostRoot;
        PageStack::instance()->push(
            new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(ConfigurationFileAccessError), nullptr));
        return;
    }
    // With no program set, the new host copy is the whole effect of the update.
    if (s_updateProgram.isEmpty()) {
        PageStack::instance()->showMainScreen(false);
        return;
    }
    // New language files are taken up once the program has unpacked them.
    m_languageFilesChanged = m_configurationValues.contains(QStringLiteral("language"));
    // start() does not wait for the program. The outcome arrives by signal: started leads to
    // updateStarted(), an error to showError(). The language flag is set beforehand because
    // languageFilesChanged() reads it when the program finishes.
    m_updateProcess->start(s_updateProgram, arguments);
}

void AUK_30093::updateStarted()
{
    auto *progress = new AUK_40036(0, nullptr);
    connect(m_updateProcess, &QProcess::stateChanged, progress, &AUK_40036::stateChanged);
    // Slots run in the order they were connected, so the languages are reloaded before the
    // progress popup is told that the update has finished.
    connect(m_updateProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &AUK_30093::languageFilesChanged);
    connect(m_updateProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), progress,
            &AUK_40036::updateFinished);
    PageStack::instance()->push(progress);
}

void AUK_30093::showError(QProcess::ProcessError)
{
    // This popup is not connected to the process's signals, so closing is offered right away
    // instead of after a finish.
    auto *progress = new AUK_40036(AUK_40036::StartFailed, nullptr);
    progress->offerClose();
    PageStack::instance()->push(progress);
}

void AUK_30093::languageFilesChanged(int)
{
    if (!m_languageFilesChanged)
        return;
    const TeskGlobalConfig *configuration = TeskGlobalConfig::instance();
    // A value other than 1 is taken as 2, so current and other are always the two different
    // numbers 1 and 2.
    const int current = configuration->getCurrentLang() == 1 ? 1 : 2;
    const int other = current == 1 ? 2 : 1;
    Translator *translator = Translator::instance();
    // Both languages are loaded again before the current one is set, so that the texts now shown
    // come from the new files.
    translator->loadLanguages(configuration->getLanguage(current), configuration->getLanguage(other));
    translator->setLanguage(configuration->getLanguage(current));
}
