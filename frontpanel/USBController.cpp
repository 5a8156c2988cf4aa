/*
 * Reacts to a service stick going in or out and decides which service page, if any, the operator
 * gets. Insertion reads the stick into flags, checks the fire state and the log-on, then leaves
 * the choice of page to usbUpdateConfirm(), run from a one-millisecond timer. That choice works
 * from the flags alone, so they must be filled first, and removal clears them for the next stick.
 * Pages go through showPage(), which only logs them when no environment is set.
 */
#include "frontpanel/USBController.h"

#include "core/DOMXMLParser.h"
#include "core/SC_Timer.h"
#include "core/TESKEnumHolder.h"
#include "core/UserLevels.h"
#include "frontpanel/PanelEnvironment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMap>

namespace {

const char serviceConfigurationFile[] = "teskserviceconfig.xml";
const char serviceSchemaFile[] = "teskserviceschema.xsd";
const char kernelImage[] = "uImage";
const char filesystemImage[] = "ubifs.img";

// The service message popup's kinds.
constexpr int userAlreadyLoggedIn = 0;
constexpr int stickPulledOut = 3;
constexpr int imagesNotFound = 4;

QString onStick(const char *name)
{
    // The three-argument form of arg() fills the places in one pass, so a percent sign in an
    // inserted part is not taken for a place. With a slash as separator, uImage becomes
    // ../USB/uImage.
    return QStringLiteral("%1%2%3").arg(QDir::cleanPath(USBController::usbPath()), QDir::separator(),
                                        QLatin1String(name));
}

bool isLoggedOn(int accessLevel)
{
    return accessLevel >= TESKEnumHolder::EN54_LOGGED_IN;
}

} // namespace

QString USBController::usbPath()
{
    return QStringLiteral("../USB");
}

void USBController::usbStickUpdateSlot(bool present)
{
    if (m_environment)
        m_environment->stickMoved();
    if (present)
        stickInserted();
    else
        stickRemoved();
    // Emitted last, so that listeners find the flags already matching the new state.
    emit usbStatusChange(present);
}

void USBController::skipCalibration(bool skip)
{
    m_skipCalibration = skip;
}

void USBController::stickInserted()
{
    m_stickPresent = true;
    if (m_environment && m_environment->isE30Connected()) {
        // On E30 the front end is only a repeater: no service from a stick.
        m_calibrationRequested = false;
        m_configurationFilePresent = false;
        m_updateDirectoryPresent = false;
        return;
    }
    readServiceConfiguration();
    const QDir stick(usbPath());
    // Only real directories whose names begin with a dollar sign count; files and symbolic links
    // do not.
    m_updateDirectoryPresent =
        !stick.entryList({QStringLiteral("$*")}, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot).isEmpty();
    // The two images count only as a pair.
    m_firmwareImagesPresent = QFile::exists(onStick(kernelImage)) && QFile::exists(onStick(filesystemImage));

    if (!m_environment || m_environment->isFireActive())
        return;
    // Firmware images alone lead to no offer here; a configuration file or an update directory has
    // to be present.
    if (!m_configurationFilePresent && !m_updateDirectoryPresent)
        return;
    // Stops only a user who is logged on below engineer level. With nobody logged on the check
    // passes, and offerService() decides later.
    if (isLoggedOn(m_environment->accessLevel()) && m_environment->userLevel() < UserLevels::FirstEngineerLevel) {
        showPage("AUK_40031", userAlreadyLoggedIn);
        return;
    }
    if (m_environment->topPageName() == QLatin1String("AUK_30001"))
        emit quitQuiescentState();
    // After the screen change that leaving the idle view brings.
    if (!m_confirmTimer) {
        m_confirmTimer = SC_Timer::create(this);
        m_confirmTimer->setSingleShot(true);
        connect(m_confirmTimer, &SC_Timer::timeout, this, &USBController::usbUpdateConfirm);
    }
    // The timer is made once and reused; starting it while it runs restarts it, so quick
    // insertions end in a single confirmation.
    m_confirmTimer->start(1);
}

void USBController::readServiceConfiguration()
{
    m_configurationFilePresent = false;
    const QString file = onStick(serviceConfigurationFile);
    if (!QFile::exists(file))
        return;
    DOMXMLParser parser;
    parser.loadFile(file,
                    QCoreApplication::applicationDirPath() + QDir::separator() + QLatin1String(serviceSchemaFile));
    QMap<QString, QString> service;
    parser.readElementMap(QStringLiteral("service"), service);
    // Anything but the exact text true leaves the request as it was; it is withdrawn when the
    // stick is pulled or an E30 link is found.
    if (service.value(QStringLiteral("tscal")) == QLatin1String("true"))
        m_calibrationRequested = true;
    m_configurationFilePresent = true;
}

void USBController::usbUpdateConfirm()
{
    // Calibration goes before updates. With both on the stick the first call shows the countdown;
    // once the skip flag is set, another call moves on to the update offer.
    if (m_calibrationRequested && !m_skipCalibration) {
        showPage("AUK_40037");
        return;
    }
    if (m_updateDirectoryPresent || m_firmwareImagesPresent) {
        offerService();
        return;
    }
    showPage("AUK_40031", imagesNotFound);
}

void USBController::offerService()
{
    if (!m_environment)
        return;
    const bool engineer =
        isLoggedOn(m_environment->accessLevel()) && m_environment->userLevel() >= UserLevels::FirstEngineerLevel;
    // A disconnected panel offers the menu without a log-on. While connected, a user who is not
    // logged on is shown nothing.
    if (engineer || m_environment->isDisconnected())
        showPage("AUK_30091");
}

void USBController::stickRemoved()
{
    m_stickPresent = false;
    if (m_environment) {
        // The page name is taken before showMainScreen() unwinds the stack, since it tells whether
        // a service action was interrupted.
        const QString top = m_environment->topPageName();
        const bool serviceAction = top == QLatin1String("AUK_40037") || top == QLatin1String("AUK_40030")
                                   || top == QLatin1String("AUK_40031")
                                   || (top == QLatin1String("AUK_40001") && m_environment->isDisconnected());
        if (serviceAction) {
            m_environment->showMainScreen();
            showPage("AUK_40031", stickPulledOut);
        }
    }
    // Clearing the skip flag too means that an aborted calibration stays skipped only until the
    // stick is pulled.
    m_calibrationRequested = false;
    m_skipCalibration = false;
    m_configurationFilePresent = false;
    m_updateDirectoryPresent = false;
    m_firmwareImagesPresent = false;
}

void USBController::showPage(const char *page, int kind)
{
    if (!m_environment) {
        qDebug() << "USBController"
                 << "would show" << page << "kind" << kind;
        return;
    }
    if (qstrcmp(page, "AUK_40031") == 0)
        m_environment->showServiceMessage(kind);
    else if (qstrcmp(page, "AUK_40037") == 0)
        m_environment->showRebootCountdown(&m_skipCalibration);
    else
        m_environment->showUpdateMenu();
}

void USBController::unmountStick()
{
}
