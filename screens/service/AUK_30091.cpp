/*
 * Runs a menu of three buttons whose actions go through popups on the PageStack: a popup's right
 * button drops it, its left button calls the slot that does the work. The two update buttons
 * follow what USBController reports about the stick, while the factory default needs no stick. A
 * firmware update ends in the application's exit code, a configuration update in a pushed
 * AUK_30093, and the factory default in deleting the artwork from disk.
 */
#include "screens/service/AUK_30091.h"

#include "frontpanel/USBController.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40030.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40033.h"
#include "screens/popups/AUK_40035.h"
#include "screens/service/AUK_30093.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int UpdateTitle = 66;
constexpr int UpdateFirmwareText = 70;
constexpr int UpdateConfigText = 69;
constexpr int FactoryDefaultText = 25;
constexpr int EngineUpdateWarning = 1;
constexpr int FileAccessError = 2;

const char QuiescentImage[] = "../resources/images/sleep.png";
const char ZoneMaps[] = "../resources/zonemaps/";

// A link, or anything that is not a directory, goes by itself.
bool removeEntry(const QFileInfo &entry)
{
    // isDir() follows links, so a link to a directory also answers true. Without the isSymLink()
    // test the recursion would empty the directory the link points to.
    if (entry.isDir() && !entry.isSymLink())
        return AUK_30091::removeDirectoryRecursively(entry.filePath());
    return QFile::remove(entry.filePath());
}

} // namespace

const char AUK_30091::DefaultAddress[] = "192.168.1.100";

AUK_30091::AUK_30091(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30091"));
    resize(640, 480);
    ServiceScreenParts::setServiceIcons(this);
    m_updateTESKButton = addMenuIconButton(this, "updateTESKButton", "AUK_80287_GUI_firmware.png", UpdateFirmwareText);
    m_updateConfigButton = addMenuIconButton(this, "updateConfigButton", "AUK_80286_GUI_config.png", UpdateConfigText);
    m_factoryDefaultButton =
        addMenuIconButton(this, "factoryDefaultButton", "AUK_80285_factory_default.png", FactoryDefaultText);
    setTitleById(UpdateTitle);

    connect(m_updateTESKButton, &BaseButton::clicked, this, &AUK_30091::updateTESK);
    connect(m_updateConfigButton, &BaseButton::clicked, this, &AUK_30091::showConfigPopup);
    connect(m_factoryDefaultButton, &BaseButton::clicked, this, &AUK_30091::showConfirmationPopup);
    connect(USBController::instance(), &USBController::usbStatusChange, this, &AUK_30091::usbStateChanged);
    // The signal tells of later changes, so a stick already plugged in has to be looked up here.
    enableUpdates();
    arrangeIconButtons();
}

AUK_30091::~AUK_30091() = default;

void AUK_30091::enableUpdates()
{
    const USBController *usb = USBController::instance();
    // A firmware update needs both the configuration file and the images, whereas the
    // configuration update needs just the update directory.
    m_updateTESKButton->setEnabled(usb->isConfigurationFilePresent() && usb->hasFirmwareImages());
    m_updateConfigButton->setEnabled(usb->hasUpdateDirectory());
}

void AUK_30091::usbStateChanged(bool present)
{
    if (present) {
        enableUpdates();
    } else {
        m_updateTESKButton->setEnabled(false);
        m_updateConfigButton->setEnabled(false);
    }
    arrangeIconButtons();
}

void AUK_30091::updateTESK()
{
    auto *warning = new AUK_40030(EngineUpdateWarning, false, 0, 0, nullptr);
    connect(warning, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    connect(warning, &BasePopup::leftButtonClicked, this, &AUK_30091::startUpdate);
    PageStack::instance()->push(warning);
}

// The host tells a firmware upgrade from an ordinary stop by the exit code.
void AUK_30091::startUpdate()
{
    PageStack::instance()->showMainScreen(false);
    // exit() makes the event loop return 1110 once control is back in it; it does not stop the
    // program at this line.
    QCoreApplication::exit(FirmwareUpgradeExitCode);
}

void AUK_30091::showConfirmationPopup()
{
    auto *confirmation = new AUK_40033(QLatin1String(DefaultAddress), false, nullptr);
    connect(confirmation, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    connect(confirmation, &BasePopup::leftButtonClicked, this, &AUK_30091::setFactoryDefault);
    PageStack::instance()->push(confirmation);
}

void AUK_30091::setFactoryDefault()
{
    const QFileInfo image{QLatin1String(QuiescentImage)};
    // exists() is false for a link whose target is gone, so isSymLink() is asked too and such a
    // link is still deleted. An image that is not there counts as removed.
    bool removed = !(image.exists() || image.isSymLink()) || QFile::remove(image.filePath());
    // The call stands left of && so that the zone maps are deleted even when the image could not
    // be.
    removed = removeDirectoryRecursively(QLatin1String(ZoneMaps)) && removed;
    PageStack::instance()->showMainScreen(false);
    if (!removed) {
        qWarning() << "AUK_30091::setFactoryDefault"
                   << "the artwork could not all be removed";
        PageStack::instance()->push(new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(FileAccessError), nullptr));
    }
}

bool AUK_30091::removeDirectoryRecursively(const QString &path)
{
    // cleanPath() drops a trailing slash, turning "../resources/zonemaps/" into
    // "../resources/zonemaps". With the slash kept, a link would be resolved to its target and the
    // next test would miss it.
    const QFileInfo directory(QDir::cleanPath(path));
    if (directory.isSymLink())
        return QFile::remove(directory.filePath());
    if (!directory.exists())
        return true;
    // Hidden and System bring in dot files, broken links and special files. Any entry left out of
    // this list would stay behind and make the final rmdir() fail, as that removes empty
    // directories only.
    const QFileInfoList entries =
        QDir(directory.filePath())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (!removeEntry(entry))
            return false;
    }
    return QDir().rmdir(directory.filePath());
}

// The wait is drawn before the stick is read for the screen.
void AUK_30091::showConfigPopup()
{
    m_waitPopup = new AUK_40031(AUK_40031::UsbReadWait, false, nullptr);
    PageStack::instance()->push(m_waitPopup);
    // Building AUK_30093 reads the stick and keeps the event loop from painting, so the wait must
    // be painted before it.
    PageStack::instance()->drawNow();
    m_configScreen = new AUK_30093;
    updateConfiguration();
}

void AUK_30091::updateConfiguration()
{
    // Both members are QPointers and turn null when their object is destroyed, so a popup or
    // screen already gone is skipped. The wait is taken off before the new screen goes on top.
    if (m_waitPopup)
        PageStack::instance()->remove(m_waitPopup);
    if (m_configScreen)
        PageStack::instance()->push(m_configScreen);
}
