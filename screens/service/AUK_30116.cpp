/*
 * Offers two buttons that start a serialisation, each pushing the next page on the PageStack. One
 * opens the report page on the local panel's own data; the other opens the enrolment page and asks
 * SyncClient for the site list.
 */
#include "screens/service/AUK_30116.h"

#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "reports/AUK_30114.h"
#include "screens/control/MenuIconButton.h"
#include "screens/service/AUK_30052.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/TextIds.h"

namespace {

constexpr int FromConfigText = 27;
constexpr int FromFileText = 28;

} // namespace

AUK_30116::AUK_30116(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30116"));
    resize(640, 480);
    setTitleById(TextIds::HeaderTitle::Serialisation);
    ServiceScreenParts::setServiceIcons(this);
    m_fromConfigButton =
        addMenuIconButton(this, "fromConfigButton", "AUK_80304_serialisation.png", FromConfigText);
    // Both buttons carry the same icon, so only the caption tells them apart.
    m_fromFileButton = addMenuIconButton(this, "fromFileButton", "AUK_80304_serialisation.png", FromFileText);
    connect(m_fromConfigButton, &BaseButton::clicked, this, &AUK_30116::showFromConfig);
    connect(m_fromFileButton, &BaseButton::clicked, this, &AUK_30116::showFromFile);
    arrangeIconButtons();
}

AUK_30116::~AUK_30116() = default;

void AUK_30116::showFromConfig()
{
    PageStack::instance()->push(
        new AUK_30114(AUK_30114::SerialisationMode, model::instance()->localPanel(), nullptr));
}

// The order matters: the page is pushed before it shows its wait popup, so the popup comes out on
// top, and the request goes last, so the wait is already showing when an answer arrives.
void AUK_30116::showFromFile()
{
    auto *enrolment = new AUK_30052(AUK_30052::DigitalEnrolmentMode, nullptr);
    PageStack::instance()->push(enrolment);
    enrolment->showUsbReadWaitPopup();
    SyncClient::instance()->sendSiteListRequest();
}
