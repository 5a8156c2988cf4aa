/*
 * Lists the devices of one panel, or of one of its loops, in a table that switches between two
 * models: all devices and the mismatched ones. A single walk, started on the first model, serves
 * both, because the second is set to follow it. Depending on a panel option, the left button
 * either sends a print request or saves the model on show as a report.
 */
#include "reports/AUK_30113.h"

#include "link/SyncClient.h"
#include "paneldata/BasicPointAddress.h"
#include "pointmodels/model.h"
#include "reports/AUK_30096.h"
#include "reports/DeviceSerialModel.h"
#include "reports/ListReport.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90062.h"
#include "widgets/Page.h"
#include "widgets/SoftKeyIds.h"
#include "widgets/TextIds.h"

namespace {

constexpr int ShowMismatchedKey = 46;
constexpr int ShowAllKey = 44;
constexpr int SerialNumbersReportOption = 24;
constexpr quint8 NoLoop = 255;

} // namespace

AUK_30113::AUK_30113(TC::panel_t panel, quint8 loop, QWidget *parent)
    : AUK_90001B(parent)
    , m_panel(panel)
    , m_loop(loop)
    , m_allDevices(new DeviceSerialModel(false, nullptr))
    , m_mismatched(new DeviceSerialModel(true, nullptr))
    , m_lozengeBar(new AUK_90006(this))
    , m_table(new AUK_90062(this))
{
    setObjectName(QStringLiteral("AUK_30113"));
    resize(640, 480);
    AUK_30096::setServiceHeader(this);
    setTitleById(TextIds::HeaderTitle::Serialisation);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 72);
    m_table->setObjectName(QStringLiteral("deviceList"));
    m_table->setGeometry(7, 39, 626, 346);
    m_lozengeBar->raise();

    // Linked before startWalk() below, so that the second model is already following when the walk
    // begins. Switching views therefore starts no walk of its own.
    m_mismatched->followWalk(m_allDevices.data());
    m_table->setTitle(listTitle());
    m_table->setHeaderRightToLeft(Page::isRightToLeft());

    // print() tests the same option, so the two must stay in step for the label to name what the
    // press does.
    const bool toPrinter = model::instance()->isPanelOptionSet(SerialNumbersReportOption);
    m_lozengeBar->setLeftButtonTextById(toPrinter ? PrintKey : SaveKey);
    m_lozengeBar->setMiddleButtonTextById(ShowMismatchedKey);
    m_lozengeBar->setRightButtonVisible(false);
    showScrollButtons(true);
    connectLozengeBarScrollButtons(this);
    connectScrollTarget(m_table);
    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30113::print);
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30113::toggleView);

    m_allDevices->startWalk(m_panel, m_loop);
    m_table->setModel(m_allDevices.data());
}

AUK_30113::~AUK_30113()
{
    // A report being saved may keep the list a while; it asks nothing more.
    m_allDevices->stopWalk();
}

QString AUK_30113::listTitle() const
{
    QString title = tr("_SERIALISATION_LOGTITLE");
    if (m_panel != 0)
        title += QStringLiteral(" - %1 %2").arg(tr("_PANEL_8_CHAR")).arg(m_panel);
    // Loop 255 adds no loop part, so panel 3 with loop 255 ends in the panel number 3. Both
    // strings go into one arg() call, which keeps a percent sign in the first from being taken for
    // a place marker.
    if (m_loop != NoLoop)
        title += QStringLiteral(" - %1 %2")
                     .arg(tr("_LOOP_15_CHAR"), BasicPointAddress::loopLabel(m_loop, BasicPointAddress::ConfiguredLoopNaming));
    return title;
}

void AUK_30113::toggleView()
{
    m_showsMismatched = !m_showsMismatched;
    m_table->setModel(m_showsMismatched ? m_mismatched.data() : m_allDevices.data());
    // The label names the view the next press brings, not the one on show.
    m_lozengeBar->setMiddleButtonTextById(m_showsMismatched ? ShowAllKey : ShowMismatchedKey);
}

void AUK_30113::print()
{
    if (model::instance()->isPanelOptionSet(SerialNumbersReportOption)) {
        // The request carries the panel, the loop and the view (1 for mismatched, 0 for all), not
        // the rows held here.
        SyncClient::instance()->sendPrintReportSerialNumbers(m_panel, DeviceSerialModel::LoopChannelKind, m_loop,
                                                             m_showsMismatched ? 1 : 0);
        return;
    }
    ListReport::save(QStringLiteral("SN"), m_table->title(), m_showsMismatched ? m_mismatched : m_allDevices);
}
