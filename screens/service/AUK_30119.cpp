/*
 * Shows one web address both as text and as a QR code, chosen by the brand in SystemState.
 * Everything is set up in the constructor and nothing is connected, so the page stays as built
 * until it is left.
 */
#include "screens/service/AUK_30119.h"

#include "screens/service/ServiceScreenParts.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/FontRepository.h"
#include "widgets/PanelIcon.h"
#include "widgets/QrCodeImage.h"
#include "session/Brands.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int ManualsTitle = 20;
constexpr int QrModulePixels = 4;

} // namespace

AUK_30119::AUK_30119(QWidget *parent)
    : AUK_90001B(parent)
    , m_lozengeBar(new AUK_90006(this))
    , m_description(
          ServiceScreenParts::addLabel(this, "description", {50, 60, 400, 20}, FontRepository::instance()->normal15()))
    , m_url(ServiceScreenParts::addLabel(this, "url", {50, 90, 400, 20}, FontRepository::instance()->normal15()))
    , m_qrCode(new QLabel(this))
{
    setObjectName(QStringLiteral("AUK_30119"));
    resize(640, 480);
    setIconBlueFlavour(panelIcon("AUK_80196_serviceset_smll_blue.png"));
    setIconYellowFlavour(panelIcon("AUK_80198_serviceset_smll_yellow.png"));
    setIconRedFlavour(panelIcon("AUK_80197_serviceset_smll_red.png"));
    setTitleById(ManualsTitle);

    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    // All three keys are blank or hidden, but the bar itself must exist because lozengeBar() hands
    // it out.
    m_lozengeBar->setLeftButtonText(QString());
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonVisible(false);

    m_description->setText(
        QCoreApplication::translate("AUK_30119", "_ONLINE_HELP_DESCRIPTION_200_20_INFOTEXTSTYLE"));
    // Label and QR code are both made from this one string, so they cannot differ.
    const QString address = manualAddress(SystemState::instance()->brand());
    // Keeps the label from guessing at rich text; the address appears character for character.
    m_url->setTextFormat(Qt::PlainText);
    m_url->setText(address);
    m_qrCode->setObjectName(QStringLiteral("qr_code"));
    // The square has room for 37 modules of 4 pixels, as 37 x 4 = 148. A larger pixmap would be
    // cut off at the label's edge.
    m_qrCode->setGeometry(50, 120, 148, 148);
    m_qrCode->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_qrCode->setPixmap(QrCodeImage(address, QrModulePixels).pixmap());
}

AUK_30119::~AUK_30119() = default;

// Each value other than SaltmarshBrand gets the second address, so the result is never empty.
QString AUK_30119::manualAddress(int brand)
{
    return brand == SaltmarshBrand ? QStringLiteral("https://manuals.example.com/saltmarsh")
                                   : QStringLiteral("https://manuals.example.com/quorvel");
}
