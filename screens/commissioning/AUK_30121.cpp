/*
 * Shows one type of a panel's statistics as cards, with keys to clear, refresh and print or save
 * them. The type decides the title, whether Clear is offered and whether the right key prints or
 * saves. The model does the work behind refresh, reset and print; the page asks it whether its
 * refresh is complete and sets the visible keys from the answer, after each refresh or reset
 * request and again on refreshComplete.
 */
#include "screens/commissioning/AUK_30121.h"

#include "core/TeskGlobalConfig.h"
#include "listscreens/JumpToCard.h"
#include "pointmodels/AdvancedStatsModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/SoftKeyIds.h"
#include "widgets/TextIds.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

constexpr int FlashTitle = 2;
constexpr int BusTitle = 3;
constexpr int CommsPrinterOption = 25;

} // namespace

AUK_30121::AUK_30121(TC::panel_t panel, int type, QWidget *parent)
    : AUK_90001A(parent)
    , m_type(type)
    , m_model(new AdvancedStatsModel(panel, type, nullptr))
    , m_lozengeBar(new AUK_90006(this))
    , m_stackedWidget(new QStackedWidget(this))
    , m_cardView(new AUK_90022(m_stackedWidget))
{
    setObjectName(QStringLiteral("AUK_30121"));
    resize(640, 480);
    m_model->refresh();

    // A type other than these two gets an empty title, and neither Clear nor printing on the
    // panel.
    if (type == AdvancedStatsModel::BusStatistics)
        setTitleById(BusTitle);
    else if (type == AdvancedStatsModel::FlashStatistics)
        setTitleById(FlashTitle);
    else
        setTitle(QString());
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80213_walk_smll_blue.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80215_walk_smll_yellow.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80214_walk_smll_red.png")));

    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 380, 640, 71);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setGeometry(70, 39, 626, 346);
    m_cardView->setObjectName(QStringLiteral("listView"));
    m_cardView->setTitle(QString());
    m_stackedWidget->addWidget(m_cardView);
    m_cardView->setModel(m_model.data(), &m_cardDelegate, true);
    m_jumpToCard = std::make_unique<JumpToCard>(m_cardView);
    connect(m_model.data(), &AdvancedStatsModel::countUpdated, m_cardView, &AUK_90022::modelSizeChanged);
    // The stack reaches down to 39 + 346 = 385, five pixels past the bar's top edge at 380, and
    // was created after the bar. Raising the bar keeps it in front.
    m_lozengeBar->raise();

    m_lozengeBar->setLeftButtonTextById(TextIds::SoftKey::Clear);
    m_lozengeBar->setMiddleButtonTextById(TextIds::SoftKey::Refresh);
    m_lozengeBar->setRightButtonTextById(printsOnPanel() ? PrintKey : SaveKey);
    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30121::sendReset);
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30121::sendRefresh);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30121::save);
    connect(m_model.data(), &AdvancedStatsModel::refreshComplete, this, &AUK_30121::setButtonVisibility);
    // The first refresh was requested before refreshComplete was connected. Asking the model
    // directly covers a refresh that has already finished.
    setButtonVisibility();
}

AUK_30121::~AUK_30121()
{
    // The jump works on the card view: it goes first.
    m_jumpToCard.reset();
}

// Used for the key's text and again in save(), so both follow one rule: bus statistics with the
// panel option set are printed, the rest is saved.
bool AUK_30121::printsOnPanel() const
{
    return m_type == AdvancedStatsModel::BusStatistics && model::instance()->isPanelOptionSet(CommsPrinterOption);
}

// Completed flash statistics show Refresh and the right key; completed bus statistics show Clear
// as well. Until the refresh is complete all three are hidden, so the bar cannot start a second
// request or save half-filled cards.
void AUK_30121::setButtonVisibility()
{
    const bool complete = m_model->getRefreshComplete();
    m_lozengeBar->setMiddleButtonVisible(complete);
    m_lozengeBar->setRightButtonVisible(complete);
    m_lozengeBar->setLeftButtonVisible(complete && m_type == AdvancedStatsModel::BusStatistics);
}

void AUK_30121::sendRefresh()
{
    m_model->refresh();
    // Needed because refreshComplete comes only at the end: this call hides the keys if the model
    // now reports an unfinished refresh.
    setButtonVisibility();
}

void AUK_30121::sendReset()
{
    m_model->requestResetStats();
    setButtonVisibility();
}

void AUK_30121::save()
{
    if (printsOnPanel()) {
        m_model->printCommsStats();
        return;
    }
    // The three texts are put in by a single arg call, so a percent sign in the title is not taken
    // for a place marker. For panel 7 the second line is the translated text, a space and 7.
    const QString header = QStringLiteral("%1\r\n%2 %3")
                               .arg(title(), QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"),
                                    QString::number(TeskGlobalConfig::instance()->getPanelNumber()));
    auto *report = new SaveReport(QStringLiteral("AS"), header, {}, nullptr, false);
    // The model has to be added before the report starts. The page keeps no pointer to the report
    // and cannot follow it afterwards.
    report->addModel(QSharedPointer<PrintableModel>::create(m_model, true));
    report->start();
}
