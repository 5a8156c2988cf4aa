/*
 * Shows a panel chooser with one button, and on a press opens the review of the panel chosen at
 * that moment as a new page on the page stack.
 */
#include "reports/AUK_30066.h"

#include "listscreens/PanelSelector.h"
#include "reports/AUK_30096.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/SoftKeyIds.h"

AUK_30066::AUK_30066(QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
    , m_panelSelector(new PanelSelector(&m_filterModel, buttonGroup(), this))
{
    setObjectName(QStringLiteral("AUK_30066"));
    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(ViewKey);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    AUK_30096::setServiceHeader(this);
    addFilterSelector(m_panelSelector);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30066::view);
    m_panelSelector->preselectPanel(true);
    bar->show();
}

AUK_30066::~AUK_30066() = default;

void AUK_30066::view()
{
    quint8 panel = 0;
    // With no panel selected the press does nothing, so the 0 set above never reaches the review
    // page.
    if (!m_panelSelector->selectedPanel(&panel))
        return;
    PageStack::instance()->push(new AUK_30096(panel, nullptr));
}
