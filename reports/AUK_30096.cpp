/*
 * Builds the review of one panel a single time, in the constructor, and shows it as a tree.
 * print() later hands that same model and the tree's title to the report code. The static header
 * helper is apart from this flow, so that another page can give itself the same title and icons.
 */
#include "reports/AUK_30096.h"

#include "reports/ListReport.h"
#include "reports/SystemReviewModel.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90040.h"
#include "widgets/Page.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>

namespace {

constexpr int ServiceSettingsTitle = 34;

} // namespace

void AUK_30096::setServiceHeader(AUK_90001 *page)
{
    page->setTitleById(ServiceSettingsTitle);
    page->setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80196_serviceset_smll_blue.png")));
    page->setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80198_serviceset_smll_yellow.png")));
    page->setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80197_serviceset_smll_red.png")));
}

AUK_30096::AUK_30096(quint8 panel, QWidget *parent)
    : AUK_90001B(parent)
    , m_model(new SystemReviewModel(panel, nullptr))
    , m_lozengeBar(new AUK_90006(this))
    , m_tree(new AUK_90040(this))
{
    setObjectName(QStringLiteral("AUK_30096"));
    resize(640, 480);
    setServiceHeader(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_tree->setObjectName(QStringLiteral("systemReview"));
    m_tree->setGeometry(7, 39, 626, 346);
    // The tree ends at 39 + 346 = 385 while the bar starts at 379, so they overlap by 6 pixels;
    // raising the bar keeps it on top there.
    m_lozengeBar->raise();

    QString title = tr("_SYSTEM_REVIEW_LOGTITLE");
    // Panel 0 keeps the bare title. The panel word is looked up under the QObject context, not
    // this class's own.
    if (panel != 0)
        title += QStringLiteral(" - %1 %2").arg(QCoreApplication::translate("QObject", "_PANEL_8_CHAR")).arg(panel);
    m_tree->setTitle(title);
    m_tree->setHeaderRightToLeft(Page::isRightToLeft());

    m_lozengeBar->setLeftButtonTextById(SaveKey);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonVisible(false);
    showScrollButtons(true);
    connectLozengeBarScrollButtons(this);
    connectScrollTarget(m_tree);
    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30096::print);

    // The sections are built first, so the tree is given a model that is already filled.
    m_model->buildSections();
    m_tree->setModel(m_model.data());
}

AUK_30096::~AUK_30096() = default;

void AUK_30096::print()
{
    ListReport::saveTree(QStringLiteral("SR"), m_tree->title(), m_model, true);
}
